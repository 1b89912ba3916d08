"""The pictures of the touch controls: round thumb buttons with a white sign.

    /usr/bin/python3 art/make_touch_icons.py -- <repo root>

Writes resources/Textures/Gui/{AimButton,StabButton,GrenadeButton,ActionButton,JoystickFrame}.png,
256 x 256 with alpha. Drawn at four times the size and scaled down, so the edges are smooth;
a re-run gives the same files.
"""
import math
import os
import sys

from PIL import Image, ImageDraw

SIZE = 256
OVERSAMPLE = 4
BIG = SIZE * OVERSAMPLE
CENTRE = BIG / 2
RIM = (235, 240, 245, 235)
FILL = (20, 28, 36, 120)
SIGN = (245, 248, 250, 255)


def ring(draw, radius, width, colour):
    draw.ellipse([CENTRE - radius, CENTRE - radius, CENTRE + radius, CENTRE + radius], outline=colour, width=width)


def disc(draw, radius, colour, at=(CENTRE, CENTRE)):
    x, y = at
    draw.ellipse([x - radius, y - radius, x + radius, y + radius], fill=colour)


def button_base():
    image = Image.new("RGBA", (BIG, BIG), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    disc(draw, BIG * 0.47, FILL)
    ring(draw, BIG * 0.46, int(BIG * 0.03), RIM)
    return image, draw


def aim():
    image, draw = button_base()
    ring(draw, BIG * 0.22, int(BIG * 0.035), SIGN)
    w = BIG * 0.018
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        inner, outer = BIG * 0.10, BIG * 0.33
        x0, y0 = CENTRE + dx * inner, CENTRE + dy * inner
        x1, y1 = CENTRE + dx * outer, CENTRE + dy * outer
        draw.rectangle([min(x0, x1) - w, min(y0, y1) - w, max(x0, x1) + w, max(y0, y1) + w], fill=SIGN)
    disc(draw, BIG * 0.03, SIGN)
    return image


def stab():
    image, draw = button_base()
    # A blade from the lower left to the upper right, with a grip and guard.
    def along(t, side):
        angle = math.radians(45)
        ux, uy = math.cos(angle), -math.sin(angle)
        nx, ny = -uy, ux
        return (CENTRE + ux * t * BIG + nx * side * BIG, CENTRE + uy * t * BIG + ny * side * BIG)

    draw.polygon([along(-0.05, -0.06), along(0.30, 0.0), along(-0.05, 0.06)], fill=SIGN)
    draw.polygon([along(-0.08, -0.11), along(-0.05, -0.11), along(-0.05, 0.11), along(-0.08, 0.11)], fill=SIGN)
    draw.polygon([along(-0.30, -0.035), along(-0.08, -0.035), along(-0.08, 0.035), along(-0.30, 0.035)], fill=SIGN)
    return image


def grenade():
    image, draw = button_base()
    disc(draw, BIG * 0.18, SIGN, (CENTRE, CENTRE + BIG * 0.05))
    draw.rectangle([CENTRE - BIG * 0.07, CENTRE - BIG * 0.22, CENTRE + BIG * 0.07, CENTRE - BIG * 0.12], fill=SIGN)
    ring_at = (CENTRE + BIG * 0.13, CENTRE - BIG * 0.22)
    r = BIG * 0.06
    draw.ellipse([ring_at[0] - r, ring_at[1] - r, ring_at[0] + r, ring_at[1] + r], outline=SIGN, width=int(BIG * 0.02))
    # Segment lines of the body.
    for dy in (-0.02, 0.08):
        y = CENTRE + BIG * dy
        draw.line([CENTRE - BIG * 0.15, y, CENTRE + BIG * 0.15, y], fill=FILL, width=int(BIG * 0.015))
    return image


def action():
    image, draw = button_base()
    # A pointing hand reduced to a palm and three fingers.
    palm = [CENTRE - BIG * 0.15, CENTRE - BIG * 0.02, CENTRE + BIG * 0.15, CENTRE + BIG * 0.24]
    draw.rounded_rectangle(palm, radius=BIG * 0.06, fill=SIGN)
    for i, height in enumerate((0.22, 0.27, 0.24)):
        x = CENTRE - BIG * 0.12 + i * BIG * 0.085
        draw.rounded_rectangle([x, CENTRE - BIG * height, x + BIG * 0.065, CENTRE + BIG * 0.02], radius=BIG * 0.03,
                               fill=SIGN)
    draw.rounded_rectangle([CENTRE + BIG * 0.13, CENTRE - BIG * 0.02, CENTRE + BIG * 0.24, CENTRE + BIG * 0.06],
                           radius=BIG * 0.03, fill=SIGN)
    return image


def joystick_frame():
    image = Image.new("RGBA", (BIG, BIG), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    disc(draw, BIG * 0.47, (20, 28, 36, 70))
    ring(draw, BIG * 0.46, int(BIG * 0.02), (235, 240, 245, 150))
    disc(draw, BIG * 0.16, (235, 240, 245, 150))
    for angle in range(0, 360, 90):
        a = math.radians(angle)
        tip = (CENTRE + math.cos(a) * BIG * 0.38, CENTRE + math.sin(a) * BIG * 0.38)
        side = math.radians(angle + 90)
        base = (CENTRE + math.cos(a) * BIG * 0.30, CENTRE + math.sin(a) * BIG * 0.30)
        sx, sy = math.cos(side) * BIG * 0.05, math.sin(side) * BIG * 0.05
        draw.polygon([tip, (base[0] + sx, base[1] + sy), (base[0] - sx, base[1] - sy)], fill=(235, 240, 245, 150))
    return image


def main():
    root = sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else "."
    folder = os.path.join(root, "resources", "Textures", "Gui")
    os.makedirs(folder, exist_ok=True)
    for name, make in (("AimButton", aim), ("StabButton", stab), ("GrenadeButton", grenade),
                       ("ActionButton", action), ("JoystickFrame", joystick_frame)):
        image = make().resize((SIZE, SIZE), Image.LANCZOS)
        image.save(os.path.join(folder, name + ".png"), optimize=True)


if __name__ == "__main__":
    main()
