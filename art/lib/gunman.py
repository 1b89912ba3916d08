"""The gunman's clips: a raider who carries a rifle at low ready everywhere.

Walking, jogging and standing are the member's gait with the arms put back
onto the rifle from the chest; one-shot moves are keyed (lib/keyed.py) with
the rifle held in the right hand and steadied by the left.
"""
from dataclasses import replace
import numpy as np

import gait
import keyed
from aim import RIFLE_HOLD, hold_gun
from keyed import RIFLE
from moves import foot, grip, lhand
from pose import Pose, game_euler, to_file

# The gunman's run is a jog made for 3 m/s.
JOG = replace(gait.RUN, speed=3.0, period=24 / 30, duty=0.34, land_ahead=0.34, lift=0.20, hip_height=0.915,
              bob=0.024, lean=7.0, pelvis_yaw=7.0, off_pitch=45.0, lift_off_drag=0.7)

_ARM_BONES = [side + part for side in ("Left", "Right")
              for part in ("Shoulder", "Arm", "ForeArm", "Hand", "HandFingers", "HandThumb")]
_ATTACHED = ["Bone", "Grenade", "Weapon"]


def with_rifle(joints, world, t=0.0, period=2.0):
    """The same pose with both hands put back on a rifle carried at low ready."""
    pose = Pose(joints)
    pose.world = {n: v for n, v in world.items() if n not in _ARM_BONES + _ATTACHED}
    breath = 0.5 - 0.5 * np.cos(2 * np.pi * t / period)
    chest = pose.world["Spine2"][0] @ joints["Spine2"].frame.T
    grip_pos = pose.world["Spine2"][1] + chest @ to_file(RIFLE_HOLD["grip_from_chest"]) + to_file((0, 0.004 * breath, 0))
    gun = chest @ game_euler(*RIFLE_HOLD["gun_turn"])
    for name in ("LeftShoulder", "RightShoulder"):
        pose.follow(name)
    misses = hold_gun(pose, joints, grip_pos, gun, RIFLE_HOLD)
    return pose.finish(), misses


def locomotion(joints, g, t):
    world, legs = gait.pose_locomotion(joints, g, t)
    world, arms = with_rifle(joints, world, t, g.period)
    return world, legs + arms


def stay(joints, t, period=3.0):
    world, legs = gait.pose_idle(joints, t, period)
    world, arms = with_rifle(joints, world, t, period)
    return world, legs + arms


def strafe(joints, t):
    world, legs = gait.pose_strafe(joints, t)
    world, arms = with_rifle(joints, world, t, gait.STRAFE_PERIOD)
    return world, legs + arms


# The rifle at low ready as a keyed grip: in the chest's frame, turned as the hold clip turns it.
READY = grip(RIFLE_HOLD["grip_from_chest"], RIFLE_HOLD["gun_turn"], RIFLE_HOLD["right_elbow"])
_ON_RIFLE = dict(grip=READY, lsupport=1.0, lhand=lhand((-0.2, -0.2, 0.2)))
_FEET = dict(lfoot=foot(-0.12, 0.04, -10), rfoot=foot(0.11, -0.02, 10))
BASE = dict(keyed.STAND, **_ON_RIFLE, **_FEET)


def _hit(spine, head, hips_back, twist):
    return [(0.0, {}),
            (0.08, dict(spine=spine, head=head, hips=(0.0, 0.945, -hips_back), hips_turn=(-4.0, twist, 0.0))),
            (0.22, dict(spine=tuple(0.5 * np.asarray(spine)), head=tuple(0.4 * np.asarray(head)))),
            (0.5, dict(spine=BASE["spine"], head=BASE["head"], hips=BASE["hips"], hips_turn=BASE["hips_turn"]))]


GET_HIT_0 = _hit((-16.0, 12.0, 6.0), (-14.0, -10.0, 0.0), 0.03, 6.0)
GET_HIT_1 = _hit((-10.0, -16.0, -8.0), (-8.0, 14.0, 4.0), 0.02, -8.0)
# A heavy hit: reels back a step, the rifle drops away, and he gathers himself.
GET_CRIT = [
    (0.0, {}),
    (0.1, dict(spine=(-22.0, 14.0, 8.0), head=(-22.0, -8.0, 0.0), hips=(0.0, 0.93, -0.05), lsupport=0.0,
               lhand=lhand((-0.35, -0.05, 0.15), (-0.5, 0.5, 0.4), (0.0, 0.0, 1.0), (-1.0, -0.3, -0.3)),
               grip=grip((0.15, -0.25, 0.15), (60.0, -20.0, 0.0), (1.0, -0.8, -0.4)))),
    (0.4, dict(rfoot=foot(0.12, -0.30, 15, lift=0.07), hips=(0.0, 0.90, -0.12), spine=(-10.0, 10.0, 6.0))),
    (0.6, dict(rfoot=foot(0.12, -0.32, 15), hips=(0.0, 0.86, -0.14), spine=(18.0, 4.0, 0.0), head=(10.0, 0.0, 0.0))),
    (0.9, dict(hips=(0.0, 0.90, -0.10), spine=(8.0, 2.0, 0.0), head=(2.0, 0.0, 0.0), **_ON_RIFLE)),
    (1.2, dict(hips=(0.0, 0.94, -0.09), spine=BASE["spine"], head=BASE["head"],
               rfoot=foot(0.11, -0.30, 15))),
]

# Heard something: the rifle comes up a little, the head searches left and right.
HEAR_SOUND = [
    (0.0, {}),
    (0.2, dict(hips=(0.0, 0.94, 0.0), spine=(4.0, 0.0, 0.0))),
    (0.45, dict(spine=(2.0, -25.0, 0.0), head=(-4.0, -40.0, 0.0), grip=grip((0.08, -0.0, 0.2), (10.0, -30.0, 0.0)))),
    (0.85, dict(spine=(2.0, -28.0, 0.0), head=(-2.0, -42.0, 0.0))),
    (1.1, dict(spine=(2.0, 22.0, 0.0), head=(-4.0, 38.0, 0.0))),
    (1.4, dict(spine=(2.0, 24.0, 0.0), head=(-2.0, 40.0, 0.0))),
    (1.8, dict(spine=BASE["spine"], head=BASE["head"], hips=BASE["hips"], grip=READY)),
]


def _pivot(direction):
    """A half turn on the spot: stepping round in three steps; the body's own
    turn comes from the game, so the feet step and come back under it."""
    d = direction
    return [
        (0.0, {}),
        (0.1, dict(hips=(0.0, 0.94, 0.0), spine=(2.0, 15.0 * d, 0.0), head=(0.0, 30.0 * d, 0.0))),
        (0.25, dict(rfoot=foot(0.14, 0.0, 10 + 40 * d, lift=0.07) if d > 0 else foot(0.11, -0.02, 10),
                    lfoot=foot(-0.14, 0.0, -10 + 40 * d, lift=0.07) if d < 0 else foot(-0.12, 0.04, -10))),
        (0.4, dict(_FEET, hips=(0.0, 0.95, 0.0))),
        (0.55, dict(lfoot=foot(-0.13, 0.02, -10 + 30 * d, lift=0.06) if d > 0 else foot(-0.12, 0.04, -10),
                    rfoot=foot(0.12, 0.0, 10 + 30 * d, lift=0.06) if d < 0 else foot(0.11, -0.02, 10))),
        (0.7, dict(_FEET, spine=BASE["spine"], head=BASE["head"])),
        (0.8, dict(hips=BASE["hips"])),
    ]


# Stopping from a run: a long braking step, the body rocks back and settles.
RUN_TO_STOP = [
    (0.0, dict(hips=(0.0, 0.92, 0.0), hips_turn=(10.0, 0.0, 0.0), spine=(8.0, 0.0, 0.0),
               lfoot=foot(-0.12, 0.35, -5), rfoot=foot(0.12, -0.30, 10, heel=35.0))),
    (0.25, dict(hips=(0.0, 0.86, 0.05), hips_turn=(-6.0, 0.0, 0.0), spine=(-8.0, 0.0, 0.0),
                rfoot=foot(0.12, 0.05, 10, lift=0.12))),
    (0.45, dict(rfoot=foot(0.12, 0.10, 10), hips=(0.0, 0.89, 0.08), spine=(-4.0, 0.0, 0.0))),
    (0.75, dict(hips=(0.0, 0.94, 0.07), hips_turn=(2.0, 0.0, 0.0), spine=(2.0, 0.0, 0.0), head=(2.0, 0.0, 0.0))),
    (1.0, dict(hips=(0.0, 0.955, 0.07), spine=BASE["spine"])),
]

# A rifle-butt blow at close range; the target is hurt as the stock lands.
HURT_AT = 0.42
CLOSE_HIT = [
    (0.0, {}),
    (0.2, dict(spine=(-4.0, 30.0, 0.0), hips=(0.0, 0.94, -0.03), grip=grip((0.22, 0.05, 0.05), (-70.0, -60.0, 0.0)))),
    (HURT_AT, dict(spine=(16.0, -28.0, 0.0), hips=(0.0, 0.92, 0.10), lfoot=foot(-0.12, 0.30, -5),
                   rfoot=foot(0.11, -0.02, 10, heel=25.0), grip=grip((-0.02, 0.12, 0.42), (-75.0, -10.0, 0.0)))),
    (0.6, dict(spine=(12.0, -22.0, 0.0))),
    (1.0, dict(BASE, lfoot=foot(-0.12, 0.30, -5), hips=(0.0, 0.95, 0.1))),
]

# Additive leans while turning on the move: the first frame is the reference,
# the rest leans, so the whole loop adds the lean.
def _lean(side):
    leaned = dict(hips_turn=(1.0, 0.0, 7.0 * side), spine=(-1.0, 3.0, -2.0 + 8.0 * side), head=(2.0, 0.0, -5.0 * side))
    return [(0.0, {}), (1 / 30, leaned), (1.0, leaned)]


TILT_LEFT, TILT_RIGHT = _lean(-1), _lean(1)


def _reload():
    mag_out = lhand((-0.02, -0.28, 0.28), (0.0, -0.2, 1.0), (0.0, 1.0, 0.0), (-1.0, -0.6, -0.2))
    pouch = lhand((-0.10, -0.32, 0.16), (0.0, -1.0, 0.3), (0.0, 0.0, 1.0), (-1.0, -0.3, -0.4))
    return [
        (0.0, {}),
        (0.25, dict(grip=grip((0.10, -0.02, 0.14), (10.0, -40.0, 25.0)), head=(12.0, -6.0, 0.0))),
        (0.45, dict(lsupport=0.0, lhand=mag_out)),                        # the empty magazine comes out
        (0.85, dict(lhand=pouch, spine=(4.0, -4.0, 0.0))),                # a full one from the vest
        (1.3, dict(lhand=mag_out, lsupport=0.3)),
        (1.45, dict(lsupport=0.75)),                                      # slapped home
        (1.75, dict(lsupport=1.0, grip=READY, head=BASE["head"], spine=BASE["spine"])),
        (2.0, {}),
    ]


RELOAD = _reload()

KEYED = {
    "GetHit0": (GET_HIT_0, "once"), "GetHit1": (GET_HIT_1, "once"), "GetCrit": (GET_CRIT, "once"),
    "HearSound": (HEAR_SOUND, "once"), "TurnARight": (_pivot(1), "once"), "TurnALeft": (_pivot(-1), "once"),
    "RunToStop": (RUN_TO_STOP, "once"), "TiltLeft": (TILT_LEFT, "loop"), "TiltRight": (TILT_RIGHT, "loop"),
    "Reload": (RELOAD, "once"),
}
CLOSE_HIT_EVENTS = [{"time": HURT_AT, "function": "HurtTarget"}]
__all__ = ["JOG", "locomotion", "stay", "strafe", "with_rifle", "BASE", "KEYED", "CLOSE_HIT", "CLOSE_HIT_EVENTS",
           "RIFLE"]
