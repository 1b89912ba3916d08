"""Programme loudness in LUFS: K-weighted, gated over 400 ms blocks, as
broadcast meters measure it. Used to set the music to one level."""
import numpy as np
from scipy import signal

BLOCK_S = 0.4
BLOCK_STEP_S = 0.1
ABSOLUTE_GATE_LUFS = -70.0
RELATIVE_GATE_LU = -10.0


def _biquad(kind, rate, freq, q, gain_db=0.0):
    """Audio-cookbook biquads: the shelf and high-pass of the K curve."""
    a = 10 ** (gain_db / 40)
    w = 2 * np.pi * freq / rate
    alpha = np.sin(w) / (2 * q)
    cos = np.cos(w)
    if kind == "highshelf":
        root = 2 * np.sqrt(a) * alpha
        b = [a * ((a + 1) + (a - 1) * cos + root), -2 * a * ((a - 1) + (a + 1) * cos),
             a * ((a + 1) + (a - 1) * cos - root)]
        den = [(a + 1) - (a - 1) * cos + root, 2 * ((a - 1) - (a + 1) * cos), (a + 1) - (a - 1) * cos - root]
    else:
        b = [(1 + cos) / 2, -(1 + cos), (1 + cos) / 2]
        den = [1 + alpha, -2 * cos, 1 - alpha]
    return np.array(b) / den[0], np.array(den) / den[0]


def k_weight(x, rate):
    b, a = _biquad("highshelf", rate, 1500.0, 1 / np.sqrt(2), 4.0)
    y = signal.lfilter(b, a, x, axis=0)
    b, a = _biquad("highpass", rate, 38.0, 0.5)
    return signal.lfilter(b, a, y, axis=0)


def integrated(x, rate):
    """Loudness of mono (n) or multichannel (n x c) samples, in LUFS."""
    x = x.reshape(len(x), -1)
    weighted = k_weight(x, rate)
    size, step = int(BLOCK_S * rate), int(BLOCK_STEP_S * rate)
    starts = range(0, len(x) - size + 1, step)
    power = np.array([np.sum(np.mean(weighted[s:s + size] ** 2, axis=0)) for s in starts])
    lufs = -0.691 + 10 * np.log10(power + 1e-20)
    kept = power[lufs > ABSOLUTE_GATE_LUFS]
    gate = -0.691 + 10 * np.log10(np.mean(kept)) + RELATIVE_GATE_LU
    kept = power[lufs > gate]
    return -0.691 + 10 * np.log10(np.mean(kept))
