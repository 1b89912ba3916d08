"""Writes the skeleton, the skinned body and clips to .glb under one naming."""
import numpy as np

import naming as nm
from gltf import GltfBuilder
from mathx import quat_from_matrix

MAX_INFLUENCES = 4


def _exported(joints, naming):
    """(member name, exported name, exported parent) in parent-first order."""
    out, kept = [], {}
    for name, j in joints.items():
        exported = nm.name_in(naming, name)
        parent = j.parent
        while parent is not None and parent not in kept:
            parent = joints[parent].parent
        if exported is None:
            continue
        kept[name] = exported
        out.append((name, exported, parent))
    return out


def rest_pose(joints):
    return {n: (j.frame, j.head) for n, j in joints.items()}


def _local(world, name, parent):
    r, p = world[name]
    if parent is None:
        return p, quat_from_matrix(r)
    rp, pp = world[parent]
    return rp.T @ (p - pp), quat_from_matrix(rp.T @ r)


def _nodes(builder, joints, naming, world):
    root = builder.node(nm.ROOT_NODE)
    index = {}
    for name, exported, parent in _exported(joints, naming):
        t, q = _local(world, name, parent)
        index[name] = builder.node(exported, t, q, index[parent] if parent else root)
    return root, index


def skin_bones(joints, naming):
    return [n for n, _, _ in _exported(joints, naming) if joints[n].deform]


def _fold_weights(weights, bones, joints, naming):
    """Columns of bones the naming lacks go to their nearest kept ancestor."""
    kept = skin_bones(joints, naming)
    out = np.zeros((len(weights), len(kept)))
    for i, b in enumerate(bones):
        target = b
        while target not in kept:
            target = joints[target].parent
        out[:, kept.index(target)] += weights[:, i]
    return out, kept


def _top_influences(weights):
    order = np.argsort(-weights, axis=1, kind="stable")[:, :MAX_INFLUENCES]
    w = np.take_along_axis(weights, order, axis=1)
    w = np.round(w / w.sum(axis=1, keepdims=True), 4)
    w[:, 0] += 1.0 - w.sum(axis=1)  # exact unit sums after rounding
    return order.astype(np.uint8), w


def write_model(path, joints, naming, mesh, png_bytes, material_name):
    """mesh: dict of positions, normals, uvs, triangles, cut (per vertex, constant over
    each triangle), weights (columns follow mesh['bones'])."""
    b = GltfBuilder()
    root, index = _nodes(b, joints, naming, rest_pose(joints))
    weights, kept = _fold_weights(mesh["weights"], mesh["bones"], joints, naming)
    influence, w = _top_influences(weights)
    material = b.png_material(material_name, png_bytes)
    m = b.skinned_mesh(mesh["name"], mesh["positions"], mesh["normals"], mesh["uvs"], influence, w,
                       mesh["triangles"], material, {"_CUT": mesh["cut"].astype(np.float32)})
    ibms = []
    for name in kept:
        world = np.eye(4)
        world[:3, :3], world[:3, 3] = joints[name].frame, joints[name].head
        ibms.append(np.linalg.inv(world))
    skin = b.skin(nm.ROOT_NODE, [index[n] for n in kept], ibms, root)
    node = b.node(mesh["name"])
    b.doc["nodes"][node].update({"mesh": m, "skin": skin})
    _save(path, b)


def write_clips(path, joints, naming, clips):
    """clips: list of dicts with name, fps, poses (world dicts), optional extras."""
    b = GltfBuilder()
    _, index = _nodes(b, joints, naming, rest_pose(joints))
    animated = [(n, p) for n, _, p in _exported(joints, naming) if joints[n].deform]
    for clip in clips:
        times = np.arange(len(clip["poses"])) / clip["fps"]
        tracks = []
        for name, parent in animated:
            locals_ = [_local(pose, name, parent) for pose in clip["poses"]]
            quats = _continuous([q for _, q in locals_])
            tracks.append((index[name], "rotation", quats))
            if name == "Hips":
                tracks.append((index[name], "translation", np.array([t for t, _ in locals_])))
        b.animation(clip["name"], times, tracks, clip.get("extras"))
    _save(path, b)


def _continuous(quats):
    """Keep neighbouring keys in one hemisphere so linear blending takes the short way."""
    out = [quats[0]]
    for q in quats[1:]:
        out.append(-q if np.dot(q, out[-1]) < 0 else q)
    return np.array(out)


def _save(path, builder):
    import os
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(builder.glb())
