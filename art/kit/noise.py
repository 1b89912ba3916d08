"""Seamless noise for tiling textures: every pattern wraps at the picture's edge.

Seeded generators only, so a run gives the same pixels every time.
"""
import numpy as np


def value(size, cells, seed):
    """Smooth value noise in 0..1 on a size x size grid, `cells` lattice cells across, wrapping."""
    rng = np.random.default_rng(seed)
    lattice = rng.random((cells, cells))
    coord = np.arange(size) * cells / size
    i = np.floor(coord).astype(int)
    f = coord - i
    f = f * f * (3 - 2 * f)
    i0, i1 = i % cells, (i + 1) % cells
    top = lattice[i0][:, i0] * (1 - f)[None, :] + lattice[i0][:, i1] * f[None, :]
    bottom = lattice[i1][:, i0] * (1 - f)[None, :] + lattice[i1][:, i1] * f[None, :]
    return top * (1 - f)[:, None] + bottom * f[:, None]


def fbm(size, cells, seed, octaves=4, gain=0.5):
    """Sum of octaves of value noise, normalised to 0..1."""
    total, weight, amp = np.zeros((size, size)), 0.0, 1.0
    for o in range(octaves):
        c = cells * 2 ** o
        if c > size:
            break
        total += amp * value(size, c, seed + 101 * o)
        weight += amp
        amp *= gain
    return total / weight


def speckle(size, density, seed):
    """Single-pixel dots (pits, pebbles): 1 where a dot sits."""
    rng = np.random.default_rng(seed)
    return (rng.random((size, size)) < density).astype(float)


def blur(img, passes=1):
    """A wrapping 3x3 box blur, so blurred patterns still tile."""
    for _ in range(passes):
        acc = np.zeros_like(img)
        for dy in (-1, 0, 1):
            for dx in (-1, 0, 1):
                acc += np.roll(np.roll(img, dy, 0), dx, 1)
        img = acc / 9
    return img


def grid_lines(size, spacing_px, width_px, offset=0):
    """1 on vertical lines every spacing_px pixels (wrapping), 0 elsewhere."""
    x = (np.arange(size) + offset) % spacing_px
    return np.tile((x < width_px).astype(float), (size, 1))
