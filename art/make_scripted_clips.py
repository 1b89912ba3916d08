"""Builds the clips of the mission's scripted characters on the member rig and
writes them to ScriptedClips.glb: the box carrier, the door man and the
machine gunner. The states are named as the game's scripted characters play
them.

    blender -b --factory-startup --python-exit-code 1 -P art/make_scripted_clips.py -- <repo root>

Like the member's clips it is pure numpy and also runs under plain python3.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import aim  # noqa: E402
import member_moves  # noqa: E402
import naming  # noqa: E402
from make_member_clips import _loop, _once, keyed_clip, write  # noqa: E402

OUTPUT = "resources/Models/Characters/ScriptedClips.glb"
BOX_HITS_FLOOR = 0.5  # s into the drop: the "Fall" event
TAKE_GUN = 1.0        # s to bring the gun up


def clips(joints):
    held = member_moves._BOX_HELD
    return [
        keyed_clip(joints, "RirivBoxLoop", [(0.0, held), (1.0, dict(held, hips=(0.0, 0.95, -0.02))), (2.0, held)],
                   "loop"),
        keyed_clip(joints, "RirivBoxActionDup", member_moves.BOX_PUT_DOWN, "once",
                   [{"time": BOX_HITS_FLOOR, "function": "Fall"}]),
        keyed_clip(joints, "RirivOpen", member_moves.PULL_LEVER, "once"),
        keyed_clip(joints, "RirivClose", member_moves.USE_CONSOLE, "once"),
        _once("MachinegunmanTook", TAKE_GUN, lambda t: aim.pose_aim(joints, t, "rifle"), []),
        _loop("MachinegunmanLoop", 2.0, lambda t: aim.pose_hold(joints, t, "rifle")),
    ]


def main(root):
    write(root, OUTPUT, naming.MEMBER, clips)


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else os.getcwd())
