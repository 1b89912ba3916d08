"""Whole-body poses keyed like an animator keys them: a few controls per key
(hips, spine, head, each foot, each arm or hand), eased from key to key.

Everything is given in the game's frame (x right, y up, z forward; degrees for
Euler angles, metres for places). A key lists only the controls it changes;
the others hold from the key before, so a move is written as its poses.

Controls:
  hips        (x, y, z) place of the Hips joint; the body's rest puts it at (0, 0.98, 0)
  hips_turn   Euler (pitch forward +, yaw right +, roll) of the pelvis
  spine       Euler of the chest relative to the pelvis, shared out along the spine
  head        Euler of the head relative to the chest (the neck takes 40 %)
  lfoot/rfoot (x, lift, z, yaw, heel rise, toes up): where the ankle stands when the
              foot is flat; a heel rise pivots about the ball, so the toes stay put
  lknee/rknee direction the knee points to
  larm/rarm   forward kinematics (swing forward, raise out, elbow bend, fist)
  lhand/rhand inverse kinematics: wrist place, finger direction, thumb hint, elbow
              direction; in the chest's frame, or in the world's with a _w suffix
  grip        a held object's grip place and turn (Euler) in the chest's frame, or
              with _w in the world's; the right hand holds it (see Held)
  lsupport    0..1, how far the left palm has gone onto the held object's support point
"""
from dataclasses import dataclass
import numpy as np

from actions import keyed
from aim import GUN_ON_GRIP, PALM_ALONG, PALM_OUT, _place_arm, hold_gun
from mathx import aim_frame, axis_angle, slerp_frames, unit, vec
from pose import SIDES, Pose, curl, elbow_bend, game_euler, to_file

KNIFE_ON_GRIP = game_euler(0, 0, 90)
ANKLE_HEIGHT = 0.085            # rest ankle joint above the ground (m)
HEEL_FROM_ANKLE = vec(0.0, -ANKLE_HEIGHT, -0.05)   # the heel's contact point (file space, foot at rest)

STAND = dict(
    hips=(0.0, 0.955, 0.0), hips_turn=(1.0, 0.0, 0.0), spine=(-1.0, 3.0, -2.0), head=(2.0, 0.0, 0.0),
    lfoot=(-0.12, 0.0, 0.04, -10.0, 0.0, 0.0), rfoot=(0.11, 0.0, -0.02, 10.0, 0.0, 0.0),
    lknee=(-0.15, 0.0, 1.0), rknee=(0.15, 0.0, 1.0),
    larm=(4.0, 0.0, 16.0, 25.0), rarm=(4.0, 0.0, 16.0, 25.0),
)


@dataclass
class Held:
    """What the right hand holds: on_grip is how the game places it on "Bone"
    (guns Euler(0, 90, 90), knives (0, 0, 90)); support is the left palm's
    point in the object's frame (right, up, along its +Z), or None."""
    on_grip: np.ndarray
    support: tuple | None = None
    grip_curl: float = 75.0
    support_along: tuple = (0.55, 0.75, 0.1)


RIFLE = Held(GUN_ON_GRIP, (0.0, -0.03, 0.28))
PISTOL = Held(GUN_ON_GRIP, (-0.04, -0.035, 0.01), support_along=(0.45, 0.35, -0.8))
KNIFE = Held(KNIFE_ON_GRIP, None, grip_curl=85.0)
BOX = Held(GUN_ON_GRIP, None, grip_curl=30.0)


def fill(keys, base=STAND):
    """Every key with every control: each one holds until a later key changes it."""
    out, now = [], dict(base)
    for t, changes in keys:
        now = dict(now, **changes)
        out.append((t, now))
    return out


def at(full_keys, t):
    """The controls at time t, eased between keys."""
    names = full_keys[0][1].keys()
    return {n: keyed([(k, v[n]) for k, v in full_keys], t) for n in names}


def _euler(e):
    return game_euler(*e)


def _object_frame(euler):
    """A held object's frame (file space) from the game's Euler angles: +Z its
    point or barrel, +Y its top."""
    return _euler(euler)


def _body(pose, joints, c):
    hips = joints["Hips"]
    turn = _euler(c["hips_turn"])
    pose.set("Hips", turn @ hips.frame, to_file(c["hips"]))
    sp = np.asarray(c["spine"], dtype=float)
    for name, share in (("Spine", 0.3), ("Spine1", 0.6), ("Spine2", 1.0)):
        pose.set(name, turn @ _euler(sp * share) @ joints[name].frame)
    chest = pose.world["Spine2"][0] @ joints["Spine2"].frame.T
    hd = np.asarray(c["head"], dtype=float)
    pose.set("Neck", chest @ _euler(hd * 0.4) @ joints["Neck"].frame)
    pose.set("Head", chest @ _euler(hd) @ joints["Head"].frame)
    return chest


def _legs(pose, joints, c):
    misses = []
    for side, name in SIDES:
        x, lift, z, yaw, heel, toes_up = c[name[0].lower() + "foot"]
        rest = joints[name + "Foot"]
        ball0 = joints[name + "ToeBase"].head
        yaw_turn = game_euler(0.0, yaw, 0.0)
        ball = to_file((x, ANKLE_HEIGHT + lift, z)) + yaw_turn @ (ball0 - rest.head)
        # heel up about the ball (file x is the foot's lateral axis), then toes up about the heel
        heel_turn = yaw_turn @ axis_angle((1, 0, 0), heel)
        ankle = ball + heel_turn @ (rest.head - ball0)
        turn = heel_turn @ axis_angle((1, 0, 0), -toes_up)
        ankle = ankle + heel_turn @ HEEL_FROM_ANKLE - turn @ HEEL_FROM_ANKLE
        pole = to_file(unit(c[name[0].lower() + "knee"]))
        misses.append(pose.limb_ik(name + "UpLeg", name + "Leg", name + "Foot", ankle, pole))
        pose.set(name + "Foot", turn @ rest.frame, ankle)
        pose.follow(name + "ToeBase", axis_angle((0, 1, 0), -max(heel, 0.0)))
    return misses


def _fk_arm(pose, joints, chest, side, name, arm):
    forward, out, elbow, fist = arm
    pose.follow(name + "Shoulder")
    hang = axis_angle((1, 0, 0), -forward) @ axis_angle((0, 0, 1), -side * (37.0 - out))
    pose.set(name + "Arm", chest @ hang @ joints[name + "Arm"].frame)
    pose.follow(name + "ForeArm", elbow_bend(elbow))
    pose.follow(name + "Hand", curl(side, 10.0))
    pose.follow(name + "HandFingers", curl(side, fist))
    pose.follow(name + "HandThumb", curl(side, fist * 0.4))


def _frame_of(chest, pose, joints, world):
    """Place and turn maps of the chest's frame, or the world's."""
    if world:
        return (lambda p: to_file(p)), (lambda r: r)
    origin = pose.world["Spine2"][1]
    return (lambda p: origin + chest @ to_file(p)), (lambda r: chest @ r)


def _ik_hand(pose, joints, chest, side, name, hand, world):
    x, y, z, dx, dy, dz, tx, ty, tz, ex, ey, ez = hand
    place, turn = _frame_of(chest, pose, joints, world)
    pose.follow(name + "Shoulder")
    frame = turn(aim_frame(to_file((dx, dy, dz)), to_file((tx, ty, tz))))
    miss = _place_arm(pose, name, place((x, y, z)), frame, turn(np.eye(3)) @ to_file((ex, ey, ez)))
    pose.follow(name + "HandFingers", curl(side, 35.0))
    pose.follow(name + "HandThumb", curl(side, 15.0))
    return miss


def _held(pose, joints, chest, c, held, world):
    """The right hand on the held object; the left onto its support point as
    lsupport rises. Returns the misses and the object's place and frame."""
    grip = c["grip_w" if world else "grip"]
    place, turn = _frame_of(chest, pose, joints, world)
    obj = turn(_object_frame(grip[3:6]))
    grip_pos = place(grip[:3])
    # hold_gun expects a gun's frame: convert through the grip point's frame
    as_gun = obj @ held.on_grip.T @ GUN_ON_GRIP
    style = dict(right_elbow=tuple(grip[6:9]), grip_curl=held.grip_curl, support=None)
    pose.follow("RightShoulder")
    misses = hold_gun(pose, joints, grip_pos, as_gun, style)
    return misses, grip_pos, obj


def _support(pose, joints, chest, c, held, grip_pos, obj, free_world):
    """Left wrist between its own key and the held object's support point."""
    w = float(np.clip(c["lsupport"], 0.0, 1.0))
    place, turn = _frame_of(chest, pose, joints, free_world)
    x, y, z, dx, dy, dz, tx, ty, tz, ex, ey, ez = c["lhand_w" if free_world else "lhand"]
    free_frame = turn(aim_frame(to_file((dx, dy, dz)), to_file((tx, ty, tz))))
    free_wrist = place((x, y, z))
    along = obj @ to_file(unit(held.support_along))
    on_frame = aim_frame(along, obj @ to_file((0.0, 0.3, 1.0)))
    palm = -on_frame[:, 1]
    on_wrist = grip_pos + obj @ to_file(held.support) - PALM_ALONG * along - PALM_OUT * palm
    frame = slerp_frames(free_frame, on_frame, w)
    wrist = free_wrist + (on_wrist - free_wrist) * w
    pose.follow("LeftShoulder")
    miss = _place_arm(pose, "Left", wrist, frame, turn(np.eye(3)) @ to_file((ex, ey, ez)))
    pose.follow("LeftHandFingers", curl(1, 35.0 + 20.0 * w))
    pose.follow("LeftHandThumb", curl(1, 15.0))
    return miss


def pose_at(joints, full_keys, t, held=None):
    """World pose at t and the IK misses (m)."""
    c = at(full_keys, t)
    pose = Pose(joints)
    chest = _body(pose, joints, c)
    misses = _legs(pose, joints, c)
    grip_pos = obj = None
    world_grip = "grip_w" in c
    if held is not None:
        m, grip_pos, obj = _held(pose, joints, chest, c, held, world_grip)
        misses += m
    for side, name in SIDES:
        key = name[0].lower()
        if side < 0 and held is not None:
            continue
        if side > 0 and held is not None and held.support is not None and "lsupport" in c:
            misses.append(_support(pose, joints, chest, c, held, grip_pos, obj, "lhand_w" in c))
        elif key + "hand_w" in c:
            misses.append(_ik_hand(pose, joints, chest, side, name, c[key + "hand_w"], True))
        elif key + "hand" in c:
            misses.append(_ik_hand(pose, joints, chest, side, name, c[key + "hand"], False))
        else:
            _fk_arm(pose, joints, chest, side, name, c[key + "arm"])
    return pose.finish(), misses


def held_frame(world, joints, held):
    """The held object's place and frame (file space) in a finished pose."""
    r, p = world["Bone"]
    return p, r @ held.on_grip


__all__ = ["STAND", "Held", "RIFLE", "PISTOL", "KNIFE", "BOX", "fill", "at", "pose_at", "held_frame", "vec"]
