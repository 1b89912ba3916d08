"""The kit's tiling textures, painted with numpy.

One palette: cold steel and concrete, oxide on the pipes, olive crates, warm
lamp glass. Amber is kept for things a player can use, so nothing in the
static kit is amber. Each texture tiles over `tile` metres (the repeat the
meshes' planar mapping assumes), except the picture sheets (crate, lamp,
sign), whose faces map fixed rectangles.
"""
import os
from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageDraw, ImageFont

import noise

CONCRETE = np.array([0.50, 0.50, 0.49])
SLATE = np.array([0.20, 0.25, 0.30])       # painted lower wall band
STEEL = np.array([0.42, 0.45, 0.48])
PAINTED = np.array([0.30, 0.36, 0.42])     # cold blue-grey machinery paint
OXIDE = np.array([0.42, 0.20, 0.12])
SHEET = np.array([0.44, 0.47, 0.51])       # galvanised sheet
OLIVE = np.array([0.33, 0.36, 0.24])
ROCK = np.array([0.46, 0.42, 0.37])
GRAVEL = np.array([0.40, 0.38, 0.34])
LAMP_GLASS = np.array([1.0, 0.88, 0.66])
WARNING_RED = np.array([0.72, 0.12, 0.08])
WHITE = np.array([0.92, 0.92, 0.90])

FONT_PATHS = ("/usr/share/fonts/truetype/play/Play-Bold.ttf",            # fonts-play
              "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")    # fonts-dejavu-core


@dataclass
class Texture:
    name: str
    size: int
    tile: float          # metres per repeat; 0 for picture sheets
    paint: callable


def _shade(base, amount):
    """base colour times a per-pixel factor."""
    return np.clip(base[None, None, :] * amount[:, :, None], 0, 1)


def _mix(img, colour, mask):
    return img * (1 - mask[:, :, None]) + np.asarray(colour)[None, None, :] * mask[:, :, None]


def concrete(size, seed=1):
    n = noise.fbm(size, 4, seed, 5)
    stains = np.clip((noise.fbm(size, 3, seed + 7, 3) - 0.55) * 3, 0, 1)
    pits = noise.speckle(size, 0.004, seed + 3)
    img = _shade(CONCRETE, 0.82 + 0.3 * n - 0.18 * stains - 0.25 * pits)
    seam = np.maximum(noise.grid_lines(size, size, 3), noise.grid_lines(size, size, 3).T)
    return _mix(img, CONCRETE * 0.45, seam * 0.8)


def wall_panel(size, seed=2):
    """4 m square: a painted band up to 1.1 m, precast panels above, seams at 2 m across
    and 2.6 m up, a dark kick strip at the floor. Row 0 is 4 m up."""
    img = concrete(size, seed)
    y = (1 - (np.arange(size) + 0.5) / size)[:, None] * 4.0       # metres above the floor
    wear = noise.fbm(size, 8, seed + 5, 3)
    band = np.broadcast_to((y < 1.1), (size, size)).astype(float) * (wear < 0.78)
    img = _mix(img, SLATE, band * 0.92)
    img = _mix(img, SLATE * 0.5, np.broadcast_to((y < 0.12), (size, size)).astype(float))
    stripe = np.broadcast_to((y > 1.1) & (y < 1.16), (size, size)).astype(float)
    img = _mix(img, np.array([0.62, 0.62, 0.6]), stripe)
    seam_h = np.broadcast_to(np.abs(y - 2.6) < 0.02, (size, size)).astype(float)
    seam_v = noise.grid_lines(size, size // 2, 3)
    img = _mix(img, CONCRETE * 0.4, np.maximum(seam_h, seam_v * (y > 1.16)))
    return img


def tread_plate(size, seed=3):
    """Diamond tread: raised ribs in two crossing directions, each lit from above."""
    yy, xx = np.mgrid[0:size, 0:size] / size
    ribs = 8
    cell_u, cell_v = (xx * ribs) % 1, (yy * ribs) % 1
    a = (np.abs(cell_u - 0.5) < 0.3) & (np.abs(cell_v - 0.5) < 0.07)
    b = (np.abs((cell_u + 0.5) % 1 - 0.5) < 0.07) & (np.abs((cell_v + 0.5) % 1 - 0.5) < 0.3)
    n = noise.fbm(size, 4, seed, 4)
    img = _shade(STEEL, 0.75 + 0.2 * n)
    img = _mix(img, STEEL * 1.25, a.astype(float) * 0.8)
    img = _mix(img, STEEL * 1.15, b.astype(float) * 0.8)
    grime = np.clip((noise.fbm(size, 2, seed + 9, 3) - 0.5) * 2, 0, 1)
    return img * (1 - 0.35 * grime[:, :, None])


def painted_steel(size, seed=4):
    n = noise.fbm(size, 6, seed, 4)
    img = _shade(PAINTED, 0.85 + 0.2 * n)
    scratches = np.clip((noise.fbm(size, 16, seed + 2, 2) - 0.72) * 6, 0, 1)
    img = _mix(img, STEEL * 1.2, scratches)
    seam = noise.grid_lines(size, size // 2, 2)
    img = _mix(img, PAINTED * 0.5, np.maximum(seam, seam.T))
    rivets = np.zeros((size, size))
    step = size // 8
    rivets[step // 2::step, 4::size // 2] = 1
    rivets[4::size // 2, step // 2::step] = 1
    img = _mix(img, PAINTED * 1.5, noise.blur(rivets) * 4)
    return img


def oxide(size, seed=5):
    n = noise.fbm(size, 5, seed, 5)
    flakes = np.clip((noise.fbm(size, 12, seed + 4, 3) - 0.5) * 4, 0, 1)
    img = _shade(OXIDE, 0.8 + 0.35 * n)
    return _mix(img, OXIDE * 0.55 + np.array([0.06, 0.05, 0.04]), flakes * 0.7)


def corrugated(size, seed=6):
    """Vertical ribs shaded as if lit from the left, streaks running down."""
    x = np.arange(size) / size
    ribs = 0.82 + 0.22 * np.sin(x * 2 * np.pi * 10)
    streak = noise.fbm(size, 24, seed, 2).mean(axis=0)   # per column: runs down the sheet
    img = _shade(SHEET, np.tile(ribs, (size, 1)) * (0.85 + 0.3 * streak[None, :]))
    rust = np.clip((noise.fbm(size, 6, seed + 3, 4) - 0.62) * 4, 0, 1)
    return _mix(img, OXIDE * 0.9, rust * 0.6)


def rock(size, seed=7):
    y = np.arange(size)[:, None] / size
    strata = 0.5 + 0.5 * np.sin((y + 0.08 * noise.fbm(size, 3, seed, 3)) * 2 * np.pi * 6)
    n = noise.fbm(size, 4, seed + 1, 5)
    img = _shade(ROCK, 0.7 + 0.35 * n + 0.1 * strata)
    cracks = np.clip(1 - np.abs(noise.fbm(size, 10, seed + 2, 2) - 0.5) * 60, 0, 1)
    return _mix(img, ROCK * 0.55, cracks * 0.35)


def gravel(size, seed=8):
    n = noise.fbm(size, 8, seed, 4)
    stones = noise.blur(noise.speckle(size, 0.05, seed + 1)) * 4
    dark = noise.blur(noise.speckle(size, 0.04, seed + 2)) * 4
    img = _shade(GRAVEL, 0.8 + 0.3 * n + 0.25 * np.clip(stones, 0, 1) - 0.25 * np.clip(dark, 0, 1))
    ruts = np.clip((noise.fbm(size, 2, seed + 5, 3) - 0.6) * 3, 0, 1)
    return img * (1 - 0.25 * ruts[:, :, None])


# ---- picture sheets -----------------------------------------------------------------------

# crate.png: the whole picture is one side of a crate
def crate(size, seed=9):
    n = noise.fbm(size, 4, seed, 4)
    img = _shade(OLIVE, 0.85 + 0.25 * n)
    yy, xx = np.mgrid[0:size, 0:size] / size
    frame = (np.minimum(np.minimum(xx, 1 - xx), np.minimum(yy, 1 - yy)) < 0.08).astype(float)
    cross = (np.abs(xx - yy) < 0.04) | (np.abs(xx + yy - 1) < 0.04)
    img = _mix(img, OLIVE * 1.3, np.maximum(frame, cross.astype(float) * (1 - frame)))
    edge = (np.minimum(np.minimum(xx, 1 - xx), np.minimum(yy, 1 - yy)) < 0.012).astype(float)
    img = _mix(img, OLIVE * 0.45, edge)
    label = (np.abs(xx - 0.5) < 0.18) & (np.abs(yy - 0.5) < 0.07)
    return _mix(img, np.array([0.78, 0.76, 0.66]), label.astype(float) * 0.9)


LAMP_HOUSING_RECT = (0.0, 0.0, 0.5, 1.0)
LAMP_GLASS_RECT = (0.5, 0.0, 1.0, 1.0)


def lamp(size, seed=10):
    """Left half: dark finned housing; right half: the glass, hottest in the middle."""
    yy, xx = np.mgrid[0:size, 0:size] / size
    img = _shade(STEEL * 0.55, 0.9 + 0.2 * noise.fbm(size, 4, seed, 3))
    fins = ((yy * 12) % 1 < 0.3) & (xx < 0.5)
    img = _mix(img, STEEL * 0.3, fins.astype(float))
    d = np.hypot((xx - 0.75) * 2, yy - 0.5)
    glass = (xx >= 0.5).astype(float)
    hot = np.clip(1.15 - d * 1.2, 0.75, 1.0)
    img = _mix(img, np.zeros(3), glass)
    return img + glass[:, :, None] * LAMP_GLASS[None, None, :] * hot[:, :, None]


# signs.png: a 2 x 2 sheet
SIGN_RECTS = {"Danger": (0.0, 0.0, 0.5, 0.5), "Exit": (0.5, 0.0, 1.0, 0.5),
              "SectorA": (0.0, 0.5, 0.5, 1.0), "Range": (0.5, 0.5, 1.0, 1.0)}


def _font(px):
    for path in FONT_PATHS:
        if os.path.exists(path):
            return ImageFont.truetype(path, px)
    raise SystemExit("no font: install fonts-play or fonts-dejavu-core")


def signs(size, seed=11):
    """Drawn at four times the size and scaled down, for clean edges."""
    big = size * 4
    h = big // 2
    im = Image.new("RGB", (big, big), (30, 38, 46))
    d = ImageDraw.Draw(im)
    white, red, slate = tuple(int(c * 255) for c in WHITE), tuple(int(c * 255) for c in WARNING_RED), (38, 48, 58)
    m = h // 10
    # danger: a red-rimmed triangle with a bar and a dot
    d.rectangle([0, 0, h, h], fill=white)
    d.polygon([(h // 2, m), (h - m, h - m), (m, h - m)], fill=red)
    d.polygon([(h // 2, m * 3), (h - m * 2.6, h - m * 1.8), (m * 2.6, h - m * 1.8)], fill=white)
    d.rectangle([h // 2 - m // 3, m * 4, h // 2 + m // 3, m * 6.6], fill=(20, 20, 20))
    d.ellipse([h // 2 - m // 2.5, m * 7.1, h // 2 + m // 2.5, m * 7.9], fill=(20, 20, 20))
    # exit: a white arrow through a door on slate
    d.rectangle([h, 0, big, h], fill=slate)
    d.rectangle([h + m * 5.5, m * 1.5, h + m * 8.5, m * 8.5], outline=white, width=m // 2)
    d.polygon([(h + m * 1.2, m * 4.3), (h + m * 4.5, m * 4.3), (h + m * 4.5, m * 3), (h + m * 6.8, m * 5),
               (h + m * 4.5, m * 7), (h + m * 4.5, m * 5.7), (h + m * 1.2, m * 5.7)], fill=white)
    # sector marker: stencil letters on slate with a white frame
    d.rectangle([0, h, h, big], fill=slate)
    d.rectangle([m // 2, h + m // 2, h - m // 2, big - m // 2], outline=white, width=m // 3)
    font = _font(int(h * 0.55))
    d.text((h // 2, h + h // 2), "A1", font=font, fill=white, anchor="mm")
    # range: target rings
    d.rectangle([h, h, big, big], fill=white)
    for k, colour in enumerate((red, white, red, white, red)):
        r = int(h * 0.42 * (1 - k / 5))
        d.ellipse([h + h // 2 - r, h + h // 2 - r, h + h // 2 + r, h + h // 2 + r], fill=colour)
    im = im.resize((size, size), Image.LANCZOS)
    arr = np.asarray(im, dtype=float) / 255
    grime = noise.fbm(size, 6, seed, 3)
    return arr * (0.82 + 0.18 * grime)[:, :, None]


TEXTURES = {t.name: t for t in (
    Texture("Concrete", 512, 2.0, concrete),
    Texture("WallPanel", 512, 4.0, wall_panel),
    Texture("TreadPlate", 256, 1.0, tread_plate),
    Texture("PaintedSteel", 512, 2.0, painted_steel),
    Texture("Oxide", 256, 2.0, oxide),
    Texture("Corrugated", 512, 2.0, corrugated),
    Texture("Rock", 512, 3.0, rock),
    Texture("Gravel", 512, 4.0, gravel),
    Texture("Crate", 256, 0, crate),
    Texture("Lamp", 256, 0, lamp),
    Texture("Signs", 512, 0, signs),
)}


def image(texture):
    """The texture as an 8-bit RGB picture."""
    return Image.fromarray((np.clip(texture.paint(texture.size), 0, 1) * 255 + 0.5).astype(np.uint8), "RGB")
