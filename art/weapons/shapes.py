"""Low-poly solids for hand-held props, built in the game's frame (x right, y up,
z forward, metres) with plain numpy.

Every solid is a list of flat faces; each face carries its own corners, so edges
are hard unless a solid asks for smooth sides (the round of a barrel). Each face
also names the chart it is unwrapped into (see charts.py) and its paint zone.
"""
import numpy as np


class Face:
    __slots__ = ("points", "normals", "uv", "chart", "zone")

    def __init__(self, points, normals, uv, chart, zone):
        self.points, self.normals, self.uv, self.chart, self.zone = points, normals, uv, chart, zone


def _unit(v):
    v = np.asarray(v, dtype=float)
    n = np.linalg.norm(v, axis=-1, keepdims=True)
    return v / np.where(n < 1e-12, 1.0, n)


def _area2(poly):
    x, y = poly[:, 0], poly[:, 1]
    return float(np.dot(x, np.roll(y, -1)) - np.dot(np.roll(x, -1), y))


def ccw(poly):
    poly = np.asarray(poly, dtype=float)
    return poly if _area2(poly) > 0 else poly[::-1].copy()


def triangulate(poly):
    """Ear clipping of a simple counter-clockwise polygon; returns index triples."""
    idx = list(range(len(poly)))
    out = []

    def inside(p, a, b, c):
        def side(u, v, w):
            return (v[0] - u[0]) * (w[1] - u[1]) - (v[1] - u[1]) * (w[0] - u[0])
        return side(a, b, p) >= -1e-12 and side(b, c, p) >= -1e-12 and side(c, a, p) >= -1e-12

    guard = 0
    while len(idx) > 3 and guard < 10000:
        guard += 1
        for k in range(len(idx)):
            i0, i1, i2 = idx[k - 1], idx[k], idx[(k + 1) % len(idx)]
            a, b, c = poly[i0], poly[i1], poly[i2]
            if (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]) <= 1e-12:
                continue   # reflex or flat corner
            if any(inside(poly[j], a, b, c) for j in idx if j not in (i0, i1, i2)):
                continue
            out.append((i0, i1, i2))
            idx.pop(k)
            break
        else:
            raise ValueError("polygon is not simple")
    out.append(tuple(idx))
    return out


def inset(poly, d):
    """Moves each edge of a counter-clockwise polygon inward by d (mitred corners, capped)."""
    n = len(poly)
    out = []
    for i in range(n):
        a, b, c = poly[i - 1], poly[i], poly[(i + 1) % n]
        e0, e1 = _unit(b - a), _unit(c - b)
        n0, n1 = np.array([-e0[1], e0[0]]), np.array([-e1[1], e1[0]])   # inward normals
        bis = _unit(n0 + n1)
        cos_half = max(float(np.dot(bis, n0)), 0.35)
        out.append(b + bis * d / cos_half)
    return np.array(out)


class Frame:
    """Where a solid's own axes lie: its (u, v, w) become origin + u*ax + v*ay + w*az."""

    def __init__(self, origin=(0, 0, 0), ax=(1, 0, 0), ay=(0, 1, 0), az=(0, 0, 1)):
        self.o = np.asarray(origin, dtype=float)
        self.m = np.column_stack([_unit(ax), _unit(ay), _unit(az)])

    def point(self, p):
        return self.o + np.asarray(p, dtype=float) @ self.m.T

    def dir(self, d):
        return _unit(np.asarray(d, dtype=float) @ self.m.T)


SIDE_FRAME = Frame()   # profiles drawn in the z-y plane, extruded along x


def _oriented(pts, normals):
    """Corners in the order whose right-handed cross product follows the normal."""
    n = normals.mean(axis=0)
    if np.dot(np.cross(pts[1] - pts[0], pts[2] - pts[0]), n) < 0:
        return pts[[0, 2, 1]], normals[[0, 2, 1]], [0, 2, 1]
    return pts, normals, [0, 1, 2]


def _face(pts, normals, uv, chart, zone):
    pts, normals, order = _oriented(np.asarray(pts, dtype=float), np.asarray(normals, dtype=float))
    return Face(pts, normals, np.asarray(uv, dtype=float)[order], chart, zone)


MAX_STRIP = 0.14   # m of rim unrolled into one texture chart


def _strips(lengths):
    """Chart number of each rim edge: neighbours share a strip up to MAX_STRIP long."""
    out, group, run = [], 0, 0.0
    for length in lengths:
        if run > 0 and run + length > MAX_STRIP:
            group, run = group + 1, 0.0
        out.append(group)
        run += length
    return out


def prism(profile, x0, x1, zone, chamfer=0.0, frame=SIDE_FRAME, chart="p"):
    """A side-view profile [(z, y), ...] extruded from x = x0 to x1, its side edges
    chamfered by `chamfer` m. In a frame, (x, y, z) read as the frame's (u, v, w)."""
    prof = ccw(profile)
    faces = []
    c = min(chamfer, (x1 - x0) * 0.45)
    small = inset(prof, c) if c > 0 else prof
    rings = [(x0, small), (x0 + c, prof), (x1 - c, prof), (x1, small)] if c > 0 else [(x0, prof), (x1, prof)]

    def p3(x, zy):
        return frame.point((x, zy[1], zy[0]))

    tris = triangulate(small)
    for x, sign, name in ((x1, 1.0, "R"), (x0, -1.0, "L")):
        normal = frame.dir((sign, 0, 0))
        for t in tris:
            pts = [p3(x, small[i]) for i in t]
            uv = [(small[i][0] * sign, -small[i][1]) for i in t]
            faces.append(_face(pts, np.tile(normal, (3, 1)), uv, f"{chart}{name}", zone))
    n = len(prof)
    closed = np.vstack([prof, prof[:1]])
    perim = np.concatenate([[0.0], np.cumsum(np.linalg.norm(np.diff(closed, axis=0), axis=1))])
    xs = [r[0] for r in rings]
    strip = _strips(np.diff(perim))
    for r in range(len(rings) - 1):
        (xa, pa), (xb, pb) = rings[r], rings[r + 1]
        for i in range(n):
            j = (i + 1) % n
            quad = np.array([p3(xa, pa[i]), p3(xa, pa[j]), p3(xb, pb[j]), p3(xb, pb[i])])
            normal = _unit(np.cross(quad[2] - quad[0], quad[1] - quad[3]))
            edge = frame.dir((0, -(prof[j][0] - prof[i][0]), prof[j][1] - prof[i][1]))
            side = frame.dir(((r - (len(rings) - 2) / 2), 0, 0))
            outward = edge + 0.5 * side
            if np.dot(normal, outward) < 0:
                normal = -normal
            uvq = np.array([(perim[i], xs[r]), (perim[i + 1], xs[r]), (perim[i + 1], xs[r + 1]), (perim[i], xs[r + 1])])
            for t in ((0, 1, 2), (0, 2, 3)):
                faces.append(_face(quad[list(t)], np.tile(normal, (3, 1)), uvq[list(t)], f"{chart}E{strip[i]}", zone))
    return faces


def lathe(profile, sides, zone, frame=SIDE_FRAME, smooth=True, chart="l", start=0.0):
    """Turns [(radius, w), ...] about the frame's w axis (z by default); a radius of
    0 closes that end. Sides are smooth-shaded round the axis, hard between rings."""
    prof = np.asarray(profile, dtype=float)
    ang = start + np.arange(sides + 1) * 2 * np.pi / sides
    faces = []
    along = np.concatenate([[0.0], np.cumsum(np.linalg.norm(np.diff(prof, axis=0), axis=1))])
    rmax = max(prof[:, 0].max(), 1e-3)
    for k in range(len(prof) - 1):
        (r0, w0), (r1, w1) = prof[k], prof[k + 1]
        dr, dw = r1 - r0, w1 - w0
        if abs(dr) < 1e-12 and abs(dw) < 1e-12:
            continue
        for s in range(sides):
            a0, a1 = ang[s], ang[s + 1]
            def pt(r, w, a):
                return frame.point((r * np.cos(a), r * np.sin(a), w))
            def nm(a):
                # outward normal of the cone segment at angle a
                return frame.dir((dw * np.cos(a), dw * np.sin(a), -dr))
            corners = [(r0, w0, a0), (r0, w0, a1), (r1, w1, a1), (r1, w1, a0)]
            pts = np.array([pt(*c) for c in corners])
            if smooth:
                nrm = np.array([nm(a0), nm(a1), nm(a1), nm(a0)])
            else:
                mid = (a0 + a1) / 2
                nrm = np.tile(nm(mid), (4, 1))
            uv = np.array([(a0 * rmax, along[k]), (a1 * rmax, along[k]), (a1 * rmax, along[k + 1]), (a0 * rmax, along[k + 1])])
            tri_sets = []
            if r0 > 1e-9:
                tri_sets.append((0, 1, 2))
            if r1 > 1e-9:
                tri_sets.append((0, 2, 3))
            for t in tri_sets:
                faces.append(_face(pts[list(t)], nrm[list(t)], uv[list(t)], f"{chart}S", zone))
    # flat caps where an end stops short of the axis
    for end, sign in ((0, -1.0), (len(prof) - 1, 1.0)):
        r, w = prof[end]
        if r <= 1e-9:
            continue
        centre = frame.point((0, 0, w))
        normal = frame.dir((0, 0, sign))
        for s in range(sides):
            a0, a1 = (ang[s], ang[s + 1]) if sign > 0 else (ang[s + 1], ang[s])
            pts = np.array([centre, frame.point((r * np.cos(a0), r * np.sin(a0), w)),
                            frame.point((r * np.cos(a1), r * np.sin(a1), w))])
            uv = np.array([(0, 0), (r * np.cos(a0), r * np.sin(a0)), (r * np.cos(a1), r * np.sin(a1))])
            faces.append(_face(pts, np.tile(normal, (3, 1)), uv, f"{chart}C{end}", zone))
    return faces


def tube(radius, z0, z1, sides, zone, centre=(0.0, 0.0), bore=0.0, chart="t"):
    """A round bar along z at (x, y) = centre; a bore > 0 leaves a dark ring at the muzzle end."""
    frame = Frame((centre[0], centre[1], 0.0))
    prof = [(radius, z0), (radius, z1)]
    faces = lathe(prof, sides, zone, frame, chart=chart)
    if bore > 0:
        faces = [f for f in faces if not f.chart.endswith("C1")]
        faces += lathe([(radius, z1), (bore, z1), (bore, z1 - 0.01), (0.0, z1 - 0.01)], sides, "bore",
                       frame, chart=chart + "b")
    return faces


def box(lo, hi, zone, chamfer=0.0, chart="b"):
    """An axis-aligned block, its edges along x chamfered."""
    (x0, y0, z0), (x1, y1, z1) = lo, hi
    return prism([(z0, y0), (z1, y0), (z1, y1), (z0, y1)], x0, x1, zone, chamfer, chart=chart)


def moved(faces, frame):
    """The same faces placed in another frame (a solid built at the origin, then posed)."""
    out = []
    for f in faces:
        out.append(_face([frame.point(p) for p in f.points], [frame.dir(n) for n in f.normals], f.uv, f.chart,
                         f.zone))
    return out


def triangle_count(faces):
    return len(faces)
