"""A task done -> success-1.wav (three notes climbing a major chord) and success-2.wav (the same run to the octave,
with a sparkle over the last note), for a small and a bigger win."""

from synth import decay, finish, mix, partials, place, silence, sine, write_wav
import music

MARIMBA = (1.0, 0.0, 0.0, 0.25, 0.0, 0.0, 0.0, 0.0, 0.0, 0.08)
STEP = 0.09


def run(notes, last_length):
    sound = silence(STEP * (len(notes) - 1) + last_length)
    for index, note in enumerate(notes):
        length = last_length if index == len(notes) - 1 else STEP * 2
        tone = partials(music.hertz(note), length, MARIMBA) * decay(length, length / 3)
        place(sound, tone, STEP * index)
    return sound


def main():
    write_wav("success-1.wav", finish(mix(run(("C5", "E5", "G5"), 0.4))))
    bigger = run(("C5", "E5", "G5", "C6"), 0.6)
    sparkle = sine(music.hertz("C7"), 0.3) * decay(0.3, 0.08)
    place(bigger, 0.15 * sparkle, STEP * 3 + 0.03)
    write_wav("success-2.wav", finish(mix(bigger)))


if __name__ == "__main__":
    main()
