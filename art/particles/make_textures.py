#!/usr/bin/env python3
"""Makes the small particle pictures under resources/Textures/Particles.

Run with Debian's python3 (Pillow from python3-pil):
    /usr/bin/python3 art/particles/make_textures.py
The pictures come from fixed seeds, so each run writes the same bytes.
"""
import math
import random
from pathlib import Path

from PIL import Image

SIZE = 64
OUT = Path(__file__).resolve().parents[2] / "resources" / "Textures" / "Particles"


def radial(falloff):
    """A white picture whose alpha is falloff(r), r from 0 at the centre to 1 at the edge."""
    img = Image.new("RGBA", (SIZE, SIZE))
    px = img.load()
    c = (SIZE - 1) / 2
    for y in range(SIZE):
        for x in range(SIZE):
            r = math.hypot(x - c, y - c) / c
            a = max(0.0, min(1.0, falloff(r, x, y)))
            px[x, y] = (255, 255, 255, round(a * 255))
    return img


def soft(r, x, y):
    return (1 - r) ** 2 if r < 1 else 0


def spark(r, x, y):
    # A hot core with a thin halo; stretched along the motion when drawn.
    return (1 - r) ** 4 * 1.4 if r < 1 else 0


def noise_field(seed, cells=6):
    rng = random.Random(seed)
    grid = [[rng.random() for _ in range(cells + 1)] for _ in range(cells + 1)]

    def at(x, y):
        fx, fy = x / SIZE * cells, y / SIZE * cells
        ix, iy = int(fx), int(fy)
        tx, ty = fx - ix, fy - iy
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        a = grid[iy][ix] * (1 - tx) + grid[iy][ix + 1] * tx
        b = grid[iy + 1][ix] * (1 - tx) + grid[iy + 1][ix + 1] * tx
        return a * (1 - ty) + b * ty

    return at


SMOKE_NOISE = noise_field(7)
FLAME_NOISE = noise_field(11, 4)


def smoke(r, x, y):
    if r >= 1:
        return 0
    return (1 - r) ** 1.5 * (0.45 + 0.55 * SMOKE_NOISE(x, y))


def flame(r, x, y):
    if r >= 1:
        return 0
    # Brighter toward the bottom, licked by noise toward the top.
    rise = y / (SIZE - 1)
    return (1 - r) ** 1.2 * (0.5 + 0.5 * FLAME_NOISE(x, y)) * (0.6 + 0.4 * rise)


def blood_drop(r, x, y):
    return 1.0 if r < 0.72 else (max(0.0, (1 - r) / 0.28))


def debris():
    """An irregular dark chip of stone or metal with a lit edge."""
    rng = random.Random(23)
    img = Image.new("RGBA", (SIZE, SIZE))
    px = img.load()
    c = (SIZE - 1) / 2
    corners = [(rng.uniform(0.55, 0.95), a) for a in sorted(rng.uniform(0, 2 * math.pi) for _ in range(7))]
    for y in range(SIZE):
        for x in range(SIZE):
            ang = math.atan2(y - c, x - c) % (2 * math.pi)
            r = math.hypot(x - c, y - c) / c
            reach = min(corners, key=lambda k: min(abs(k[1] - ang), 2 * math.pi - abs(k[1] - ang)))[0]
            if r < reach:
                shade = 200 if (y < c and r > reach - 0.15) else 120
                px[x, y] = (shade, shade, shade, 255)
    return img


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    pictures = {
        "Soft": radial(soft),
        "Spark": radial(spark),
        "Smoke": radial(smoke),
        "Flame": radial(flame),
        "BloodDrop": radial(blood_drop),
        "Debris": debris(),
    }
    for name, img in pictures.items():
        # Rows from the top; the engine turns them so v runs up.
        img.save(OUT / f"{name}.png", optimize=True)
        print(f"wrote {OUT / name}.png")


if __name__ == "__main__":
    main()
