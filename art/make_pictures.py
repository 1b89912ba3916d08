"""Writes the interface pictures under resources/Textures/Gui/: touch and HUD
buttons, joystick, aiming cross, bars, currency and upgrade icons, panels for
nine-slice drawing (their border widths beside them) and the logo.

    /usr/bin/python3 art/make_pictures.py -- <repo root>    (or through Blender, as make.sh does)
"""
import os
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(_HERE, "pictures"))

import draw as d  # noqa: E402
import marks  # noqa: E402

BUTTON = 128     # px, touch buttons
ICON = 128       # px, currency and upgrade icons
BAR = (256, 32)  # px, bar fills and their backs


def button(mark, accent=False):
    """A round see-through steel button with a rim; the mark white, or amber when it acts on the world."""
    c = d.Canvas(BUTTON)
    m = BUTTON / 2
    c.circle(m, m + 2, m - 4, fill=d.SHADOW)
    c.circle(m, m, m - 5, fill=d.STEEL_DARK, outline=d.STEEL_RIM, width=5)
    mark(c, m, m, BUTTON * 0.56, d.AMBER if accent else d.WHITE)
    return c.result()


def buttons():
    yield "AimButton", button(marks.crosshair)
    yield "StabButton", button(marks.knife)
    yield "FireButton", button(marks.burst)
    yield "GrenadeButton", button(lambda c, x, y, s, col: marks.grenade(c, x, y, s, col, d.STEEL_DARK))
    yield "ActionButton", button(marks.hand, accent=True)
    yield "WeaponButton", button(lambda c, x, y, s, col: (marks.rifle(c, x, y, s * 0.9, col),
                                                          marks.swap_arrows(c, x, y, s, d.STEEL_RIM)))
    yield "MenuButton", button(marks.bars)
    yield "HealthButton", button(marks.plus, accent=True)


def joystick():
    frame = d.Canvas(256)
    frame.circle(128, 128, 122, fill=(28, 36, 46, 90), outline=d.STEEL_RIM, width=5)
    for x, y, ang in ((128, 22, 0), (234, 128, 1), (128, 234, 2), (22, 128, 3)):
        pts = [(0, -8), (12, 6), (-12, 6)]
        rot = [(u, v) if ang == 0 else (-v, u) if ang == 1 else (-u, -v) if ang == 2 else (v, -u) for u, v in pts]
        frame.polygon([(x + u, y + v) for u, v in rot], d.STEEL_RIM)
    yield "JoystickFrame", frame.result()
    knob = d.Canvas(BUTTON)
    knob.circle(64, 66, 58, fill=d.SHADOW)
    knob.circle(64, 64, 56, fill=d.STEEL, outline=d.STEEL_RIM, width=5)
    knob.circle(64, 64, 20, fill=d.STEEL_RIM)
    yield "JoystickKnob", knob.result()


def cross():
    c = d.Canvas(64)
    for colour, width in ((d.SHADOW, 7), (d.WHITE, 3)):
        for (x0, y0, x1, y1) in ((32, 6, 32, 24), (32, 40, 32, 58), (6, 32, 24, 32), (40, 32, 58, 32)):
            c.line([(x0, y0), (x1, y1)], colour, width)
    c.circle(32, 32, 2.5, fill=d.AMBER)
    yield "Cross", c.result()


def bars():
    """Fills are drawn whole; the HUD cuts them by its fill amount. The back sits under each."""
    w, h = BAR
    for name, colour in (("HealthBar", d.TEAL), ("ExpBar", d.AMBER), ("ActionBar", d.AMBER)):
        c = d.Canvas(w, h)
        c.rect(2, 4, w - 2, h - 4, fill=colour, radius=5)
        c.rect(6, 7, w - 6, h / 2 - 1, fill=(255, 255, 255, 60), radius=3)   # a lit top edge
        yield name, c.result()
    back = d.Canvas(w, h)
    back.rect(0, 1, w, h - 1, fill=d.STEEL_DARK, outline=d.STEEL_RIM, width=2, radius=7)
    yield "BarBack", back.result()


def icon(mark):
    c = d.Canvas(ICON)
    mark(c, ICON / 2, ICON / 2, ICON * 0.9)
    return c.result()


def currency():
    yield "Currency/Credits", icon(lambda c, x, y, s: marks.coin(c, x, y, s, d.STEEL_RIM, d.STEEL))
    yield "Currency/Premium", icon(lambda c, x, y, s: marks.gem(c, x, y, s, d.AMBER, (255, 200, 110, 255)))
    yield "Currency/Parts", icon(lambda c, x, y, s: marks.cog(c, x, y, s, d.AMBER, (0, 0, 0, 0)))


def badge(inner):
    """Upgrade icons: a steel roundel with an amber rim and the mark in white."""
    def paint(c, x, y, s):
        c.circle(x, y, s * 0.48, fill=d.STEEL, outline=d.AMBER, width=s * 0.05)
        inner(c, x, y, s * 0.62)
    return icon(paint)


def upgrades():
    yield "Upgrades/TeamHealth", badge(lambda c, x, y, s: (marks.shield(c, x, y, s, d.WHITE),
                                                           marks.plus(c, x, y - s * 0.04, s * 0.6, d.TEAL)))
    yield "Upgrades/TeamAmmo", badge(lambda c, x, y, s: marks.bullets(c, x, y, s, d.WHITE))
    yield "Upgrades/TeamRevive", badge(lambda c, x, y, s: marks.heart_pulse(c, x, y, s, d.WHITE, d.RED))


def avatars():
    c = d.Canvas(ICON)
    c.rect(4, 4, ICON - 4, ICON - 4, fill=d.STEEL, outline=d.STEEL_RIM, width=4, radius=14)
    marks.info(c, ICON / 2, ICON / 2, ICON * 0.8, d.AMBER)
    yield "Avatars/GameInfo", c.result()


# name: (size, border px, face, rim); the border is the part a nine-slice keeps unstretched
PANELS = {"Panel": (96, 24, (22, 28, 36, 235), d.STEEL_RIM),
          "PanelLight": (96, 24, (60, 72, 86, 235), d.STEEL_RIM),
          "ButtonFrame": (64, 16, (36, 46, 58, 255), d.AMBER)}


def panels():
    for name, (size, border, face, rim) in PANELS.items():
        c = d.Canvas(size)
        c.rect(2, 2, size - 2, size - 2, fill=face, outline=rim, width=3, radius=border * 0.6)
        cut = border * 0.55   # a clipped corner, the kit's one ornament
        c.polygon([(size - 2 - cut, 2), (size - 2, 2), (size - 2, 2 + cut)], rim)
        yield f"Panels/{name}", c.result()


def border_text(name):
    size, border, _, _ = PANELS[name]
    return (f"# {name}.png, {size} x {size} px: border widths a nine-slice keeps unstretched\n"
            f"left {border}\ntop {border}\nright {border}\nbottom {border}\n")


def logo():
    w, h = 1024, 320
    c = d.Canvas(w, h)
    c.polygon([(40, 250), (110, 60), (w - 40, 60), (w - 110, 250)], (22, 28, 36, 255))
    c.polygon([(40, 250), (110, 60), (130, 60), (60, 250)], d.AMBER)
    c.polygon([(w - 130, 250), (w - 60, 60), (w - 40, 60), (w - 110, 250)], d.AMBER)
    c.text(w / 2 - 100 + 4, 158 + 5, "KORVATH", 136, (0, 0, 0, 160))
    c.text(w / 2 - 100, 158, "KORVATH", 136, d.WHITE)
    c.circle(w - 200, 155, 66, fill=d.AMBER)
    c.text(w - 200, 160, "2", 112, (22, 28, 36, 255))
    c.rect(180, 262, w - 180, 272, fill=d.STEEL_RIM)
    yield "Logo", c.result()


def main(root):
    for group in (buttons, joystick, cross, bars, currency, upgrades, avatars, panels, logo):
        for rel, image in group():
            print("wrote", d.save(image, root, rel), f"{image.width} x {image.height}")
    for name in PANELS:
        path = os.path.join(root, "resources", "Textures", "Gui", "Panels", name + ".border.txt")
        with open(path, "w") as f:
            f.write(border_text(name))


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else os.getcwd())
