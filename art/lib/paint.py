"""Procedural painting: a colour function of surface position is baked into the
texture through each triangle's UV footprint (numpy + Pillow)."""
import io
import numpy as np
from PIL import Image

PAD_PIXELS = 4  # islands bleed outward this far so mip levels do not show seams


def bake(mesh, colour_of, size=512):
    """colour_of(points, normals, bone_index, part) -> (n, 3) floats in 0..1."""
    img = np.zeros((size, size, 3))
    filled = np.zeros((size, size), dtype=bool)
    uv = mesh["uvs"] * size - 0.5
    dominant = np.argmax(mesh["weights"], axis=1)
    for tri in mesh["triangles"]:
        a, b, c = uv[tri]
        lo = np.floor(np.minimum(np.minimum(a, b), c)).astype(int)
        hi = np.ceil(np.maximum(np.maximum(a, b), c)).astype(int)
        lo, hi = np.clip(lo, 0, size - 1), np.clip(hi, 0, size - 1)
        xs, ys = np.meshgrid(np.arange(lo[0], hi[0] + 1), np.arange(lo[1], hi[1] + 1))
        px = np.stack([xs.ravel(), ys.ravel()], axis=1).astype(float)
        m = np.array([b - a, c - a]).T
        if abs(np.linalg.det(m)) < 1e-9:
            continue
        bc = np.linalg.solve(m, (px - a).T).T
        l0 = 1 - bc.sum(axis=1)
        bary = np.column_stack([l0, bc])
        inside = np.all(bary > -0.02, axis=1)
        if not inside.any():
            continue
        bary = np.clip(bary[inside], 0, 1)
        bary /= bary.sum(axis=1, keepdims=True)
        points = bary @ mesh["positions"][tri]
        normals = bary @ mesh["normals"][tri]
        bone = np.full(len(points), dominant[tri[0]])
        col = colour_of(points, normals, bone, int(mesh["part"][tri[0]]))
        p = px[inside].astype(int)
        img[p[:, 1], p[:, 0]] = col
        filled[p[:, 1], p[:, 0]] = True
    return _pad_islands(img, filled)


def _pad_islands(img, filled):
    for _ in range(PAD_PIXELS):
        grown = img.copy()
        new = filled.copy()
        for dy, dx in ((0, 1), (0, -1), (1, 0), (-1, 0)):
            src = np.roll(np.roll(img, dy, 0), dx, 1)
            ok = np.roll(np.roll(filled, dy, 0), dx, 1) & ~new
            grown[ok] = src[ok]
            new |= ok
        img, filled = grown, new
    return img


def png_bytes(img):
    data = (np.clip(img, 0, 1) * 255 + 0.5).astype(np.uint8)
    out = io.BytesIO()
    # No timestamps or other chunks that vary: same pixels give the same file.
    Image.fromarray(data, "RGB").save(out, format="PNG", optimize=True)
    return out.getvalue()


def hash_noise(points, scale):
    """Cheap repeatable value noise in 0..1 from 3D positions."""
    p = np.floor(points * scale)
    h = np.sin(p @ np.array([12.9898, 78.233, 37.719])) * 43758.5453
    return h - np.floor(h)


def fabric(points, base, scale=180.0, amount=0.06):
    """A woven look: fine noise plus a faint diagonal twill."""
    n = hash_noise(points, scale)
    twill = 0.5 + 0.5 * np.sin((points[:, 0] + points[:, 1] + points[:, 2]) * 700.0)
    shade = 1.0 + amount * (n - 0.5) * 2 + 0.03 * (twill - 0.5)
    return np.clip(np.asarray(base)[None, :] * shade[:, None], 0, 1)
