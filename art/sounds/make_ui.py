"""The interface's sound: the chime of a new note or message.

    /usr/bin/python3 art/sounds/make_ui.py <repo root>

A short, soft-edged bell tone in A minor pentatonic; it sits well below the
guns.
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


def notification(gen):
    return dsp.place(0.9, [(0, 0.8 * note(7, 0.6, 0.15)), (0.16, note(14, 0.7, 0.18))])


SOUNDS = {"Notification": notification}


def main(root):
    for name, make in SOUNDS.items():
        x = make(dsp.rng(name))
        dsp.write_ogg(root, f"Sounds/Ui/{name}", dsp.finish(np.asarray(x), UI_PEAK_DB))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
