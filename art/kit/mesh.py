"""Static low-poly meshes for the level kit, built from a few primitives.

Everything here is in the game's frame (x right, y up, z forward, metres); the
writer mirrors X into the file's frame. Each vertex carries its own normal, so
faces are flat-shaded unless a primitive asks for smooth sides. Texture
coordinates are planar projections in metres divided by the material's tile
size, so neighbouring pieces continue the same pattern, or a fixed rectangle of
the texture where a face shows one picture (crate sides, signs, lamp lenses).

Big faces are cut into cells of at most `cell` metres: the light bake stores
light per vertex, and a 4 m face with only its corners cannot hold a lamp's pool.
"""
import math
import numpy as np

BAKE_CELL = 1.0  # m, largest edge of a cell on big faces


def _unit(v):
    v = np.asarray(v, dtype=float)
    n = np.linalg.norm(v)
    return v / n if n > 0 else v


class Mesh:
    def __init__(self, tile=2.0):
        self.tile = tile          # metres per repeat of the material's texture
        self.positions, self.normals, self.uvs, self.glow, self.triangles = [], [], [], [], []
        self.count = 0

    # ---- raw ------------------------------------------------------------------------------

    def _add(self, positions, normals, uvs, triangles, glow=0.0):
        positions = np.asarray(positions, dtype=float).reshape(-1, 3)
        self.positions.append(positions)
        self.normals.append(np.asarray(normals, dtype=float).reshape(-1, 3))
        self.uvs.append(np.asarray(uvs, dtype=float).reshape(-1, 2))
        self.glow.append(np.full(len(positions), float(glow)))
        self.triangles.append(np.asarray(triangles, dtype=np.int64).reshape(-1, 3) + self.count)
        self.count += len(positions)

    def arrays(self):
        """(positions, normals, uvs, glow, triangles) as numpy arrays."""
        if not self.positions:
            return (np.zeros((0, 3)), np.zeros((0, 3)), np.zeros((0, 2)), np.zeros(0),
                    np.zeros((0, 3), dtype=np.int64))
        return (np.concatenate(self.positions), np.concatenate(self.normals), np.concatenate(self.uvs),
                np.concatenate(self.glow), np.concatenate(self.triangles))

    def extend(self, other, transform=None):
        p, n, uv, g, t = other.arrays()
        if transform is not None:
            r, offset = transform
            p, n = p @ r.T + offset, n @ r.T
        self.positions.append(p)
        self.normals.append(n)
        self.uvs.append(uv)
        self.glow.append(g)
        self.triangles.append(t + self.count)
        self.count += len(p)

    @property
    def triangle_count(self):
        return sum(len(t) for t in self.triangles)

    # ---- flat faces -----------------------------------------------------------------------

    def quad(self, origin, u, v, rect=None, cell=BAKE_CELL, glow=0.0, uv_origin=(0, 0, 0)):
        """A parallelogram origin + s*u + t*v (s, t in 0..1), facing u x v.

        rect (u0, v0, u1, v1) maps the face onto that part of the texture;
        otherwise the texture tiles in metres, measured from uv_origin.
        """
        origin, u, v = (np.asarray(x, dtype=float) for x in (origin, u, v))
        lu, lv = np.linalg.norm(u), np.linalg.norm(v)
        nu = max(1, math.ceil(lu / cell - 1e-6)) if cell else 1
        nv = max(1, math.ceil(lv / cell - 1e-6)) if cell else 1
        s, t = np.meshgrid(np.linspace(0, 1, nu + 1), np.linspace(0, 1, nv + 1))
        s, t = s.ravel(), t.ravel()
        pts = origin + s[:, None] * u + t[:, None] * v
        normal = _unit(np.cross(u, v))
        # In a left-handed frame a picture reads the right way round when u x v points
        # into the face, so along u the texture runs backwards.
        if rect is not None:
            u0, v0, u1, v1 = rect
            uvs = np.column_stack([u1 - s * (u1 - u0), v1 - t * (v1 - v0)])
        else:
            rel = pts - np.asarray(uv_origin, dtype=float)
            uvs = np.column_stack([-(rel @ (u / lu)), -(rel @ (v / lv))]) / self.tile
        tris = []
        for j in range(nv):
            for i in range(nu):
                a = j * (nu + 1) + i
                tris += [(a, a + 1, a + nu + 2), (a, a + nu + 2, a + nu + 1)]
        self._add(pts, np.tile(normal, (len(pts), 1)), uvs, tris, glow)

    def box(self, lo, hi, skip=(), rect=None, rects=None, cell=BAKE_CELL, glow=0.0):
        """An axis-aligned box; skip names faces left out: '-x', '+x', '-y', '+y', '-z', '+z'.

        rects maps face names to texture rectangles (others tile or use rect).
        """
        lo, hi = np.asarray(lo, dtype=float), np.asarray(hi, dtype=float)
        d = hi - lo
        x, y, z = np.diag(d)
        # origin, across, up: across x up points out of the box
        faces = {
            "-z": (lo + x, -x, y), "+z": (lo + z, x, y),
            "-x": (lo, z, y), "+x": (lo + x + z, -z, y),
            "-y": (lo, x, z), "+y": (lo + y + z, x, -z),
        }
        for name, (o, u, v) in faces.items():
            if name in skip:
                continue
            r = (rects or {}).get(name, rect)
            self.quad(o, u, v, rect=r, cell=cell, glow=glow)

    def prism(self, outline, y0, y1, cap_top=True, cap_bottom=False, cell=BAKE_CELL):
        """A vertical extrusion of a convex outline [(x, z), ...] in either winding."""
        pts = [np.array([x, 0.0, z]) for x, z in outline]
        centre = np.mean(pts, axis=0)
        h = np.array([0.0, y1 - y0, 0.0])
        base = np.array([0.0, y0, 0.0])
        for a, b in zip(pts, pts[1:] + pts[:1]):
            if np.dot(np.cross(b - a, h), (a + b) / 2 - centre) >= 0:
                self.quad(base + a, b - a, h, cell=cell)
            else:
                self.quad(base + b, a - b, h, cell=cell)
        for cap, y, up in ((cap_top, y1, 1), (cap_bottom, y0, -1)):
            if cap:
                self.fan([p + [0, y, 0] for p in pts], (0, up, 0))

    def fan(self, ring, normal, rect=None):
        """A convex polygon; its winding is fixed by the writer from the normal."""
        ring = np.asarray(ring, dtype=float)
        n = _unit(normal)
        if rect is None:
            a = _unit(np.cross(n, [0, 0, 1]) if abs(n[2]) < 0.9 else np.cross(n, [1, 0, 0]))
            b = np.cross(n, a)
            uvs = np.column_stack([ring @ a, ring @ b]) / self.tile
        else:
            lo, hi = ring.min(axis=0), ring.max(axis=0)
            axes = [i for i in range(3) if abs(n[i]) < 0.9][:2]
            f = (ring[:, axes] - lo[axes]) / np.maximum(hi[axes] - lo[axes], 1e-9)
            uvs = np.column_stack([rect[0] + f[:, 0] * (rect[2] - rect[0]), rect[3] - f[:, 1] * (rect[3] - rect[1])])
        tris = [(0, i, i + 1) for i in range(1, len(ring) - 1)]
        self._add(ring, np.tile(n, (len(ring), 1)), uvs, tris)

    # ---- round things ---------------------------------------------------------------------

    def cylinder(self, start, end, radius, segments=8, caps=(True, True), smooth=True, rect=None,
                 radius_end=None, cell=BAKE_CELL, glow=0.0):
        """A tube from start to end; caps=(at start, at end). Sides are cut along the
        length into cells for the bake."""
        start, end = np.asarray(start, dtype=float), np.asarray(end, dtype=float)
        axis = end - start
        length = np.linalg.norm(axis)
        w = axis / length
        a = _unit(np.cross(w, [0, 1, 0]) if abs(w[1]) < 0.9 else np.cross(w, [1, 0, 0]))
        b = np.cross(w, a)
        r1 = radius if radius_end is None else radius_end
        rows = max(1, math.ceil(length / cell - 1e-6)) if cell else 1
        ang = np.arange(segments + 1) / segments * 2 * math.pi
        ring = np.cos(ang)[:, None] * a + np.sin(ang)[:, None] * b
        slope = (radius - r1) / length
        pts, nrm, uvs = [], [], []
        circumference = 2 * math.pi * max(radius, r1)
        for k in range(rows + 1):
            f = k / rows
            r = radius + (r1 - radius) * f
            pts.append(start + axis * f + ring * r)
            nrm.append(np.array([_unit(x + w * slope) for x in ring]))
            if rect is None:
                uvs.append(np.column_stack([ang / (2 * math.pi) * circumference / self.tile,
                                            np.full(len(ang), -f * length / self.tile)]))
            else:
                uvs.append(np.column_stack([rect[0] + ang / (2 * math.pi) * (rect[2] - rect[0]),
                                            np.full(len(ang), rect[3] - f * (rect[3] - rect[1]))]))
        pts, nrm, uvs = np.concatenate(pts), np.concatenate(nrm), np.concatenate(uvs)
        m = segments + 1
        tris = []
        for k in range(rows):
            for i in range(segments):
                p = k * m + i
                tris += [(p, p + 1, p + m + 1), (p, p + m + 1, p + m)]
        if not smooth:
            self._flat(pts, uvs, tris, glow)
        else:
            self._add(pts, nrm, uvs, tris, glow)
        for (cap, centre, r, sign) in ((caps[0], start, radius, -1), (caps[1], end, r1, 1)):
            if cap:
                self.fan([centre + x * r for x in ring[:-1]], w * sign)

    def _flat(self, pts, uvs, tris, glow=0.0):
        """Unshares vertices so each triangle gets its own face normal."""
        tris = np.asarray(tris)
        p = pts[tris.reshape(-1)]
        n = np.repeat([_unit(np.cross(b - a, c - a)) for a, b, c in pts[tris]], 3, axis=0)
        self._add(p, n, uvs[tris.reshape(-1)], np.arange(len(p)).reshape(-1, 3), glow)

    def faceted(self, points, triangles, rect=None, outward_from=None):
        """Flat-shaded triangles with box-projected tiling (rocks and heaps); normals
        are turned to point away from outward_from when given."""
        points = np.asarray(points, dtype=float)
        for tri in np.asarray(triangles):
            a, b, c = points[tri]
            n = _unit(np.cross(b - a, c - a))
            if outward_from is not None and np.dot(n, (a + b + c) / 3 - outward_from) < 0:
                n = -n
            axes = [i for i in range(3) if i != int(np.argmax(np.abs(n)))]
            uvs = np.array([[p[axes[0]], -p[axes[1]]] for p in (a, b, c)]) / self.tile
            self._add([a, b, c], [n, n, n], uvs, [(0, 1, 2)])


def yaw_matrix(degrees):
    """The game's yaw: positive turns forward (+z) toward the right (+x)."""
    r = math.radians(degrees)
    c, s = round(math.cos(r), 12), round(math.sin(r), 12)
    return np.array([[c, 0, s], [0, 1, 0], [-s, 0, c]])


def extrude_x(mesh, profile, x0, x1, caps=True, cell=BAKE_CELL):
    """A convex profile [(z, y), ...] swept along x from x0 to x1 (barriers, beams, rails)."""
    pts = [np.array([0.0, y, z]) for z, y in profile]
    centre = np.mean(pts, axis=0)
    run = np.array([x1 - x0, 0.0, 0.0])
    start = np.array([x0, 0.0, 0.0])
    for a, b in zip(pts, pts[1:] + pts[:1]):
        edge = b - a
        if np.dot(np.cross(run, edge), (a + b) / 2 - centre) >= 0:
            mesh.quad(start + a, run, edge, cell=cell)
        else:
            mesh.quad(start + b, run, -edge, cell=cell)
    if caps:
        mesh.fan([start + p for p in pts], (-1, 0, 0))
        mesh.fan([start + run + p for p in pts], (1, 0, 0))
