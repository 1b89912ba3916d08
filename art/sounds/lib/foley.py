"""Small physical noises shared by the effect families: clicks of metal parts,
gun handling, thuds, rings and grit."""
import numpy as np

import dsp


def click(gen, seconds, freq, q=12.0):
    """A hard little contact: a spike of noise ringing at one pitch."""
    spike = dsp.noise(gen, seconds) * dsp.decay(seconds, seconds / 12)
    ring = dsp.resonator(spike, freq, q) + 0.3 * dsp.resonator(spike, freq * 1.73, q)
    return ring / (np.max(np.abs(ring)) + 1e-12)


def metal(gen, seconds, base, half_life, q=60.0, partials=(1.0, 2.32, 3.41, 4.87, 6.13)):
    """A struck piece of steel: inharmonic modes over a sharp strike."""
    strike = dsp.noise(gen, seconds) * dsp.decay(seconds, 0.0015)
    jitter = gen.uniform(0.97, 1.03, len(partials))
    gains = [1 / (k + 1) ** 0.6 for k in range(len(partials))]
    ring = dsp.modes(strike, [base * p * j for p, j in zip(partials, jitter)], q, gains)
    ring *= dsp.decay(seconds, half_life)
    return ring / (np.max(np.abs(ring)) + 1e-12)


def thud(gen, seconds, low_hz, half_life, pitch=(110, 50)):
    """A soft heavy contact: low noise and a falling sine."""
    body = dsp.lowpass(dsp.noise(gen, seconds), low_hz) * dsp.decay(seconds, half_life, attack=0.001)
    body /= np.max(np.abs(body)) + 1e-12
    knock = dsp.sweep_sine(seconds, *pitch) * dsp.decay(seconds, half_life * 1.3, attack=0.001)
    return 0.7 * body + 0.6 * knock


def grit(gen, seconds, grains, lo=1500, hi=7000):
    """Many tiny impacts scattered in time: gravel, debris, rattling rounds."""
    out = np.zeros(dsp.samples(seconds))
    grain = dsp.samples(0.004)
    for _ in range(grains):
        at = int(gen.uniform(0, 1) ** 1.6 * (len(out) - grain))
        out[at:at + grain] += gen.standard_normal(grain) * np.hanning(grain) * gen.uniform(0.2, 1.0)
    return dsp.bandpass(out, lo, hi)


def scrape(gen, seconds, lo, hi, attack=0.02):
    """Something sliding along something: band noise that swells and fades."""
    rub = dsp.bandpass(dsp.noise(gen, seconds), lo, hi)
    t = dsp.time(seconds)
    env = np.sin(np.pi * np.clip(t / seconds, 0, 1)) ** 1.5 * np.clip(t / attack, 0, 1)
    flutter = 1 + 0.4 * np.sin(2 * np.pi * gen.uniform(20, 40) * t)
    return rub * env * flutter / (np.max(np.abs(rub)) + 1e-12)


def whoosh(gen, seconds, lo, hi):
    """Air moved fast: band noise whose centre sweeps up and back down."""
    half = seconds / 2
    up = dsp.bandpass(dsp.noise(gen, half), lo, (lo + hi) / 2)
    down = dsp.bandpass(dsp.noise(gen, half), (lo + hi) / 2, hi)
    rush = np.concatenate([up, down])
    t = np.linspace(0, 1, len(rush))
    return rush * np.sin(np.pi * t) ** 2 / (np.max(np.abs(rush)) + 1e-12)


def handling(gen, kind):
    """One step of working a gun, as a short mono signal."""
    f = gen.uniform(0.92, 1.08)
    if kind == "release":
        return 0.6 * click(gen, 0.03, 3800 * f)
    if kind == "mag_out":
        return dsp.place(0.3, [(0, 0.7 * click(gen, 0.03, 2200 * f)), (0.01, 0.35 * scrape(gen, 0.22, 900, 4000))])
    if kind == "mag_in":
        return dsp.place(0.3, [(0, 0.3 * scrape(gen, 0.12, 800, 3500)),
                               (0.11, 0.8 * thud(gen, 0.12, 1200, 0.015, (260, 150))),
                               (0.11, 0.9 * click(gen, 0.04, 2600 * f))])
    if kind in ("slide", "bolt", "pump"):
        back, forward = {"slide": (3200, 2800), "bolt": (2400, 2000), "pump": (1500, 1300)}[kind]
        gap = {"slide": 0.09, "bolt": 0.14, "pump": 0.2}[kind]
        return dsp.place(gap + 0.15, [(0, click(gen, 0.05, back * f)),
                                      (0.005, 0.4 * scrape(gen, gap, 700, 3000)),
                                      (gap, click(gen, 0.06, forward * f)),
                                      (gap, 0.6 * thud(gen, 0.08, 900, 0.012, (200, 120)))])
    if kind == "shell":
        return dsp.place(0.25, [(0, 0.25 * scrape(gen, 0.08, 1200, 5000)),
                                (0.07, 0.8 * click(gen, 0.05, 1700 * f, q=8)),
                                (0.07, 0.5 * thud(gen, 0.08, 1500, 0.01, (320, 200)))])
    if kind in ("break", "close"):
        return dsp.place(0.3, [(0, click(gen, 0.07, (1400 if kind == "break" else 1900) * f, q=6)),
                               (0, 0.7 * thud(gen, 0.15, 800, 0.02, (180, 90)))])
    if kind == "eject":
        return dsp.place(0.4, [(0, 0.3 * whoosh(gen, 0.08, 800, 3000)),
                               (0.12, 0.5 * metal(gen, 0.25, 2100 * f, 0.05)),
                               (0.2, 0.4 * metal(gen, 0.2, 2350 * f, 0.04))])
    if kind == "tube":
        return dsp.place(0.35, [(0, 0.4 * scrape(gen, 0.15, 500, 2500)),
                                (0.14, 0.9 * thud(gen, 0.15, 700, 0.025, (150, 80))),
                                (0.14, 0.4 * click(gen, 0.05, 1200 * f, q=6))])
    if kind == "charge":
        t = dsp.time(0.35)
        whine = np.sin(2 * np.pi * np.cumsum(600 + 2600 * t / 0.35) / dsp.RATE) * np.clip(t / 0.3, 0, 1)
        return 0.3 * whine * dsp.decay(0.35, 1.0)
    raise ValueError(f"unknown handling noise {kind}")
