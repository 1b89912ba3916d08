"""Writes the level kit: tiling textures, their materials, and every piece as a
.glb with its collision shapes beside it.

    blender -b --factory-startup --python-exit-code 1 -P art/make_kit.py -- <repo root>
    /usr/bin/python3 art/make_kit.py -- <repo root>      (the same bytes; no Blender needed)
"""
import os
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(_HERE, "kit"), os.path.join(_HERE, "lib")]

import catalogue  # noqa: E402
import textures  # noqa: E402
import write  # noqa: E402


def write_textures(root):
    for t in textures.TEXTURES.values():
        path = os.path.join(root, catalogue.TEXTURES, t.name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        textures.image(t).save(path, format="PNG", optimize=True)
        mat = os.path.join(root, catalogue.MATERIALS, t.name + ".yaml")
        os.makedirs(os.path.dirname(mat), exist_ok=True)
        with open(mat, "w") as f:
            f.write(write.material_yaml(t.name))
        print("wrote", os.path.relpath(path, root), f"{t.size} px")


def piece_mesh(piece):
    p, n, uv, _, t = piece.mesh.arrays()
    return {"name": piece.name, "material": piece.material, "positions": p, "normals": n, "uvs": uv, "triangles": t}


def colliders_text(piece):
    head = [f"# {piece.path}: collision shapes in the piece's frame, as children of the placed piece"]
    body = write.collider_objects(piece.shapes) if piece.shapes else ["[]"]
    return "\n".join(head + body) + "\n"


def main(root):
    write_textures(root)
    for piece in catalogue.all_pieces().values():
        path = catalogue.model_file(root, piece)
        write.write_glb(path, root, [piece_mesh(piece)])
        with open(catalogue.colliders_file(root, piece), "w") as f:
            f.write(colliders_text(piece))
        print("wrote", os.path.relpath(path, root), piece.mesh.triangle_count, "triangles")


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else os.getcwd())
