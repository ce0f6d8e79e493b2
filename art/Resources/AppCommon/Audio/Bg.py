"""The home screen's tune -> tune_home.ogg: gentle, in C, 16 bars at 90 beats a minute (42.7 s), looping.

A breathy flute sings the melody over broken chords on a marimba, warm strings and a round bass."""

from music import Tune, bass, flute, mallet, pad
from synth import write_ogg

BPM, BARS = 90, 16
CHORDS = "C Am F G  C Am Dm G  F G Em Am  Dm G C G"
MELODY = """
    E5:1 G5:1 C6:1.5 B5:0.5 | A5:2 E5:2       | F5:1 A5:1 C6:1 A5:1   | G5:3 r:1
    E5:1 G5:1 E5:1 D5:1     | C5:2 E5:1 A5:1  | F5:1 E5:1 D5:1 F5:1   | D5:3 r:1
    A5:1.5 G5:0.5 F5:1 A5:1 | G5:1.5 F5:0.5 E5:1 D5:1 | E5:1 G5:1 B5:2 | A5:1 G5:1 E5:2
    F5:1 A5:1 D6:1 C6:1     | B5:1 A5:1 G5:1 B5:1      | C6:3 G5:1      | E5:1 D5:1 B4:1 D5:1
"""


def main():
    tune = Tune(BPM, BARS)
    tune.play(flute, MELODY, volume=0.5, pan=0.1)
    tune.arpeggio(mallet, CHORDS, "0 1 2 3 2 1", step=2 / 3, octave=4, volume=0.22, pan=-0.3)
    tune.chords(pad, CHORDS, octave=4, volume=0.16)
    tune.bassline(bass, CHORDS, "R:2 5:1.5 R:0.5", volume=0.5)
    write_ogg("Bg.ogg", tune.render())


if __name__ == "__main__":
    main()
