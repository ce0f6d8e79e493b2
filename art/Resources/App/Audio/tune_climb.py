"""The climbing tune -> tune_climb.ogg: light and bouncy, in G, 16 bars at 105 beats a minute (36.6 s), looping.

Electric piano melody doubled by a marimba, broken chords, soft strings, a walking bass, a soft kick and a shaker."""

from music import Tune, bass, keys, kick, mallet, pad, shaker
from synth import write_ogg

BPM, BARS = 105, 16
CHORDS = "G D Em C  G D C D  Em C G D  Em C Am D"
MELODY = """
    B4:0.5 D5:0.5 G5:1 F#5:0.5 G5:0.5 A5:1 | F#5:1.5 E5:0.5 D5:2 | E5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 E5:1 | G5:1.5 E5:0.5 C5:1 r:1
    B4:0.5 D5:0.5 G5:1 A5:0.5 B5:0.5 D6:1  | C6:1 B5:0.5 A5:0.5 F#5:2 | E5:0.5 G5:0.5 C6:1 B5:0.5 A5:0.5 G5:1 | A5:3 r:1
    G5:1 B5:1 E6:1 D6:1 | C6:1.5 B5:0.5 G5:2 | B5:1 D6:1 B5:0.5 A5:0.5 G5:1 | A5:1.5 B5:0.5 A5:2
    G5:1 E5:1 G5:0.5 A5:0.5 B5:1 | C6:1 B5:0.5 A5:0.5 G5:1 E5:1 | A5:1 C6:1 B5:0.5 A5:0.5 G5:0.5 F#5:0.5 | A5:2 F#5:1 D5:1
"""


def main():
    tune = Tune(BPM, BARS)
    tune.play(keys, MELODY, volume=0.42, pan=0.15)
    tune.play(mallet, MELODY, volume=0.16, pan=-0.15, transpose=-12)
    tune.arpeggio(mallet, CHORDS, "0 2 1 2", step=0.5, octave=4, volume=0.16, pan=-0.35)
    tune.chords(pad, CHORDS, octave=4, volume=0.13)
    tune.bassline(bass, CHORDS, "R:1 5:1 8:1 5:1", volume=0.5)
    tune.rhythm(kick, "x... x...", step=0.5, volume=0.45)
    tune.rhythm(shaker, "oxoxoxox", step=0.5, volume=0.1, pan=0.3)
    write_ogg("tune_climb.ogg", tune.render())


if __name__ == "__main__":
    main()
