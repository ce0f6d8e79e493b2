"""Measures baked sounds and draws their waveforms, since a build cannot listen.

What it is for: checking that nothing clips, that the ends are silent (no click) and that a loop joins cleanly.
What it is not: a judge of taste. Ogg files are decoded with the sox program.

    python3 art/lib/soundcheck.py click.wav tune_home.ogg --loop tune_home.ogg --plot /tmp/waves.png
"""

import argparse
import subprocess
import sys
import wave

import numpy as np

import music
import synth
from preview import write_png

CLIP_LEVEL = 0.999
END_LEVEL = 0.01  # An effect's first and last samples must be quieter than this (full scale 1).
SEAM_LIMIT = 4.0  # A loop's last-to-first jump, in multiples of its usual step between samples.
EDGE = 0.1  # Seconds on each side of a point whose loudness is compared.


def read(path):
    """(samples as floats (n, channels), rate)."""
    if str(path).endswith(".wav"):
        with wave.open(str(path)) as file:
            data = np.frombuffer(file.readframes(file.getnframes()), dtype="<i2")
            return data.reshape(-1, file.getnchannels()) / 32768.0, file.getframerate()
    info = [subprocess.run(["soxi", option, str(path)], capture_output=True, text=True, check=True).stdout
            for option in ("-c", "-r")]
    raw = subprocess.run(["sox", str(path), "-t", "raw", "-e", "signed", "-b", "16", "-L", "-"], capture_output=True,
                         check=True).stdout
    channels, rate = int(info[0]), int(float(info[1]))
    return np.frombuffer(raw, dtype="<i2").reshape(-1, channels) / 32768.0, rate


def _level_steps(mono, rate):
    """The loudness step across the loop seam, and the largest step across any point inside the sound."""
    edge = int(EDGE * rate)
    power = np.concatenate([[0.0], np.cumsum(np.concatenate([mono, mono[:edge]]) ** 2)])
    points = np.append(np.arange(edge, len(mono) - edge, edge // 2), len(mono))
    before = (power[points] - power[points - edge]) / edge
    after = (power[points + edge] - power[points]) / edge
    steps = np.abs(10 * np.log10((after + 1e-12) / (before + 1e-12)))
    return float(steps[-1]), float(steps[:-1].max())


def measure(path, loop=False):
    signal, rate = read(path)
    mono = signal.mean(axis=1)
    faults = []
    peak = np.abs(signal).max()
    if peak >= CLIP_LEVEL:
        faults.append("clips")
    if loop:
        seam = music.loop_seam(mono)
        if seam > SEAM_LIMIT:
            faults.append(f"loop seam jumps {seam:.1f} times the usual step")
        step, usual = _level_steps(mono, rate)
        if step > usual:
            faults.append(f"loudness steps {step:.1f} dB across the loop seam, at most {usual:.1f} dB elsewhere")
    else:
        seam = None
        if max(abs(mono[0]), abs(mono[-1])) > END_LEVEL:
            faults.append("does not start and end in silence")
    return {
        "seconds": len(signal) / rate,
        "channels": signal.shape[1],
        "peak_db": synth.db(peak),
        "rms_db": synth.db(np.sqrt(np.mean(signal ** 2))),
        "loudness_db": synth.loudness(mono, 3.0 if loop else 0.15),
        "ends": (float(mono[0]), float(mono[-1])),
        "seam": seam,
        "faults": faults,
    }, mono


def waveform(mono, width=800, height=90):
    """Min and max of each column, drawn dark on white, with the -3 dBFS lines in red."""
    image = np.ones((height, width, 3))
    columns = np.array_split(mono, width)
    middle = height / 2
    for x, column in enumerate(columns):
        if len(column):
            top = int(middle - column.max() * middle)
            bottom = int(middle - column.min() * middle)
            image[max(top, 0) : min(bottom + 1, height), x] = (0.15, 0.2, 0.3)
    for level in (synth.gain(synth.PEAK_DB), -synth.gain(synth.PEAK_DB)):
        image[int(middle - level * middle), :] = (0.9, 0.3, 0.3)
    return image


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("files", nargs="+")
    parser.add_argument("--loop", action="append", default=[], help="a file among them that must loop")
    parser.add_argument("--plot", help="a PNG with one waveform per file")
    options = parser.parse_args()
    pictures, failed = [], False
    for path in options.files:
        result, mono = measure(path, path in options.loop)
        seam = f", seam {result['seam']:.2f}" if result["seam"] is not None else ""
        print(f"{path}: {result['seconds']:.2f} s, {result['channels']} ch, peak {result['peak_db']:.1f} dBFS, "
              f"RMS {result['rms_db']:.1f} dBFS, loudness {result['loudness_db']:.1f} dB{seam}"
              + ("".join(f"; FAULT: {f}" for f in result["faults"])))
        failed = failed or bool(result["faults"])
        pictures.append(waveform(mono))
        if path in options.loop:
            joint = np.concatenate([mono[-2000:], mono[:2000]])
            pictures.append(waveform(joint))
    if options.plot:
        write_png(options.plot, np.concatenate(pictures, axis=0))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
