"""Builds the gunman's clips and writes them to GunmanClips.glb, on the gunman
bone naming (Spine1 folds into "spine").

    blender -b --factory-startup --python-exit-code 1 -P art/make_gunman_clips.py -- <repo root>

Like the member clips, pure numpy: plain python3 gives the same file.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import aim  # noqa: E402
import gait  # noqa: E402
import gunman  # noqa: E402
import make_member_clips as mc  # noqa: E402
import member_moves  # noqa: E402
import naming  # noqa: E402
import recoil  # noqa: E402
import stabs  # noqa: E402

OUTPUT = "resources/Models/Enemies/GunmanClips.glb"
SHOT_LENGTH = 0.2     # s: also the gunman's default time between shots


def clips(joints):
    made = [
        mc._loop("Stay", 3.0, lambda t: gunman.stay(joints, t)),
        mc._loop("Walk", gait.WALK.period, lambda t: gunman.locomotion(joints, gait.WALK, t),
                 {"speed": gait.WALK.speed}),
        mc._loop("Run", gunman.JOG.period, lambda t: gunman.locomotion(joints, gunman.JOG, t),
                 {"speed": gunman.JOG.speed}),
        mc._loop("Strafe", gait.STRAFE_PERIOD, lambda t: gunman.strafe(joints, t), {"speed": gait.STRAFE_SPEED}),
        mc._loop("Aim", 2.0, lambda t: aim.pose_aim(joints, t, "rifle"), wrap="hold"),
        mc._clip("Shoot", SHOT_LENGTH, lambda t: aim.pose_aim(joints, 0.0, "rifle", kick=recoil.rifle(t)),
                 {"wrap": "once"}),
        mc.keyed_clip(joints, "Turn", member_moves.TURN, "loop", held=gunman.RIFLE, base=gunman.BASE),
        mc.keyed_clip(joints, "CloseHit", gunman.CLOSE_HIT, "once", gunman.CLOSE_HIT_EVENTS, gunman.RIFLE,
                      gunman.BASE),
    ]
    made += [mc.keyed_clip(joints, name, keys, wrap, held=gunman.RIFLE, base=gunman.BASE)
             for name, (keys, wrap) in gunman.KEYED.items()]
    made += mc.keyed_clips(joints, stabs.VICTIM_CLIPS)
    return made


def main(root):
    mc.write(root, OUTPUT, naming.GUNMAN, clips)


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else os.getcwd())
