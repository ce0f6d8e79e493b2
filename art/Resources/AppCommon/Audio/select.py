"""Something chosen -> select.wav: a quick rising blip with a soft body under it."""

from synth import decay, finish, glide, mix, sine, write_wav

LENGTH = 0.12


def main():
    blip = sine(glide(900, 1500, LENGTH, curve=0.7), LENGTH) * decay(LENGTH, 0.035, attack=0.004)
    body = sine(450, LENGTH) * decay(LENGTH, 0.02)
    write_wav("select.wav", finish(mix(blip, 0.35 * body)))


if __name__ == "__main__":
    main()
