"""A coin -> coin.wav: two quick bright notes, the second ringing on."""

import numpy as np

from synth import decay, finish, lowpass, place, silence, square, write_wav
import music

FIRST, SECOND = "B5", "E6"
LENGTH = 0.45


def main():
    first = square(music.hertz(FIRST), 0.08, harmonics=7) * decay(0.08, 0.05)
    second = square(music.hertz(SECOND), LENGTH - 0.07, harmonics=7) * decay(LENGTH - 0.07, 0.12)
    sound = silence(LENGTH)
    place(sound, first, 0.0)
    place(sound, second, 0.07)
    write_wav("coin.wav", finish(lowpass(np.asarray(sound), 6000)))


if __name__ == "__main__":
    main()
