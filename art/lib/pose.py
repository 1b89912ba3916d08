"""Posing the skeleton: forward kinematics plus two-bone inverse kinematics.

A pose is built bone by bone in world space (file space, see skeleton.py) and
returned as {joint name: (world rotation, world position)} for every joint,
attachments included, ready for export.write_clips.
"""
import numpy as np

from mathx import aim_frame, axis_angle, unit, vec, UP, FORWARD, LEFT

_MIRROR = np.diag([-1.0, 1.0, 1.0])


def game_euler(x, y, z):
    """The game's Euler(x, y, z) as a rotation in file space: z about forward,
    then x about right, then y about up (left-handed game frame, mirrored)."""
    def r(axis, deg):
        return axis_angle(axis, deg)
    game = r((0, 1, 0), y) @ r((1, 0, 0), x) @ r((0, 0, 1), z)
    return _MIRROR @ game @ _MIRROR


def to_file(v):
    """A direction or point given in the game's frame (x right), in file space."""
    return _MIRROR @ np.asarray(v, dtype=float)


def two_bone(root, target, l1, l2, pole):
    """Middle joint of a two-bone chain reaching from root toward target, bent
    toward pole. Returns (middle, end); end falls short when out of reach."""
    d = target - root
    dist = np.clip(np.linalg.norm(d), abs(l1 - l2) + 1e-4, l1 + l2 - 1e-4)
    direction = unit(d)
    a = (l1 * l1 - l2 * l2 + dist * dist) / (2 * dist)
    h = np.sqrt(max(l1 * l1 - a * a, 0.0))
    bend = unit(pole - np.dot(pole, direction) * direction)
    return root + direction * a + bend * h, root + direction * dist


class Pose:
    def __init__(self, joints):
        self.joints = joints
        self.world = {}

    def _rest_offset(self, name):
        j = self.joints[name]
        p = self.joints[j.parent]
        return p.frame.T @ (j.head - p.head)

    def _rest_relative(self, name):
        j = self.joints[name]
        return self.joints[j.parent].frame.T @ j.frame

    def head_of(self, name):
        """Where a joint's head sits given its (already posed) parent."""
        parent = self.joints[name].parent
        pr, pp = self.world[parent]
        return pp + pr @ self._rest_offset(name)

    def set(self, name, rotation, position=None):
        self.world[name] = (rotation, self.head_of(name) if position is None else position)

    def follow(self, name, local=np.eye(3)):
        """The bone keeps its rest place under its parent, turned by local."""
        pr, _ = self.world[self.joints[name].parent]
        self.set(name, pr @ self._rest_relative(name) @ local)

    def turn(self, name, world_turn):
        """The bone's rest orientation (relative to the body) turned in world space."""
        self.set(name, world_turn @ self.joints[name].frame)

    def aim(self, name, toward, z_hint):
        self.set(name, aim_frame(toward - self.head_of(name), z_hint))

    def length(self, name, child):
        return np.linalg.norm(self.joints[child].head - self.joints[name].head)

    def limb_ik(self, upper, lower, end, target, pole, upper_hint=None, lower_hint=None):
        """Places upper and lower so that end's head reaches target, the middle joint
        bent toward pole; the hints set each bone's twist (its +Z), by default the pole.
        Returns how far the chain falls short (m)."""
        root = self.head_of(upper)
        mid, reach = two_bone(root, target, self.length(upper, lower), self.length(lower, end), pole)
        self.set(upper, aim_frame(mid - root, pole if upper_hint is None else upper_hint), root)
        self.set(lower, aim_frame(reach - mid, pole if lower_hint is None else lower_hint), mid)
        return float(np.linalg.norm(reach - target))

    def finish(self):
        """Every joint not posed yet keeps its rest pose under its parent."""
        for name, j in self.joints.items():
            if name in self.world:
                continue
            if j.parent is None:
                self.world[name] = (j.frame, j.head)
            else:
                self.follow(name)
        return self.world


def curl(side, degrees):
    """Local turn that curls fingers toward the palm (side +1 left, -1 right).

    The hand frames put the left palm on local -Y and the right palm on +Y, so
    the same curl turns the opposite way about local Z."""
    return axis_angle((0, 0, 1), -side * degrees)


def elbow_bend(degrees):
    """Local turn that folds a forearm or shin toward the front (+Z)."""
    return axis_angle((0, 1, 0), -degrees)


SIDES = ((1, "Left"), (-1, "Right"))
__all__ = ["Pose", "game_euler", "to_file", "two_bone", "curl", "elbow_bend", "SIDES",
           "UP", "FORWARD", "LEFT", "vec"]
