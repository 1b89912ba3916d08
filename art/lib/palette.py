"""Paints a figure from a palette: skin, face, suit and every gear part.

Colours are linear-ish sRGB triples in 0..1. Friends read teal: every crew
palette carries a teal accent (arm band, vest stripes).
"""
import numpy as np

import gear
import paint
import weights

TEAL = (0.10, 0.55, 0.56)
EYE = (0.05, 0.05, 0.06)

BASE = dict(skin=(0.78, 0.58, 0.46), hair=(0.12, 0.09, 0.07), suit=(0.16, 0.20, 0.22),
            accent=TEAL, hands=None, vest=(0.2, 0.2, 0.2), webbing=(0.2, 0.2, 0.2),
            boots=(0.10, 0.09, 0.08), sole=(0.10, 0.09, 0.08), pads=(0.08, 0.08, 0.08),
            headgear=(0.2, 0.2, 0.2), pack=(0.2, 0.2, 0.2), armour=(0.3, 0.3, 0.3), hair_line=1.74)

_HAND_KINDS = ["Hand", "HandFingers", "HandThumb"]
ARM_BAND = (0.11, 0.15)       # m from the shoulder joint along the upper arm
MOLLE_PITCH = 0.025           # m between webbing rows on the vest


def _c(rgb):
    return np.asarray(rgb, dtype=float)


# Face marks, painted on whatever surface lies in front of the face (x, y in m).
_EYES = [(s * 0.036, 1.697) for s in (1, -1)]
EYE_RADIUS = 0.011
_BROWS = [(s * 0.037, 1.716) for s in (1, -1)]
_MOUTH = (0.0, 1.632)


def paint_face(p, out):
    front = p[:, 2] > 0.05
    for x, y in _EYES:
        eye = front & ((p[:, 0] - x) ** 2 + ((p[:, 1] - y) * 1.4) ** 2 < EYE_RADIUS ** 2)
        out[eye] = EYE
    for x, y in _BROWS:
        brow = front & (np.abs(p[:, 0] - x) < 0.017) & (np.abs(p[:, 1] - y) < 0.004)
        out[brow] *= 0.45
    mouth = front & (np.abs(p[:, 0] - _MOUTH[0]) < 0.02) & (np.abs(p[:, 1] - _MOUTH[1]) < 0.003)
    out[mouth] *= 0.6


def painter(bones, joints, pal):
    kinds = np.array([weights.kind(b) for b in bones])
    left_arm = joints["LeftArm"].head

    def body(p, bone):
        out = paint.fabric(p, _c(pal["suit"]))
        hands = np.isin(kinds[bone], _HAND_KINDS)
        bare = (p[:, 1] > 1.50) | (hands if pal["hands"] is None else np.zeros(len(p), bool))
        out[bare] = paint.fabric(p[bare], _c(pal["skin"]), amount=0.02)
        if pal["hands"] is not None:
            out[hands] = paint.fabric(p[hands], _c(pal["hands"]), scale=300)
        hair = (p[:, 1] > pal["hair_line"]) | ((p[:, 1] > 1.62) & (p[:, 2] < -0.02))
        out[hair] = paint.fabric(p[hair], _c(pal["hair"]), scale=400, amount=0.15)
        paint_face(p, out)
        d = np.linalg.norm(p - left_arm, axis=1)
        band = (kinds[bone] == "Arm") & (p[:, 0] > 0) & (d > ARM_BAND[0]) & (d < ARM_BAND[1])
        out[band] = _c(pal["accent"])
        out[p[:, 1] < 0.012] = _c(pal["sole"])
        return out

    def vest(p, n):
        out = paint.fabric(p, _c(pal["vest"]), scale=220, amount=0.08)
        rows = (np.mod(p[:, 1], MOLLE_PITCH) < 0.006) & (np.abs(n[:, 2]) > 0.5) & (p[:, 1] < 1.36)
        out[rows] *= 0.7
        stripe = (p[:, 1] > 1.40) & (np.abs(p[:, 0]) > 0.07) & (np.abs(p[:, 0]) < 0.11)
        out[stripe] = _c(pal["accent"])
        patch = (p[:, 2] > 0.05) & (p[:, 0] > 0.04) & (p[:, 0] < 0.11) & (p[:, 1] > 1.27) & (p[:, 1] < 1.32)
        out[patch] = np.clip(_c(pal["vest"]) * 1.8, 0, 1)
        return out

    def top_lit(p, n, colour, lift=1.25):
        out = paint.fabric(p, _c(colour), scale=260, amount=0.07)
        out[n[:, 1] > 0.6] *= lift   # flaps and tops catch the light a little
        return np.clip(out, 0, 1)

    def boots(p, n):
        out = paint.fabric(p, _c(pal["boots"]), scale=300, amount=0.05)
        out[p[:, 1] < 0.02] = _c(pal["sole"])
        out[(p[:, 2] > 0.13) & (p[:, 1] < 0.07)] *= 0.75   # toe caps
        return out

    def colour_of(p, n, bone, part):
        if part == gear.VEST:
            return vest(p, n)
        if part == gear.WEBBING:
            return top_lit(p, n, pal["webbing"])
        if part == gear.BOOTS:
            return boots(p, n)
        if part == gear.PADS:
            return top_lit(p, n, pal["pads"], 1.4)
        if part == gear.HEADGEAR:
            return top_lit(p, n, pal["headgear"], 1.1)
        if part == gear.PACK:
            return top_lit(p, n, pal["pack"])
        if part == gear.ARMOUR:
            out = top_lit(p, n, pal["armour"], 1.3)
            out[np.abs(p[:, 1] - 1.47) < 0.006] = _c(pal["accent"])   # a painted edge
            return out
        return body(p, bone)

    return colour_of
