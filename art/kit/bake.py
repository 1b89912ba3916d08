"""Bakes light and occlusion into per-vertex colours of a sector's merged meshes.

The colour is linear RGB that the renderer multiplies the texture by: 1 shows
the texture as painted. Per vertex it sums
  * a cold fill (the layout's ambient) times near occlusion, which darkens
    corners, undersides and the floor round crates;
  * open sky, by the share of rays that leave the sector (outdoors);
  * the sun, where a ray toward it is clear;
  * each lamp: wrapped diffuse with a smooth fall-off to its range, shadowed by
    rays to a few points of its bulb, plus a little unshadowed spill that
    stands in for light bouncing off the floor.
The rays come from a fixed set of directions, so a bake is repeatable.
Vertices sunk inside other geometry (a floor under a wall) would come out black
and smear dark across their triangles; they take their neighbours' light.
"""
import math

import numpy as np

RAYS = 40                 # per vertex, for occlusion and sky
NEAR_OCCLUSION = 2.5      # m: hits closer than this darken the fill
SKY_DISTANCE = 120.0      # m: a ray that goes this far sees the sky
LIFT = 0.02               # m: rays start this far off the surface
LAMP_FALLOFF = 4.5        # m: a lamp gives half its light at this distance
LAMP_SPILL = 0.15         # unshadowed share standing in for one bounce
WRAP = 0.25               # diffuse wrap: light creeps this far past 90 degrees
BULB_RADIUS = 0.12        # m: shadow rays go to points this far round the light
SHOULDER = 0.8            # above this the colour rolls off smoothly toward 1
BURIED_SHARE = 0.45       # a vertex whose rays mostly hit backs of faces is inside something

_GOLDEN = math.pi * (3 - math.sqrt(5))
_BULB = np.array([[1, 1, 1], [1, -1, -1], [-1, 1, -1], [-1, -1, 1]], dtype=float) / math.sqrt(3) * BULB_RADIUS


def hemisphere(count=RAYS):
    """Cosine-weighted directions about +z (a Fibonacci spiral on the disc, lifted)."""
    i = np.arange(count) + 0.5
    r = np.sqrt(i / count)
    phi = i * _GOLDEN
    return np.column_stack([r * np.cos(phi), r * np.sin(phi), np.sqrt(1 - r * r)])


def _frame(n, spin):
    a = np.cross(n, [0, 1, 0]) if abs(n[1]) < 0.9 else np.cross(n, [1, 0, 0])
    a /= np.linalg.norm(a)
    b = np.cross(n, a)
    c, s = math.cos(spin), math.sin(spin)
    return np.array([a * c + b * s, b * c - a * s, n])


def _shoulder(c):
    over = np.maximum(c - SHOULDER, 0)
    top = 1 - SHOULDER
    return np.where(c > SHOULDER, SHOULDER + top * (1 - np.exp(-over / top)), c)


class Scene:
    """What the bake needs to know: the lights and a ray caster over all triangles.

    cast(origin, direction, distance) -> (distance, hit the back of a face) or None.
    """

    def __init__(self, layout, cast):
        self.layout = layout
        self.cast = cast


def _fill(scene, p, n, spin, dirs):
    lay = scene.layout
    frame = _frame(n, spin)
    occlusion = sky = backs = 0.0
    outdoors = any(lay.sky)
    for d in dirs @ frame:
        hit = scene.cast(p, d, SKY_DISTANCE if outdoors else NEAR_OCCLUSION)
        if hit is None:
            sky += 0.6 + 0.4 * max(d[1], 0.0)    # the zenith is brighter than the horizon
            continue
        dist, back = hit
        occlusion += max(0.0, 1 - dist / NEAR_OCCLUSION)
        backs += back and dist < 0.5
    k = len(dirs)
    open_share = 1 - occlusion / k
    colour = np.asarray(lay.ambient) * open_share + np.asarray(lay.sky) * (sky / k)
    return colour, backs / k > BURIED_SHARE


def _direct(scene, p, n):
    lay = scene.layout
    out = np.zeros(3)
    if lay.sun is not None:
        towards = -np.asarray(lay.sun[0])
        ndl = float(n @ towards)
        if ndl > 0 and scene.cast(p, towards, SKY_DISTANCE) is None:
            out += np.asarray(lay.sun[1]) * ndl
    for light in scene.layout.lights:
        to = np.asarray(light.position) - p
        d = float(np.linalg.norm(to))
        if d >= light.range or d < 1e-6:
            continue
        window = (1 - (d / light.range) ** 2) ** 2
        strength = light.intensity * window * LAMP_FALLOFF ** 2 / (LAMP_FALLOFF ** 2 + d * d)
        spill = LAMP_SPILL * strength
        ndl = max(0.0, (float(n @ to) / d + WRAP) / (1 + WRAP))
        seen = 0
        if ndl > 0:
            for offset in _BULB:
                target = to + offset
                length = float(np.linalg.norm(target))
                seen += scene.cast(p, target / length, length - BULB_RADIUS) is None
        out += np.asarray(light.colour) * (strength * ndl * seen / len(_BULB) + spill)
    return out


def bake(scene, positions, normals, glow, triangles):
    """Colours (n, 3) for vertices given with their normals and the triangles using them."""
    dirs = hemisphere()
    colours = np.zeros((len(positions), 3))
    buried = np.zeros(len(positions), dtype=bool)
    for i, (p, n) in enumerate(zip(positions, normals)):
        if glow[i] > 0:
            colours[i] = 1.0
            continue
        origin = p + n * LIFT
        # spin each vertex's rays by a hash of its place, so neighbours sample differently
        spin = (math.sin(float(p @ (12.9898, 78.233, 37.719))) * 43758.5453) % (2 * math.pi)
        fill, buried[i] = _fill(scene, origin, n, spin, dirs)
        colours[i] = fill + _direct(scene, origin, n)
    _borrow_from_neighbours(colours, buried, triangles)
    return np.clip(_shoulder(colours), 0, 1)


def _borrow_from_neighbours(colours, buried, triangles, passes=3):
    for _ in range(passes):
        if not buried.any():
            return
        total = np.zeros_like(colours)
        count = np.zeros(len(colours))
        for a, b in ((0, 1), (1, 2), (2, 0), (1, 0), (2, 1), (0, 2)):
            src, dst = triangles[:, a], triangles[:, b]
            ok = ~buried[src] & buried[dst]
            np.add.at(total, dst[ok], colours[src[ok]])
            np.add.at(count, dst[ok], 1)
        fixed = count > 0
        colours[fixed] = total[fixed] / count[fixed][:, None]
        buried &= ~fixed


def orient(positions, normals, triangles):
    """Triangles wound so that (b - a) x (c - a) follows the vertex normals."""
    a, b, c = (positions[triangles[:, i]] for i in range(3))
    flip = np.einsum("ij,ij->i", np.cross(b - a, c - a), normals[triangles].sum(axis=1)) < 0
    out = triangles.copy()
    out[flip] = out[flip][:, [0, 2, 1]]
    return out


def numpy_caster(positions, triangles):
    """A brute-force caster for small scenes (checks without Blender)."""
    a = positions[triangles[:, 0]]
    e1 = positions[triangles[:, 1]] - a
    e2 = positions[triangles[:, 2]] - a
    face = np.cross(e1, e2)

    def cast(origin, direction, distance):
        h = np.cross(direction, e2)
        det = np.einsum("ij,ij->i", e1, h)
        ok = np.abs(det) > 1e-12
        inv = np.where(ok, 1 / np.where(ok, det, 1), 0)
        s = origin - a
        u = np.einsum("ij,ij->i", s, h) * inv
        q = np.cross(s, e1)
        v = (q @ direction) * inv
        t = np.einsum("ij,ij->i", e2, q) * inv
        hit = ok & (u >= 0) & (v >= 0) & (u + v <= 1) & (t > 1e-6) & (t < distance)
        if not hit.any():
            return None
        j = int(np.argmin(np.where(hit, t, np.inf)))
        return float(t[j]), bool(face[j] @ direction > 0)
    return cast
