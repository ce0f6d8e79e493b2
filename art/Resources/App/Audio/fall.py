"""A falling slide for a lost game -> fall.wav: a slide whistle gliding down with a wobble, over a soft whoosh."""

import numpy as np

from synth import envelope, finish, glide, mix, noise, partials, sweep, times, write_wav

LENGTH = 1.3
FROM_HZ, TO_HZ = 880.0, 170.0


def main():
    t = times(LENGTH)
    wobble = 1 + 0.018 * np.sin(2 * np.pi * 6.0 * t)
    pitch = glide(FROM_HZ, TO_HZ, LENGTH, curve=1.4) * wobble
    whistle = partials(pitch, LENGTH, [1.0, 0.12, 0.04]) * envelope(LENGTH, 0.04, 0.5, 0.7, 0.45)
    whoosh = sweep(noise(LENGTH, seed=12), glide(1800, 300, LENGTH), 0.8) * envelope(LENGTH, 0.2, 0.5, 0.6, 0.5)
    write_wav("fall.wav", finish(mix(whistle, 0.45 * whoosh)))


if __name__ == "__main__":
    main()
