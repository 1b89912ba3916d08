"""Builds the member rig's first clips and writes them to MemberClips.glb.

    blender -b --factory-startup --python-exit-code 1 -P art/make_member_clips.py -- <repo root>

Pure numpy: the poses are solved here (lib/pose.py), not in Blender, so the
same script also runs under plain python3.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))

import numpy as np  # noqa: E402

import actions  # noqa: E402
import aim  # noqa: E402
import export  # noqa: E402
import gait  # noqa: E402
import gunman  # noqa: E402
import keyed  # noqa: E402
import member_moves  # noqa: E402
import stabs  # noqa: E402
import weapon_moves  # noqa: E402
import naming  # noqa: E402
import skeleton  # noqa: E402

FPS = 30
OUTPUT = "resources/Models/Characters/MemberClips.glb"
MAX_MISS = 0.003  # m an IK target may be missed before the script complains


def _frames(length):
    """Key times of a loop: both ends included, so the last key repeats the first."""
    n = int(round(length * FPS))
    return [i / FPS for i in range(n + 1)]


def _clip(name, length, pose_at, extras):
    poses, worst = [], 0.0
    for t in _frames(length):
        world, misses = pose_at(t)
        poses.append(world)
        worst = max([worst] + list(misses))
    if worst > MAX_MISS:
        print(f"warning: {name} misses an IK target by {worst * 1000:.1f} mm")
    return {"name": name, "fps": FPS, "poses": poses, "extras": extras}


def _loop(name, length, pose_at, extras=None, wrap="loop"):
    """A clip that ends on the pose it starts with; wrap "hold" keeps it on its
    last frame (aim poses) instead of starting over."""
    if abs(round(length * FPS) - length * FPS) > 1e-6:
        print(f"warning: {name} lasts {length} s, not a whole number of frames: its loop will jump")
    return _clip(name, length, pose_at, dict({"wrap": wrap}, **(extras or {})))


def _once(name, length, pose_at, events):
    return _clip(name, length, pose_at, {"wrap": "once", "events": events})


def keyed_clip(joints, name, keys, wrap, events=(), held=None, base=keyed.STAND, extras=None):
    """A clip from keys (see lib/keyed.py); its length is the last key's time."""
    full = keyed.fill(keys, base)
    length = full[-1][0]
    pose_at = lambda t: keyed.pose_at(joints, full, t, held)
    extra = dict({"wrap": wrap}, **(extras or {}))
    if events:
        extra["events"] = list(events)
    if wrap == "once":
        return _clip(name, length, pose_at, extra)
    return _loop(name, length, pose_at, extra, wrap)


def keyed_clips(joints, table, base=keyed.STAND):
    return [keyed_clip(joints, name, keys, wrap, events, held, base)
            for name, (keys, wrap, events, held) in table.items()]


def clips(joints):
    shots = [_clip(name, shot[1], lambda t, n=name: weapon_moves.shot_pose(joints, n, t), {"wrap": "once"})
             for name, shot in weapon_moves.SHOTS.items()]
    return (keyed_clips(joints, member_moves.CLIPS) + keyed_clips(joints, stabs.MEMBER_CLIPS) + shots
            + keyed_clips(joints, weapon_moves.KEYED, gunman.BASE) + [
        _loop("RickDefaultStay", 3.0, lambda t: gait.pose_idle(joints, t)),
        _loop("RickDefaultWalk", gait.WALK.period, lambda t: gait.pose_locomotion(joints, gait.WALK, t),
              {"speed": gait.WALK.speed}),
        _loop("RickDefaultRun", gait.RUN.period, lambda t: gait.pose_locomotion(joints, gait.RUN, t),
              {"speed": gait.RUN.speed}),
        _loop("RickBackwards", gait.BACKWARD.period, lambda t: gait.pose_locomotion(joints, gait.BACKWARD, t),
              {"speed": gait.BACKWARD.speed}),
        _loop("RickStrafe", gait.STRAFE_PERIOD, lambda t: gait.pose_strafe(joints, t),
              {"speed": gait.STRAFE_SPEED}),
        _loop("RifleAim", 2.0, lambda t: aim.pose_aim(joints, t, "rifle"), wrap="hold"),
        _loop("PistolAim", 2.0, lambda t: aim.pose_aim(joints, t, "pistol"), wrap="hold"),
        _loop("RifleHold", 2.0, lambda t: aim.pose_hold(joints, t, "rifle")),
        _loop("PistolHold", 2.0, lambda t: aim.pose_hold(joints, t, "pistol")),
        _loop("HeadLook", actions.HEAD_LOOK_LENGTH, lambda t: actions.pose_head_look(joints, t)),
        _once("RickUseHealthpackInj", actions.HEAL_LENGTH, lambda t: actions.pose_heal(joints, t),
              [{"time": actions.INJECT_AT, "function": "InjectHealthPack"}]),
    ])


def write(root, output, nam, make):
    """Poses every clip that make(joints) lists and writes them under a naming."""
    joints = skeleton.build()
    made = make(joints)
    export.write_clips(os.path.join(root, output), joints, nam, made)
    for c in made:
        print("wrote", output, c["name"], f"{(len(c['poses']) - 1) / FPS:.2f} s")


def main(root):
    write(root, OUTPUT, naming.MEMBER, clips)


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else os.getcwd())
