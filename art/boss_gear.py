"""The nail gunner's and the bosses' hand-held gear and the gunner's loads,
built like the crew's guns (weapons/): grip at the origin, barrel along +z,
top +y, a "Muzzle" marker at the flash point.

    NailGun      a squat pneumatic nail gun with a hose nipple and a nail magazine
    BossCannon   the masked boss's heavy drum-fed gun: a long shroud and a big brake
    NailLoad     one of the gunner's two gas bottles, hazard red with a steel valve;
                 its origin is the point strapped to the back
"""
import os
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(_HERE, "weapons"))
sys.path.insert(0, os.path.join(_HERE, "lib"))

import finish  # noqa: E402
import guns  # noqa: E402
import model  # noqa: E402
import parts as pt  # noqa: E402
from model import Model  # noqa: E402
from shapes import Frame, lathe, prism, tube  # noqa: E402

TEXTURE = 128           # px
LONG_TEXTURE = 256      # px for the boss's gun
WEAR = 0.5
LOAD_RADIUS = 0.085     # m
LOAD_HEIGHT = 0.46      # m


def nail_gun():
    m = Model("NailGun")
    b = guns.LONG_BORE
    m.add(pt.pistol_grip(0.032, -0.07, 0.04, 0.032, zone="red"))
    m.add(prism([(-0.08, b - 0.035), (0.16, b - 0.035), (0.2, b - 0.01), (0.2, b + 0.03), (-0.06, b + 0.045),
                 (-0.09, b + 0.01)], -0.03, 0.03, "dark", 0.008))                      # body
    m.add(tube(0.016, 0.2, 0.3, 8, "steel", centre=(0, b), bore=0.006))                 # nose
    m.add(prism([(0.05, b - 0.035), (0.2, b - 0.035), (0.2, b - 0.09), (0.05, b - 0.075)], -0.015, 0.015,
                "steel", 0.004))                                                      # nail strip
    m.add(guns.fore_end(0.2, 0.26, b - 0.035, zone="grip", width=0.03))
    m.add(tube(0.01, -0.14, -0.08, 6, "steel", centre=(0, b)))                          # hose nipple
    m.add(pt.trigger_guard(0.0, 0.08, b - 0.034, 0.034))
    m.add(pt.trigger(0.03, b - 0.035))
    m.marker("Muzzle", (0.0, b, 0.3))
    return m


def boss_cannon():
    m = Model("BossCannon")
    b = guns.LONG_BORE + 0.01
    m.add(pt.pistol_grip(0.032, -0.075, 0.042, 0.034))
    m.add(prism([(-0.14, b - 0.045), (0.24, b - 0.045), (0.26, b - 0.01), (0.24, b + 0.05), (-0.12, b + 0.05),
                 (-0.15, b + 0.01)], -0.036, 0.036, "dark", 0.01))
    m.add(tube(0.03, 0.24, 0.62, 10, "dark", centre=(0, b)))                            # shroud
    m.add(pt.barrel(0.013, 0.62, 0.72, b, "steel", sides=8))
    m.add(pt.muzzle_brake(0.024, 0.72, 0.8, b, zone="red"))
    m.add(lathe([(0.0, -0.05), (0.07, -0.05), (0.075, -0.04), (0.075, 0.04), (0.07, 0.05), (0.0, 0.05)], 12,
                "red", Frame((0, b - 0.1, 0.12), ax=(0, 0, 1), ay=(0, 1, 0), az=(1, 0, 0)), smooth=False))  # drum
    m.add(guns.fore_end(0.24, 0.4, b - 0.03, zone="grip", width=0.05))
    m.add(pt.solid_stock(-0.14, b + 0.035, b - 0.045, 0.04, zone="grip"))
    m.add(pt.trigger_guard(0.0, 0.08, b - 0.044, 0.034))
    m.add(pt.trigger(0.03, b - 0.045))
    m.marker("Muzzle", (0.0, b, 0.8))
    return m


def nail_load():
    """A gas bottle standing up (+y), its back at the origin so it sits on the
    harness; a domed top with a valve and a guard ring."""
    m = Model("NailLoad")
    r, h = LOAD_RADIUS, LOAD_HEIGHT
    up = Frame((0.0, -h / 2, -r), ax=(1, 0, 0), ay=(0, 0, 1), az=(0, 1, 0))
    m.add(lathe([(0.0, 0.0), (r * 0.9, 0.0), (r, 0.02), (r, h - 0.06), (r * 0.7, h - 0.02), (0.02, h)], 10, "red",
                up))
    m.add(lathe([(0.015, h), (0.015, h + 0.05), (0.0, h + 0.05)], 6, "steel", up))      # valve
    m.add(lathe([(r * 0.75, h - 0.01), (r * 0.8, h + 0.06), (r * 0.7, h + 0.06), (r * 0.65, h - 0.01)], 10,
                "dark", up, smooth=False))                                            # guard
    for y in (0.12, h - 0.14):                                                        # hazard bands
        m.add(lathe([(r + 0.003, y), (r + 0.003, y + 0.035)], 10, "amber", up))
    return m


def write(root, make, size):
    m = make()
    rel = os.path.join("resources", "Models", "Enemies", "Gear", m.name + ".glb")
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tris, nbytes = model.write(m, path, finish.painter(WEAR), size)
    print("wrote", rel, tris, "triangles", nbytes, "bytes")


def main(root):
    write(root, nail_gun, TEXTURE)
    write(root, boss_cannon, LONG_TEXTURE)
    write(root, nail_load, TEXTURE)


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else os.getcwd())
