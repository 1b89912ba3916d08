"""One-shot actions, keyed like an animator would: poses at key times, eased
between, with anticipation before the move and overshoot after it."""
import numpy as np

from aim import hold_gun
from gait import idle_arm, idle_body
from mathx import aim_frame, slerp_frames, smoothstep, unit
from pose import SIDES, Pose, game_euler, to_file


def _segment(keys, t):
    """Index of the key before t and the eased share of the way to the next."""
    times = [k[0] for k in keys]
    i = max(0, min(len(keys) - 2, int(np.searchsorted(times, t, side="right")) - 1))
    return i, smoothstep(times[i], times[i + 1], t)


def keyed(keys, t):
    """Value at t of [(time, value), ...], eased in and out between keys."""
    i, u = _segment(keys, t)
    a, b = np.asarray(keys[i][1], dtype=float), np.asarray(keys[i + 1][1], dtype=float)
    return a + (b - a) * u


def keyed_frame(keys, t):
    """Rotation at t of [(time, (x direction, z hint)), ...] in the game frame."""
    i, u = _segment(keys, t)
    frames = [aim_frame(to_file(unit(x)), to_file(z)) for _, (x, z) in (keys[i], keys[i + 1])]
    return slerp_frames(frames[0], frames[1], u)


# The health pack: the right hand takes an injector from the vest, presses it
# into the left upper arm, holds, and lets the arm fall back. Positions are the
# injector's grip from the chest (game frame: right, up, forward, m); the
# injector's point runs along the grip's barrel direction.
INJECT_AT = 0.75
HEAL_LENGTH = 1.6
_HEAL_GRIP = [(0.00, (0.20, -0.40, 0.10)), (0.25, (0.03, -0.19, 0.17)), (0.50, (-0.06, 0.10, 0.24)),
              (0.66, (-0.13, 0.095, 0.16)), (0.75, (-0.155, 0.09, 0.14)), (1.05, (-0.15, 0.09, 0.145)),
              (1.30, (0.10, -0.27, 0.22)), (1.60, (0.20, -0.40, 0.10))]
_HEAL_POINT = [(0.00, ((0, -1, 0.3), (0, 0, 1))), (0.25, ((0, -1, 0.2), (0, 0, 1))),
               (0.50, ((-0.8, 0.2, -0.2), (0, 1, 0))), (0.66, ((-1, 0, -0.6), (0, 1, 0))),
               (1.05, ((-1, 0, -0.6), (0, 1, 0))), (1.30, ((0, -0.7, 0.7), (0, 0, 1))),
               (1.60, ((0, -1, 0.3), (0, 0, 1)))]
_HEAL_BODY = [  # chest pitch, head pitch, head yaw, left arm raise
    (0.00, (0, 0, 0, 0)), (0.25, (5, 18, -5, 0)), (0.50, (2, 10, -25, 8)), (0.66, (4, 12, -38, 12)),
    (0.75, (7, 14, -40, 12)), (1.05, (5, 12, -38, 12)), (1.30, (-1, 0, -10, 2)), (1.60, (0, 0, 0, 0))]
HEAL_HAND = dict(right_elbow=(1.0, -0.6, -0.4), grip_curl=80.0, support=None)
# While it presses, the injector follows the left upper arm: its tip this far down
# the arm from the shoulder and this far out of the arm's axis toward the front.
INJECTOR_LENGTH = 0.10
_ARM_SPOT = (0.09, 0.055)
_ON_ARM = [(0.0, 0.0), (0.50, 0.0), (0.66, 1.0), (1.05, 1.0), (1.25, 0.0), (1.60, 0.0)]


def pose_heal(joints, t):
    pose = Pose(joints)
    misses = idle_body(pose, joints, 0.0, 3.0)
    chest_pitch, head_pitch, head_yaw, raise_by = keyed(_HEAL_BODY, t)
    pose.turn("Spine2", game_euler(-1.5 + chest_pitch, 3.0, -2.0))
    pose.turn("Neck", game_euler(2.0 + head_pitch * 0.4, head_yaw * 0.4, 0.0))
    pose.turn("Head", game_euler(head_pitch, head_yaw, 0.0))
    idle_arm(pose, "Left", 1, 0.0, raise_by)
    chest_turn = pose.world["Spine2"][0] @ joints["Spine2"].frame.T
    grip = pose.world["Spine2"][1] + chest_turn @ to_file(keyed(_HEAL_GRIP, t))
    # the injector's frame as a gun's: its point along +Z, its top (+Y) toward the thumb
    point = chest_turn @ keyed_frame(_HEAL_POINT, t)   # +X the point, +Z the top
    injector = np.column_stack([point[:, 1], point[:, 2], point[:, 0]])
    on_arm = float(keyed(_ON_ARM, t))
    if on_arm > 0:
        shoulder = pose.world["LeftArm"][1]
        down_arm = unit(pose.world["LeftForeArm"][1] - shoulder)
        front = unit(to_file((0.35, 0, 1)) - np.dot(to_file((0.35, 0, 1)), down_arm) * down_arm)
        tip = shoulder + _ARM_SPOT[0] * down_arm + _ARM_SPOT[1] * front
        grip = grip + (tip - INJECTOR_LENGTH * injector[:, 2] - grip) * on_arm
    pose.follow("RightShoulder")
    misses += hold_gun(pose, joints, grip, injector, HEAL_HAND)
    return pose.finish(), misses


# Idle glances of a bot: only the head plays (its mixing bone), so the rest is
# the idle stance. Keys are (yaw right +, pitch down +) in degrees; the first and
# last match so the loop is seamless.
HEAD_LOOK_LENGTH = 6.0
_GLANCES = [(0.0, (0, 0)), (0.8, (0, 0)), (1.3, (-38, 4)), (2.3, (-35, 2)), (2.8, (5, -6)),
            (3.4, (8, -7)), (3.9, (30, 10)), (4.9, (33, 8)), (5.5, (0, 0)), (6.0, (0, 0))]


def pose_head_look(joints, t):
    pose = Pose(joints)
    misses = idle_body(pose, joints, 0.0, 3.0)
    yaw, pitch = keyed(_GLANCES, t)
    pose.turn("Neck", game_euler(2.0 + pitch * 0.3, yaw * 0.35, 0.0))
    pose.turn("Head", game_euler(1.0 + pitch, yaw, -yaw * 0.06))
    for side, name in SIDES:
        idle_arm(pose, name, side, 0.0)
    return pose.finish(), misses
