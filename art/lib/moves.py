"""Key helpers shared by the member's and the gunman's one-shot clips.

Places are in the game's frame (x right, y up, z forward, m); a hand's place is
its wrist, in the chest's frame unless a key names the world's.
"""
import keyed

# The idle stance's wrists, from the chest (see gait.idle_arm).
HANG_R = (0.24, -0.36, 0.09)
HANG_L = (-0.24, -0.36, 0.09)
DOWN = (0.0, -1.0, 0.12)       # fingers hanging
FRONT = (0.0, 0.0, 1.0)


def hand(place, fingers=DOWN, thumb=FRONT, elbow=None, side=1):
    """An inverse-kinematics hand key; side +1 the right hand, -1 the left."""
    elbow = elbow or (0.6 * side, -0.4, -1.0)
    return tuple(place) + tuple(fingers) + tuple(thumb) + tuple(elbow)


def rhand(place, fingers=DOWN, thumb=FRONT, elbow=None):
    return hand(place, fingers, thumb, elbow, 1)


def lhand(place, fingers=DOWN, thumb=FRONT, elbow=None):
    return hand(place, fingers, thumb, elbow, -1)


def grip(place, turn=(0.0, 0.0, 0.0), elbow=(1.0, -0.8, -0.4)):
    """Where the held object's grip is and how it is turned (game Euler)."""
    return tuple(place) + tuple(turn) + tuple(elbow)


def foot(x, z, yaw=0.0, lift=0.0, heel=0.0, toes_up=0.0):
    return (x, lift, z, yaw, heel, toes_up)


def stance(**changes):
    """The idle stance with some controls changed."""
    return dict(keyed.STAND, **changes)


def mirror_x(v):
    return (-v[0],) + tuple(v[1:])
