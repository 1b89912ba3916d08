"""The humanoid skeleton in its rest pose: joint places and local frames.

Everything here is in the space of the exported files: metres, right-handed,
+Y up, the model facing +Z, its right hand at -X, origin between the feet.
Rule for the frames: each bone's local +X runs along the bone toward its
child and local +Z points to the body's front (to the top for feet and toes).
The game mirrors X when it loads a file, after which the same bones run
along local -X (see art/README.md).
"""
from dataclasses import dataclass, field
import numpy as np

from mathx import vec, unit, aim_frame, axis_angle, UP, FORWARD, RIGHT, LEFT

ARM_DROP_DEGREES = 45.0   # rest pose: arms hang 45 degrees below horizontal
STATURE = 1.80


def _side(s, x, y, z):
    """A point on the left (s = +1) or right (s = -1) half of the body."""
    return vec(s * x, y, z)


def _arm_points(s):
    shoulder = _side(s, 0.030, 1.470, -0.005)
    arm = _side(s, 0.175, 1.450, -0.015)
    drop = np.radians(ARM_DROP_DEGREES)
    along = unit(vec(s * np.cos(drop), -np.sin(drop), 0.0))
    elbow = arm + 0.290 * along + vec(0, 0, -0.015)
    wrist = elbow + 0.255 * unit(along + vec(0, 0, 0.12))
    hand_dir = unit(wrist - elbow)
    knuckles = wrist + 0.092 * hand_dir
    finger_tip = knuckles + 0.085 * hand_dir
    thumb_base = wrist + 0.022 * hand_dir + vec(0, 0, 0.022) + vec(-s * 0.008, 0, 0)
    thumb_tip = thumb_base + 0.075 * unit(hand_dir * 0.55 + vec(0, 0, 0.8))
    return dict(shoulder=shoulder, arm=arm, elbow=elbow, wrist=wrist, knuckles=knuckles,
                finger_tip=finger_tip, thumb_base=thumb_base, thumb_tip=thumb_tip)


def _leg_points(s):
    return dict(hip=_side(s, 0.095, 0.935, 0.000),
                knee=_side(s, 0.100, 0.500, 0.018),
                ankle=_side(s, 0.105, 0.085, -0.020),
                ball=_side(s, 0.110, 0.028, 0.115),
                toe_tip=_side(s, 0.110, 0.022, 0.185),
                heel=_side(s, 0.105, 0.000, -0.070))


# (bone, parent, head point, tail point, +Z hint); names take a "Left"/"Right" prefix
# except parents that are centre bones.
_ARM_CHAIN = [
    ("Shoulder", "Spine2", "shoulder", "arm", FORWARD),
    ("Arm", "Shoulder", "arm", "elbow", FORWARD),
    ("ForeArm", "Arm", "elbow", "wrist", FORWARD),
    ("Hand", "ForeArm", "wrist", "knuckles", FORWARD),
    ("HandFingers", "Hand", "knuckles", "finger_tip", FORWARD),
    ("HandThumb", "Hand", "thumb_base", "thumb_tip", UP),
]
_LEG_CHAIN = [
    ("UpLeg", "Hips", "hip", "knee", FORWARD),
    ("Leg", "UpLeg", "knee", "ankle", FORWARD),
    ("Foot", "Leg", "ankle", "ball", UP),
    ("ToeBase", "Foot", "ball", "toe_tip", UP),
]


@dataclass
class Joint:
    name: str                 # member naming; the naming tables map it further
    parent: str | None
    head: np.ndarray          # rest position
    frame: np.ndarray         # rest world rotation (columns = local axes)
    deform: bool = True
    tail: np.ndarray | None = None
    children: list = field(default_factory=list)


def _column_frame():
    """Hips, spine, neck and head: +X up, +Z forward (so +Y is the body's right)."""
    return aim_frame(UP, FORWARD)


def build():
    """Return the joints in parent-before-child order, keyed by member name."""
    joints = {}

    def add(name, parent, head, frame, deform=True, tail=None):
        joints[name] = Joint(name, parent, head, frame, deform, tail)
        if parent:
            joints[parent].children.append(name)

    def bone(name, parent, head, tail, z_hint):
        add(name, parent, head, aim_frame(tail - head, z_hint), True, tail)

    add("Hips", None, vec(0, 0.980, 0.000), _column_frame(), tail=vec(0, 1.050, -0.005))
    add("Spine", "Hips", vec(0, 1.050, -0.005), _column_frame(), tail=vec(0, 1.170, -0.010))
    add("Spine1", "Spine", vec(0, 1.170, -0.010), _column_frame(), tail=vec(0, 1.290, -0.010))
    add("Spine2", "Spine1", vec(0, 1.290, -0.010), _column_frame(), tail=vec(0, 1.520, -0.020))
    add("Neck", "Spine2", vec(0, 1.520, -0.020), _column_frame(), tail=vec(0, 1.610, 0.000))
    add("Head", "Neck", vec(0, 1.610, 0.000), _column_frame(), tail=vec(0, STATURE, 0.010))

    for s, side in ((1, "Left"), (-1, "Right")):
        for points, chain in ((_arm_points(s), _ARM_CHAIN), (_leg_points(s), _LEG_CHAIN)):
            for name, parent, head, tail, hint in chain:
                parent = parent if parent in joints else side + parent
                bone(side + name, parent, points[head], points[tail], hint)

    _add_attachments(add, joints)
    return joints


# Where a weapon's grip sits: in the right palm, a little toward the palm side
# of the hand bone and forward of the wrist (metres, in the hand's frame).
GRIP_OFFSET_ALONG_HAND = 0.060
GRIP_OFFSET_INTO_PALM = 0.030


def grip_frame(hand_frame):
    """The grip point's frame, derived from the hand's.

    In the game's frame it is: +X along the hand from wrist to knuckles (the
    barrel), +Z toward the thumb (the top of the gun), +Y out of the back of
    the hand. In the file, X is mirrored: +X runs from knuckles to wrist.
    """
    along, thumb = hand_frame[:, 0], hand_frame[:, 2]
    return aim_frame(-along, thumb)


def grip_position(hand_head, hand_frame):
    # The right hand's local +Y points out of its palm.
    along, palm = hand_frame[:, 0], hand_frame[:, 1]
    return hand_head + GRIP_OFFSET_ALONG_HAND * along + GRIP_OFFSET_INTO_PALM * palm


def _holster_frame():
    """Holsters: a gun placed with no rotation hangs barrel down, top forward."""
    return np.column_stack([LEFT, FORWARD, -UP])


def _add_attachments(add, joints):
    hand = joints["RightHand"]
    add("Bone", "RightHand", grip_position(hand.head, hand.frame), grip_frame(hand.frame), deform=False)
    add("Grenade", "Bone", joints["Bone"].head.copy(), joints["Bone"].frame.copy(), deform=False)
    add("Weapon", "Bone", joints["Bone"].head.copy(), joints["Bone"].frame.copy(), deform=False)
    add("PistolHolder", "RightUpLeg", vec(-0.175, 0.820, 0.010), _holster_frame(), deform=False)
    add("DefaultPistolHolder", "LeftUpLeg", vec(0.175, 0.820, 0.010), _holster_frame(), deform=False)
    # Slung long guns across the back: barrel up, top away from the body.
    back = np.column_stack([LEFT, -FORWARD, UP])
    for i, tilt in enumerate((-30.0, 30.0, 0.0)):
        add(f"BackHolder{i}", "Spine2", vec(0.0, 1.380, -0.175), axis_angle(FORWARD, tilt) @ back, deform=False)
    add("BlobShadowProjector", None, vec(0, 2.5, 0), np.column_stack([LEFT, FORWARD, -UP]), deform=False)


def deform_names(joints):
    return [n for n, j in joints.items() if j.deform]
