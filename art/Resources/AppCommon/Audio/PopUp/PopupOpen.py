"""A soft pop for a pop-up opening -> PopupOpen.wav: a bubble that rises quickly, with a faint sparkle after it."""

from synth import decay, finish, glide, mix, place, silence, sine, write_wav

LENGTH = 0.22


def main():
    bubble = sine(glide(260, 880, 0.09, curve=0.6), 0.09) * decay(0.09, 0.05, attack=0.006)
    ring = sine(880, 0.16) * decay(0.16, 0.05)
    sparkle = sine(1760, 0.12) * decay(0.12, 0.03)
    sound = silence(LENGTH)
    place(sound, bubble, 0.0)
    place(sound, 0.35 * ring, 0.085)
    place(sound, 0.12 * sparkle, 0.1)
    write_wav("PopupOpen.wav", finish(mix(sound)))


if __name__ == "__main__":
    main()
