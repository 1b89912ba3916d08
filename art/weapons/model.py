"""A prop being built: solids, marker nodes, one painted texture, and its .glb.

Solids are authored in the game's frame; the file is written in the glTF frame,
which mirrors x (see art/README.md), so points, normals and node places are
mirrored on the way out and triangle corners reversed to stay front-facing.
"""
import os
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "lib"))

import paint  # noqa: E402
from gltf import ARRAY_BUFFER, ELEMENT_ARRAY_BUFFER, UNSIGNED_SHORT, GltfBuilder  # noqa: E402
from mathx import quat_from_matrix  # noqa: E402

MIRROR = np.diag([-1.0, 1.0, 1.0])
CHART_MARGIN = 3   # px kept free round each chart; the painter bleeds islands into it


class Model:
    def __init__(self, name):
        self.name = name
        self.faces = []
        self.markers = []     # (name, game position, game rotation matrix)
        self._solids = 0

    def add(self, faces):
        prefix = f"s{self._solids}:"
        self._solids += 1
        for f in faces:
            f.chart = prefix + f.chart
        self.faces += faces
        return self

    def marker(self, name, position, rotation=None):
        self.markers.append((name, np.asarray(position, dtype=float),
                             np.eye(3) if rotation is None else np.asarray(rotation, dtype=float)))
        return self

    def triangles(self):
        return len(self.faces)

    def bounds(self):
        pts = np.concatenate([f.points for f in self.faces])
        return pts.min(axis=0), pts.max(axis=0)

    def mesh(self, size):
        """Arrays in the game frame with packed UVs (glTF convention: v = 0 at the top row)."""
        uvs = _pack(self.faces, size)
        positions = np.concatenate([f.points for f in self.faces])
        normals = np.concatenate([f.normals for f in self.faces])
        zones = [f.zone for f in self.faces]
        names = sorted(set(zones))
        part = np.repeat([names.index(z) for z in zones], 3)
        return dict(positions=positions, normals=normals, uvs=uvs,
                    triangles=np.arange(len(positions)).reshape(-1, 3), part=part, zones=names,
                    weights=np.ones((len(positions), 1)))


def _charts(faces):
    charts = {}
    for i, f in enumerate(faces):
        charts.setdefault(f.chart, []).append(i)
    return charts


def _layout(extents, scale, size):
    """Shelf packing of chart rectangles (w, h in m) at `scale` px/m; None when they do not fit."""
    order = sorted(range(len(extents)), key=lambda i: (-extents[i][1], i))
    x = y = shelf = 0
    places = {}
    for i in order:
        w = int(np.ceil(extents[i][0] * scale)) + 2 * CHART_MARGIN
        h = int(np.ceil(extents[i][1] * scale)) + 2 * CHART_MARGIN
        if w > size:
            return None
        if x + w > size:
            x, y, shelf = 0, y + shelf, 0
        if y + h > size:
            return None
        places[i] = (x + CHART_MARGIN, y + CHART_MARGIN)
        x += w
        shelf = max(shelf, h)
    return places


def _pack(faces, size):
    charts = _charts(faces)
    keys = sorted(charts)
    boxes, turned = [], []
    for k in keys:
        uv = np.concatenate([faces[i].uv for i in charts[k]])
        lo, hi = uv.min(axis=0), uv.max(axis=0)
        ext = np.maximum(hi - lo, 1e-4)
        turn = ext[1] > ext[0]           # lay tall charts on their side: shelves stay low
        boxes.append((lo, ext[::-1] if turn else ext))
        turned.append(turn)
    lo_s, hi_s = 1.0, 20000.0
    for _ in range(40):
        mid = (lo_s + hi_s) / 2
        if _layout([b[1] for b in boxes], mid, size):
            lo_s = mid
        else:
            hi_s = mid
    scale = lo_s
    places = _layout([b[1] for b in boxes], scale, size)
    out = np.zeros((len(faces) * 3, 2))
    for c, k in enumerate(keys):
        lo, _ = boxes[c]
        px, py = places[c]
        for i in charts[k]:
            local = (faces[i].uv - lo) * scale
            if turned[c]:
                local = local[:, ::-1]
            out[i * 3:i * 3 + 3] = (np.array([px, py]) + local + 0.5) / size
    return out


def write(model, path, painter, size, material=None, extras=None):
    """Paints and writes the model; returns (triangles, bytes)."""
    mesh = model.mesh(size)
    colour = painter(mesh["zones"])
    img = paint.bake(mesh, lambda p, n, bone, part: colour(p, n, mesh["zones"][part]), size)
    png = paint.png_bytes(img)
    return write_arrays(model, path, mesh, png, material or model.name, extras)


def write_arrays(model, path, mesh, png, material, extras=None, alpha=False):
    b = GltfBuilder()
    root = b.node(model.name, extras=extras)
    mat = b.png_material(material, png)
    if alpha:
        b.doc["materials"][mat]["alphaMode"] = "BLEND"
        b.doc["materials"][mat]["doubleSided"] = True
        b.doc["materials"][mat]["extras"] = {"blend": "additive"}
    positions = mesh["positions"] @ MIRROR
    normals = np.round(mesh["normals"] @ MIRROR, 4)
    tris = mesh["triangles"][:, ::-1]
    prim = {"attributes": {"POSITION": b.accessor(np.round(positions, 5), target=ARRAY_BUFFER, bounds=True),
                           "NORMAL": b.accessor(normals, target=ARRAY_BUFFER),
                           "TEXCOORD_0": b.accessor(np.round(mesh["uvs"], 6), target=ARRAY_BUFFER)},
            "indices": b.accessor(tris.reshape(-1), UNSIGNED_SHORT, ELEMENT_ARRAY_BUFFER), "material": mat}
    b._list("meshes").append({"name": model.name, "primitives": [prim]})
    b.doc["nodes"][root]["mesh"] = len(b.doc["meshes"]) - 1
    for name, pos, rot in model.markers:
        b.node(name, MIRROR @ pos, quat_from_matrix(MIRROR @ rot @ MIRROR), parent=root)
    data = b.glb()
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    return len(tris), len(data)
