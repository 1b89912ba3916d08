"""Sculpts the face and a few body forms into the skin figure (file space)."""
import numpy as np

HEAD_CENTRE = np.array([0.0, 1.690, 0.010])


def _bump(v, centre, radius, offset):
    d2 = np.sum((v - centre) ** 2, axis=1) / radius ** 2
    return np.exp(-d2)[:, None] * offset


def sculpt(v):
    v = v.copy()
    face = ((v[:, 1] > 1.60) & (v[:, 2] > HEAD_CENTRE[2] + 0.02))[:, None].astype(float)
    v += face * _bump(v, np.array([0, 1.675, 0.10]), 0.028, np.array([0, -0.006, 0.032]))   # nose
    v += face * _bump(v, np.array([0, 1.715, 0.095]), 0.04, np.array([0, 0.003, 0.014]))   # brow
    for s in (1, -1):
        v += face * _bump(v, np.array([s * 0.036, 1.695, 0.092]), 0.02, np.array([0, 0, -0.012]))  # eyes
        v += face * _bump(v, np.array([s * 0.052, 1.655, 0.07]), 0.03, np.array([s * 0.008, 0, 0.006]))  # cheeks
        v += face * _bump(v, np.array([s * 0.05, 1.615, 0.05]), 0.03, np.array([s * 0.006, 0, 0.004]))  # jaw
    v += face * _bump(v, np.array([0, 1.605, 0.08]), 0.03, np.array([0, -0.008, 0.016]))  # chin
    # chest, shoulder blades and seat give the torso its front and back
    v += _bump(v, np.array([0, 1.36, 0.12]), 0.10, np.array([0, 0, 0.012]))
    v += _bump(v, np.array([0, 0.90, -0.12]), 0.09, np.array([0, 0, -0.012]))
    return v
