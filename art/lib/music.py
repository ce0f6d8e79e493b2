"""Notes, chords, a few soft instruments and a looping tune, on top of synth.py.

What it is for: writing a tune as text an artist can read and change. What it is not: a sequencer with tempo
changes or swing; every part of a tune shares its beat.

    tune = Tune(bpm=90, bars=8)
    tune.play(flute, "E5:1 G5:1 A5:2 | G5:2 E5:2", pan=0.2)       # note:beats, r for a rest, | only for the eye
    tune.chords(pad, "C G Am F", beats=4)
    write_ogg("tune.ogg", tune.render())

A tune is one loop: whatever rings past its end (tails, echoes) comes round to its start, so it repeats without a
seam. Pick a tempo that gives whole samples per beat (44100 * 60 / bpm), e.g. 75, 84, 90, 98, 100, 105, 126.
"""

import numpy as np

import synth

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORD_SHAPES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11), "m7": (0, 3, 7, 10),
    "sus2": (0, 2, 7), "sus4": (0, 5, 7), "add9": (0, 4, 7, 14), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9),
}
TUNE_LOUDNESS_DB = -19.0


def midi(name):
    """'A4' -> 69; sharps with #, flats with b."""
    letter, rest = name[0].upper(), name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + SEMITONES[letter] + shift


def hertz(note):
    number = midi(note) if isinstance(note, str) else note
    return 440.0 * 2 ** ((number - 69) / 12)


def sequence(text):
    """'E5:1 r:0.5 G5:0.5' -> [(midi or None, beats)]; a note without :beats lasts one beat."""
    result = []
    for token in text.replace("|", " ").split():
        name, _, beats = token.partition(":")
        result.append((None if name.lower() == "r" else midi(name), float(beats or 1)))
    return result


def chord(symbol, octave=4):
    """'Am7' -> (root midi in the octave below, the chord's midi notes from the octave up)."""
    root = symbol[0] + (symbol[1] if len(symbol) > 1 and symbol[1] in "#b" else "")
    shape = symbol[len(root):]
    base = midi(f"{root}{octave}")
    return base - 12, [base + step for step in CHORD_SHAPES[shape]]


# Instruments: (frequency, seconds held) -> mono sound, which may ring on after the held time.

def mallet(frequency, seconds):
    """A soft marimba."""
    ring = max(seconds, 0.9)
    modes = [(1.0, 1.0, 0.45), (3.93, 0.18, 0.08), (9.5, 0.05, 0.02)]
    sound = synth.inharmonic(frequency, ring, modes) * synth.decay(ring, 0.5, attack=0.003)
    return synth.fade_ends(sound, 0.004)


def keys(frequency, seconds):
    """A mellow electric piano."""
    ring = seconds + 0.4
    tone = synth.partials(frequency, ring, [1.0, 0.3, 0.1, 0.05, 0.02], decays=[1.6, 0.6, 0.3, 0.2, 0.15])
    bell = 0.08 * synth.inharmonic(frequency, ring, [(7.0, 1.0, 0.06)])
    return (tone + bell) * synth.envelope(ring, attack=0.004, decay=0.6, sustain=0.55, release=0.4)


def flute(frequency, seconds):
    """A breathy, soft lead with a late vibrato."""
    ring = seconds + 0.12
    t = synth.times(ring)
    vibrato = 1 + 0.004 * np.sin(2 * np.pi * 5.2 * t) * synth.smooth_rise(t, 0.12, 0.4)
    tone = synth.partials(frequency * vibrato, ring, [1.0, 0.22, 0.06, 0.02])
    breath = 0.06 * synth.bandpass(synth.noise(ring, seed=int(frequency)), frequency * 2, frequency)
    return (tone + breath) * synth.envelope(ring, attack=0.05, decay=0.3, sustain=0.8, release=0.14)


def pad(frequency, seconds):
    """Slow, warm strings: three slightly detuned saws, their upper harmonics rolled off as by a low filter."""
    ring = seconds + 0.6
    cutoff = min(1400.0, frequency * 4)
    harmonics = [1 / k / np.sqrt(1 + (k * frequency / cutoff) ** 4) for k in range(1, 13)]
    voices = [synth.partials(frequency * 2 ** (cents / 1200), ring, harmonics) for cents in (-7, 0, 6)]
    return sum(voices) / 3 * synth.envelope(ring, attack=0.35, decay=1.0, sustain=0.8, release=0.6)


def bass(frequency, seconds):
    """A round, plucked bass."""
    ring = seconds + 0.08
    tone = synth.partials(frequency, ring, [1.0, 0.35, 0.12, 0.05], decays=[2.0, 0.5, 0.3, 0.2])
    return tone * synth.envelope(ring, attack=0.006, decay=0.35, sustain=0.55, release=0.1)


def music_box(frequency, seconds):
    ring = max(seconds, 1.2)
    modes = [(1.0, 1.0, 0.7), (2.0, 0.25, 0.35), (3.0, 0.1, 0.2), (5.4, 0.05, 0.05)]
    return synth.fade_ends(synth.inharmonic(frequency, ring, modes) * synth.decay(ring, 0.8, attack=0.002), 0.004)


def kick(_frequency=0.0, _seconds=0.0):
    """A soft thump, more felt than heard."""
    length = 0.25
    body = synth.sine(synth.glide(140, 48, length, 0.5), length)
    return body * synth.decay(length, 0.07, attack=0.002)


def shaker(_frequency=0.0, _seconds=0.0, seed=2):
    length = 0.06
    hiss = synth.highpass(synth.noise(length, seed), 6000)
    return hiss * synth.envelope(length, attack=0.01, decay=0.015, sustain=0.2, release=0.03)


class Tune:
    def __init__(self, bpm, bars, beats_per_bar=4):
        self.beat = 60.0 / bpm
        self.beats = bars * beats_per_bar
        self.track = synth.silence(self.beats * self.beat, channels=2)

    def seconds(self):
        return self.beats * self.beat

    def note(self, instrument, number, beats, at_beat, volume=1.0, pan=0.0):
        sound = instrument(hertz(number), beats * self.beat) * volume
        synth.place(self.track, synth.pan(sound, pan), at_beat * self.beat, wrap=True)

    def play(self, instrument, text, start=0.0, volume=1.0, pan=0.0, transpose=0):
        """Plays a written line from beat `start`, repeated until the tune is full."""
        notes = sequence(text)
        length = sum(beats for _, beats in notes)
        at = start
        while at < self.beats:
            for number, beats in notes:
                if number is not None and at < self.beats:
                    self.note(instrument, number + transpose, beats, at, volume, pan)
                at += beats

    def chords(self, instrument, progression, beats=4.0, octave=4, volume=1.0, spread=0.5):
        """One chord per `beats`, the notes fanned out across the stereo field."""
        at = 0.0
        while at < self.beats:
            for symbol in progression.split():
                _, notes = chord(symbol, octave)
                for k, number in enumerate(notes):
                    side = spread * (2 * k / max(len(notes) - 1, 1) - 1)
                    self.note(instrument, number, beats, at, volume / len(notes) ** 0.5, side)
                at += beats

    def arpeggio(self, instrument, progression, pattern="0 1 2 1", step=0.5, beats=4.0, octave=4, volume=1.0,
                 pan=0.0):
        """Broken chords: the pattern picks notes of each chord by number (0 the root; past the top, an octave up)."""
        picks = [int(p) for p in pattern.split()]
        at = 0.0
        while at < self.beats:
            for symbol in progression.split():
                _, notes = chord(symbol, octave)
                offset = 0.0
                while offset < beats:
                    for pick in picks:
                        if offset < beats:
                            number = notes[pick % len(notes)] + 12 * (pick // len(notes))
                            self.note(instrument, number, step, at + offset, volume, pan)
                        offset += step
                at += beats

    def bassline(self, instrument, progression, pattern, beats=4.0, volume=1.0):
        """For each chord, the pattern's steps: 'R:1 5:1 R:2' plays the root, its fifth (or 3, 8), then the root."""
        steps = {"R": 0, "3": 4, "m3": 3, "5": 7, "8": 12}
        at = 0.0
        while at < self.beats:
            for symbol in progression.split():
                root, notes = chord(symbol, 3)
                minor = notes[1] - notes[0] == 3
                offset = 0.0
                for token in pattern.split():
                    name, _, length = token.partition(":")
                    step = steps["m3" if name == "3" and minor else name]
                    self.note(instrument, root + step, float(length), at + offset, volume)
                    offset += float(length)
                at += beats

    def rhythm(self, instrument, pattern, step=0.5, volume=1.0, pan=0.0):
        """A drum line: 'x' hits, 'o' soft hits, '.' rests, one character per step of beats."""
        at = 0.0
        while at < self.beats:
            for mark in pattern.replace(" ", ""):
                if mark in "xo" and at < self.beats:
                    level = volume if mark == "x" else volume * 0.5
                    synth.place(self.track, synth.pan(instrument() * level, pan), at * self.beat, wrap=True)
                at += step

    def render(self, room=1.4, wet=0.16, target_db=TUNE_LOUDNESS_DB):
        """The finished loop: a soft room around it, the peak and loudness set, no fades (the loop must join)."""
        loop = synth.reverb(self.track, room, wet, circular=True)
        loop = synth.highpass(loop, 35, circular=True)
        return synth.finish(loop, target_db, fade=False, window=3.0)


def loop_seam(signal):
    """How big the jump from the last sample to the first is, against the sound's ordinary step between samples."""
    mono = signal.mean(axis=1) if np.ndim(signal) == 2 else signal
    steps = np.abs(np.diff(mono))
    return float(abs(mono[0] - mono[-1]) / (np.percentile(steps, 99) + 1e-12))

