"""A light click for buttons -> BtnClick.wav: a short wooden tick with a touch of air."""

from synth import bandpass, decay, finish, glide, mix, noise, sine, write_wav

LENGTH = 0.06


def main():
    tick = sine(glide(2300, 1700, LENGTH), LENGTH) * decay(LENGTH, 0.007)
    body = sine(glide(900, 650, LENGTH), LENGTH) * decay(LENGTH, 0.012)
    air = bandpass(noise(LENGTH, seed=1), 3500, 3000) * decay(LENGTH, 0.004)
    write_wav("BtnClick.wav", finish(mix(0.6 * tick, 0.5 * body, 0.35 * air)))


if __name__ == "__main__":
    main()
