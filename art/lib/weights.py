"""Skin weights by bone: each vertex follows its nearest bone, blended smoothly
with the neighbouring bone across a window around each joint."""
import numpy as np

from mathx import smoothstep

# Nominal flesh radius around each kind of bone (m): a thick bone claims
# vertices farther away than a thin one.
_RADIUS = {"Hips": 0.16, "Spine": 0.14, "Spine1": 0.14, "Spine2": 0.15, "Neck": 0.06, "Head": 0.10,
           "Shoulder": 0.06, "Arm": 0.05, "ForeArm": 0.045, "Hand": 0.035, "HandFingers": 0.025,
           "HandThumb": 0.018, "UpLeg": 0.075, "Leg": 0.055, "Foot": 0.045, "ToeBase": 0.035}
# Half-width of the blend window at the head of each kind of bone (m).
_BLEND = {"Spine": 0.05, "Spine1": 0.06, "Spine2": 0.07, "Neck": 0.04, "Head": 0.035,
          "Shoulder": 0.03, "Arm": 0.05, "ForeArm": 0.05, "Hand": 0.03, "HandFingers": 0.02,
          "HandThumb": 0.015, "UpLeg": 0.07, "Leg": 0.055, "Foot": 0.04, "ToeBase": 0.02}


def kind(name):
    for side in ("Left", "Right"):
        if name.startswith(side):
            return name[len(side):]
    return name


def _segment(v, a, b):
    ab = b - a
    length = np.linalg.norm(ab)
    d = ab / length
    s = (v - a) @ d
    closest = a + np.clip(s, 0, length)[:, None] * d
    return np.linalg.norm(v - closest, axis=1), s, length


def _side_ok(name, x):
    # files put the body's left at +X
    if name.startswith("Left"):
        return x > -0.02
    if name.startswith("Right"):
        return x < 0.02
    return np.ones_like(x, dtype=bool)


def compute(vertices, joints, bones, allowed=None):
    """Return an (n, len(bones)) weight matrix; rows sum to 1. allowed, an (n,
    len(bones)) boolean mask, keeps a vertex to some bones (gear to the bones it
    is strapped to)."""
    n = len(vertices)
    index = {b: i for i, b in enumerate(bones)}
    score = np.full((n, len(bones)), np.inf)
    along = np.zeros((n, len(bones)))
    lengths = np.zeros(len(bones))
    for i, b in enumerate(bones):
        j = joints[b]
        d, s, lengths[i] = _segment(vertices, j.head, j.tail)
        ok = _side_ok(b, vertices[:, 0]) & (True if allowed is None else allowed[:, i])
        score[:, i] = np.where(ok, d / _RADIUS[kind(b)], np.inf)
        along[:, i] = s
    nearest = np.argmin(score, axis=1)
    w = np.zeros((n, len(bones)))
    for v in range(n):
        b = nearest[v]
        name = bones[b]
        s = along[v, b]
        h = _BLEND.get(kind(name), 0.03)
        parent = joints[name].parent
        if s < h and parent in index and np.isfinite(score[v, index[parent]]):
            t = smoothstep(-h, h, s)
            w[v, b] += t
            w[v, index[parent]] += 1 - t
            continue
        children = [c for c in joints[name].children if c in index and np.isfinite(score[v, index[c]])]
        if children:
            c = min(children, key=lambda c: np.linalg.norm(vertices[v] - joints[c].head))
            hc = _BLEND.get(kind(c), 0.03)
            sc = along[v, index[c]]
            if sc > -hc and score[v, index[c]] < 3 * score[v, b] + 1:
                t = smoothstep(-hc, hc, sc)
                w[v, index[c]] += t
                w[v, b] += 1 - t
                continue
        w[v, b] = 1.0
    return w / w.sum(axis=1, keepdims=True)


CUT_NONE, CUT_LLEG, CUT_RLEG, CUT_LHAND, CUT_RHAND, CUT_HEAD = range(6)
_LOWER_LEG = {"Leg", "Foot", "ToeBase"}
_LOWER_ARM = {"ForeArm", "Hand", "HandFingers", "HandThumb"}


def cut_of_bone(name):
    """Which cuttable limb a bone belongs to (numbers follow the cut names'
    order: none, left leg, right leg, left arm, right arm, head)."""
    k, left = kind(name), name.startswith("Left")
    if k in _LOWER_LEG:
        return CUT_LLEG if left else CUT_RLEG
    if k in _LOWER_ARM:
        return CUT_LHAND if left else CUT_RHAND
    return CUT_HEAD if name == "Head" else CUT_NONE
