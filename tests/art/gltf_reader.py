"""Reads the committed .glb files with nothing but the standard library, and
poses their skeletons in the game's frame, for the art checks.

The files are right-handed (+Y up, model facing +Z); the game mirrors X when it
loads them. `game_rotation` and `game_point` apply that mirror.
"""
import json
import math
import struct

_COMPONENT = {5126: ("f", 4), 5121: ("B", 1), 5123: ("H", 2), 5125: ("I", 4)}
_WIDTH = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}


# ---- small 3D maths on tuples and row-major 3x3 lists -------------------------------------------

def mat_mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def mat_vec(m, v):
    return tuple(sum(m[i][k] * v[k] for k in range(3)) for i in range(3))


def transpose(m):
    return [[m[j][i] for j in range(3)] for i in range(3)]


def quat_matrix(q):
    x, y, z, w = q
    return [[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
            [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
            [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)]]


def axis_rotation(axis, degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    if axis == "x":
        return [[1, 0, 0], [0, c, -s], [0, s, c]]
    if axis == "y":
        return [[c, 0, s], [0, 1, 0], [-s, 0, c]]
    return [[c, -s, 0], [s, c, 0], [0, 0, 1]]


def euler(x, y, z):
    """The game's Euler(x, y, z): z about forward, then x about right, then y about up."""
    return mat_mul(axis_rotation("y", y), mat_mul(axis_rotation("x", x), axis_rotation("z", z)))


def column(m, i):
    return (m[0][i], m[1][i], m[2][i])


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def scale(a, s):
    return tuple(x * s for x in a)


def length(a):
    return math.sqrt(sum(x * x for x in a))


def unit(a):
    n = length(a)
    return tuple(x / n for x in a)


def angle_between(a, b):
    d = sum(x * y for x, y in zip(unit(a), unit(b)))
    return math.degrees(math.acos(max(-1.0, min(1.0, d))))


def rotation_angle(a, b):
    """Angle in degrees of the rotation that takes frame a to frame b."""
    r = mat_mul(transpose(a), b)
    return math.degrees(math.acos(max(-1.0, min(1.0, (r[0][0] + r[1][1] + r[2][2] - 1) / 2))))


_MIRROR = [[-1, 0, 0], [0, 1, 0], [0, 0, 1]]


def game_rotation(m):
    return mat_mul(_MIRROR, mat_mul(m, _MIRROR))


def game_point(p):
    return (-p[0], p[1], p[2])


# ---- the file ---------------------------------------------------------------------------------

class Glb:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        magic, version, total = struct.unpack_from("<III", data, 0)
        if magic != 0x46546C67 or version != 2 or total != len(data):
            raise ValueError(f"{path}: not a glTF 2.0 binary")
        json_len, _ = struct.unpack_from("<II", data, 12)
        self.doc = json.loads(data[20:20 + json_len])
        bin_at = 20 + json_len
        bin_len, _ = struct.unpack_from("<II", data, bin_at)
        self.blob = data[bin_at + 8:bin_at + 8 + bin_len]
        self.nodes = self.doc["nodes"]
        self.parent = {}
        for i, n in enumerate(self.nodes):
            for c in n.get("children", []):
                self.parent[c] = i

    def accessor(self, index):
        acc = self.doc["accessors"][index]
        view = self.doc["bufferViews"][acc["bufferView"]]
        fmt, size = _COMPONENT[acc["componentType"]]
        width = _WIDTH[acc["type"]]
        start = view.get("byteOffset", 0) + acc.get("byteOffset", 0)
        flat = struct.unpack_from("<" + fmt * (width * acc["count"]), self.blob, start)
        if width == 1:
            return list(flat)
        return [flat[i:i + width] for i in range(0, len(flat), width)]

    def path_of(self, index):
        names = []
        while index is not None:
            names.append(self.nodes[index]["name"])
            index = self.parent.get(index)
        return "/".join(reversed(names))

    def find(self, path):
        for i in range(len(self.nodes)):
            if self.path_of(i) == path:
                return i
        return None

    def by_name(self, name):
        return next(i for i, n in enumerate(self.nodes) if n["name"] == name)

    def animation(self, name):
        return next((a for a in self.doc.get("animations", []) if a["name"] == name), None)

    def clip_keys(self, name):
        """Key times and, per key, {node: (translation, rotation quaternion)} overrides."""
        anim = self.animation(name)
        times, keys = None, None
        for ch in anim["channels"]:
            sampler = anim["samplers"][ch["sampler"]]
            t = self.accessor(sampler["input"])
            values = self.accessor(sampler["output"])
            if times is None:
                times, keys = t, [dict() for _ in t]
            for k, v in enumerate(values):
                keys[k].setdefault(ch["target"]["node"], {})[ch["target"]["path"]] = v
        return times, keys

    def world(self, overrides=None):
        """World (rotation, position) of every node in file space, with optional animated values."""
        overrides = overrides or {}
        out = {}

        def local(i):
            n, o = self.nodes[i], overrides.get(i, {})
            t = o.get("translation", n.get("translation", (0.0, 0.0, 0.0)))
            q = o.get("rotation", n.get("rotation", (0.0, 0.0, 0.0, 1.0)))
            return quat_matrix(q), tuple(t)

        def visit(i, parent):
            r, t = local(i)
            if parent is None:
                out[i] = (r, t)
            else:
                pr, pt = parent
                out[i] = (mat_mul(pr, r), add(pt, mat_vec(pr, t)))
            for c in self.nodes[i].get("children", []):
                visit(c, out[i])

        for root in self.doc["scenes"][self.doc.get("scene", 0)]["nodes"]:
            visit(root, None)
        return out

    def game_world(self, overrides=None):
        return {i: (game_rotation(r), game_point(p)) for i, (r, p) in self.world(overrides).items()}
