"""Writes kit pieces and baked sectors: static .glb meshes, material files and
collider lists, all in forms a person can read or replace."""
import os

import numpy as np

from gltf import ARRAY_BUFFER, ELEMENT_ARRAY_BUFFER, UNSIGNED_INT, UNSIGNED_SHORT, GltfBuilder

REPEAT = 10497
LINEAR, LINEAR_MIPMAP_LINEAR = 9729, 9987
POSITION_DIGITS = 5
COLOUR_DIGITS = 4


def to_file(points):
    """The game's frame to the file's: the loader mirrors X back."""
    out = np.array(points, dtype=float, copy=True)
    out[:, 0] = -out[:, 0]
    return out


def _oriented(triangles, positions, normals):
    """glTF faces are anticlockwise seen from the front; the primitives only promise
    normals, and the mirror reverses every winding, so each triangle is set by its normals."""
    a, b, c = (positions[triangles[:, i]] for i in range(3))
    face = np.cross(b - a, c - a)
    wanted = normals[triangles].sum(axis=1)
    flip = np.einsum("ij,ij->i", face, wanted) < 0
    out = triangles.copy()
    out[flip] = out[flip][:, [0, 2, 1]]
    return out


def texture_uri(model_path, texture_name, root):
    """Relative path from a model to its texture, so other tools find the picture too."""
    target = os.path.join(root, "resources", "Textures", "Kit", texture_name + ".png")
    return os.path.relpath(target, os.path.dirname(model_path)).replace(os.sep, "/")


def _material(builder, name, uri):
    images = builder._list("images")
    images.append({"uri": uri, "name": name})
    builder._list("samplers").append({"magFilter": LINEAR, "minFilter": LINEAR_MIPMAP_LINEAR,
                                      "wrapS": REPEAT, "wrapT": REPEAT})
    builder._list("textures").append({"sampler": len(builder.doc["samplers"]) - 1, "source": len(images) - 1})
    builder._list("materials").append({
        "name": name,
        "pbrMetallicRoughness": {"baseColorTexture": {"index": len(builder.doc["textures"]) - 1},
                                 "metallicFactor": 0.0, "roughnessFactor": 0.9}})
    return len(builder.doc["materials"]) - 1


def write_glb(path, root, meshes):
    """meshes: list of dicts with name, material, positions, normals, uvs, triangles and,
    for baked sectors, colours (linear RGB per vertex). All in the game's frame."""
    b = GltfBuilder()
    materials = {}
    for m in meshes:
        if m["material"] not in materials:
            materials[m["material"]] = _material(b, m["material"], texture_uri(path, m["material"], root))
        positions = np.round(to_file(m["positions"]), POSITION_DIGITS) + 0.0
        normals = to_file(m["normals"])
        normals = np.round(normals / np.linalg.norm(normals, axis=1, keepdims=True), 4) + 0.0
        triangles = _oriented(np.asarray(m["triangles"]), positions, normals)
        attributes = {
            "POSITION": b.accessor(positions, target=ARRAY_BUFFER, bounds=True),
            "NORMAL": b.accessor(normals, target=ARRAY_BUFFER),
            "TEXCOORD_0": b.accessor(np.round(m["uvs"], 5) + 0.0, target=ARRAY_BUFFER),
        }
        if m.get("colours") is not None:
            attributes["COLOR_0"] = b.accessor(np.round(m["colours"], COLOUR_DIGITS) + 0.0, target=ARRAY_BUFFER)
        index_type = UNSIGNED_SHORT if len(positions) < 65536 else UNSIGNED_INT
        primitive = {"attributes": attributes,
                     "indices": b.accessor(triangles.reshape(-1), index_type, ELEMENT_ARRAY_BUFFER),
                     "material": materials[m["material"]]}
        b._list("meshes").append({"name": m["name"], "primitives": [primitive]})
        node = b.node(m["name"])
        b.doc["nodes"][node]["mesh"] = len(b.doc["meshes"]) - 1
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b.glb())


def write_rigid_models(root, folder, makers):
    """Writes one single-mesh model a maker: each returns (name, material, mesh) and
    becomes <folder>/<name>.glb below the repo root."""
    for make in makers:
        name, material, mesh = make()
        p, n, uv, _, t = mesh.arrays()
        path = os.path.join(root, folder, name + ".glb")
        write_glb(path, root, [{"name": name, "material": material, "positions": p, "normals": n,
                                "uvs": uv, "triangles": t}])
        print("wrote", os.path.relpath(path, root), mesh.triangle_count, "triangles")


def material_yaml(name):
    # The renderer reads the shader, a colour and textures by property name.
    return (f"shader: Standard\ncolor: [1, 1, 1, 1]\n"
            f"textures: {{_MainTex: Textures/Kit/{name}}}\n")


# ---- YAML, written by hand so the files stay short and stable ------------------------------

def num(x):
    """A number as people write it: 1.5, 2, -0.25."""
    v = round(float(x), 4) + 0.0
    return str(int(v)) if v == int(v) else f"{v:.4f}".rstrip("0")


def vec(values):
    return "[" + ", ".join(num(v) for v in values) + "]"


def collider_component(shape, center):
    """One shape as the physics module reads it."""
    if shape.kind == "box":
        return f"BoxCollider: {{center: {vec(center)}, size: {vec(shape.size)}}}"
    return (f"CapsuleCollider: {{center: {vec(center)}, radius: {num(shape.radius)}, "
            f"height: {num(shape.height)}, direction: {shape.direction}}}")


def collider_objects(shapes, indent=""):
    """Named child objects on layer Level, one shape each."""
    lines = []
    for i, shape in enumerate(shapes):
        lines.append(f"{indent}- name: {shape.name or f'Collider{i}'}")
        lines.append(f"{indent}  layer: Level")
        center = shape.center
        if shape.rotation is not None:
            # a tilted shape turns about its own middle
            lines.append(f"{indent}  position: {vec(shape.center)}")
            lines.append(f"{indent}  rotation: {vec(shape.rotation)}")
            center = (0, 0, 0)
        lines.append(f"{indent}  {collider_component(shape, center)}")
    return lines
