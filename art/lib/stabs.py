"""Paired knife stabs: the member's clip and the victim's, made to line up.

The game stands the victim 1 m in front of the stabber by 0.5 s: facing away
for a back stab, facing the stabber for a front stab and a resisted one. Both
clips of a pair share one length; the blade goes in at half of it (where the
back stab's blood comes) and the victim dies at 0.9 of it, after which its
ragdoll takes over. Victim keys are in the victim's own frame.
"""
from keyed import KNIFE
from moves import foot, grip, lhand

LENGTH = 1.5
STRIKE = 0.5 * LENGTH
DEATH = 0.9 * LENGTH
PAIR_DISTANCE = 1.0
BLADE_TIP = 0.18           # m from the grip point to the tip along the blade (+Z)

_STAND_FEET = dict(lfoot=foot(-0.12, 0.04, -10), rfoot=foot(0.11, -0.02, 10))
_KNIFE_LOW = grip((0.27, 0.93, 0.14), (35.0, 0.0, 0.0), (1.0, -0.6, -0.6))
_STEP_IN = dict(lfoot=foot(-0.12, 0.40, -5), rfoot=foot(0.11, -0.02, 10, heel=12.0),
                hips=(0.0, 0.915, 0.21), hips_turn=(12.0, 0.0, 0.0), spine=(10.0, -4.0, 0.0), head=(-4.0, 0.0, 0.0))
_STEP_BACK = dict(lfoot=foot(-0.12, 0.22, -8, lift=0.06), rfoot=foot(0.11, -0.02, 10),
                  hips=(0.0, 0.94, 0.08), hips_turn=(4.0, 0.0, 0.0), spine=(2.0, 2.0, 0.0), head=(0.0, 0.0, 0.0))
_END = dict(_STAND_FEET, hips=(0.0, 0.955, 0.0), hips_turn=(1.0, 0.0, 0.0), spine=(-1.0, 3.0, -2.0),
            head=(2.0, 0.0, 0.0), grip_w=_KNIFE_LOW, lhand_w=lhand((-0.22, 0.92, 0.12)))


def _member(grab, wind_up, strike, pull):
    return [
        (0.0, dict(_STAND_FEET, grip_w=_KNIFE_LOW, lhand_w=lhand((-0.22, 0.92, 0.12)))),
        (0.12, dict(hips=(0.0, 0.94, -0.02), spine=(4.0, 2.0, 0.0))),            # gathers before the step
        (0.38, dict(_STEP_IN, lhand_w=grab, grip_w=wind_up[0])),
        (0.6, dict(grip_w=wind_up[1], spine=(8.0, 10.0, 0.0))),                   # draws back
        (STRIKE, dict(grip_w=strike, spine=(14.0, -10.0, 0.0), hips=(0.0, 0.91, 0.23))),
        (0.95, dict(spine=(15.0, -12.0, 0.0))),
        (1.15, dict(grip_w=pull, spine=(10.0, -2.0, 0.0))),
        (DEATH, dict(_STEP_BACK, lhand_w=lhand((-0.22, 1.0, 0.35), (0.0, -0.6, 1.0), (0.0, 1.0, 0.0), (-1.0, -1.0, -0.3)),
                     grip_w=grip((0.25, 0.98, 0.22), (20.0, 0.0, 0.0), (1.0, -0.6, -0.6)))),
        (LENGTH, _END),
    ]


# Back stab: the left hand takes the victim's left shoulder, the blade goes in
# under the right shoulder blade.
BACK_STAB = _member(
    lhand((-0.16, 1.40, 0.66), (0.1, -0.4, 1.0), (1.0, 0.3, 0.0), (-1.0, -0.6, -0.2)),
    (grip((0.25, 1.05, 0.22), (-5.0, 0.0, 0.0)), grip((0.26, 1.12, 0.10), (-10.0, -5.0, 0.0))),
    grip((0.09, 1.18, 0.59), (-6.0, -8.0, 0.0), (1.0, -0.6, -0.3)),
    grip((0.22, 1.10, 0.32), (0.0, 0.0, 0.0)))
# Front stab: the left hand holds the victim's collar, the blade goes in under the ribs.
FRONT_STAB = _member(
    lhand((-0.10, 1.36, 0.80), (0.0, 0.1, 1.0), (0.0, 1.0, 0.0), (-1.0, -0.6, -0.2)),
    (grip((0.24, 0.98, 0.26), (-10.0, 0.0, 0.0)), grip((0.24, 0.95, 0.14), (-15.0, -5.0, 0.0))),
    grip((0.06, 1.02, 0.76), (-14.0, -11.0, 0.0), (1.0, -0.8, -0.3)),
    grip((0.22, 0.96, 0.36), (0.0, 0.0, 0.0)))

# Resisted: the slash is blocked, a blow to the face sends the member back.
PUNCHED_AT = 0.9
FAIL_STAB = [
    (0.0, dict(_STAND_FEET, grip_w=_KNIFE_LOW, lhand_w=lhand((-0.22, 0.92, 0.12)))),
    (0.12, dict(hips=(0.0, 0.94, -0.02))),
    (0.38, dict(_STEP_IN, lhand_w=lhand((-0.22, 1.15, 0.45), (0.0, 0.2, 1.0), (0.0, 1.0, 0.0), (-1.0, -1.0, -0.2)),
                grip_w=grip((0.26, 1.10, 0.12), (-10.0, 0.0, 0.0)))),
    (0.58, dict(grip_w=grip((0.05, 1.10, 0.62), (-10.0, -25.0, 0.0), (1.0, -0.6, -0.3)), spine=(14.0, -14.0, 0.0))),
    (PUNCHED_AT, dict(head=(-22.0, -12.0, -6.0), spine=(2.0, -6.0, 0.0), hips=(0.0, 0.93, 0.14),
                      grip_w=grip((0.20, 1.05, 0.35), (0.0, 0.0, 0.0)))),
    (1.15, dict(_STEP_BACK, hips=(0.0, 0.94, -0.04), spine=(-12.0, 6.0, 4.0), head=(-8.0, -5.0, 0.0),
                lfoot=foot(-0.12, 0.02, -8, lift=0.06))),
    (1.25, dict(lfoot=foot(-0.12, 0.02, -8))),
    (LENGTH, _END),
]

# The victim's side, in its own frame.
_V_STAND = dict(_STAND_FEET)
BACK_STABBED = [
    (0.0, _V_STAND),
    (0.38, dict(hips=(0.0, 0.94, -0.12), hips_turn=(-6.0, 0.0, 0.0), spine=(-10.0, 0.0, 0.0), head=(-16.0, 0.0, 0.0),
                larm=(35.0, 25.0, 75.0, 60.0), rarm=(30.0, 25.0, 70.0, 60.0))),
    (STRIKE, dict(hips=(0.0, 0.93, -0.13), spine=(-20.0, 6.0, 4.0), head=(-30.0, 10.0, 0.0),
                  larm=(20.0, 48.0, 35.0, 15.0), rarm=(20.0, 50.0, 35.0, 15.0))),
    (1.05, dict(hips=(0.0, 0.82, -0.12), hips_turn=(4.0, 0.0, 0.0), spine=(6.0, 2.0, 0.0), head=(25.0, 0.0, 0.0),
                larm=(4.0, 6.0, 12.0, 10.0), rarm=(2.0, 6.0, 12.0, 10.0))),
    (DEATH, dict(hips=(0.0, 0.62, -0.09), hips_turn=(16.0, 0.0, 0.0), spine=(24.0, 0.0, 0.0), head=(35.0, 0.0, 0.0))),
    (LENGTH, dict(hips=(0.0, 0.60, -0.09))),
]
FRONT_STABBED = [
    (0.0, _V_STAND),
    (0.38, dict(hips=(0.0, 0.95, -0.03), spine=(-6.0, 0.0, 0.0), head=(-6.0, 0.0, 0.0),
                larm=(35.0, 20.0, 80.0, 50.0), rarm=(35.0, 20.0, 80.0, 50.0))),
    (STRIKE, dict(hips=(0.0, 0.92, -0.05), hips_turn=(8.0, 0.0, 0.0), spine=(22.0, 0.0, 0.0), head=(8.0, 0.0, 0.0),
                  larm=(45.0, -5.0, 100.0, 70.0), rarm=(45.0, -5.0, 100.0, 70.0))),
    (1.05, dict(hips=(0.0, 0.78, -0.10), spine=(30.0, 4.0, 0.0), head=(15.0, 0.0, 0.0))),
    (DEATH, dict(hips=(0.0, 0.60, -0.10), hips_turn=(20.0, 0.0, 0.0), spine=(34.0, 0.0, 0.0), head=(20.0, 0.0, 0.0))),
    (LENGTH, dict(hips=(0.0, 0.58, -0.10))),
]
STAB_RESISTED = [
    (0.0, _V_STAND),
    (0.38, dict(hips=(0.0, 0.93, -0.02), spine=(4.0, 0.0, 0.0), larm=(40.0, 15.0, 90.0, 70.0),
                rarm=(35.0, 15.0, 90.0, 70.0), lfoot=foot(-0.13, 0.10, -10), rfoot=foot(0.12, -0.12, 15))),
    (0.58, dict(larm=(80.0, 10.0, 105.0, 80.0), spine=(6.0, 12.0, 0.0))),        # the forearm takes the blade
    (0.75, dict(spine=(2.0, 28.0, 0.0), rarm=(20.0, 20.0, 110.0, 85.0))),        # winds up
    (PUNCHED_AT, dict(spine=(10.0, -24.0, 0.0), rarm=(88.0, 4.0, 12.0, 90.0), larm=(40.0, 15.0, 100.0, 70.0),
                      hips=(0.0, 0.92, 0.04), lfoot=foot(-0.13, 0.10, -10), rfoot=foot(0.12, -0.12, 15, heel=20.0))),
    (1.15, dict(spine=(4.0, -6.0, 0.0), rarm=(35.0, 15.0, 90.0, 70.0), rfoot=foot(0.12, -0.12, 15))),
    (LENGTH, dict(_V_STAND, hips=(0.0, 0.955, 0.0), spine=(-1.0, 3.0, -2.0), larm=(4.0, 0.0, 16.0, 25.0),
                  rarm=(4.0, 0.0, 16.0, 25.0))),
]

_KNIFE_SOUND = {"time": round(STRIKE - 0.03, 3), "function": "PlayRandomKnifeSound"}
MEMBER_CLIPS = {
    "BackStab": (BACK_STAB, "once", [_KNIFE_SOUND], KNIFE),
    "FrontStab": (FRONT_STAB, "once", [_KNIFE_SOUND], KNIFE),
    "FailStab": (FAIL_STAB, "once", [{"time": 0.55, "function": "PlayRandomKnifeSound"},
                                     {"time": PUNCHED_AT, "function": "PlayRandomPunchSound"},
                                     {"time": PUNCHED_AT, "function": "AnimationHurt", "float": 10.0}], KNIFE),
}
VICTIM_CLIPS = {
    "BackStabbed": (BACK_STABBED, "once", [], None),
    "FrontStabbed": (FRONT_STABBED, "once", [], None),
    "StabResisted": (STAB_RESISTED, "once", [], None),
}
