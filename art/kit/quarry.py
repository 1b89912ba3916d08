"""Quarry pieces: rocks, cliff faces, gravel ground and ramps, spoil heaps and a
conveyor. Rocks are faceted blobs pushed about by seeded noise, so each size
keeps one recognisable outline from run to run.
"""
import math

import numpy as np

from piece import Piece, box_shape, new_mesh

KIT = "Quarry"
GROUND = 8.0            # m, ground and cliff pieces
CLIFF_HEIGHT = 7.0


def _icosphere(subdivisions):
    t = (1 + 5 ** 0.5) / 2
    v = [(-1, t, 0), (1, t, 0), (-1, -t, 0), (1, -t, 0), (0, -1, t), (0, 1, t), (0, -1, -t), (0, 1, -t),
         (t, 0, -1), (t, 0, 1), (-t, 0, -1), (-t, 0, 1)]
    f = [(0, 11, 5), (0, 5, 1), (0, 1, 7), (0, 7, 10), (0, 10, 11), (1, 5, 9), (5, 11, 4), (11, 10, 2),
         (10, 7, 6), (7, 1, 8), (3, 9, 4), (3, 4, 2), (3, 2, 6), (3, 6, 8), (3, 8, 9), (4, 9, 5),
         (2, 4, 11), (6, 2, 10), (8, 6, 7), (9, 8, 1)]
    verts = [np.array(p, float) / np.linalg.norm(p) for p in v]
    for _ in range(subdivisions):
        cache, faces = {}, []

        def mid(a, b):
            key = (min(a, b), max(a, b))
            if key not in cache:
                p = verts[a] + verts[b]
                verts.append(p / np.linalg.norm(p))
                cache[key] = len(verts) - 1
            return cache[key]
        for a, b, c in f:
            ab, bc, ca = mid(a, b), mid(b, c), mid(c, a)
            faces += [(a, ab, ca), (b, bc, ab), (c, ca, bc), (ab, bc, ca)]
        f = faces
    return np.array(verts), np.array(f)


def _rock(name, size, subdivisions, seed, sink=0.15):
    """A blob size (x, y, z) across, its bottom sunk `sink` of its height into the ground."""
    m = new_mesh("Rock")
    pts, faces = _icosphere(subdivisions)
    rng = np.random.default_rng(seed)
    bumps = rng.normal(0, 1, (6, 3))
    wobble = sum(np.sin(pts @ b * 1.7 + k) for k, b in enumerate(bumps)) / 6
    pts = pts * (1 + 0.22 * wobble[:, None])
    pts = np.round(pts * 8) / 8 * 0.15 + pts * 0.85           # a few flat facets, like split stone
    sx, sy, sz = size
    pts = pts * (sx / 2, sy / 2, sz / 2)
    pts[:, 1] += sy / 2 - sink * sy
    pts[:, 1] = np.maximum(pts[:, 1], -0.3)
    m.faceted(pts, faces, outward_from=np.array([0, sy / 2 - sink * sy, 0]))
    top = float(pts[:, 1].max())
    shape = box_shape((-sx * 0.4, 0, -sz * 0.4), (sx * 0.4, top * 0.9, sz * 0.4))
    return Piece(KIT, name, "Rock", m, [shape])


def rocks():
    return [_rock("RockLarge", (4.0, 2.6, 3.2), 2, 21), _rock("RockMedium", (2.2, 1.4, 1.8), 1, 22),
            _rock("RockSmall", (1.0, 0.7, 0.9), 1, 23)]


def cliff8():
    """A rock face 8 m along x and 7 m high, facing +z, its back at z = 0."""
    m = new_mesh("Rock")
    nx, ny = 8, 7
    xs, ys = np.linspace(-GROUND / 2, GROUND / 2, nx + 1), np.linspace(0, CLIFF_HEIGHT, ny + 1)
    rng = np.random.default_rng(31)
    depth = rng.random((ny + 1, nx + 1)) * 0.9
    depth[:, 0] = depth[:, -1] = 0.45              # ends meet the next face at the same depth
    lean = 0.6 * (1 - ys / CLIFF_HEIGHT)            # the foot stands out further than the top
    grid = np.stack([np.broadcast_to(xs, (ny + 1, nx + 1)),
                     np.broadcast_to(ys[:, None], (ny + 1, nx + 1)),
                     0.5 + depth + lean[:, None]], axis=-1)
    tris, pts = [], grid.reshape(-1, 3)
    for j in range(ny):
        for i in range(nx):
            a = j * (nx + 1) + i
            tris += [(a, a + 1, a + nx + 2), (a, a + nx + 2, a + nx + 1)]
    m.faceted(pts, tris, outward_from=np.array([0, CLIFF_HEIGHT / 2, -5.0]))
    m.box((-GROUND / 2, CLIFF_HEIGHT - 0.01, 0), (GROUND / 2, CLIFF_HEIGHT, 0.5), skip=("-y", "-z", "+z", "-x", "+x"))
    return Piece(KIT, "Cliff8", "Rock", m, [box_shape((-GROUND / 2, 0, 0), (GROUND / 2, CLIFF_HEIGHT, 1.0))])


def ground8():
    m = new_mesh("Gravel")
    h = GROUND / 2
    m.box((-h, -0.3, -h), (h, 0, h), skip=("-y", "-x", "+x", "-z", "+z"))
    return Piece(KIT, "Ground8", "Gravel", m, [box_shape((-h, -0.3, -h), (h, 0, h))])


def ramp8():
    """Gravel climbing 2 m over 8 m toward +z, 4 m wide, with banked sides."""
    m = new_mesh("Gravel")
    rise, run, w = 2.0, GROUND, 2.0
    m.quad((-w, 0, 0), (2 * w, 0, 0), (0, rise, run))
    for s in (-1, 1):
        m.faceted([(s * w, 0, 0), (s * w, rise, run), (s * (w + 1.5), 0, run)], [(0, 1, 2)],
                  outward_from=np.array([0, -5.0, run / 2]))
    m.quad((w, 0, run), (-2 * w, 0, 0), (0, rise, 0))
    angle = math.degrees(math.atan2(rise, run))
    length = math.hypot(rise, run)
    mid = np.array([0, rise / 2 - 0.15, run / 2])
    ramp = box_shape(mid - (w, 0.15, length / 2), mid + (w, 0.15, length / 2), name="Ramp", rotation=(-angle, 0, 0))
    return Piece(KIT, "Ramp8", "Gravel", m, [ramp])


def heap():
    """A low spoil heap of gravel, 5 m across."""
    m = new_mesh("Gravel")
    n, r, h = 9, 2.5, 1.4
    ring = [(r * math.cos(a) * (1 + 0.12 * math.sin(3 * a)), 0, r * math.sin(a)) for a in np.arange(n) / n * 2 * math.pi]
    mid = [(0.5 * x, h * 0.6, 0.5 * z) for x, _, z in ring]
    pts = np.array(ring + mid + [(0.2, h, -0.1)])
    tris = []
    for i in range(n):
        j = (i + 1) % n
        tris += [(i, j, n + j), (i, n + j, n + i), (n + i, n + j, 2 * n)]
    m.faceted(pts, tris, outward_from=np.array([0, -1.0, 0]))
    return Piece(KIT, "Heap", "Gravel", m, [box_shape((-1.6, 0, -1.6), (1.6, h * 0.7, 1.6))])


def conveyor8():
    """A belt conveyor along x at waist height."""
    m = new_mesh("PaintedSteel")
    h, y, w = GROUND / 2, 1.1, 0.45
    for z in (-w, w):
        m.box((-h, y - 0.25, z - 0.04), (h, y, z + 0.04), cell=2.0)
    m.box((-h, y - 0.08, -w + 0.04), (h, y - 0.04, w - 0.04), skip=("-y",), cell=2.0)   # belt
    for x in np.arange(-h + 0.5, h, 2.0):
        for z in (-w, w):
            m.box((x - 0.05, 0, z - 0.05), (x + 0.05, y - 0.25, z + 0.05), skip=("-y", "+y"), cell=0)
    for x in (-h, h):
        m.cylinder((x, y - 0.1, -w), (x, y - 0.1, w), 0.15, 8, cell=0)
    return Piece(KIT, "Conveyor8", "PaintedSteel", m, [box_shape((-h, 0, -w - 0.05), (h, y, w + 0.05))])


def pieces():
    return rocks() + [cliff8(), ground8(), ramp8(), heap(), conveyor8()]

