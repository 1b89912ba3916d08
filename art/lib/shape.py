"""Sculpts the face and a few body forms into the skin figure (file space)."""
import numpy as np

HEAD_CENTRE = np.array([0.0, 1.690, 0.010])


def _bump(v, centre, radius, offset):
    d2 = np.sum((v - centre) ** 2, axis=1) / radius ** 2
    return np.exp(-d2)[:, None] * offset


def sculpt(v):
    v = v.copy()
    front = v[:, 2] > HEAD_CENTRE[2] + 0.03
    head = (v[:, 1] > 1.6) & front
    face = np.where(head[:, None], 1.0, 0.0)
    v += face * _bump(v, np.array([0, 1.680, 0.11]), 0.022, np.array([0, -0.004, 0.020]))   # nose
    v += face * _bump(v, np.array([0, 1.712, 0.10]), 0.045, np.array([0, 0.004, 0.008]))   # brow
    for s in (1, -1):
        v += face * _bump(v, np.array([s * 0.034, 1.695, 0.095]), 0.018, np.array([0, 0, -0.010]))  # eyes
        v += face * _bump(v, np.array([s * 0.055, 1.660, 0.07]), 0.03, np.array([s * 0.006, 0, 0.004]))  # cheeks
    v += face * _bump(v, np.array([0, 1.615, 0.085]), 0.03, np.array([0, -0.006, 0.010]))  # chin
    # chest, shoulder blades and seat give the torso its front and back
    v += _bump(v, np.array([0, 1.36, 0.12]), 0.10, np.array([0, 0, 0.012]))
    v += _bump(v, np.array([0, 0.90, -0.12]), 0.09, np.array([0, 0, -0.012]))
    return v
