"""Bakes every laid-out sector under art/levels/: one .glb of lit meshes per sector
(resources/Models/Levels/<Level>_S<n>.glb) and its scene fragment with colliders
and lamps (resources/Scenes/Parts/<Level>_Sector<n>.yaml).

    blender -b --factory-startup --python-exit-code 1 -P art/make_levels.py -- <repo root> [layout.txt...]

Needs Blender for its ray caster; the kit's textures come from the kit target.
"""
import glob
import os
import sys
import time

_HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(_HERE, "kit"), os.path.join(_HERE, "lib")]

from mathutils import Vector  # noqa: E402
from mathutils.bvhtree import BVHTree  # noqa: E402

import bake  # noqa: E402
import catalogue  # noqa: E402
import layout  # noqa: E402
import sector  # noqa: E402
import write  # noqa: E402


def blender_caster(positions, triangles):
    tree = BVHTree.FromPolygons([tuple(p) for p in positions], [tuple(int(i) for i in t) for t in triangles],
                                all_triangles=True)

    def cast(origin, direction, distance):
        d = Vector(direction)
        loc, normal, _, dist = tree.ray_cast(Vector(origin), d, distance)
        if loc is None:
            return None
        return dist, normal.dot(d) > 0
    return cast


def bake_sector(root, path, pieces):
    rel = os.path.relpath(path, root)
    with open(path) as f:
        lay = layout.parse(f.read(), rel, pieces)
    start = time.time()
    groups = sector.merge(lay, pieces)
    scene = bake.Scene(lay, blender_caster(*sector.all_triangles(groups)))
    meshes = []
    for material, g in groups.items():
        colours = bake.bake(scene, g["positions"], g["normals"], g["glow"], g["triangles"])
        meshes.append({"name": material, "material": material, "positions": g["positions"],
                       "normals": g["normals"], "uvs": g["uvs"], "triangles": g["triangles"], "colours": colours})
    model = os.path.join(root, "resources", sector.model_path(lay) + ".glb")
    write.write_glb(model, root, meshes)
    frag = os.path.join(root, "resources", sector.fragment_path(lay) + ".yaml")
    os.makedirs(os.path.dirname(frag), exist_ok=True)
    with open(frag, "w") as f:
        f.write(sector.fragment(lay, pieces, list(groups), rel))
    tris = sum(len(g["triangles"]) for g in groups.values())
    print("wrote", os.path.relpath(model, root), tris, "triangles", f"({time.time() - start:.0f} s)")
    print("wrote", os.path.relpath(frag, root))


def main(root, paths):
    pieces = catalogue.all_pieces()
    for path in paths or sorted(glob.glob(os.path.join(root, "art", "levels", "*", "sector*.txt"))):
        bake_sector(root, path, pieces)


if __name__ == "__main__":
    args = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else [os.getcwd()]
    main(args[0], args[1:])
