"""A word that is not right yet -> word-failed.wav: a soft, friendly "uh-oh", two round notes stepping down."""

from synth import decay, finish, mix, place, silence, triangle, write_wav
import music

NOTES = ("E4", "C4")
LENGTH = 0.5


def main():
    sound = silence(LENGTH)
    first = triangle(music.hertz(NOTES[0]), 0.18) * decay(0.18, 0.08, attack=0.01)
    second = triangle(music.hertz(NOTES[1]), 0.3) * decay(0.3, 0.12, attack=0.01)
    place(sound, first, 0.0)
    place(sound, 0.9 * second, 0.17)
    write_wav("word-failed.wav", finish(mix(sound)))


if __name__ == "__main__":
    main()
