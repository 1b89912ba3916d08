"""The mission props' sounds and the spoken lines of the set-piece dialog:
an electric zap for effect boxes, the lever's clunk, the reward case's latch,
and three dialog lines in the crew's own voices.

    /usr/bin/python3 art/sounds/make_props.py <repo root>
"""
import os
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
sys.path.insert(0, os.path.dirname(__file__))
import dsp  # noqa: E402
import make_crew_voices as crew  # noqa: E402

PROP_PEAK_DB = -3.0
# Seconds a dialog line may last; the scene gives each line its own wait.
MAX_DIALOG_S = 4.5


def zap(gen):
    """A short arc: buzzing at mains hum harmonics with crackle on top."""
    length = 0.7
    t = dsp.time(length)
    buzz = np.sign(np.sin(2 * np.pi * 100 * t)) * 0.4 + np.sin(2 * np.pi * 300 * t) * 0.3
    crackle = dsp.highpass(dsp.noise(gen, length), 2500) * (np.abs(dsp.noise(gen, length)) > 1.6)
    body = dsp.bandpass(buzz + 2.0 * crackle, 150, 6000) * dsp.decay(length, 0.18, attack=0.002)
    return dsp.room(gen, dsp.saturate(body, 2.0), length, 0.1, 5000, wet=0.3)


def clunk(gen):
    """A heavy lever hitting its stop: a low knock and a metal ring."""
    length = 0.6
    knock = dsp.lowpass(dsp.noise(gen, 0.03), 900) * dsp.decay(0.03, 0.008)
    ring = dsp.modes(dsp.noise(gen, 0.01), [420, 1130, 2210], 40, [1.0, 0.5, 0.25])
    dry = dsp.place(length, [(0, knock), (0.005, 0.4 * ring)]) * dsp.decay(length, 0.12)
    return dsp.room(gen, dry, length, 0.08, 4000, wet=0.35)


def latch(gen):
    """The case's latch snapping open, then the lid's hinge."""
    length = 0.9
    snap = dsp.highpass(dsp.noise(gen, 0.015), 1800) * dsp.decay(0.015, 0.003)
    hinge = dsp.bandpass(dsp.noise(gen, 0.5), 600, 2400) * dsp.decay(0.5, 0.2, attack=0.08)
    return dsp.place(length, [(0, snap), (0.12, 0.35 * hinge)])


EFFECTS = {
    "Sounds/Props/Zap": zap,
    "Sounds/Props/LeverClunk": clunk,
    "Sounds/Props/CaseLatch": latch,
}

# The set-piece dialog: (file, crew member, words). Its subtitles are in
# Settings/Subs/SETPIECES under the same codes.
DIALOG = [
    ("Sounds/Dialogs/SetPieces/SPDLG01", 0, "This yard was a supply depot. Check the cases."),
    ("Sounds/Dialogs/SetPieces/SPDLG02", 3, "The lever by the gate still has power."),
    ("Sounds/Dialogs/SetPieces/SPDLG03", 0, "Then hold both switches and we are through."),
]


def main(root):
    for path, make in EFFECTS.items():
        dsp.write_ogg(root, path, dsp.finish(make(dsp.rng(path)), PROP_PEAK_DB))
    for path, member, text in DIALOG:
        spoken = crew.line(path, crew.CREW[member], text, crew.SPOKEN_DELIVERY, False, MAX_DIALOG_S)
        dsp.write_ogg(root, path, spoken)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
