"""The painted finish of weapons and pick-ups: one palette for all of them.

Cold steel and dark parkerised metal carry the shapes; warm amber marks what the
player picks up and uses, raider red the gang's own guns. Colours are sRGB in 0..1,
painted by surface position (game frame, metres) and normal.
"""
import numpy as np

import paint

ZONES = {
    "steel": (0.50, 0.54, 0.58),     # bare worked metal
    "dark": (0.17, 0.19, 0.21),      # parkerised receivers and slides
    "grip": (0.11, 0.12, 0.13),      # polymer and rubber
    "wood": (0.36, 0.22, 0.12),      # raider stocks
    "amber": (0.95, 0.58, 0.12),     # what the player uses
    "red": (0.62, 0.14, 0.10),       # the gang's paint
    "teal": (0.10, 0.55, 0.56),      # the crew's own mark
    "brass": (0.78, 0.60, 0.26),     # cartridges
    "cloth": (0.30, 0.31, 0.26),     # straps and pouches
    "white": (0.86, 0.87, 0.85),
    "bore": (0.03, 0.03, 0.03),
    "glow": (0.55, 0.95, 0.92),      # the carbine's coils
    "rust": (0.40, 0.24, 0.14),
}
TOP_LIGHT = 0.10       # faces turned up are painted this much lighter: reads at a distance
WEAR_STEP = 0.012      # m between the faint machining lines on steel


def painter(wear=0.0, stripe_pitch=None):
    """A colour function for model.write. wear in 0..1 scuffs the dark metal toward
    steel (raider guns); stripe_pitch (m) paints hazard stripes on amber zones."""
    def for_zones(_zones):
        def colour(p, n, zone):
            base = np.asarray(ZONES[zone], dtype=float)
            noise = paint.hash_noise(p, 160.0) - 0.5
            out = np.tile(base, (len(p), 1)) * (1.0 + 0.05 * noise[:, None])
            up = np.clip(n[:, 1], 0, 1)
            out *= (1.0 + TOP_LIGHT * up)[:, None]
            if zone in ("steel",):
                lines = np.mod(p[:, 2], WEAR_STEP) < 0.0015
                out[lines] *= 0.92
            if zone in ("dark", "grip") and wear > 0:
                scuff = paint.hash_noise(p + 3.1, 400.0) < wear * 0.12
                out[scuff] = out[scuff] * 0.4 + np.asarray(ZONES["steel"]) * 0.6
            if zone == "grip":
                knurl = (np.mod(p[:, 1] * 1.0 + p[:, 2], 0.006) < 0.002)
                out[knurl] *= 0.75
            if zone == "wood":
                grain = 0.5 + 0.5 * np.sin(p[:, 2] * 260.0 + 30.0 * paint.hash_noise(p, 40.0))
                out *= (0.85 + 0.2 * grain)[:, None]
            if zone == "amber" and stripe_pitch:
                band = np.mod(p[:, 2] + p[:, 1], stripe_pitch) < stripe_pitch / 2
                out[band] = np.asarray(ZONES["grip"]) * 1.2
            if zone == "glow":
                out = np.tile(base, (len(p), 1))
            return np.clip(out, 0, 1)
        return colour
    return for_zones
