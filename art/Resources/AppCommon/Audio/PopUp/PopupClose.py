"""A soft pop for a pop-up closing -> PopupClose.wav: the opening bubble turned round, falling and a little quieter."""

from synth import decay, finish, glide, mix, place, silence, sine, write_wav

LENGTH = 0.2


def main():
    bubble = sine(glide(820, 300, 0.1, curve=0.6), 0.1) * decay(0.1, 0.045, attack=0.006)
    thud = sine(300, 0.12) * decay(0.12, 0.035)
    sound = silence(LENGTH)
    place(sound, 0.8 * bubble, 0.0)
    place(sound, 0.25 * thud, 0.09)
    write_wav("PopupClose.wav", finish(mix(sound)))


if __name__ == "__main__":
    main()
