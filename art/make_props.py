"""Writes the small mission props: the lever, the wall button, the reward case
with its lid, the diary and the monitor. Movable parts are models of their own
(the lever's handle, the case's lid) with their origin on the hinge, so that
a curve clip can swing them.

    /usr/bin/python3 art/make_props.py -- <repo root>      (no Blender needed)
"""
import os
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(_HERE, "kit"), os.path.join(_HERE, "lib")]

from piece import new_mesh  # noqa: E402
import write  # noqa: E402

MODELS = "resources/Models/Props"


def lever_base():
    """A wall plate with the handle's housing; faces +z, the housing 1.1 m up."""
    m = new_mesh("PaintedSteel")
    m.box((-0.16, 0.85, 0), (0.16, 1.35, 0.05), skip=("-z",), cell=0)
    m.box((-0.06, 1.02, 0.05), (0.06, 1.18, 0.14), skip=("-z",), cell=0)
    return "LeverBase", "PaintedSteel", m


def lever_handle():
    """The handle from its hinge straight up; the pull swings it about x."""
    m = new_mesh("Oxide")
    m.cylinder((0, 0, 0), (0, 0.32, 0), 0.02, 8, cell=0)
    m.cylinder((0, 0.3, 0), (0, 0.4, 0), 0.04, 10, cell=0)
    return "LeverHandle", "Oxide", m


def wall_button():
    """A switch box with a large glowing push button, 1.1 m up, facing +z."""
    m = new_mesh("PaintedSteel")
    m.box((-0.14, 0.95, 0), (0.14, 1.25, 0.08), skip=("-z",), cell=0)
    m.cylinder((0, 1.1, 0.08), (0, 1.1, 0.12), 0.07, 12, caps=(False, True), cell=0, glow=1.0)
    return "WallButton", "PaintedSteel", m


def case_body():
    """A reward case on the floor, 0.7 m wide; the lid sits on it."""
    m = new_mesh("Crate")
    m.box((-0.35, 0, -0.22), (0.35, 0.28, 0.22), skip=("-y",), cell=0)
    m.box((-0.36, 0.1, -0.23), (0.36, 0.14, 0.23), cell=0)
    return "CaseBody", "Crate", m


def case_lid():
    """The lid, hinged along its back edge (-z); opening turns it about x."""
    m = new_mesh("PaintedSteel")
    m.box((-0.36, 0, 0), (0.36, 0.06, 0.46), cell=0)
    m.box((-0.05, 0.02, 0.46), (0.05, 0.05, 0.49), cell=0)
    return "CaseLid", "PaintedSteel", m


def diary():
    """A closed notebook lying flat."""
    m = new_mesh("WallPanel")
    m.box((-0.1, 0, -0.14), (0.1, 0.035, 0.14), skip=("-y",), cell=0)
    return "Diary", "WallPanel", m


def monitor():
    """A wall monitor's housing, 1.6 m up, facing +z; the screen is a model of its own."""
    m = new_mesh("PaintedSteel")
    m.box((-0.45, 1.3, 0), (0.45, 1.9, 0.08), skip=("-z",), cell=0)
    return "Monitor", "PaintedSteel", m


def monitor_screen():
    """The monitor's glass, in front of the housing; a screen material goes on it in the scene."""
    m = new_mesh("Lamp")
    m.box((-0.4, 1.35, 0.08), (0.4, 1.85, 0.085), skip=("-z",), rect=(0.0, 0.0, 1.0, 1.0), cell=0)
    return "MonitorScreen", "Lamp", m


PROPS = [lever_base, lever_handle, wall_button, case_body, case_lid, diary, monitor, monitor_screen]


def main(root):
    write.write_rigid_models(root, MODELS, PROPS)


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else os.getcwd())
