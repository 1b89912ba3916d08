"""The nail gunner's and the bosses' clips: the gunman's rifle moves (they
carry their guns the same way), the member's fall, lying and getting up, and
the few moves of their own: the stagger when a load bursts, the burning
death, and the bosses' entrance.

Every move that hurts is telegraphed: the close blow winds up before its
`HurtTarget`, the aim is raised before the first shot.
"""
import aim
import gunman
import make_gunman_clips
import make_member_clips as mc
import member_moves
import recoil
from moves import grip, lhand
from moves import foot

SHOT_LENGTH = 0.9       # s: a heavy shot and its recovery; played at double speed it spaces a burst
NAIL_LENGTH = 0.2       # s: one nail
CANCEL_AT = 0.75        # s into the close blow: the swing is over, the clip lets go
ENTRANCE_LENGTH = 2.4   # s
BURN_LENGTH = 3.0       # s: the second load's death, long enough for a full burn

_DROPPED = dict(lsupport=0.0, lhand=lhand((-0.35, -0.1, 0.25)))

# The load bursts on the back: thrown forward, the gun swings wide, he catches
# himself and brings the gun back up.
STAGGER = [
    (0.0, {}),
    (0.1, dict(spine=(30.0, -10.0, 6.0), head=(24.0, 8.0, 0.0), hips=(0.0, 0.90, 0.08), **_DROPPED,
               grip=grip((0.25, -0.2, 0.2), (40.0, 20.0, 0.0)))),
    (0.45, dict(rfoot=foot(0.12, 0.32, 12, lift=0.08), hips=(0.0, 0.86, 0.16), spine=(36.0, -6.0, 0.0))),
    (0.7, dict(rfoot=foot(0.12, 0.30, 12), hips=(0.0, 0.88, 0.18), spine=(22.0, 4.0, 0.0), head=(10.0, 0.0, 0.0))),
    (1.1, dict(gunman.BASE, hips=(0.0, 0.94, 0.12), rfoot=foot(0.12, 0.30, 12), lfoot=foot(-0.12, 0.04, -10))),
    (1.4, dict(hips=(0.0, 0.955, 0.10))),
]

# Burning through: he beats at his back, staggers, drops to his knees and
# falls forward.
BURN = [
    (0.0, {}),
    (0.15, dict(spine=(-24.0, 14.0, 0.0), head=(-30.0, 0.0, 0.0), hips=(0.0, 0.93, -0.04), **_DROPPED,
                grip=grip((0.3, -0.3, 0.1), (70.0, 0.0, 0.0)))),
    (0.5, dict(spine=(-14.0, -22.0, 8.0), head=(-20.0, 20.0, 0.0), lhand=lhand((0.05, 0.05, -0.15)))),
    (0.85, dict(spine=(-18.0, 24.0, -8.0), head=(-26.0, -16.0, 0.0), lhand=lhand((-0.3, 0.25, 0.1)),
                lfoot=foot(-0.14, -0.2, -14, lift=0.06))),
    (1.2, dict(lfoot=foot(-0.14, -0.22, -14), hips=(0.0, 0.88, -0.06), spine=(10.0, -14.0, 4.0))),
    (1.6, dict(spine=(-20.0, 10.0, 0.0), head=(-34.0, 0.0, 0.0), rfoot=foot(0.13, 0.14, 12, lift=0.06))),
    (2.0, dict(hips=(0.0, 0.52, 0.02), hips_turn=(10.0, 0.0, 0.0), spine=(16.0, 0.0, 0.0), head=(10.0, 0.0, 0.0),
               lfoot=foot(-0.14, -0.42, -14, heel=70.0), rfoot=foot(0.13, -0.38, 12, heel=70.0),
               lknee=(-0.1, -0.6, 1.0), rknee=(0.1, -0.6, 1.0))),
    (2.5, dict(hips=(0.0, 0.40, 0.14), hips_turn=(50.0, 0.0, 0.0), spine=(30.0, 0.0, 0.0), head=(20.0, 0.0, 0.0))),
    (3.0, dict(hips=(0.0, 0.24, 0.40), hips_turn=(84.0, 0.0, 0.0), spine=(6.0, 0.0, 0.0), head=(-30.0, 10.0, 0.0),
               lfoot=foot(-0.14, -0.40, -14, heel=80.0), rfoot=foot(0.13, -0.36, 12, heel=80.0))),
]

# The bosses' entrance: the gun thrown up over the head, a roar, the gun
# brought down to the ready.
ENTRANCE = [
    (0.0, {}),
    (0.4, dict(spine=(-20.0, 0.0, 0.0), head=(-24.0, 0.0, 0.0), hips=(0.0, 0.97, -0.03), **_DROPPED,
               grip=grip((0.12, 0.55, 0.05), (-80.0, 0.0, 0.0)))),
    (1.2, dict(spine=(-26.0, 4.0, 0.0), head=(-32.0, 0.0, 0.0), lhand=lhand((-0.4, 0.2, 0.2)))),
    (1.6, dict(spine=(14.0, 0.0, 0.0), head=(6.0, 0.0, 0.0), hips=(0.0, 0.92, 0.04),
               grip=grip((0.15, -0.05, 0.3), (-20.0, 0.0, 0.0)))),
    (2.0, dict(gunman.BASE, hips=(0.0, 0.94, 0.02))),
    (ENTRANCE_LENGTH, dict(hips=gunman.BASE["hips"])),
]

_CANCEL = {"time": CANCEL_AT, "function": "CancelAttack"}


# The gunman's clips that the gunner and the bosses share as they are.
_GUNMAN_CLIPS = ("Stay", "Walk", "Run", "Aim", "Turn", "CloseHit", "GetHit0", "GetHit1", "Reload")


def _shot(joints, name, length):
    return mc._clip(name, length, lambda t: aim.pose_aim(joints, 0.0, "rifle", kick=recoil.rifle(t)), {"wrap": "once"})


def clips(joints):
    rifle, base = gunman.RIFLE, gunman.BASE
    made = [c for c in make_gunman_clips.clips(joints) if c["name"] in _GUNMAN_CLIPS]
    # The close blow lets go of its clip once the swing is over.
    next(c for c in made if c["name"] == "CloseHit")["extras"]["events"].append(_CANCEL)
    return made + [
        _shot(joints, "Shoot", SHOT_LENGTH),
        _shot(joints, "Nail", NAIL_LENGTH),
        mc.keyed_clip(joints, "Stagger", STAGGER, "once", held=rifle, base=base),
        mc.keyed_clip(joints, "BurnDeath", BURN, "once", held=rifle, base=base),
        mc.keyed_clip(joints, "Entrance", ENTRANCE, "once", held=rifle, base=base),
        mc.keyed_clip(joints, "Fall", member_moves.DEATH_FALL, "once"),
        mc.keyed_clip(joints, "FallLoop", member_moves.DEATH_LAYING, "loop"),
        mc.keyed_clip(joints, "StandUp", member_moves.DEATH_REVIVE, "once"),
    ]
