"""A small synthesiser for the game's sounds: oscillators, noise, envelopes, filters, mixing and file writing.

What it is for: short, soft effects and gentle tunes made from numbers, the same every time they are baked.
What it is not: real time, nor a sampler. Signals are numpy arrays of floats at RATE samples a second, mono (n,) or
stereo (n, 2), full scale at 1.0.

    tone = sine(440, 0.3) * envelope(0.3, attack=0.005, release=0.2)
    knock = lowpass(noise(0.05, seed=1), 2000) * decay(0.05, 0.01)
    write_wav("beep.wav", finish(mix(tone, knock)))

Filters work on the whole signal in the frequency domain, with no phase shift; `circular=True` treats the signal as
a loop, so a filtered or reverberated loop still joins without a seam. `finish` fades the ends, sets the peak to
PEAK_DB and brings the loudness near a shared target, so that no effect is much louder than the rest.
"""

import os
import subprocess
import tempfile
import wave

import numpy as np

RATE = 44100
PEAK_DB = -3.0
EFFECT_LOUDNESS_DB = -14.0  # Weighted loudness of the loudest moment of an effect.
EDGE_FADE = 0.003  # Seconds faded in and out at each end of a sound, so nothing clicks.
MAX_DRIVE_DB = 6.0
WAVETABLE = 4096  # Points in one period of a drawn waveform.


def samples(seconds):
    return int(round(seconds * RATE))


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def db(value):
    return 20 * np.log10(max(float(value), 1e-12))


def gain(decibels):
    return 10 ** (decibels / 20)


# Oscillators. `frequency` is in Hz, a number or an array as long as the sound (for glides and vibrato).

def phase(frequency, seconds):
    frequency = np.broadcast_to(np.asarray(frequency, dtype=np.float64), (samples(seconds),))
    return 2 * np.pi * np.concatenate([[0.0], np.cumsum(frequency[:-1]) / RATE])


def sine(frequency, seconds, start_phase=0.0):
    return np.sin(phase(frequency, seconds) + start_phase)


def partials(frequency, seconds, amplitudes, decays=None):
    """A sum of harmonics k = 1, 2, ... with the given amplitudes; harmonics above 18 kHz are left out.

    decays: optional time constant in seconds for each harmonic (bright at the start, mellow after)."""
    angle = phase(frequency, seconds)
    top = np.max(np.asarray(frequency))
    kept = [(k, a) for k, a in enumerate(amplitudes, start=1) if a and k * top < 18000]
    if decays is None:
        # One period drawn once and read back at every phase: far cheaper than a sine for each harmonic.
        table_phase = np.linspace(0, 2 * np.pi, WAVETABLE + 1)
        table = sum(a * np.sin(k * table_phase) for k, a in kept)
        return np.interp(angle % (2 * np.pi), table_phase, table)
    t = times(seconds)
    total = np.zeros(len(t))
    for k, amplitude in kept:
        total += amplitude * np.sin(k * angle) * np.exp(-t / decays[k - 1])
    return total


def triangle(frequency, seconds, harmonics=9):
    return partials(frequency, seconds, [(8 / np.pi ** 2) * (-1) ** (k // 2) / k ** 2 if k % 2 else 0
                                         for k in range(1, harmonics + 1)])


def saw(frequency, seconds, harmonics=24):
    return partials(frequency, seconds, [2 / np.pi / k for k in range(1, harmonics + 1)])


def square(frequency, seconds, harmonics=15):
    return partials(frequency, seconds, [4 / np.pi / k if k % 2 else 0 for k in range(1, harmonics + 1)])


def inharmonic(frequency, seconds, modes):
    """Struck things: modes of (ratio to the frequency, amplitude, decay time in seconds)."""
    t = times(seconds)
    total = np.zeros(len(t))
    for ratio, amplitude, decay_time in modes:
        if ratio * frequency < 18000:
            total += amplitude * np.sin(2 * np.pi * ratio * frequency * t) * np.exp(-t / decay_time)
    return total


def noise(seconds, seed=0):
    return np.random.default_rng(seed).uniform(-1, 1, samples(seconds))


def glide(start, end, seconds, curve=1.0):
    """A frequency moving from start to end, evenly in pitch; curve > 1 lingers at the start."""
    t = np.linspace(0, 1, samples(seconds)) ** curve
    return start * (end / start) ** t


# Envelopes.

def envelope(seconds, attack=0.01, decay=0.1, sustain=1.0, release=0.1):
    """ADSR over the whole sound: the release ends with it; it starts and ends at zero."""
    n = samples(seconds)
    t = times(seconds)
    release_start = max(seconds - release, 0.0)
    level = np.where(t < attack, t / max(attack, 1e-6),
                     sustain + (1 - sustain) * np.exp(-(t - attack) / max(decay, 1e-6)))
    at_release = np.interp(release_start, t, level) if n else 0.0
    tail = at_release * np.clip(1 - (t - release_start) / max(release, 1e-6), 0, 1)
    return fade_ends(np.where(t < release_start, level, tail))


def smooth_rise(t, start, end):
    """0 before start, 1 after end, an S-curve between."""
    x = np.clip((np.asarray(t) - start) / (end - start), 0, 1)
    return x * x * (3 - 2 * x)


def decay(seconds, time_constant, attack=0.002):
    t = times(seconds)
    return fade_ends(np.minimum(t / attack, 1.0) * np.exp(-t / time_constant))


def fade_ends(signal, seconds=EDGE_FADE):
    signal = np.array(signal, dtype=np.float64)
    n = min(samples(seconds), len(signal) // 2)
    if n:
        ramp = np.sin(np.linspace(0, np.pi / 2, n)) ** 2
        shape = ramp if signal.ndim == 1 else ramp[:, None]
        signal[:n] *= shape
        signal[-n:] *= shape[::-1]
    return signal


# Filters.

def _filtered(signal, response, circular):
    signal = np.asarray(signal, dtype=np.float64)
    n = len(signal)
    size = n if circular else 1 << int(np.ceil(np.log2(n + RATE // 4)))
    frequencies = np.fft.rfftfreq(size, 1 / RATE)
    shape = response(frequencies)
    if signal.ndim == 2:
        shape = shape[:, None]
    spectrum = np.fft.rfft(signal, size, axis=0) * shape
    return np.fft.irfft(spectrum, size, axis=0)[:n]


def lowpass(signal, cutoff, order=2, circular=False):
    return _filtered(signal, lambda f: 1 / np.sqrt(1 + (f / cutoff) ** (2 * order)), circular)


def highpass(signal, cutoff, order=2, circular=False):
    return _filtered(signal, lambda f: 1 / np.sqrt(1 + (cutoff / np.maximum(f, 1e-3)) ** (2 * order)), circular)


def bandpass(signal, centre, width, circular=False):
    """A bell-shaped band about `centre` Hz, `width` Hz wide at half height."""
    return _filtered(signal, lambda f: 1 / (1 + ((f - centre) / (width / 2)) ** 2), circular)


def sweep(signal, centres, width_ratio=0.6, step=256):
    """A band that moves: centres[i] (Hz) is where the band is at sample i; width is a share of the centre."""
    signal = np.asarray(signal, dtype=np.float64)
    size = step * 4
    window = np.hanning(size + 1)[:-1]
    padded = np.concatenate([np.zeros(size), signal, np.zeros(size)])
    centres = np.concatenate([np.full(size, centres[0]), centres, np.full(size, centres[-1])])
    frequencies = np.fft.rfftfreq(size, 1 / RATE)
    result = np.zeros(len(padded) + size)
    for start in range(0, len(padded) - size, step):
        centre = centres[start + size // 2]
        response = 1 / (1 + ((frequencies - centre) / (centre * width_ratio / 2)) ** 2)
        frame = np.fft.irfft(np.fft.rfft(padded[start : start + size] * window) * response, size)
        result[start : start + size] += frame
    return result[size : size + len(signal)] / 2.0  # Hann frames a quarter apart add up to two.


def reverb(signal, seconds=1.2, wet=0.18, brightness=5000.0, seed=5, circular=False):
    """A soft room: the signal convolved with a decaying hiss."""
    n = samples(seconds)
    rng = np.random.default_rng(seed)
    stereo = signal.ndim == 2
    tails = []
    for channel in range(2 if stereo else 1):
        tail = rng.standard_normal(n) * np.exp(-times(seconds) * 6.9 / seconds)
        tails.append(lowpass(tail, brightness))
    response = np.stack(tails, 1) if stereo else tails[0]
    response = response / np.sqrt(np.sum(response ** 2, axis=0))
    size = len(signal) if circular else len(signal) + n
    wet_signal = np.fft.irfft(np.fft.rfft(signal, size, axis=0) * np.fft.rfft(response, size, axis=0), size, axis=0)
    return signal + wet * wet_signal[: len(signal)]


# Mixing.

def silence(seconds, channels=1):
    return np.zeros((samples(seconds), channels) if channels > 1 else samples(seconds))


def place(track, sound, at_seconds, wrap=False):
    """Adds a sound into a track at a time; with wrap, what runs past the end comes round to the start."""
    start = samples(at_seconds)
    sound = np.asarray(sound, dtype=np.float64)
    if track.ndim == 2 and sound.ndim == 1:
        sound = np.stack([sound, sound], 1)
    if wrap:
        done, at = 0, start % len(track)
        while done < len(sound):
            part = min(len(sound) - done, len(track) - at)
            track[at : at + part] += sound[done : done + part]
            done, at = done + part, 0
    else:
        end = min(start + len(sound), len(track))
        track[start:end] += sound[: end - start]
    return track


def mix(*sounds):
    """Sounds laid over one another from the start; the result is as long as the longest."""
    longest = max(len(s) for s in sounds)
    stereo = any(np.ndim(s) == 2 for s in sounds)
    total = np.zeros((longest, 2) if stereo else longest)
    for sound in sounds:
        place(total, sound, 0.0)
    return total


def then(*sounds, gap=0.0):
    """Sounds one after another."""
    total = silence(sum(len(s) for s in sounds) / RATE + gap * len(sounds))
    at = 0.0
    for sound in sounds:
        place(total, sound, at)
        at += len(sound) / RATE + gap
    return total


def pan(sound, position):
    """-1 left, 0 middle, 1 right, keeping the power even."""
    angle = (position + 1) * np.pi / 4
    return np.stack([sound * np.cos(angle), sound * np.sin(angle)], 1)


def soft_limit(signal, ceiling=1.0, knee=0.6):
    """Leaves quiet parts alone and rounds peaks off smoothly so they never pass the ceiling."""
    threshold = ceiling * knee
    magnitude = np.abs(signal)
    over = magnitude > threshold
    squeezed = threshold + (ceiling - threshold) * np.tanh((magnitude - threshold) / (ceiling - threshold))
    return np.where(over, np.sign(signal) * squeezed, signal)


# Loudness and output.

def _hearing(frequencies):
    """Roughly how the ear weighs frequencies: little below 60 Hz, a lift above 2 kHz."""
    f = np.maximum(frequencies, 1e-3)
    return (1 / np.sqrt(1 + (60 / f) ** 4)) * (1 + 0.6 / (1 + (2000 / f) ** 2))


def _weighted(signal):
    mono = signal.mean(axis=1) if signal.ndim == 2 else signal
    return _filtered(mono, _hearing, circular=False)


def loudness(signal, window=0.15):
    """Weighted RMS of the loudest stretch of `window` seconds, in dB: roughly how loud a sound seems."""
    weighted = _weighted(signal) ** 2
    n = max(1, min(samples(window), len(weighted)))
    summed = np.concatenate([[0.0], np.cumsum(weighted)])
    return db(np.sqrt(max((summed[n:] - summed[:-n]).max() / n, 0.0)))


def peak_db(signal):
    return db(np.max(np.abs(signal)))


def finish(signal, target_db=EFFECT_LOUDNESS_DB, fade=True, window=0.15):
    """Fades the ends, sets the peak to PEAK_DB, then brings the loudness to the target: a louder sound is turned
    down; a quieter one is pushed up through the soft limiter, at most MAX_DRIVE_DB."""
    signal = fade_ends(signal) if fade else np.asarray(signal, dtype=np.float64)
    ceiling = gain(PEAK_DB)
    signal = signal * ceiling / np.max(np.abs(signal))
    level = loudness(signal, window)
    if level > target_db:
        return signal * gain(target_db - level)
    drive = min(target_db - level, MAX_DRIVE_DB)
    pushed = soft_limit(signal * gain(drive), ceiling * 0.999)
    return pushed * ceiling / np.max(np.abs(pushed))


def _pcm(signal, seed=0):
    dither = np.random.default_rng(seed).triangular(-1, 0, 1, np.shape(signal)) / 32768
    return np.clip(np.round((signal + dither) * 32767), -32768, 32767).astype("<i2")


def write_wav(path, signal):
    """16-bit PCM at RATE; mono for (n,), stereo for (n, 2)."""
    signal = np.asarray(signal, dtype=np.float64)
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1 if signal.ndim == 1 else signal.shape[1])
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(_pcm(signal).tobytes())


def write_ogg(path, signal, quality=5):
    """Ogg Vorbis through the sox program; -R keeps its random choices (the stream's serial number) the same on
    every run, so a bake gives the same bytes."""
    with tempfile.TemporaryDirectory() as scratch:
        source = os.path.join(scratch, "source.wav")
        write_wav(source, signal)
        result = subprocess.run(["sox", "-R", source, "-C", str(quality), str(path)], capture_output=True, text=True)
        if result.returncode != 0:
            raise RuntimeError(f"sox could not write {path}: {result.stderr.strip()}")
