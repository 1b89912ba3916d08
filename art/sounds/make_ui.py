"""The interface's sounds: click, confirm, back, purchase and notification.

    /usr/bin/python3 art/sounds/make_ui.py <repo root>

Short, soft-edged tones in one key (A minor pentatonic) so that menus sound
like one instrument; they sit well below the guns.
"""
import os
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import dsp  # noqa: E402

UI_PEAK_DB = -6.0
A4 = 440.0
# A bell-like spectrum: a strong fundamental, a soft octave and a faint twelfth.
BELL = (1.0, 0.35, 0.12)


def note(semitones, seconds, half_life, partials=BELL):
    freq = A4 * 2 ** (semitones / 12)
    return dsp.tone(seconds, freq, partials) * dsp.decay(seconds, half_life, attack=0.002)


def click(gen):
    tick = dsp.bandpass(dsp.noise(gen, 0.015), 2000, 6000) * dsp.decay(0.015, 0.002)
    return dsp.place(0.06, [(0, 0.6 * tick), (0, note(24, 0.05, 0.008, (1.0,)))])


def confirm(gen):
    return dsp.place(0.35, [(0, note(12, 0.2, 0.05)), (0.07, note(19, 0.28, 0.07))])


def back(gen):
    return dsp.place(0.35, [(0, note(19, 0.2, 0.05)), (0.07, note(12, 0.28, 0.06))])


def purchase(gen):
    """Coins and a bright rising triad."""
    chime = [(0.05 * k, note(s, 0.5, 0.1)) for k, s in enumerate((12, 15, 19, 24))]
    shimmer = dsp.highpass(dsp.noise(gen, 0.4), 6000) * dsp.decay(0.4, 0.08, attack=0.03)
    return dsp.place(0.8, chime + [(0.15, 0.08 * shimmer)])


def notification(gen):
    return dsp.place(0.9, [(0, 0.8 * note(7, 0.6, 0.15)), (0.16, note(14, 0.7, 0.18))])


SOUNDS = {"Click": click, "Confirm": confirm, "Back": back, "Purchase": purchase, "Notification": notification}


def main(root):
    for name, make in SOUNDS.items():
        x = make(dsp.rng(name))
        dsp.write_ogg(root, f"Sounds/Ui/{name}", dsp.finish(np.asarray(x), UI_PEAK_DB))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
