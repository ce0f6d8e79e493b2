"""A breath of air for a hand reaching -> reach.wav: soft noise whose band rises and swells, then fades."""

import numpy as np

from synth import envelope, finish, glide, lowpass, mix, noise, sweep, write_wav

LENGTH = 0.42


def main():
    air = sweep(noise(LENGTH, seed=8), glide(500, 2400, LENGTH, curve=0.8), width_ratio=0.9)
    body = lowpass(noise(LENGTH, seed=9), 700)
    swell = envelope(LENGTH, attack=0.16, decay=0.12, sustain=0.6, release=0.22)
    sound = mix(air, 0.5 * body) * swell
    write_wav("reach.wav", finish(np.asarray(sound)))


if __name__ == "__main__":
    main()
