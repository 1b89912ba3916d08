"""Renders a figure posed by a clip with a gun in its hand, placed as the game
places it (grip point "Bone" at Euler(0, 90, 90)), for looking at.

    blender -b --factory-startup -P art/weapons/inhand.py -- OUT_DIR FIGURE.glb CLIPS.glb CLIP FRAME GUN.glb [yaw...]

Yaw in degrees, 0 = the figure's front, 270 = its right side (default "270 330 30").
INHAND_CLOSE=0 frames the whole figure instead of the hands; INHAND_KNIFE=1 places a
knife as the game does, at Euler(0, 0, 90).
"""
import os
import sys

_ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(_ART, "lib"))
sys.path.insert(0, os.path.join(os.path.dirname(_ART), "tests", "art"))

import bpy  # noqa: E402
import numpy  # noqa: E402

if not hasattr(numpy, "bool"):   # Debian's Blender importer still spells numpy's old alias
    numpy.bool = bool

import numpy as np  # noqa: E402

import blend  # noqa: E402
import gltf_reader  # noqa: E402
import look  # noqa: E402
import merge  # noqa: E402
from pose import game_euler  # noqa: E402

GUN_ON_GRIP = game_euler(0, 90, 90)
KNIFE_ON_GRIP = game_euler(0, 0, 90)


def _import(path):
    before = set(bpy.data.objects)
    bpy.ops.import_scene.gltf(filepath=path)
    return [o for o in bpy.data.objects if o not in before]


def place_gun(objs, rotation, position):
    """rotation, position: the gun's frame in file space."""
    to_b = blend.TO_BLENDER
    m = np.eye(4)
    m[:3, :3] = to_b @ rotation @ to_b.T
    m[:3, 3] = to_b @ position
    import mathutils
    for o in objs:
        if o.parent is None:
            o.matrix_world = mathutils.Matrix(m.tolist())


def main(args):
    out, figure, clips_path, clip, frame, gun = args[:6]
    yaws = [int(a) for a in args[6:]] or [270, 330, 30]
    frame = int(frame)
    bpy.ops.wm.read_factory_settings(use_empty=True)
    os.makedirs(out, exist_ok=True)
    merged = os.path.join(out, "_merged.glb")
    merge.merge(figure, clips_path, merged)
    objs = _import(merged)
    arm = next(o for o in objs if o.type == "ARMATURE")
    arm.animation_data_create()
    arm.animation_data.action = next(a for a in bpy.data.actions if a.name.startswith(clip))
    bpy.context.scene.frame_set(frame)
    clips = gltf_reader.Glb(clips_path)
    _, keys = clips.clip_keys(clip)
    world = clips.world(keys[min(frame, len(keys) - 1)])
    r, p = world[clips.by_name("Bone")]
    on_grip = KNIFE_ON_GRIP if os.environ.get("INHAND_KNIFE") else GUN_ON_GRIP
    place_gun(_import(gun), np.array(r) @ on_grip, np.array(p))
    look.setup(480, 400, samples=16)
    close = os.environ.get("INHAND_CLOSE", "1") != "0"
    grip_height = blend.to_blender(p)[2]
    ahead = blend.to_blender(np.array(p) + np.array(r) @ GUN_ON_GRIP @ np.array([0.0, 0.0, 0.15]))
    target = tuple(ahead) if close else (0, 0, 0.9)
    distance, height = (1.0, grip_height + 0.05) if close else (3.6, 1.0)
    name = os.path.splitext(os.path.basename(gun))[0]
    for yaw in yaws:
        # a yaw of 999 looks straight down on the hands
        top = yaw == 999
        look.views(os.path.join(out, f"{name}_{clip}_{frame:03d}"), target=target, distance=0.05 if top else distance,
                   angles=(180 if top else yaw,), height=height + 0.8 if top else height)


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1:])

