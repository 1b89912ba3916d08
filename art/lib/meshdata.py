"""Turns a Blender object into the per-vertex arrays a glTF mesh needs."""
import numpy as np

import blend
import weights as wt


NORMAL_DIGITS = 4


def _split_vertices(loop_vert, loop_normals, uv, tri_loops, tri_labels):
    """One output vertex per distinct (vertex, uv, normal, labels) so that each
    triangle carries a single cut number and part."""
    key_index, order = {}, []
    triangles = np.zeros_like(tri_loops)
    for t, loops in enumerate(tri_loops):
        labels = tuple(int(x) for x in tri_labels[t])
        for c, loop in enumerate(loops):
            key = (int(loop_vert[loop]), *np.round(uv[loop], 5), *np.round(loop_normals[loop], 3), *labels)
            if key not in key_index:
                key_index[key] = len(order)
                order.append((loop, labels))
            triangles[t, c] = key_index[key]
    loops = np.array([o[0] for o in order])
    return loops, np.array([o[1] for o in order]), triangles


def _allowed(verts, loop_vert, tri_loops, tri_part, bones, strapped_to):
    if not strapped_to:
        return None
    vertex_part = np.zeros(len(verts), dtype=np.int64)
    vertex_part[loop_vert[tri_loops].ravel()] = np.repeat(tri_part, 3)
    kinds = np.array([wt.kind(b) for b in bones])
    allowed = np.ones((len(verts), len(bones)), dtype=bool)
    for part, bone_kinds in strapped_to.items():
        allowed[vertex_part == part] = np.isin(kinds, list(bone_kinds))
    return allowed


def from_object(obj, joints, bones, name, strapped_to=None):
    """strapped_to: {part number: bone kinds} keeps that part's vertices to those bones."""
    verts, loop_vert, loop_normals, uv, tri_loops, tri_part = blend.evaluated_mesh_arrays(obj)
    w = wt.compute(verts, joints, bones, _allowed(verts, loop_vert, tri_loops, tri_part, bones, strapped_to))
    tri_w = w[loop_vert[tri_loops]].mean(axis=1)
    tri_cut = np.array([wt.cut_of_bone(bones[i]) for i in np.argmax(tri_w, axis=1)])
    loops, labels, triangles = _split_vertices(loop_vert, loop_normals, uv, tri_loops,
                                               np.column_stack([tri_cut, tri_part]))
    # Blender sums split normals on several threads, so their last bits vary from
    # run to run: rounding first keeps the written file the same every time.
    normals = np.round(loop_normals[loops], NORMAL_DIGITS)
    normals /= np.linalg.norm(normals, axis=1, keepdims=True)
    uvs = uv[loops].copy()
    uvs[:, 1] = 1.0 - uvs[:, 1]  # glTF puts the texture's top row at v = 0
    return {"name": name, "positions": verts[loop_vert[loops]], "normals": normals, "uvs": uvs,
            "triangles": triangles, "cut": labels[:, 0], "part": labels[:, 1],
            "weights": w[loop_vert[loops]], "bones": bones}
