"""Drawing helpers for the interface pictures: one style for all of them.

Flat, bold shapes: dark cold steel with a lighter steel rim, white marks, and
a warm amber accent for what is usable. Everything is drawn at SUPERSAMPLE
times the size and scaled down, which gives clean edges and the same pixels
every run.
"""
import math
import os

from PIL import Image, ImageDraw, ImageFont

SUPERSAMPLE = 4

STEEL_DARK = (28, 36, 46, 200)     # button faces: see-through over the game
STEEL = (52, 64, 78, 255)
STEEL_RIM = (150, 166, 182, 255)
WHITE = (240, 242, 240, 255)
AMBER = (255, 160, 40, 255)
TEAL = (30, 160, 160, 255)         # friends: the team's own bars
RED = (210, 48, 36, 255)
SHADOW = (0, 0, 0, 110)

FONT_PATHS = ("/usr/share/fonts/truetype/play/Play-Bold.ttf",            # fonts-play
              "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")    # fonts-dejavu-core


def font(px):
    for path in FONT_PATHS:
        if os.path.exists(path):
            return ImageFont.truetype(path, px)
    raise SystemExit("no font: install fonts-play or fonts-dejavu-core")


class Canvas:
    """A transparent picture w x h, addressed in final pixels (floats welcome)."""

    def __init__(self, w, h=None):
        self.w, self.h = w, h or w
        self.image = Image.new("RGBA", (self.w * SUPERSAMPLE, self.h * SUPERSAMPLE), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.image)

    def _s(self, points):
        return [(x * SUPERSAMPLE, y * SUPERSAMPLE) for x, y in points]

    def polygon(self, points, fill):
        self.draw.polygon(self._s(points), fill=fill)

    def circle(self, cx, cy, r, fill=None, outline=None, width=0):
        s = SUPERSAMPLE
        self.draw.ellipse([(cx - r) * s, (cy - r) * s, (cx + r) * s, (cy + r) * s], fill=fill, outline=outline,
                          width=int(width * s))

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width=0, radius=0):
        s = SUPERSAMPLE
        self.draw.rounded_rectangle([x0 * s, y0 * s, x1 * s, y1 * s], radius=radius * s, fill=fill, outline=outline,
                                    width=int(width * s))

    def line(self, points, fill, width):
        self.draw.line(self._s(points), fill=fill, width=int(width * SUPERSAMPLE), joint="curve")

    def text(self, x, y, words, px, fill, anchor="mm"):
        self.draw.text((x * SUPERSAMPLE, y * SUPERSAMPLE), words, font=font(px * SUPERSAMPLE), fill=fill, anchor=anchor)

    def result(self):
        return self.image.resize((self.w, self.h), Image.LANCZOS)


def ring_points(cx, cy, r, count, start=0.0):
    return [(cx + r * math.cos(start + i * 2 * math.pi / count), cy + r * math.sin(start + i * 2 * math.pi / count))
            for i in range(count)]


def save(image, root, rel):
    path = os.path.join(root, "resources", "Textures", "Gui", rel + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.save(path, format="PNG", optimize=True)
    return os.path.relpath(path, root)
