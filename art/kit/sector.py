"""A laid-out sector: its pieces merged into one mesh per material, and the scene
fragment that places the baked meshes, the colliders and the lamps' lights."""
import numpy as np

from bake import orient
from mesh import yaw_matrix
import write

LEVEL_LAYER_BIT = 1 << 9
# Dynamic lamp lights leave the Level layer alone: its light is already baked in,
# so they light only what moves (characters, pickups, loose props).
LAMP_CULLING_MASK = -1 & ~LEVEL_LAYER_BIT


def model_path(lay):
    return f"Models/Levels/{lay.level}_S{lay.sector}"


def fragment_path(lay):
    return f"Scenes/Parts/{lay.level}_Sector{lay.sector}"


def merge(lay, pieces):
    """{material: dict of positions, normals, uvs, glow, triangles} in the sector's frame."""
    groups = {}
    for place in lay.placements:
        piece = pieces[place.piece]
        p, n, uv, glow, t = piece.mesh.arrays()
        r = yaw_matrix(place.yaw)
        g = groups.setdefault(piece.material, {"positions": [], "normals": [], "uvs": [], "glow": [],
                                               "triangles": [], "count": 0})
        g["positions"].append(p @ r.T + np.asarray(place.position))
        g["normals"].append(n @ r.T)
        g["uvs"].append(uv)
        g["glow"].append(glow)
        g["triangles"].append(t + g["count"])
        g["count"] += len(p)
    out = {}
    for material in sorted(groups):
        g = groups[material]
        merged = {k: np.concatenate(g[k]) for k in ("positions", "normals", "uvs", "glow", "triangles")}
        merged["triangles"] = orient(merged["positions"], merged["normals"], merged["triangles"])
        out[material] = merged
    return out


def all_triangles(groups):
    """Every group's triangles over one shared vertex list (for the ray caster)."""
    positions, triangles, offset = [], [], 0
    for g in groups.values():
        positions.append(g["positions"])
        triangles.append(g["triangles"] + offset)
        offset += len(g["positions"])
    return np.concatenate(positions), np.concatenate(triangles)


def _light_lines(lay, indent):
    lines = []
    for i, light in enumerate(lay.lights):
        colour = write.vec(tuple(light.colour) + (1,))
        lines += [f"{indent}- name: Lamp{i}",
                  f"{indent}  position: {write.vec(light.position)}",
                  f"{indent}  Light: {{type: Point, color: {colour}, intensity: {write.num(light.intensity)}, "
                  f"range: {write.num(light.range)}, cullingMask: {LAMP_CULLING_MASK}}}"]
    return lines


def _collider_lines(lay, pieces, indent):
    lines, counts = [], {}
    for place in lay.placements:
        piece = pieces[place.piece]
        if not piece.shapes:
            continue
        n = counts[piece.name] = counts.get(piece.name, -1) + 1
        lines += [f"{indent}- name: {piece.name}_{n}", f"{indent}  position: {write.vec(place.position)}"]
        if place.yaw:
            lines.append(f"{indent}  rotation: {write.vec((0, place.yaw, 0))}")
        lines.append(f"{indent}  children:")
        lines += write.collider_objects(piece.shapes, indent + "    ")
    return lines


def fragment(lay, pieces, materials, source):
    """The sector as one object, for a level scene to use as a template child."""
    model = model_path(lay)
    lines = [f"# Made by art/make.sh levels from {source}; remake it rather than edit it.",
             f"# Meshes carry baked light (COLOR_0); colliders and meshes are on layer Level.",
             f"name: {lay.level}_Sector{lay.sector}", "children:",
             "  - name: Geometry", "    children:"]
    for material in materials:
        lines += [f"      - name: {material}", "        layer: Level",
                  f"        MeshRenderer: {{model: {model}, mesh: {material}, "
                  f"materials: [Materials/Kit/{material}], isStatic: true}}"]
    lines += ["  - name: Colliders", "    children:"] + _collider_lines(lay, pieces, "      ")
    if lay.lights:
        lines += ["  - name: Lights", "    children:"] + _light_lines(lay, "      ")
    return "\n".join(lines) + "\n"
