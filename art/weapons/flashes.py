"""Muzzle flashes: two crossed quads along the barrel and one facing it, over an
additive texture (black adds nothing). The origin is the muzzle point; the flame
runs along +z. The game turns the "Muzzle" object about z at random each shot.
"""
import io
import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from model import Model, write_arrays
from shapes import Face

TEXTURE = 128          # px; left half the plume seen from the side, right half the star seen head-on
SUPERSAMPLE = 4

# name: (plume length, plume half width, star radius) in m
FLASHES = {"FlashPistol": (0.12, 0.035, 0.045), "FlashRifle": (0.22, 0.05, 0.06), "FlashShotgun": (0.2, 0.08, 0.08)}


def texture():
    s = TEXTURE * SUPERSAMPLE
    img = Image.new("RGB", (s, s), (0, 0, 0))
    d = ImageDraw.Draw(img)
    half = s // 2
    # the plume: nested tongues from the muzzle (bottom) to the tip (top)
    for scale, colour in ((1.0, (150, 60, 10)), (0.75, (255, 140, 30)), (0.45, (255, 225, 140)), (0.2, (255, 255, 235))):
        w = half * 0.42 * scale
        d.polygon([(half / 2 - w, s), (half / 2 - w * 0.6, s * (1 - 0.55 * scale)), (half / 2, s * (1 - 0.98 * scale)),
                   (half / 2 + w * 0.6, s * (1 - 0.55 * scale)), (half / 2 + w, s)], fill=colour)
    # the star, centred in the right half's lower square
    cx, cy, r = half + half / 2, s - half / 2, half * 0.48
    for scale, colour in ((1.0, (170, 70, 10)), (0.6, (255, 170, 50)), (0.3, (255, 245, 200))):
        pts = []
        for k in range(16):
            a = k * math.pi / 8
            rr = r * scale * (1.0 if k % 2 == 0 else 0.38)
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        d.polygon(pts, fill=colour)
    img = img.filter(ImageFilter.GaussianBlur(SUPERSAMPLE * 1.5)).resize((TEXTURE, TEXTURE), Image.LANCZOS)
    out = io.BytesIO()
    img.save(out, format="PNG", optimize=True)
    return out.getvalue()


def _quad(corners, uvs, normal, faces):
    for t in ((0, 1, 2), (0, 2, 3)):
        faces.append(Face(np.array([corners[i] for i in t], dtype=float), np.tile(normal, (3, 1)),
                          np.array([uvs[i] for i in t], dtype=float), "f", "flash"))


def flash_model(name):
    length, width, star = FLASHES[name]
    m = Model(name)
    side_uv = [(0.0, 1.0), (0.5, 1.0), (0.5, 0.0), (0.0, 0.0)]     # glTF v: 0 at the top row
    for axis in ((1.0, 0.0, 0.0), (0.0, 1.0, 0.0)):
        a = np.array(axis) * width
        normal = np.cross(axis, (0, 0, 1))
        _quad([-a, a, a + (0, 0, length), -a + (0, 0, length)], side_uv, normal, m.faces)
    r = star
    _quad([(-r, -r, 0.01), (r, -r, 0.01), (r, r, 0.01), (-r, r, 0.01)],
          [(0.5, 1.0), (1.0, 1.0), (1.0, 0.5), (0.5, 0.5)], (0, 0, 1.0), m.faces)
    return m


def write(name, path):
    m = flash_model(name)
    positions = np.concatenate([f.points for f in m.faces])
    normals = np.concatenate([f.normals for f in m.faces])
    uvs = np.concatenate([f.uv for f in m.faces])
    mesh = dict(positions=positions, normals=normals, uvs=uvs, triangles=np.arange(len(positions)).reshape(-1, 3))
    return write_arrays(m, path, mesh, texture(), name + "Additive", alpha=True)
