"""The unarmed fighters' clips (brawler, raging brute, jumping crusher) and
the machine gunner's spray, keyed like the gunman's (lib/keyed.py).

The brutes stand hunched with their fists up; their reactions are the
gunman's keys with the rifle taken out of the hands. Every attack clip lands
its blow at a `HurtTarget` event: the moment the fist or the leap arrives,
after a wind-up long enough to read as a warning.
"""
import aim
import gait
import gunman
import keyed
import make_member_clips as mc
import recoil
import stabs
from moves import foot

# Hunched, fists up before the chest; the arms are keyed by forward kinematics.
GUARD = (35.0, 18.0, 95.0, 90.0)
BASE = dict(keyed.STAND, hips=(0.0, 0.94, 0.0), hips_turn=(4.0, 0.0, 0.0), spine=(8.0, 0.0, 0.0),
            head=(-6.0, 0.0, 0.0), larm=GUARD, rarm=GUARD,
            lfoot=foot(-0.14, 0.06, -12), rfoot=foot(0.13, -0.06, 12))
_HANDS_ON_GUN = {"grip", "grip_w", "lsupport", "lhand", "lhand_w", "rhand", "rhand_w"}


def _unarmed(keys):
    """The gunman's keys without the rifle: the arms stay in the guard."""
    return [(t, {k: v for k, v in changes.items() if k not in _HANDS_ON_GUN}) for t, changes in keys]


def _back(t):
    return (t, dict(BASE))


STAY = [
    (0.0, {}),
    (1.5, dict(hips=(0.0, 0.93, 0.0), spine=(11.0, 2.0, 0.0), larm=(38.0, 20.0, 100.0, 90.0),
               rarm=(33.0, 16.0, 92.0, 90.0), head=(-8.0, 4.0, 0.0))),
    _back(3.0),
]

# A straight right: the shoulder draws back, then the fist drives through.
PUNCH_AT = 0.42
PUNCH = [
    (0.0, {}),
    (0.22, dict(spine=(2.0, 28.0, 0.0), hips_turn=(2.0, 12.0, 0.0), rarm=(-10.0, 30.0, 120.0, 90.0),
                head=(-4.0, -20.0, 0.0))),
    (PUNCH_AT, dict(spine=(14.0, -30.0, 0.0), hips_turn=(8.0, -14.0, 0.0), hips=(0.0, 0.92, 0.08),
                    rarm=(88.0, 4.0, 8.0, 90.0), larm=(30.0, 25.0, 110.0, 90.0), head=(-6.0, 22.0, 0.0),
                    lfoot=foot(-0.14, 0.28, -8), rfoot=foot(0.13, -0.08, 14, heel=25.0))),
    (0.6, dict(spine=(12.0, -24.0, 0.0), rarm=(80.0, 6.0, 20.0, 90.0))),
    (0.95, dict(BASE, lfoot=foot(-0.14, 0.06, -12))),
]

# A left hook swung round from the side.
HOOK_AT = 0.45
HOOK = [
    (0.0, {}),
    (0.24, dict(spine=(4.0, -26.0, 0.0), hips_turn=(2.0, -10.0, 0.0), larm=(10.0, 70.0, 80.0, 90.0),
                head=(-4.0, 18.0, 0.0))),
    (HOOK_AT, dict(spine=(12.0, 32.0, -6.0), hips_turn=(6.0, 14.0, 0.0), hips=(0.0, 0.92, 0.06),
                   larm=(75.0, 40.0, 70.0, 90.0), head=(-6.0, -20.0, 0.0),
                   rfoot=foot(0.13, 0.20, 10), lfoot=foot(-0.14, -0.04, -14, heel=20.0))),
    (0.62, dict(spine=(10.0, 26.0, -4.0))),
    (1.0, dict(BASE, rfoot=foot(0.13, -0.06, 12))),
]

# Both fists raised over the head and brought down like a hammer.
SMASH_AT = 0.72
SMASH = [
    (0.0, {}),
    (0.38, dict(spine=(-16.0, 0.0, 0.0), hips=(0.0, 0.96, -0.03), head=(-14.0, 0.0, 0.0),
                larm=(165.0, 8.0, 40.0, 90.0), rarm=(165.0, 8.0, 40.0, 90.0))),
    (SMASH_AT, dict(spine=(38.0, 0.0, 0.0), hips=(0.0, 0.84, 0.10), hips_turn=(14.0, 0.0, 0.0), head=(10.0, 0.0, 0.0),
                    larm=(62.0, 4.0, 8.0, 90.0), rarm=(62.0, 4.0, 8.0, 90.0),
                    lfoot=foot(-0.15, 0.26, -8), rfoot=foot(0.14, -0.10, 14, heel=20.0))),
    (1.0, dict(spine=(30.0, 0.0, 0.0))),
    (1.4, dict(BASE, lfoot=foot(-0.14, 0.06, -12))),
]

# The brute loses its temper: rears up, arms spread, roars, beats its chest twice.
GET_MAD = [
    (0.0, {}),
    (0.4, dict(spine=(-22.0, 0.0, 0.0), head=(-28.0, 0.0, 0.0), hips=(0.0, 0.96, -0.02),
               larm=(40.0, 80.0, 60.0, 90.0), rarm=(40.0, 80.0, 60.0, 90.0))),
    (1.0, dict(spine=(-26.0, 0.0, 0.0), head=(-32.0, 0.0, 0.0))),
    (1.25, dict(spine=(4.0, 0.0, 0.0), head=(-4.0, 0.0, 0.0), rarm=(70.0, 10.0, 140.0, 90.0),
                larm=(40.0, 30.0, 100.0, 90.0))),
    (1.45, dict(rarm=(40.0, 30.0, 100.0, 90.0), larm=(70.0, 10.0, 140.0, 90.0))),
    (1.65, dict(rarm=(70.0, 10.0, 140.0, 90.0), larm=(40.0, 30.0, 100.0, 90.0))),
    (1.85, dict(rarm=(40.0, 30.0, 100.0, 90.0), larm=(70.0, 10.0, 140.0, 90.0))),
    _back(2.2),
]

# The crusher's leap: crouch, spring with both arms up, come down fists first.
JUMP_AT = 0.78
JUMP = [
    (0.0, {}),
    (0.22, dict(hips=(0.0, 0.78, -0.02), spine=(24.0, 0.0, 0.0), larm=(-30.0, 20.0, 60.0, 90.0),
                rarm=(-30.0, 20.0, 60.0, 90.0), head=(-20.0, 0.0, 0.0))),
    (0.5, dict(hips=(0.0, 1.30, 0.05), spine=(-12.0, 0.0, 0.0), head=(-10.0, 0.0, 0.0),
               larm=(170.0, 10.0, 30.0, 90.0), rarm=(170.0, 10.0, 30.0, 90.0),
               lfoot=foot(-0.14, 0.10, -12, lift=0.32), rfoot=foot(0.13, -0.05, 12, lift=0.26))),
    (JUMP_AT, dict(hips=(0.0, 0.80, 0.12), spine=(36.0, 0.0, 0.0), head=(8.0, 0.0, 0.0),
                   larm=(60.0, 5.0, 5.0, 90.0), rarm=(60.0, 5.0, 5.0, 90.0),
                   lfoot=foot(-0.15, 0.16, -12), rfoot=foot(0.14, -0.12, 12))),
    (1.0, dict(hips=(0.0, 0.84, 0.08), spine=(28.0, 0.0, 0.0))),
    (1.3, dict(BASE)),
]

_HIT = lambda at: [{"time": at, "function": "HurtTarget"}]  # noqa: E731


def _common(joints):
    made = [
        mc.keyed_clip(joints, "Stay", STAY, "loop", base=BASE),
        mc._loop("Walk", gait.WALK.period, lambda t: gait.pose_locomotion(joints, gait.WALK, t),
                 {"speed": gait.WALK.speed}),
        mc._loop("Run", gunman.JOG.period, lambda t: gait.pose_locomotion(joints, gunman.JOG, t),
                 {"speed": gunman.JOG.speed}),
    ]
    made += [mc.keyed_clip(joints, name, _unarmed(keys), wrap, base=BASE)
             for name, (keys, wrap) in gunman.KEYED.items() if name != "Reload"]
    made += mc.keyed_clips(joints, stabs.VICTIM_CLIPS)
    return made


def brute_clips(joints):
    return _common(joints) + [
        mc.keyed_clip(joints, "Punch", PUNCH, "once", _HIT(PUNCH_AT), base=BASE),
        mc.keyed_clip(joints, "Hook", HOOK, "once", _HIT(HOOK_AT), base=BASE),
        mc.keyed_clip(joints, "Smash", SMASH, "once", _HIT(SMASH_AT), base=BASE),
        mc.keyed_clip(joints, "GetMad", GET_MAD, "once", base=BASE),
    ]


def crusher_clips(joints):
    return _common(joints) + [
        mc.keyed_clip(joints, "CrushPunch", PUNCH, "once", _HIT(PUNCH_AT), base=BASE),
        mc.keyed_clip(joints, "CrushSmash", SMASH, "once", _HIT(SMASH_AT), base=BASE),
        mc.keyed_clip(joints, "Leap", JUMP, "once", _HIT(JUMP_AT), base=BASE),
    ]


SPRAY_LENGTH = 12.0  # s: a roar, nine seconds of fire from the 2nd to the 11th, the barrel down
SPRAY_FROM, SPRAY_UNTIL = 2.0, 11.0
BURST_GAP = 0.1      # s between the kicks, the gun's rate of fire


def _spray(joints, t):
    firing = SPRAY_FROM < t < SPRAY_UNTIL
    kick = recoil.kick(t % BURST_GAP, BURST_GAP, 0.03, 0.012, 5.0) if firing else (0.0, 0.0, 0.0)
    return aim.pose_aim(joints, min(t, 2.0), "rifle", kick=kick)


def heavy_gun_clips(joints):
    return [mc._clip("Spray", SPRAY_LENGTH, lambda t: _spray(joints, t), {"wrap": "once"})]
