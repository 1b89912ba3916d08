"""Building blocks for the game's sound effects: noise, envelopes, filters,
resonators, rooms and the writer. Signals are float64 numpy arrays at RATE,
full scale 1.0. Every random draw comes from a generator seeded by a name, so
a re-run gives the same samples and the same files."""
import os
import subprocess
import zlib

import numpy as np
from scipy import signal

RATE = 44100
# Vorbis quality for effects and voices (about 80 kb/s mono); music sets its own.
EFFECT_QUALITY = 4
# Vorbis can overshoot the source's peak by a few tenths of a dB after decoding.
ENCODER_HEADROOM_DB = 0.8
# A fade this long at both ends keeps a file from starting or stopping on a click.
EDGE_FADE_S = 0.003


def rng(name):
    """A generator seeded from a name, stable across runs and machines."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def samples(seconds):
    return int(round(seconds * RATE))


def time(seconds):
    return np.arange(samples(seconds)) / RATE


def noise(gen, seconds):
    return gen.standard_normal(samples(seconds))


def decay(seconds, half_life, attack=0.0):
    """Exponential decay with half-life in seconds, after a linear attack."""
    t = time(seconds)
    env = 0.5 ** (t / half_life)
    if attack > 0:
        env *= np.clip(t / attack, 0, 1)
    return env


def place(length_s, parts):
    """Mixes (start seconds, signal) pairs into one signal of the given length."""
    out = np.zeros(samples(length_s))
    for start, part in parts:
        i = samples(start)
        n = min(len(part), len(out) - i)
        if n > 0:
            out[i:i + n] += part[:n]
    return out


def _sos(kind, freq, order=2):
    nyquist = RATE / 2
    if kind == "bandpass":
        lo, hi = freq
        return signal.butter(order, [lo / nyquist, min(hi / nyquist, 0.99)], "bandpass", output="sos")
    return signal.butter(order, min(freq / nyquist, 0.99), kind, output="sos")


def lowpass(x, freq, order=2):
    return signal.sosfilt(_sos("lowpass", freq, order), x)


def highpass(x, freq, order=2):
    return signal.sosfilt(_sos("highpass", freq, order), x)


def bandpass(x, lo, hi, order=2):
    return signal.sosfilt(_sos("bandpass", (lo, hi), order), x)


def resonator(x, freq, q):
    """A single ringing mode: a peaking band-pass of the given centre and Q."""
    b, a = signal.iirpeak(min(freq, RATE / 2 * 0.98), q, fs=RATE)
    return signal.lfilter(b, a, x)


def modes(x, freqs, q, gains=None):
    """A struck object as a bank of modes (metal, wood, glass)."""
    gains = gains if gains is not None else [1.0] * len(freqs)
    return sum(g * resonator(x, f, q) for f, g in zip(freqs, gains))


def sweep_sine(seconds, f_start, f_end, curve=8.0):
    """A sine whose pitch falls (or rises) exponentially from f_start to f_end:
    the thump of a shot or a kick."""
    t = time(seconds)
    f = f_end + (f_start - f_end) * np.exp(-curve * t / max(seconds, 1e-6))
    return np.sin(2 * np.pi * np.cumsum(f) / RATE)


def tone(seconds, freq, partials=(1.0,)):
    """A steady tone with harmonic partials (1, 2, 3, ... times freq)."""
    t = time(seconds)
    return sum(a * np.sin(2 * np.pi * freq * (k + 1) * t) for k, a in enumerate(partials))


def saturate(x, drive):
    """Soft clipping: thickens a body without hard edges."""
    return np.tanh(drive * x) / np.tanh(drive)


def room(gen, x, seconds, half_life, lowpass_hz=6000.0, wet=0.4):
    """A diffuse room tail: the dry sound convolved with decaying noise, the
    early part thinned so the tail blooms after the direct sound."""
    ir = noise(gen, seconds) * decay(seconds, half_life, attack=0.008)
    ir = lowpass(ir, lowpass_hz)
    ir /= np.sqrt(np.sum(ir ** 2)) + 1e-12
    tail = signal.fftconvolve(x, ir)[:len(x) + len(ir) - 1]
    out = np.zeros(len(tail))
    out[:len(x)] += x
    return out + wet * tail


def pad(x, seconds):
    """Extends a signal with silence (a tail needs room to ring out)."""
    return np.concatenate([x, np.zeros(samples(seconds))])


def trim_tail(x, floor_db=-60.0, hold_s=0.02):
    """Cuts the silent end, once the level stays below floor_db of the peak."""
    peak = np.max(np.abs(x)) + 1e-12
    above = np.nonzero(np.abs(x) > peak * 10 ** (floor_db / 20))[0]
    end = min(len(x), (above[-1] if len(above) else 0) + samples(hold_s))
    return x[:end]


def fade_edges(x, start_s=EDGE_FADE_S, end_s=0.02):
    x = x.copy()
    a, b = min(samples(start_s), len(x)), min(samples(end_s), len(x))
    if a:
        x[:a] *= np.linspace(0, 1, a)
    if b:
        x[-b:] *= np.linspace(1, 0, b) ** 2
    return x


def peak_normalise(x, peak_db):
    return x * (10 ** (peak_db / 20) / (np.max(np.abs(x)) + 1e-12))


def rms_db(x):
    return 20 * np.log10(np.sqrt(np.mean(x ** 2)) + 1e-12)


def finish(x, peak_db):
    """Trims, fades and sets the peak of an effect, leaving room for the encoder."""
    return peak_normalise(fade_edges(trim_tail(x)), peak_db - ENCODER_HEADROOM_DB)


def fit(x, seconds):
    """Squeezes a sound that runs long into the time, keeping its pitch (a
    spoken line that must fit its slot)."""
    if len(x) <= samples(seconds):
        return x
    factor = len(x) / samples(seconds) * 1.01
    raw = subprocess.run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", "1", "-", "-t", "f32", "-",
                          "tempo", "-s", f"{factor:.4f}"], input=x.astype(np.float32).tobytes(),
                         check=True, capture_output=True).stdout
    return np.frombuffer(raw, dtype=np.float32).astype(np.float64)


def write_ogg(root, path, x, quality=EFFECT_QUALITY, rate=RATE):
    """Writes mono (1-D) or stereo (n x 2) samples as Ogg Vorbis under
    resources/; sox -R keeps the bytes the same on every run."""
    full = os.path.join(root, "resources", path + ".ogg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    data = np.asarray(x, dtype=np.float32)
    channels = 1 if data.ndim == 1 else data.shape[1]
    if np.max(np.abs(data)) >= 1.0:
        raise ValueError(f"{path}: samples reach full scale")
    subprocess.run(["sox", "-R", "-t", "f32", "-r", str(rate), "-c", str(channels), "-",
                    "-C", str(quality), full], input=data.tobytes(), check=True)
    print(f"wrote {path}.ogg {len(data) / rate:.2f}s")
    return full
