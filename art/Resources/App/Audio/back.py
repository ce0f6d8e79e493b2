"""A step back -> back.wav: a soft two-note fall on a marimba, the opposite of a confirming rise."""

import music
from synth import envelope, finish, place, silence, write_wav

LENGTH = 0.5


def main():
    sound = silence(LENGTH)
    place(sound, music.mallet(music.hertz("E5"), 0.2)[: int(44100 * LENGTH)] * 0.9, 0.0)
    place(sound, music.mallet(music.hertz("B4"), 0.3)[: int(44100 * (LENGTH - 0.09))], 0.09)
    fade = envelope(LENGTH, attack=0.001, decay=0.1, sustain=1.0, release=0.2)
    write_wav("back.wav", finish(fade * sound))


if __name__ == "__main__":
    main()
