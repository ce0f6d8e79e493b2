"""A soft click for choosing a card or pressing a button -> click1.wav: a rounded wooden tick, a little lower than
the app's button click."""

from synth import bandpass, decay, finish, glide, mix, noise, sine, write_wav

LENGTH = 0.08


def main():
    tick = sine(glide(1500, 1100, LENGTH), LENGTH) * decay(LENGTH, 0.01)
    body = sine(glide(620, 480, LENGTH), LENGTH) * decay(LENGTH, 0.018)
    air = bandpass(noise(LENGTH, seed=21), 2800, 2400) * decay(LENGTH, 0.004)
    write_wav("click1.wav", finish(mix(0.55 * tick, 0.6 * body, 0.3 * air)))


if __name__ == "__main__":
    main()
