"""A bright chime for a combo -> combo.wav: a quick rising arpeggio of bells."""

import music
from synth import finish, place, silence, write_wav

NOTES = ["C6", "E6", "G6", "C7"]
SPACING = 0.055  # Seconds between the bells.
LENGTH = 1.1


def main():
    sound = silence(LENGTH)
    for k, note in enumerate(NOTES):
        bell = music.music_box(music.hertz(note), LENGTH - k * SPACING)
        place(sound, bell * (0.7 + 0.1 * k), k * SPACING)
    write_wav("combo.wav", finish(sound))


if __name__ == "__main__":
    main()
