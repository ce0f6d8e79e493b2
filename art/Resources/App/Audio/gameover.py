"""A gentle jingle for the end of a game -> gameover.wav: it steps down a little sadly, then lands kindly on a
warm major chord."""

import music
from synth import finish, place, reverb, silence, write_wav

BEAT = 0.22  # Seconds.
MELODY = "G5:1 E5:1 C5:1 r:0.5 D5:0.5 | B4:1 G4:1 r:0.5 B4:0.5 C5:3"
LAST_CHORD = ("C4", "E4", "G4", "A4")  # A sixth: kind, not final.
LENGTH = 3.4


def main():
    sound = silence(LENGTH)
    at = 0.0
    for number, beats in music.sequence(MELODY):
        if number is not None:
            place(sound, music.mallet(music.hertz(number), beats * BEAT), at * BEAT)
            place(sound, 0.25 * music.music_box(music.hertz(number + 12), beats * BEAT), at * BEAT)
        at += beats
    for note in LAST_CHORD:
        place(sound, 0.22 * music.pad(music.hertz(note), 1.2), (at - 3) * BEAT)
    write_wav("gameover.wav", finish(reverb(sound, 1.0, 0.2)))


if __name__ == "__main__":
    main()
