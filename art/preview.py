"""Renders still frames of exported models into a folder, for looking at.

    blender -b --factory-startup -P art/preview.py -- OUT_DIR MODEL.glb [CLIPS.glb CLIP FRAMES...]

Without a clip: a turntable of four views. With one: the given frames seen
from the side and from three-quarter front. A clip whose name starts with
"Rifle" or "Pistol" gets a stand-in gun on the grip point, placed as the
game places one.
"""
import os
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(_HERE, "lib"))
sys.path.insert(0, os.path.join(os.path.dirname(_HERE), "tests", "art"))

import bpy  # noqa: E402

import look  # noqa: E402
import merge  # noqa: E402
import gltf_reader  # noqa: E402
import numpy as np  # noqa: E402
import blend  # noqa: E402
from pose import game_euler  # noqa: E402

# PREVIEW_ANGLES="90 35" picks the views (yaw in degrees, 0 = front); PREVIEW_CLOSE=1
# frames the chest and hands instead of the whole figure, PREVIEW_CLOSE=face the head.
_ANGLES = tuple(int(a) for a in os.environ.get("PREVIEW_ANGLES", "90 35").split())
# (camera target height, distance, camera height) in m
_FRAMING = {"1": (1.35, 1.5, 1.45), "face": (1.66, 0.75, 1.68)}.get(os.environ.get("PREVIEW_CLOSE"),
                                                                   (0.9, 3.6, 1.0))
# stand-in guns: (length behind the grip, ahead of it, height, width) in m
_GUNS = {"Rifle": (0.22, 0.62, 0.09, 0.05), "Pistol": (0.03, 0.17, 0.07, 0.03)}
import numpy  # noqa: E402

# Debian's Blender importer still spells numpy's old boolean alias.
if not hasattr(numpy, "bool"):
    numpy.bool = bool


def _import(path):
    before = set(bpy.data.objects)
    bpy.ops.import_scene.gltf(filepath=path)
    return [o for o in bpy.data.objects if o not in before]


def main(args):
    out, model = args[0], args[1]
    bpy.ops.wm.read_factory_settings(use_empty=True)
    os.makedirs(out, exist_ok=True)
    name = os.path.splitext(os.path.basename(model))[0]
    if len(args) >= 4:
        merged = os.path.join(out, "_merged.glb")
        merge.merge(model, args[2], merged)
        model = merged
    objs = _import(model)
    arm = next(o for o in objs if o.type == "ARMATURE")
    look.setup(260, 360)
    if len(args) < 4:
        look.views(os.path.join(out, name), target=(0, 0, 0.9), distance=3.4, angles=(0, 90, 180, 35))
        return
    arm.animation_data_create()
    arm.animation_data.action = next(a for a in bpy.data.actions if a.name.startswith(args[3]))
    gun_kind = next((k for k in _GUNS if args[3].startswith(k)), None)
    clips = gltf_reader.Glb(args[2]) if gun_kind else None
    gun = None
    for frame in args[4:]:
        bpy.context.scene.frame_set(int(frame))
        if gun_kind:
            if gun:
                bpy.data.objects.remove(gun)
            gun = _stand_in_gun(clips, args[3], int(frame), _GUNS[gun_kind])
        look.views(os.path.join(out, f"{args[3]}_{int(frame):03d}"), target=(0, 0, _FRAMING[0]),
                   distance=_FRAMING[1], angles=_ANGLES, height=_FRAMING[2])


def _stand_in_gun(clips, clip, frame, size):
    times, keys = clips.clip_keys(clip)
    world = clips.world(keys[frame])
    r, p = world[clips.by_name("Bone")]
    gun = np.array(r) @ game_euler(0, 90, 90)
    back, ahead, height, width = size
    corners = []
    for z in (-back, ahead):
        for y in (-height * 0.8, height * 0.2):
            for x in (-width / 2, width / 2):
                corners.append(blend.to_blender(np.array(p) + gun @ np.array([x, y, z])))
    faces = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
    mesh = bpy.data.meshes.new("gun")
    mesh.from_pydata(corners, [], faces)
    obj = bpy.data.objects.new("gun", mesh)
    bpy.context.scene.collection.objects.link(obj)
    look.clay(obj, (0.9, 0.55, 0.1, 1))
    return obj


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1:])
