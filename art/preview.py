"""Renders still frames of exported models into a folder, for looking at.

    blender -b --factory-startup -P art/preview.py -- OUT_DIR MODEL.glb [CLIPS.glb CLIP FRAMES...]

Without a clip: a turntable of four views. With one: the given frames seen
from the side and from three-quarter front.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))

import bpy  # noqa: E402

import look  # noqa: E402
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
    objs = _import(model)
    arm = next(o for o in objs if o.type == "ARMATURE")
    look.setup(260, 360)
    os.makedirs(out, exist_ok=True)
    name = os.path.splitext(os.path.basename(model))[0]
    if len(args) < 4:
        look.views(os.path.join(out, name), target=(0, 0, 0.9), distance=3.4, angles=(0, 90, 180, 35))
        return
    clip_objs = _import(args[2])
    action = bpy.data.actions[next(a.name for a in bpy.data.actions if a.name.startswith(args[3]))]
    for o in clip_objs:
        o.hide_render = True
    arm.animation_data_create()
    arm.animation_data.action = action
    for frame in args[4:]:
        bpy.context.scene.frame_set(int(frame))
        look.views(os.path.join(out, f"{args[3]}_{int(frame):03d}"), target=(0, 0, 0.9),
                   distance=3.6, angles=(90, 35))


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1:])
