"""Aim poses with a two-handed rifle and a pistol.

The spine is set so that the game's aim twist keeps the pose as authored:
Spine1 = facing x Euler(-20, 20, 0) x Euler(0, 0, -90) (the player's twist
target) and Spine2 = facing x Euler(20, 40, 0) x Euler(0, 0, -90) (the bots').
The gun is placed first, level and along the facing, and both arms reach it
by inverse kinematics: the right hand through the grip point "Bone", the left
palm at the support point.
"""
import numpy as np

from gait import idle_arm, idle_body, stand_on
from mathx import aim_frame, axis_angle, unit, vec
from pose import Pose, curl, game_euler, to_file

PLAYER_TWIST = (-20.0, 20.0, 0.0)
BOT_TWIST = (20.0, 40.0, 0.0)
GUN_ON_GRIP = game_euler(0, 90, 90)   # the game's local rotation of a gun on "Bone"
PALM_ALONG, PALM_OUT = 0.06, 0.03     # palm centre from the wrist (m), as the grip point
# Right eye from the head joint, in the head's frame (+X up, +Y right, +Z forward; m).
RIGHT_EYE_IN_HEAD = vec(0.085, 0.034, 0.095)


RIFLE = dict(hips_yaw=28.0, hips=vec(-0.01, 0.945, -0.01),
             feet={"Left": (vec(0.17, 0.0, 0.17), 25.0, 0.3), "Right": (vec(-0.13, 0.0, -0.16), -40.0, 0.3)},
             grip_from_eye=(0.03, -0.16, 0.05),             # game frame: right, up, forward
             right_elbow=(1.0, -0.8, -0.3), left_elbow=(-0.6, -1.0, 0.0),
             support=(0.0, -0.03, 0.28),                     # gun frame: right, up, along the barrel
             support_along=(0.55, 0.75, 0.1), head=(6.0, 0.0, -9.0), grip_curl=72.0, support_curl=55.0)
PISTOL = dict(hips_yaw=18.0, hips=vec(-0.005, 0.95, -0.01),
              feet={"Left": (vec(0.15, 0.0, 0.10), 18.0, 0.3), "Right": (vec(-0.13, 0.0, -0.10), -25.0, 0.3)},
              grip_from_eye=(-0.06, -0.17, 0.30),
              right_elbow=(0.8, -1.0, 0.0), left_elbow=(-0.8, -1.0, 0.0),
              support=(-0.04, -0.035, 0.01),
              support_along=(0.45, 0.35, -0.8), head=(3.0, 0.0, -3.0), grip_curl=75.0, support_curl=65.0)


def _place_arm(pose, side_name, wrist, hand_frame, elbow_dir):
    # the upper arm's front faces away from the elbow; the forearm turns with the thumb
    elbow = to_file(unit(elbow_dir))
    miss = pose.limb_ik(side_name + "Arm", side_name + "ForeArm", side_name + "Hand", wrist,
                        elbow, upper_hint=-elbow, lower_hint=hand_frame[:, 2])
    pose.set(side_name + "Hand", hand_frame, pose.head_of(side_name + "Hand"))
    return miss


def pose_aim(joints, t, style, period=2.0, kick=(0.0, 0.0, 0.0), pump=0.0):
    """kick: the recoil of a shot at this instant, (m back, m up, degrees the
    muzzle climbs); shoot clips pass it, aim clips leave it at rest. pump: how
    far (m) the support hand has drawn a pump-action's fore-end back."""
    s = RIFLE if style == "rifle" else PISTOL
    if pump:
        x, y, z = s["support"]
        s = dict(s, support=(x, y, z - pump))
    breath = 0.5 - 0.5 * np.cos(2 * np.pi * t / period)
    pose = Pose(joints)
    hips = joints["Hips"]
    pose.set("Hips", game_euler(2.0, s["hips_yaw"], 0.0) @ hips.frame, s["hips"] + vec(0, -0.003 * breath, 0))
    pose.turn("Spine", game_euler(-8.0, s["hips_yaw"] * 0.8, 0.0))
    pose.turn("Spine1", game_euler(*PLAYER_TWIST))
    pose.turn("Spine2", game_euler(*BOT_TWIST))
    pose.turn("Neck", game_euler(12.0, 15.0, -4.0))
    pose.turn("Head", game_euler(*s["head"]))
    misses = stand_on(pose, joints, s["feet"])
    for side, name in ((1, "Left"), (-1, "Right")):
        pose.follow(name + "Shoulder", axis_angle((0, 1, 0), side * 6.0))

    # The gun: level, along the facing, its sights under the right eye.
    head_r, head_p = pose.world["Head"]
    eye = head_p + head_r @ RIGHT_EYE_IN_HEAD
    grip_pos = eye + to_file(s["grip_from_eye"]) + to_file((0, 0.002 * breath + kick[1], -kick[0]))
    gun = game_euler(-kick[2], 0.0, 0.0)  # level and ahead at rest: the game's identity is the file's
    misses += hold_gun(pose, joints, grip_pos, gun, s)
    return pose.finish(), misses


def hold_gun(pose, joints, grip_pos, gun, s):
    """Both arms onto a gun whose grip is at grip_pos, turned by gun (file space):
    the right hand through the grip point, the left palm at s["support"] (given
    in the gun's frame) unless that is None. Returns the arms' misses (m)."""
    grip = gun @ GUN_ON_GRIP.T
    hand_rest = joints["RightHand"].frame.T @ joints["Bone"].frame
    right_hand = grip @ hand_rest.T
    right_wrist = grip_pos - right_hand @ (joints["RightHand"].frame.T
                                           @ (joints["Bone"].head - joints["RightHand"].head))
    misses = [_place_arm(pose, "Right", right_wrist, right_hand, s["right_elbow"])]
    pose.follow("RightHandFingers", curl(-1, s["grip_curl"]))
    pose.follow("RightHandThumb", curl(-1, 40.0))
    if s["support"] is None:
        return misses
    # Support hand: fingers across under the barrel, palm toward it, thumb forward.
    support = grip_pos + gun @ to_file(s["support"])
    along = gun @ to_file(unit(s["support_along"]))
    left_hand = aim_frame(along, gun @ to_file((0.0, 0.3, 1.0)))
    palm = -left_hand[:, 1]               # the left palm is on local -Y
    left_wrist = support - PALM_ALONG * along - PALM_OUT * palm
    misses.append(_place_arm(pose, "Left", left_wrist, left_hand, s["left_elbow"]))
    pose.follow("LeftHandFingers", curl(1, s["support_curl"]))
    pose.follow("LeftHandThumb", curl(1, 15.0))
    return misses


# Carrying poses for the hold clips, which move only the arms: the gun is placed
# from the chest, whatever the chest does under it. grip_from_chest is in the
# game frame (right, up, forward) at rest; gun_turn is the game's Euler angles.
RIFLE_HOLD = dict(RIFLE, grip_from_chest=(0.08, -0.05, 0.12), gun_turn=(22.0, -30.0, 0.0),
                  right_elbow=(1.0, -1.0, -0.5))
PISTOL_HOLD = dict(PISTOL, grip_from_chest=(0.21, -0.42, 0.12), gun_turn=(58.0, 0.0, 0.0), support=None,
                   right_elbow=(0.3, -0.3, -1.0))


def pose_hold(joints, t, style, period=2.0):
    s = RIFLE_HOLD if style == "rifle" else PISTOL_HOLD
    breath = 0.5 - 0.5 * np.cos(2 * np.pi * t / period)
    pose = Pose(joints)
    misses = idle_body(pose, joints, t, period)
    if s["support"] is None:
        idle_arm(pose, "Left", 1, breath)
    chest_turn = pose.world["Spine2"][0] @ joints["Spine2"].frame.T
    grip_pos = (pose.world["Spine2"][1] + chest_turn @ to_file(s["grip_from_chest"])
                + to_file((0, 0.004 * breath, 0)))
    gun = chest_turn @ game_euler(*s["gun_turn"])
    for side, name in ((1, "Left"), (-1, "Right")):
        pose.follow(name + "Shoulder")
    misses += hold_gun(pose, joints, grip_pos, gun, s)
    return pose.finish(), misses
