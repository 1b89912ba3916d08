"""The hazards' own sounds: the blades' whine, as loops that play while a saw runs.

    /usr/bin/python3 art/sounds/make_hazards.py <repo root>
"""
import os
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import dsp  # noqa: E402

SAW_PEAK_DB = -9.0  # a background hum, under steps and shots
LOOP_S = 2.0        # whole cycles of every component, so the loop has no seam


SEAM_S = 0.2  # the noise's tail is faded over its head, so the loop joins smoothly


def _looped(x, n):
    seam = len(x) - n
    ramp = np.linspace(0, 1, seam)
    out = x[:n].copy()
    out[:seam] = out[:seam] * ramp + x[n:] * (1 - ramp)
    return out


def whine(gen, base_hz, teeth_hz, rough):
    """A motor tone with its harmonics, the teeth's buzz and a band of air."""
    t = dsp.time(LOOP_S)
    motor = sum(np.sin(2 * np.pi * base_hz * k * t) / k for k in (1, 2, 3, 5))
    buzz = dsp.lowpass(np.sign(np.sin(2 * np.pi * teeth_hz * t)), 3500) * 0.25
    air = _looped(dsp.bandpass(dsp.noise(gen, LOOP_S + SEAM_S), 1500, 6000), len(t)) * rough
    wobble = 1 + 0.08 * np.sin(2 * np.pi * 2 * t)
    return (0.6 * motor + buzz + air) * wobble


EFFECTS = {
    "Sounds/Hazards/SawSlow": lambda g: whine(g, 55, 220, 0.3),
    "Sounds/Hazards/SawFast": lambda g: whine(g, 110, 880, 0.6),
}


def main(root):
    for path, make in EFFECTS.items():
        # No fades: the file is a loop, and its components close their cycles.
        x = dsp.peak_normalise(make(dsp.rng(path)), SAW_PEAK_DB - dsp.ENCODER_HEADROOM_DB)
        dsp.write_ogg(root, path, x)
        print("wrote", path)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
