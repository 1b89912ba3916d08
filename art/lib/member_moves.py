"""The member's one-shot and held clips beyond walking and aiming: turns, hits,
pick-up, grenade, falls, death and revive, weapon change, carrying and
scripted actions. Each clip is a list of keys for keyed.pose_at.

Names of the form NAME_KEYS are (keys, length, wrap, events, held object).
"""
from keyed import BOX, KNIFE
from moves import DOWN, FRONT, HANG_L, HANG_R, foot, grip, lhand, rhand

STAND_FEET = dict(lfoot=foot(-0.12, 0.04, -10), rfoot=foot(0.11, -0.02, 10))

# Stepping in place while the body turns: played additively on the legs, so it
# starts and ends on the stance and only the stepping shows.
TURN = [
    (0.0, {}),
    (0.2, dict(rfoot=foot(0.12, 0.0, 25, lift=0.07), hips=(-0.025, 0.945, 0.0))),
    (0.4, dict(rfoot=foot(0.11, -0.02, 10), hips=(0.0, 0.95, 0.0))),
    (0.6, dict(lfoot=foot(-0.13, 0.02, -25, lift=0.07), hips=(0.025, 0.945, 0.0))),
    (0.8, dict(lfoot=foot(-0.12, 0.04, -10), hips=(0.0, 0.95, 0.0))),
    (1.0, dict(hips=(0.0, 0.955, 0.0))),
]

# A flinch, added over whatever plays: the chest snaps back and twists, the arms
# jerk in, and it all settles (first and last keys are the stance).
GET_HIT = [
    (0.0, {}),
    (0.07, dict(spine=(-16.0, -9.0, 7.0), head=(-14.0, 12.0, 4.0), larm=(18.0, 8.0, 45.0, 55.0),
                rarm=(14.0, 4.0, 40.0, 55.0), hips=(0.0, 0.945, -0.02))),
    (0.2, dict(spine=(-8.0, -5.0, 4.0), head=(-4.0, 6.0, 2.0))),
    (0.5, dict(spine=(-1.0, 3.0, -2.0), head=(2.0, 0.0, 0.0), larm=(4.0, 0.0, 16.0, 25.0),
               rarm=(4.0, 0.0, 16.0, 25.0), hips=(0.0, 0.955, 0.0))),
]

# Crouching for an item on the ground in front, the right hand taking it.
_REACH = dict(rhand_w=rhand((0.16, 0.27, 0.50), (0.1, -1.0, 0.35), (0.0, 0.3, 1.0), (1.0, 0.3, -0.2)))
PICK_UP = [
    (0.0, dict(rhand_w=rhand((0.28, 0.90, 0.08)), **STAND_FEET)),
    (0.15, dict(hips=(0.0, 0.965, -0.01), spine=(4.0, 3.0, -2.0))),            # the weight shifts first
    (0.5, dict(hips=(0.0, 0.50, -0.12), hips_turn=(40.0, 12.0, 0.0), spine=(40.0, 8.0, 0.0),
               head=(-12.0, 0.0, 0.0), lfoot=foot(-0.14, 0.20, -8), rfoot=foot(0.14, -0.16, 12, heel=30.0),
               larm=(20.0, 12.0, 50.0, 30.0), **_REACH)),
    (0.65, dict(hips=(0.0, 0.49, -0.13), spine=(42.0, 8.0, 0.0))),              # the hand closes
    (0.95, dict(hips=(0.0, 0.88, -0.03), hips_turn=(6.0, 4.0, 0.0), spine=(6.0, 3.0, 0.0), head=(4.0, 0.0, 0.0),
                rhand_w=rhand((0.20, 1.02, 0.22), (0.0, 0.2, 1.0), (-0.5, 1.0, 0.0), (1.0, -0.6, -0.3)),
                rfoot=foot(0.12, -0.08, 12, heel=8.0), larm=(6.0, 2.0, 20.0, 25.0))),
    (1.2, dict(hips=(0.0, 0.955, 0.0), hips_turn=(1.0, 0.0, 0.0), spine=(-1.0, 3.0, -2.0), head=(2.0, 0.0, 0.0),
               rhand_w=rhand((0.28, 0.90, 0.08)), larm=(4.0, 0.0, 16.0, 25.0), **STAND_FEET)),
]

# The grenade drawn back behind the head, the left arm pointing the way.
_COCKED = dict(hips=(0.02, 0.93, -0.02), hips_turn=(-2.0, 20.0, 0.0), spine=(-10.0, 22.0, 4.0),
               head=(2.0, -35.0, 0.0), lfoot=foot(-0.13, 0.20, -5), rfoot=foot(0.14, -0.15, 25),
               lknee=(-0.2, 0.0, 1.0), rknee=(0.4, 0.0, 1.0),
               rhand=rhand((0.30, 0.26, -0.12), (0.0, 1.0, -0.3), (-0.4, 0.0, 1.0), (1.0, -0.2, -0.2)),
               larm=(75.0, 8.0, 18.0, 20.0))
AIM_GRENADE = [
    (0.0, dict(rhand=rhand(HANG_R), **STAND_FEET)),
    (0.12, dict(hips=(0.0, 0.945, 0.0), spine=(4.0, -4.0, 0.0))),                 # a dip before the wind-up
    (0.4, _COCKED),
    (0.5, dict(spine=(-11.0, 23.0, 4.0))),
]

# From the cocked pose: the arm whips over (the grenade leaves at once, the
# throw is made on release), follows through across the body, and recovers.
THROW_GRENADE = [
    (0.0, _COCKED),
    (0.1, dict(hips=(0.0, 0.93, 0.06), hips_turn=(8.0, -5.0, 0.0), spine=(12.0, -10.0, 0.0), head=(4.0, 5.0, 0.0),
               rhand=rhand((0.18, 0.30, 0.42), (0.0, 0.6, 1.0), (-1.0, 0.0, 0.3), (1.0, 0.0, 0.0)),
               larm=(40.0, 10.0, 70.0, 40.0), rfoot=foot(0.13, -0.12, 25, heel=18.0))),
    (0.3, dict(hips=(-0.02, 0.90, 0.10), hips_turn=(16.0, -20.0, 0.0), spine=(26.0, -25.0, -4.0),
               head=(-6.0, 22.0, 0.0),
               rhand=rhand((0.0, -0.2, 0.3), (-0.3, -1.0, 0.5), (-1.0, 0.0, 0.0), (1.0, 0.2, 0.0)),
               larm=(10.0, 20.0, 60.0, 40.0), rfoot=foot(0.12, -0.08, 15, heel=40.0))),
    (0.45, dict(spine=(22.0, -22.0, -3.0))),                                        # follow-through settles
    (0.9, dict(hips=(0.0, 0.955, 0.0), hips_turn=(1.0, 0.0, 0.0), spine=(-1.0, 3.0, -2.0), head=(2.0, 0.0, 0.0),
               rhand=rhand(HANG_R), larm=(4.0, 0.0, 16.0, 25.0), lknee=(-0.15, 0.0, 1.0), rknee=(0.15, 0.0, 1.0),
               **STAND_FEET)),
]

# Airborne: arms out for balance, legs tucked a little and pedalling.
def _air(swing, lift_l, lift_r, arms_up, lean):
    return dict(hips=(0.0, 0.93, 0.0), hips_turn=(lean, 0.0, swing * 0.2), spine=(-lean, swing, 0.0),
                head=(10.0, 0.0, 0.0),
                lfoot=foot(-0.12, 0.10 + lift_l * 0.3, -8, lift=lift_l + 0.06, toes_up=-25.0),
                rfoot=foot(0.12, -0.05 + lift_r * 0.3, 8, lift=lift_r + 0.06, toes_up=-25.0),
                larm=(25.0 - swing, arms_up, 35.0, 20.0), rarm=(25.0 + swing, arms_up, 35.0, 20.0))


FALLING = [(0.0, _air(-6.0, 0.16, 0.06, 55.0, 6.0)), (0.4, _air(6.0, 0.06, 0.16, 62.0, 6.0)),
           (0.8, _air(-6.0, 0.16, 0.06, 55.0, 6.0))]
FALLING_TO_DEATH = [(0.0, _air(-18.0, 0.22, 0.04, 85.0, -14.0)), (0.25, _air(10.0, 0.08, 0.20, 105.0, -18.0)),
                    (0.5, _air(18.0, 0.04, 0.22, 90.0, -14.0)), (0.75, _air(-10.0, 0.20, 0.08, 110.0, -18.0)),
                    (1.0, _air(-18.0, 0.22, 0.04, 85.0, -14.0))]

# Landing: the legs take the drop, the chest folds over them, and it stands.
FALL_END = [
    (0.0, dict(_air(0.0, 0.02, 0.02, 50.0, 6.0), lfoot=foot(-0.13, 0.06, -10), rfoot=foot(0.12, -0.04, 10))),
    (0.12, dict(hips=(0.0, 0.70, -0.06), hips_turn=(22.0, 0.0, 0.0), spine=(22.0, 0.0, 0.0), head=(-18.0, 0.0, 0.0),
                larm=(40.0, 30.0, 40.0, 40.0), rarm=(40.0, 30.0, 40.0, 40.0))),
    (0.4, dict(hips=(0.0, 0.955, 0.0), hips_turn=(1.0, 0.0, 0.0), spine=(-1.0, 3.0, -2.0), head=(2.0, 0.0, 0.0),
               larm=(4.0, 0.0, 16.0, 25.0), rarm=(4.0, 0.0, 16.0, 25.0), **STAND_FEET)),
]

# Dying: a jolt, the knees give, it sits back hard and ends on its back.
LYING = dict(hips=(0.0, 0.125, -0.52), hips_turn=(-90.0, 6.0, 4.0), spine=(-3.0, 4.0, 3.0), head=(-4.0, 28.0, 6.0),
             lfoot=foot(-0.17, 0.32, -25, toes_up=70.0), rfoot=foot(0.15, 0.34, 30, toes_up=72.0),
             lknee=(-0.3, 1.0, 0.2), rknee=(0.3, 1.0, 0.3),
             larm=(-6.0, 42.0, 28.0, 30.0), rarm=(4.0, 30.0, 45.0, 25.0))
DEATH_FALL = [
    (0.0, STAND_FEET),
    (0.12, dict(hips=(0.0, 0.95, -0.03), spine=(-16.0, 10.0, 4.0), head=(-20.0, 6.0, 0.0),
                larm=(10.0, 18.0, 40.0, 50.0), rarm=(16.0, 12.0, 50.0, 50.0))),
    (0.5, dict(hips=(0.02, 0.50, -0.22), hips_turn=(-18.0, 6.0, 6.0), spine=(18.0, 4.0, 4.0), head=(22.0, 8.0, 0.0),
               lfoot=foot(-0.13, 0.12, -15), rfoot=foot(0.12, 0.06, 18), lknee=(-0.3, 0.3, 1.0), rknee=(0.3, 0.3, 1.0),
               larm=(30.0, 20.0, 35.0, 30.0), rarm=(20.0, 25.0, 30.0, 30.0))),
    (0.85, dict(hips=(0.02, 0.14, -0.48), hips_turn=(-72.0, 6.0, 6.0), spine=(-12.0, 4.0, 3.0), head=(-16.0, 20.0, 4.0),
                lfoot=foot(-0.16, 0.30, -22, lift=0.04, toes_up=55.0), rfoot=foot(0.15, 0.34, 26, lift=0.06, toes_up=55.0),
                lknee=(-0.3, 1.0, 0.5), rknee=(0.3, 1.0, 0.5),
                larm=(-10.0, 55.0, 20.0, 30.0), rarm=(-4.0, 48.0, 30.0, 25.0))),
    (1.05, dict(hips=(0.0, 0.13, -0.51), hips_turn=(-93.0, 6.0, 4.0), head=(-10.0, 30.0, 6.0))),   # the head rolls over
    (1.5, LYING),
]
DEATH_LAYING = [(0.0, LYING), (1.0, dict(spine=(-4.5, 4.0, 3.0), head=(-5.0, 28.0, 6.0))), (2.0, LYING)]

# Back on its feet: sits up, draws the legs in, up onto one knee, stands.
DEATH_REVIVE = [
    (0.0, LYING),
    (0.55, dict(hips=(0.0, 0.15, -0.40), hips_turn=(-40.0, 0.0, 0.0), spine=(32.0, 0.0, 0.0), head=(8.0, 0.0, 0.0),
                lfoot=foot(-0.15, 0.10, -15, toes_up=10.0), rfoot=foot(0.14, 0.15, 15, toes_up=20.0),
                lknee=(-0.2, 1.0, 0.5), rknee=(0.2, 1.0, 0.5),
                larm=(-10.0, 30.0, 20.0, 20.0), rarm=(-10.0, 30.0, 20.0, 20.0))),
    (1.1, dict(hips=(0.0, 0.50, -0.14), hips_turn=(4.0, 0.0, 0.0), spine=(24.0, 0.0, 0.0), head=(-6.0, 0.0, 0.0),
               lfoot=foot(-0.13, 0.22, -8), rfoot=foot(0.13, -0.40, 8, heel=55.0),
               lknee=(-0.15, 0.0, 1.0), rknee=(0.15, -1.0, 0.3),
               larm=(30.0, 10.0, 60.0, 30.0), rarm=(10.0, 15.0, 30.0, 30.0))),
    (1.55, dict(hips=(0.0, 0.86, -0.04), spine=(10.0, 2.0, 0.0), head=(0.0, 0.0, 0.0),
                lfoot=foot(-0.12, 0.10, -10), rfoot=foot(0.12, -0.08, 10, heel=10.0), rknee=(0.15, 0.0, 1.0),
                larm=(8.0, 4.0, 25.0, 25.0), rarm=(6.0, 4.0, 20.0, 25.0))),
    (2.0, dict(hips=(0.0, 0.955, 0.0), hips_turn=(1.0, 0.0, 0.0), spine=(-1.0, 3.0, -2.0), head=(2.0, 0.0, 0.0),
               larm=(4.0, 0.0, 16.0, 25.0), rarm=(4.0, 0.0, 16.0, 25.0), **STAND_FEET)),
]

# An AI member's weapon swap (upper body): the hand goes down to the holster,
# where the guns change at half the clip, and comes up with the new one.
_AT_HOLSTER = rhand((0.23, -0.36, -0.01), (0.05, -1.0, 0.0), (0.0, 0.0, 1.0), (1.0, 0.3, -0.6))
WEAPON_CHANGE = [
    (0.0, dict(rhand=rhand((0.10, -0.16, 0.30), (0.0, 0.0, 1.0), (-0.6, 1.0, 0.0), (1.0, -0.8, -0.4)))),
    (0.15, dict(spine=(-3.0, 5.0, -2.0))),
    (0.5, dict(rhand=_AT_HOLSTER, spine=(4.0, 12.0, 6.0), head=(10.0, 15.0, 0.0))),
    (0.85, dict(rhand=rhand((0.11, -0.14, 0.32), (0.0, 0.05, 1.0), (-0.6, 1.0, 0.0), (1.0, -0.8, -0.4)),
                spine=(-2.0, 2.0, -2.0), head=(2.0, 0.0, 0.0))),
    (1.0, dict(rhand=rhand((0.10, -0.16, 0.30), (0.0, 0.0, 1.0), (-0.6, 1.0, 0.0), (1.0, -0.8, -0.4)),
               spine=(-1.0, 3.0, -2.0))),
]

# Carrying a box in both hands: crouch, lift it to the chest and hold it there
# (the lift clip ends on the carrying pose, which the game also plays as "hold").
_BOX_LOW = dict(hips=(0.0, 0.50, -0.14), hips_turn=(36.0, 0.0, 0.0), spine=(40.0, 0.0, 0.0), head=(-14.0, 0.0, 0.0),
                lfoot=foot(-0.17, 0.06, -15), rfoot=foot(0.17, 0.0, 15), lknee=(-0.5, 0.0, 1.0), rknee=(0.5, 0.0, 1.0),
                lhand_w=lhand((-0.19, 0.24, 0.46), (0.4, -0.4, 0.6), (0.0, 1.0, 0.4), (-1.0, -0.3, -0.2)),
                rhand_w=rhand((0.19, 0.24, 0.46), (-0.4, -0.4, 0.6), (0.0, 1.0, 0.4), (1.0, -0.3, -0.2)))
_BOX_HELD = dict(hips=(0.0, 0.95, -0.02), hips_turn=(-3.0, 0.0, 0.0), spine=(-6.0, 0.0, 0.0), head=(4.0, 0.0, 0.0),
                 lfoot=foot(-0.12, 0.03, -10), rfoot=foot(0.12, 0.0, 10), lknee=(-0.15, 0.0, 1.0), rknee=(0.15, 0.0, 1.0),
                 lhand_w=lhand((-0.19, 1.00, 0.30), (0.4, -0.2, 0.7), (0.0, 1.0, 0.3), (-1.0, -0.8, -0.3)),
                 rhand_w=rhand((0.19, 1.00, 0.30), (-0.4, -0.2, 0.7), (0.0, 1.0, 0.3), (1.0, -0.8, -0.3)))
_HANDS_DOWN = dict(lhand_w=lhand((-0.22, 0.92, 0.12)), rhand_w=rhand((0.26, 0.90, 0.08)), **STAND_FEET)
BOX_LIFT = [(0.0, _HANDS_DOWN), (0.15, dict(hips=(0.0, 0.965, 0.0))), (0.55, _BOX_LOW),
            (0.7, dict(hips=(0.0, 0.49, -0.15))), (0.9, dict(_BOX_HELD, hips=(0.0, 0.82, -0.06), hips_turn=(12.0, 0.0, 0.0), lhand_w=lhand((-0.19, 0.88, 0.38), (0.4, -0.3, 0.7), (0.0, 1.0, 0.3), (-1.0, -0.6, -0.3)), rhand_w=rhand((0.19, 0.88, 0.38), (-0.4, -0.3, 0.7), (0.0, 1.0, 0.3), (1.0, -0.6, -0.3)))), (1.1, dict(_BOX_HELD, hips=(0.0, 0.96, -0.02))), (1.3, _BOX_HELD)]
BOX_PUT_DOWN = [(0.0, _BOX_HELD), (0.2, dict(hips=(0.0, 0.93, -0.03), hips_turn=(4.0, 0.0, 0.0))), (0.5, _BOX_LOW), (0.6, dict(hips=(0.0, 0.49, -0.15))),
                (1.1, dict(_HANDS_DOWN, hips=(0.0, 0.955, 0.0), hips_turn=(1.0, 0.0, 0.0), spine=(-1.0, 3.0, -2.0),
                           head=(2.0, 0.0, 0.0), lknee=(-0.15, 0.0, 1.0), rknee=(0.15, 0.0, 1.0)))]

# Scripted actions. Working a console: hands on a panel at waist height, typing.
def _console(l_down, r_down, look):
    return dict(hips=(0.0, 0.95, -0.02), hips_turn=(4.0, 0.0, 0.0), spine=(12.0, 0.0, 0.0), head=(14.0, look, 0.0),
                lfoot=foot(-0.13, 0.04, -8), rfoot=foot(0.12, 0.0, 8),
                lhand_w=lhand((-0.14, 1.05 - l_down, 0.42), (0.2, -0.3, 1.0), (0.3, 1.0, 0.0), (-1.0, -1.0, -0.2)),
                rhand_w=rhand((0.14, 1.05 - r_down, 0.42), (-0.2, -0.3, 1.0), (-0.3, 1.0, 0.0), (1.0, -1.0, -0.2)))


USE_CONSOLE = [(0.0, _console(0.0, 0.03, 0.0)), (0.25, _console(0.03, 0.0, -3.0)), (0.5, _console(0.0, 0.03, -4.0)),
               (0.75, _console(0.03, 0.0, 0.0)), (1.0, _console(0.01, 0.02, 6.0)), (1.25, _console(0.03, 0.0, 4.0)),
               (1.5, _console(0.0, 0.03, 0.0)), (2.0, _console(0.0, 0.03, 0.0))]

# Kneeling over a charge or a lock on the floor, both hands at work.
def _kneel(shift):
    return dict(hips=(0.0, 0.50, -0.16), hips_turn=(30.0, 0.0, 0.0), spine=(45.0, 0.0, 0.0), head=(-10.0, 0.0, 0.0),
                lfoot=foot(-0.14, 0.22, -6), rfoot=foot(0.14, -0.42, 6, heel=55.0),
                lknee=(-0.2, 0.0, 1.0), rknee=(0.15, -1.0, 0.3),
                lhand_w=lhand((-0.08 + shift, 0.30, 0.46), (0.4, -0.6, 0.7), (0.2, 0.5, 1.0), (-1.0, -0.2, 0.0)),
                rhand_w=rhand((0.10 + shift, 0.31 + shift, 0.45), (-0.4, -0.6, 0.7), (-0.2, 0.5, 1.0), (1.0, -0.2, 0.0)))


PLANT_CHARGE = [(0.0, _kneel(0.0)), (0.5, _kneel(0.03)), (1.0, _kneel(-0.01)), (1.5, _kneel(0.025)),
                (2.0, _kneel(0.0))]

# Pulling a lever down with the body's weight behind it.
PULL_LEVER = [
    (0.0, dict(rhand=rhand(HANG_R), lhand=lhand(HANG_L), **STAND_FEET)),
    (0.35, dict(hips=(0.0, 0.96, 0.02), spine=(-6.0, 0.0, 0.0), head=(-15.0, 0.0, 0.0),
                rhand_w=rhand((0.10, 1.72, 0.42), (0.0, 1.0, 0.4), (-1.0, 0.0, 0.0), (1.0, -0.3, 0.0)),
                lhand_w=lhand((-0.02, 1.70, 0.42), (0.0, 1.0, 0.4), (1.0, 0.0, 0.0), (-1.0, -0.3, 0.0)))),
    (0.7, dict(hips=(0.0, 0.78, -0.08), hips_turn=(14.0, 0.0, 0.0), spine=(22.0, 0.0, 0.0), head=(10.0, 0.0, 0.0),
               rhand_w=rhand((0.10, 1.00, 0.42), (0.0, 0.3, 1.0), (-1.0, 0.0, 0.0), (1.0, -1.0, 0.0)),
               lhand_w=lhand((-0.02, 1.02, 0.42), (0.0, 0.3, 1.0), (1.0, 0.0, 0.0), (-1.0, -1.0, 0.0)),
               lknee=(-0.25, 0.0, 1.0), rknee=(0.25, 0.0, 1.0))),
    (0.85, dict(hips=(0.0, 0.80, -0.07))),
    (1.3, dict(hips=(0.0, 0.955, 0.0), hips_turn=(1.0, 0.0, 0.0), spine=(-1.0, 3.0, -2.0), head=(2.0, 0.0, 0.0),
               rhand_w=rhand((0.28, 0.90, 0.08)), lhand_w=lhand((-0.22, 0.92, 0.12)),
               lknee=(-0.15, 0.0, 1.0), rknee=(0.15, 0.0, 1.0))),
]
# the first key above names hands in the chest frame; the lever works in the world's
PULL_LEVER[0] = (0.0, dict(rhand_w=rhand((0.28, 0.90, 0.08)), lhand_w=lhand((-0.22, 0.92, 0.12)), **STAND_FEET))

# (keys, length, wrap, events, held object) per clip name
CLIPS = {
    "RickTurn": (TURN, "loop", [], None),
    "RickGetHit": (GET_HIT, "once", [], None),
    "RickPickUp": (PICK_UP, "once", [], None),
    "RickAimGrenade": (AIM_GRENADE, "hold", [], None),
    "RickThrowGrenade": (THROW_GRENADE, "once", [], None),
    "Falling": (FALLING, "loop", [], None),
    "FallEnd": (FALL_END, "once", [], None),
    "FallingToDeath": (FALLING_TO_DEATH, "loop", [], None),
    "DeathFall": (DEATH_FALL, "once", [], None),
    "DeathLaying": (DEATH_LAYING, "loop", [], None),
    "DeathRevive": (DEATH_REVIVE, "once", [], None),
    "WeaponChange": (WEAPON_CHANGE, "once", [], None),
    "BoxLift": (BOX_LIFT, "hold", [], None),
    "BoxPutDown": (BOX_PUT_DOWN, "once", [], None),
    "UseConsole": (USE_CONSOLE, "loop", [], None),
    "PlantCharge": (PLANT_CHARGE, "loop", [], None),
    "PullLever": (PULL_LEVER, "once", [], None),
}
__all__ = ["CLIPS", "BOX", "KNIFE", "DOWN", "FRONT"]
