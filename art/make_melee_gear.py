"""Writes the melee family's carried gear: the raider's pipe and the giant's
two tanks, each a rigid model of its own that the template hangs on a bone.
The tanks are what a player shoots at, so their valves glow.

    /usr/bin/python3 art/make_melee_gear.py -- <repo root>      (no Blender needed)
"""
import os
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(_HERE, "kit"), os.path.join(_HERE, "lib")]

from piece import new_mesh  # noqa: E402
import write  # noqa: E402

MODELS = "resources/Models/Enemies/Gear"


def raider_pipe():
    """A bent length of pipe with a taped grip, from the fist (origin) along +z."""
    m = new_mesh("Oxide")
    m.cylinder((0, 0, -0.08), (0, 0, 0.10), 0.022, 8, cell=0)          # the taped grip
    m.cylinder((0, 0, 0.10), (0, 0, 0.62), 0.018, 8, cell=0)           # the shaft
    m.cylinder((0, 0, 0.60), (0, 0.05, 0.72), 0.018, 8, cell=0)        # the bend at the head
    m.cylinder((0, 0.045, 0.66), (0, 0.055, 0.76), 0.034, 10, cell=0)  # a pipe fitting as the head
    return "RaiderPipe", "Oxide", m


def giant_tank():
    """A squat gas tank strapped upright; origin at its middle, valve on top."""
    m = new_mesh("PaintedSteel")
    m.cylinder((0, -0.26, 0), (0, 0.26, 0), 0.17, 14, cell=0)
    for y in (-0.16, 0.16):                                             # the straps
        m.cylinder((0, y - 0.02, 0), (0, y + 0.02, 0), 0.182, 14, cell=0)
    m.cylinder((0, 0.26, 0), (0, 0.33, 0), 0.05, 8, cell=0)
    m.cylinder((0, 0.33, 0), (0, 0.37, 0), 0.065, 10, cell=0, glow=1.0)  # the valve wheel
    return "GiantTank", "PaintedSteel", m


GEAR = [raider_pipe, giant_tank]


def main(root):
    write.write_rigid_models(root, MODELS, GEAR)


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else os.getcwd())
