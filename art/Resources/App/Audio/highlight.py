"""A bright glint for a shirt card coming to the middle -> highlight.wav: two soft bells a fifth apart over a
shimmer of air."""

import music
from synth import bandpass, envelope, finish, mix, noise, place, silence, write_wav

LENGTH = 0.45


def main():
    sound = silence(LENGTH)
    place(sound, music.music_box(music.hertz("A5"), LENGTH) * 0.8, 0.0)
    place(sound, music.music_box(music.hertz("E6"), LENGTH - 0.05) * 0.6, 0.05)
    shimmer = bandpass(noise(LENGTH, seed=23), 7000, 5000) * envelope(LENGTH, 0.02, 0.08, 0.2, 0.3)
    fade = envelope(LENGTH, attack=0.001, decay=0.1, sustain=1.0, release=0.2)
    write_wav("highlight.wav", finish(fade * mix(sound, 0.12 * shimmer)))


if __name__ == "__main__":
    main()
