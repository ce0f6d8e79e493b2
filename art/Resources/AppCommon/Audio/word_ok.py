"""A word put together right -> word_ok.wav: two bright bell notes a fifth apart, the second ringing on."""

from synth import decay, finish, mix, partials, place, silence, write_wav
import music

NOTES = ("C6", "G6")
LENGTH = 0.6
BELL = (1.0, 0.0, 0.35, 0.0, 0.12)


def main():
    sound = silence(LENGTH)
    first = partials(music.hertz(NOTES[0]), 0.2, BELL) * decay(0.2, 0.07)
    second = partials(music.hertz(NOTES[1]), LENGTH - 0.1, BELL) * decay(LENGTH - 0.1, 0.16)
    place(sound, 0.8 * first, 0.0)
    place(sound, second, 0.1)
    write_wav("word_ok.wav", finish(mix(sound)))


if __name__ == "__main__":
    main()
