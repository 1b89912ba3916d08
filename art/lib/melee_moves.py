"""The melee family's clips: the raider's pipe swings and the giant's strikes,
roar, rest, stagger and last fall, keyed like the brutes' (lib/brute_moves.py).

Every strike lands at a `HurtTarget` event after a wind-up long enough to read
as a warning; the giant's last clip takes its head off at `BlowHead`, while it
kneels, so that the camera move that starts with the clip catches it.
"""
import brute_moves
import make_member_clips as mc
from brute_moves import BASE, _HIT
from moves import foot

# The raider stands loose, pipe low in the right hand, left fist up.
RAIDER_BASE = dict(BASE, hips=(0.0, 0.95, 0.0), spine=(5.0, -6.0, 0.0), rarm=(20.0, 10.0, 40.0, 90.0),
                   larm=(30.0, 18.0, 95.0, 90.0))


def _raider_back(t):
    return (t, dict(RAIDER_BASE))


RAIDER_STAY = [
    (0.0, {}),
    (1.2, dict(hips=(0.0, 0.94, 0.0), spine=(7.0, -4.0, 0.0), rarm=(24.0, 12.0, 46.0, 90.0),
               head=(-4.0, 6.0, 0.0))),
    _raider_back(2.4),
]

# Overhead chop: the pipe goes up behind the head, then down onto the target.
CHOP_AT = 0.5
CHOP = [
    (0.0, {}),
    (0.3, dict(spine=(-14.0, 10.0, 0.0), hips=(0.0, 0.96, -0.03), head=(-12.0, 0.0, 0.0),
               rarm=(170.0, 20.0, 70.0, 90.0), larm=(40.0, 30.0, 80.0, 90.0))),
    (CHOP_AT, dict(spine=(30.0, -8.0, 0.0), hips=(0.0, 0.88, 0.1), hips_turn=(10.0, -6.0, 0.0), head=(6.0, 0.0, 0.0),
                   rarm=(70.0, 4.0, 6.0, 90.0), lfoot=foot(-0.14, 0.26, -8), rfoot=foot(0.13, -0.1, 14, heel=20.0))),
    (0.7, dict(spine=(24.0, -6.0, 0.0), rarm=(60.0, 6.0, 14.0, 90.0))),
    (1.0, dict(RAIDER_BASE, lfoot=foot(-0.14, 0.06, -12))),
]

# A flat sweep from the right, the whole body turning through it.
SWEEP_AT = 0.46
SWEEP = [
    (0.0, {}),
    (0.28, dict(spine=(4.0, 34.0, 0.0), hips_turn=(2.0, 14.0, 0.0), rarm=(30.0, 95.0, 50.0, 90.0),
                head=(-4.0, -18.0, 0.0))),
    (SWEEP_AT, dict(spine=(12.0, -34.0, -4.0), hips_turn=(6.0, -14.0, 0.0), hips=(0.0, 0.92, 0.06),
                    rarm=(85.0, -10.0, 10.0, 90.0), head=(-6.0, 16.0, 0.0),
                    lfoot=foot(-0.14, 0.22, -10), rfoot=foot(0.13, -0.06, 14, heel=22.0))),
    (0.64, dict(spine=(10.0, -28.0, -4.0), rarm=(75.0, -20.0, 20.0, 90.0))),
    (0.95, dict(RAIDER_BASE)),
]

# The giant's strikes: a backhand swipe and both fists brought down.
SWIPE_AT = 0.62
SWIPE = [
    (0.0, {}),
    (0.4, dict(spine=(2.0, -34.0, 0.0), hips_turn=(2.0, -12.0, 0.0), larm=(20.0, 90.0, 40.0, 90.0),
               head=(-6.0, 16.0, 0.0))),
    (SWIPE_AT, dict(spine=(14.0, 34.0, -6.0), hips_turn=(6.0, 14.0, 0.0), hips=(0.0, 0.9, 0.08),
                    larm=(85.0, 20.0, 15.0, 90.0), head=(-6.0, -18.0, 0.0),
                    rfoot=foot(0.13, 0.22, 10), lfoot=foot(-0.14, -0.04, -14, heel=20.0))),
    (0.85, dict(spine=(10.0, 28.0, -4.0))),
    (1.3, dict(BASE, rfoot=foot(0.13, -0.06, 12))),
]

# Spent: bent over, hands on the knees, heaving for breath, then up again.
TIRED = [
    (0.0, {}),
    (0.5, dict(hips=(0.0, 0.86, -0.06), hips_turn=(22.0, 0.0, 0.0), spine=(28.0, 0.0, 0.0), head=(-30.0, 0.0, 0.0),
               larm=(50.0, 12.0, 20.0, 60.0), rarm=(50.0, 12.0, 20.0, 60.0),
               lfoot=foot(-0.17, 0.04, -12), rfoot=foot(0.16, -0.04, 12))),
    (1.0, dict(spine=(34.0, 0.0, 0.0), head=(-34.0, 0.0, 0.0))),
    (1.5, dict(spine=(26.0, 0.0, 0.0), head=(-28.0, 0.0, 0.0))),
    (2.0, dict(spine=(34.0, 0.0, 0.0), head=(-34.0, 0.0, 0.0))),
    (2.5, dict(spine=(26.0, 0.0, 0.0), head=(-28.0, 0.0, 0.0))),
    (3.2, dict(BASE)),
]

# Hit by its own load: thrown back a step, arms flung, then it finds its feet.
FIRST_HIT = [
    (0.0, {}),
    (0.18, dict(hips=(0.0, 0.92, -0.12), spine=(-24.0, 12.0, 8.0), head=(-22.0, 10.0, 0.0),
                larm=(60.0, 70.0, 30.0, 40.0), rarm=(40.0, 80.0, 20.0, 40.0),
                lfoot=foot(-0.14, -0.18, -14), rfoot=foot(0.14, 0.04, 12, heel=20.0))),
    (0.6, dict(hips=(0.0, 0.88, -0.08), spine=(18.0, -6.0, 0.0), head=(-10.0, 0.0, 0.0),
               larm=(40.0, 20.0, 60.0, 90.0), rarm=(40.0, 20.0, 60.0, 90.0))),
    (1.4, dict(BASE)),
]

# The second load goes: it reels, sinks down and throws its head back;
# the head comes off there.
BLOW_HEAD_AT = 1.6
SECOND_HIT = [
    (0.0, {}),
    (0.25, dict(hips=(0.0, 0.92, -0.1), spine=(-26.0, -10.0, -8.0), head=(-20.0, -12.0, 0.0),
                larm=(50.0, 80.0, 30.0, 40.0), rarm=(60.0, 70.0, 30.0, 40.0),
                lfoot=foot(-0.14, 0.05, -14), rfoot=foot(0.14, -0.2, 12, heel=20.0))),
    # Sunk onto its heels, knees well clear of the floor: the body falls from here.
    (0.9, dict(hips=(0.0, 0.76, -0.04), spine=(20.0, 0.0, 0.0), head=(-6.0, 0.0, 0.0),
               larm=(20.0, 20.0, 30.0, 60.0), rarm=(20.0, 20.0, 30.0, 60.0),
               lfoot=foot(-0.16, 0.1, -10), rfoot=foot(0.15, -0.22, 10, heel=30.0))),
    (BLOW_HEAD_AT, dict(spine=(-18.0, 0.0, 0.0), head=(-40.0, 0.0, 0.0),
                        larm=(70.0, 60.0, 40.0, 90.0), rarm=(70.0, 60.0, 40.0, 90.0))),
    (2.0, dict(spine=(-10.0, 0.0, 0.0), head=(-30.0, 0.0, 0.0))),
]

_BLOW_HEAD = [{"time": BLOW_HEAD_AT, "function": "BlowHead"}]


# What the family plays of the brutes' common clips: it walks, runs and flinches.
_SHARED = {"Stay", "Walk", "Run", "GetHit0", "GetHit1"}


def _shared(joints, leave_out=()):
    return [c for c in brute_moves._common(joints) if c["name"] in _SHARED - set(leave_out)]


def raider_clips(joints):
    return _shared(joints, {"Stay"}) + [
        mc.keyed_clip(joints, "Stay", RAIDER_STAY, "loop", base=RAIDER_BASE),
        mc.keyed_clip(joints, "PipeChop", CHOP, "once", _HIT(CHOP_AT), base=RAIDER_BASE),
        mc.keyed_clip(joints, "PipeSweep", SWEEP, "once", _HIT(SWEEP_AT), base=RAIDER_BASE),
    ]


def giant_clips(joints):
    return _shared(joints) + [
        mc.keyed_clip(joints, "GiantSwipe", SWIPE, "once", _HIT(SWIPE_AT), base=BASE),
        mc.keyed_clip(joints, "GiantSlam", brute_moves.SMASH, "once", _HIT(brute_moves.SMASH_AT), base=BASE),
        mc.keyed_clip(joints, "Roar", brute_moves.GET_MAD, "once", base=BASE),
        mc.keyed_clip(joints, "Tired", TIRED, "once", base=BASE),
        mc.keyed_clip(joints, "FirstHit", FIRST_HIT, "once", base=BASE),
        mc.keyed_clip(joints, "SecondHit", SECOND_HIT, "once", _BLOW_HEAD, base=BASE),
    ]
