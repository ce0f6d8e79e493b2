"""A wooden knock for a hand catching a rung -> catch.wav.

A struck bar: a few inharmonic modes that die away fast, a soft thump of the hand under them and a tap of noise."""

from synth import bandpass, decay, finish, glide, inharmonic, mix, noise, sine, write_wav

LENGTH = 0.3
PITCH = 540.0  # Hz: lower for a thicker rung.
MODES = [(1.0, 1.0, 0.045), (2.71, 0.45, 0.025), (5.2, 0.2, 0.012), (8.6, 0.08, 0.006)]


def main():
    knock = inharmonic(PITCH, LENGTH, MODES) * decay(LENGTH, 0.08, attack=0.001)
    thump = sine(glide(210, 120, LENGTH), LENGTH) * decay(LENGTH, 0.03, attack=0.002)
    tap = bandpass(noise(LENGTH, seed=4), 2200, 2500) * decay(LENGTH, 0.005, attack=0.0005)
    write_wav("catch.wav", finish(mix(knock, 0.7 * thump, 0.3 * tap)))


if __name__ == "__main__":
    main()
