"""The member's clips that come with a weapon: shots and reloads per kind of
gun, and the knife's hold, guard and slash. The game plays shots and reloads
from the chest up over the aim or hold, so only the arms and chest matter."""
import numpy as np

import aim
import recoil
from gunman import READY
from keyed import KNIFE, PISTOL, RIFLE
from moves import grip, lhand

# Shots: (aim style, length s, kick back m, kick up m, muzzle climb degrees, pump travel m or 0)
SHOTS = {
    "PistolShoot": ("pistol", 0.25, 0.02, 0.02, 9.0, 0.0),
    "SmgShoot": ("rifle", 0.1, 0.012, 0.004, 2.0, 0.0),
    "StormShoot": ("rifle", 0.12, 0.018, 0.006, 3.0, 0.0),
    "ShotgunShoot": ("rifle", 0.7, 0.05, 0.02, 10.0, 0.10),
    "DoubleGunShoot": ("rifle", 0.35, 0.06, 0.025, 12.0, 0.0),
    "LauncherShoot": ("rifle", 0.8, 0.04, 0.03, 8.0, 0.12),
}
PUMP_FROM, PUMP_TO = 0.3, 0.7     # shares of the clip: back, then home again


def _pump(t, length, travel):
    u = t / length
    if not travel or u < PUMP_FROM * 0.8:
        return 0.0
    back = min(1.0, (u - PUMP_FROM * 0.8) / (0.5 * (PUMP_TO - PUMP_FROM)))
    home = max(0.0, (u - 0.5 * (PUMP_FROM + PUMP_TO)) / (0.5 * (PUMP_TO - PUMP_FROM)))
    return travel * (np.sin(0.5 * np.pi * min(back, 1.0)) - np.sin(0.5 * np.pi * min(home, 1.0)))


def shot_pose(joints, name, t):
    style, length, back, up, climb, travel = SHOTS[name]
    return aim.pose_aim(joints, 0.0, style, kick=recoil.kick(t, length, back, up, climb),
                        pump=_pump(t, length, travel))


_POUCH = lhand((-0.10, -0.32, 0.16), (0.0, -1.0, 0.3), (0.0, 0.0, 1.0), (-1.0, -0.3, -0.4))
_BELT_R = lhand((-0.05, -0.31, 0.19), (0.0, -1.0, 0.2), (0.0, 0.0, 1.0), (-1.0, -0.3, -0.4))
_TILTED = grip((0.10, -0.02, 0.14), (10.0, -40.0, 25.0))


def _under(dz, dy=-0.28):
    """The left wrist just under the gun, dz along it from the chest."""
    return lhand((-0.02, dy, dz), (0.0, -0.2, 1.0), (0.0, 1.0, 0.0), (-1.0, -0.6, -0.2))


def _magazine(length):
    """Out with the empty magazine, a full one from the vest, slapped home."""
    s = length / 2.0
    return [(0.0, {}), (0.25 * s, dict(grip=_TILTED, head=(12.0, -6.0, 0.0))),
            (0.45 * s, dict(lsupport=0.0, lhand=_under(0.28))), (0.85 * s, dict(lhand=_POUCH, spine=(4.0, -4.0, 0.0))),
            (1.3 * s, dict(lhand=_under(0.28), lsupport=0.3)), (1.45 * s, dict(lsupport=0.75)),
            (1.75 * s, dict(lsupport=1.0, grip=READY, head=(2.0, 0.0, 0.0), spine=(-1.0, 3.0, -2.0))), (length, {})]


def _shells(count, per_shell, port_dz):
    """Shells from the belt into a port under the gun, one by one."""
    keys, t = [(0.0, {}), (0.25, dict(grip=grip((0.08, -0.02, 0.16), (8.0, -30.0, 35.0)), head=(14.0, -8.0, 0.0)))], 0.25
    for _ in range(count):
        keys.append((t + 0.45 * per_shell, dict(lsupport=0.0, lhand=_BELT_R)))
        keys.append((t + per_shell, dict(lhand=_under(port_dz, -0.24))))
        t += per_shell
    keys += [(t + 0.3, dict(lsupport=1.0, grip=READY, head=(2.0, 0.0, 0.0))), (t + 0.45, {})]
    return keys


# The double barrel breaks open, two shells go in and it snaps shut.
_BROKEN = grip((0.08, -0.05, 0.14), (40.0, -20.0, 0.0))
DOUBLE_GUN_RELOAD = [(0.0, {}), (0.3, dict(grip=_BROKEN, lsupport=0.0, lhand=_under(0.3, -0.32), head=(18.0, 0.0, 0.0))),
                     (0.75, dict(lhand=_BELT_R)), (1.15, dict(lhand=_under(0.12, -0.16))),
                     (1.4, dict(grip=grip((0.08, -0.04, 0.14), (30.0, -20.0, 0.0)), lhand=_under(0.3, -0.26))),
                     (1.55, dict(grip=READY, lsupport=1.0, head=(2.0, 0.0, 0.0))), (1.8, {})]
# The pistol: the empty magazine drops, a new one from the belt, the slide racked.
_PISTOL_LOW = grip((0.12, -0.10, 0.30), (20.0, -10.0, 0.0), (1.0, -1.0, -0.2))
PISTOL_RELOAD = [(0.0, dict(grip=_PISTOL_LOW, lsupport=1.0, lhand=_BELT_R)),
                 (0.25, dict(grip=grip((0.10, -0.08, 0.28), (-10.0, -20.0, 30.0), (1.0, -1.0, -0.2)), lsupport=0.0)),
                 (0.6, dict(lhand=_BELT_R)), (0.9, dict(lsupport=0.7)), (1.05, dict(lsupport=1.0)),
                 (1.15, dict(grip=_PISTOL_LOW)), (1.4, {})]

# The knife: carried low, held up on guard, and a slash across.
_KNIFE_DOWN = grip((0.24, -0.36, 0.12), (40.0, 0.0, 0.0), (1.0, -0.6, -0.6))
_GUARD = grip((0.18, -0.12, 0.38), (-20.0, -10.0, 0.0), (1.0, -1.0, -0.3))
_LEFT_UP = lhand((-0.18, -0.10, 0.30), (0.2, 0.6, 0.8), (0.4, 0.0, 1.0), (-1.0, -1.0, -0.2))
KNIFE_HOLD = [(0.0, dict(grip=_KNIFE_DOWN, lhand=lhand((-0.24, -0.36, 0.09)))),
              (1.0, dict(grip=grip((0.24, -0.355, 0.12), (42.0, 0.0, 0.0), (1.0, -0.6, -0.6)))), (2.0, dict(grip=_KNIFE_DOWN))]
KNIFE_AIM = [(0.0, dict(grip=_KNIFE_DOWN, lhand=lhand((-0.24, -0.36, 0.09)))),
             (0.3, dict(grip=_GUARD, lhand=_LEFT_UP, spine=(6.0, 12.0, 0.0))), (0.5, dict(spine=(7.0, 12.0, 0.0)))]
SLASH_AT = 0.2
KNIFE_SLASH = [(0.0, dict(grip=_GUARD, lhand=_LEFT_UP, spine=(6.0, 12.0, 0.0))),
               (0.1, dict(grip=grip((0.30, -0.02, 0.20), (-10.0, 40.0, 0.0), (1.0, -0.3, -0.5)), spine=(4.0, 25.0, 0.0))),
               (SLASH_AT, dict(grip=grip((-0.05, -0.12, 0.40), (-10.0, -60.0, 0.0), (1.0, -1.0, 0.0)), spine=(10.0, -15.0, 0.0))),
               (0.32, dict(spine=(9.0, -18.0, 0.0))), (0.6, dict(grip=_GUARD, spine=(6.0, 12.0, 0.0)))]

KEYED = {
    "StormReload": (_magazine(2.0), "once", [], RIFLE),
    "SmgReload": (_magazine(1.6), "once", [], RIFLE),
    "ShotgunReload": (_shells(3, 0.5, 0.22), "once", [], RIFLE),
    "LauncherReload": (_shells(2, 0.75, 0.18), "once", [], RIFLE),
    "DoubleGunReload": (DOUBLE_GUN_RELOAD, "once", [], RIFLE),
    "PistolReload": (PISTOL_RELOAD, "once", [], PISTOL),
    "KnifeHold": (KNIFE_HOLD, "loop", [], KNIFE),
    "KnifeAim": (KNIFE_AIM, "hold", [], KNIFE),
    "KnifeSlash": (KNIFE_SLASH, "once", [{"time": round(SLASH_AT - 0.05, 3), "function": "PlayRandomKnifeSound"}], KNIFE),
}
