"""Writes Models/Level/Blocks.glb: the building blocks of the stand-in levels.

One mesh per block, each a unit shape centred on its origin, to be scaled in
the scene: "Block" (a 1 m cube) and "Ramp" (a wedge rising along +Z). Plain
Python, no Blender: `python3 art/level/make_blocks.py -- <repo root>`.
Same input, same bytes.
"""
import json
import struct
import sys
from pathlib import Path


def cube():
    faces = [  # normal, then the four corners counter-clockwise seen from outside
        ((1, 0, 0), [(.5, -.5, .5), (.5, -.5, -.5), (.5, .5, -.5), (.5, .5, .5)]),
        ((-1, 0, 0), [(-.5, -.5, -.5), (-.5, -.5, .5), (-.5, .5, .5), (-.5, .5, -.5)]),
        ((0, 1, 0), [(-.5, .5, .5), (.5, .5, .5), (.5, .5, -.5), (-.5, .5, -.5)]),
        ((0, -1, 0), [(-.5, -.5, -.5), (.5, -.5, -.5), (.5, -.5, .5), (-.5, -.5, .5)]),
        ((0, 0, 1), [(-.5, -.5, .5), (.5, -.5, .5), (.5, .5, .5), (-.5, .5, .5)]),
        ((0, 0, -1), [(.5, -.5, -.5), (-.5, -.5, -.5), (-.5, .5, -.5), (.5, .5, -.5)]),
    ]
    return quads(faces)


def ramp():
    s = 0.5 ** 0.5
    faces = [
        ((0, s, -s), [(-.5, -.5, -.5), (.5, -.5, -.5), (.5, .5, .5), (-.5, .5, .5)]),
        ((0, 0, 1), [(-.5, -.5, .5), (.5, -.5, .5), (.5, .5, .5), (-.5, .5, .5)]),
        ((0, -1, 0), [(-.5, -.5, -.5), (.5, -.5, -.5), (.5, -.5, .5), (-.5, -.5, .5)]),
    ]
    positions, normals, uvs, indices = quads(faces)
    for x, n in ((.5, (1, 0, 0)), (-.5, (-1, 0, 0))):  # the two side triangles
        base = len(positions)
        tri = [(x, -.5, -.5), (x, -.5, .5), (x, .5, .5)]
        if x < 0:
            tri.reverse()
        positions += tri
        normals += [n] * 3
        uvs += [(p[2] + .5, p[1] + .5) for p in tri]
        indices += [base, base + 1, base + 2]
    return positions, normals, uvs, indices


def quads(faces):
    positions, normals, uvs, indices = [], [], [], []
    for normal, corners in faces:
        base = len(positions)
        positions += corners
        normals += [normal] * 4
        uvs += [(0, 0), (1, 0), (1, 1), (0, 1)]
        indices += [base, base + 1, base + 2, base, base + 2, base + 3]
    return positions, normals, uvs, indices


def write(path, meshes):
    gltf = {"asset": {"version": "2.0", "generator": "Korvath 2 art scripts"}, "scene": 0,
            "scenes": [{"nodes": list(range(len(meshes)))}], "nodes": [], "meshes": [],
            "accessors": [], "bufferViews": [], "buffers": []}
    blob = bytearray()

    def add(values, fmt, kind, target, bounds=False):
        while len(blob) % 4:
            blob.append(0)
        data = b"".join(struct.pack(fmt, *(v if isinstance(v, tuple) else (v,))) for v in values)
        gltf["bufferViews"].append({"buffer": 0, "byteOffset": len(blob), "byteLength": len(data), "target": target})
        blob.extend(data)
        accessor = {"bufferView": len(gltf["bufferViews"]) - 1, "count": len(values), "type": kind,
                    "componentType": 5125 if fmt == "<I" else 5126}
        if bounds:
            accessor["min"] = [min(v[i] for v in values) for i in range(3)]
            accessor["max"] = [max(v[i] for v in values) for i in range(3)]
        gltf["accessors"].append(accessor)
        return len(gltf["accessors"]) - 1

    for name, (positions, normals, uvs, indices) in meshes:
        attributes = {"POSITION": add(positions, "<3f", "VEC3", 34962, True),
                      "NORMAL": add(normals, "<3f", "VEC3", 34962),
                      "TEXCOORD_0": add(uvs, "<2f", "VEC2", 34962)}
        gltf["meshes"].append({"name": name, "primitives": [
            {"attributes": attributes, "indices": add(indices, "<I", "SCALAR", 34963)}]})
        gltf["nodes"].append({"name": name, "mesh": len(gltf["meshes"]) - 1})
    gltf["buffers"].append({"byteLength": len(blob)})
    text = json.dumps(gltf, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    body = struct.pack("<II", len(text), 0x4E4F534A) + text + struct.pack("<II", len(blob), 0x004E4942) + blob
    Path(path).write_bytes(struct.pack("<III", 0x46546C67, 2, 12 + len(body)) + body)


if __name__ == "__main__":
    root = Path(sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else ".")
    write(root / "resources/Models/Level/Blocks.glb", [("Block", cube()), ("Ramp", ramp())])
