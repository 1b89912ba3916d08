"""Writes the desktop icon, app/icons/korvath-<size>.png: the logo's white "K"
and amber "2" badge on its dark slanted plate, drawn square for menus and docks.

    /usr/bin/python3 art/make_icon.py -- <repo root>
"""
import os
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(_HERE, "pictures"))

import draw as d  # noqa: E402

SIZES = (48, 64, 128, 256)   # px, the hicolor theme sizes the desktop picks from
PLATE = (22, 28, 36, 255)    # the logo's plate


def icon(size):
    """Drawn on a 256 grid and scaled, so every size has the same shape."""
    c = d.Canvas(size)
    k = size / 256
    plate = [(20, 236), (64, 20), (236, 20), (192, 236)]
    c.polygon([(x * k, y * k) for x, y in plate], PLATE)
    c.polygon([(x * k, y * k) for x, y in [(20, 236), (64, 20), (84, 20), (40, 236)]], d.AMBER)
    c.polygon([(x * k, y * k) for x, y in [(172, 236), (216, 20), (236, 20), (192, 236)]], d.AMBER)
    c.text(112 * k + 3 * k, 118 * k + 4 * k, "K", round(150 * k), (0, 0, 0, 160))
    c.text(112 * k, 118 * k, "K", round(150 * k), d.WHITE)
    c.circle(166 * k, 180 * k, 46 * k, fill=d.AMBER, outline=PLATE, width=6 * k)
    c.text(166 * k, 184 * k, "2", round(76 * k), PLATE)
    return c.result()


def main(root):
    folder = os.path.join(root, "app", "icons")
    os.makedirs(folder, exist_ok=True)
    for size in SIZES:
        path = os.path.join(folder, f"korvath-{size}.png")
        icon(size).save(path, format="PNG", optimize=True)
        print("wrote", os.path.relpath(path, root), f"{size} x {size}")


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else os.getcwd())
