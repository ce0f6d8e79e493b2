"""A pop for a panel or a switch -> click2.wav: a bubble that rises quickly, with a tiny tick at its start."""

from synth import bandpass, decay, envelope, finish, glide, mix, noise, partials, write_wav

LENGTH = 0.12


def main():
    bubble = partials(glide(420, 980, LENGTH, curve=0.6), LENGTH, [1.0, 0.2, 0.05])
    bubble = bubble * envelope(LENGTH, attack=0.004, decay=0.04, sustain=0.4, release=0.06)
    tick = bandpass(noise(LENGTH, seed=22), 3200, 2000) * decay(LENGTH, 0.003)
    write_wav("click2.wav", finish(mix(bubble, 0.25 * tick)))


if __name__ == "__main__":
    main()
