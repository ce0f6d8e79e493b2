"""A soft pop for a pop-up closing -> PopupClose.wav: the opening bubble turned round, falling and a little lower, so
that open and close sound like a pair."""

from synth import decay, finish, glide, mix, place, silence, sine, write_wav

LENGTH = 0.2


def main():
    bubble = sine(glide(820, 240, 0.1, curve=0.6), 0.1) * decay(0.1, 0.045, attack=0.004)
    ring = sine(330, 0.12) * decay(0.12, 0.035)
    sound = silence(LENGTH)
    place(sound, bubble, 0.0)
    place(sound, 0.3 * ring, 0.09)
    write_wav("PopupClose.wav", finish(mix(sound)))


if __name__ == "__main__":
    main()
