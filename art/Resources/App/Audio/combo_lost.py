"""A combo running out -> combo_lost.wav: three bells stepping down, the last one bending flat, gently."""

import numpy as np

import music
from synth import decay, envelope, finish, glide, partials, place, silence, write_wav

LENGTH = 0.9
NOTES = ["G6", "E6", "C6"]
SPACING = 0.09


def main():
    sound = silence(LENGTH)
    for k, note in enumerate(NOTES[:-1]):
        place(sound, music.music_box(music.hertz(note), LENGTH - k * SPACING) * (0.7 - 0.1 * k), k * SPACING)
    tail = LENGTH - 2 * SPACING
    bend = glide(music.hertz(NOTES[-1]), music.hertz(NOTES[-1]) * 0.94, tail, curve=2.0)
    sag = partials(bend, tail, [1.0, 0.25, 0.08]) * decay(tail, 0.25, attack=0.003)
    place(sound, 0.5 * np.asarray(sag), 2 * SPACING)
    fade = envelope(LENGTH, attack=0.001, decay=0.1, sustain=1.0, release=0.3)
    write_wav("combo_lost.wav", finish(fade * sound))


if __name__ == "__main__":
    main()
