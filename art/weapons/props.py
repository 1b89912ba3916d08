"""Knives, the hand grenade, the launcher's shell, ammunition and health pick-ups,
and the muzzle flashes.

Knives: the handle's middle at the origin (the palm), blade along +z out of the
thumb side of the fist, spine +y, edge -y. Grenade and shell: centred on their
own middle, the shell's nose along +z. Pick-ups: standing on the floor at the
origin, centred on x and z, about 0.2 to 0.4 m across.
"""
import numpy as np

import parts as pt
from model import Model
from shapes import Frame, box, lathe, prism

# ---- knives -----------------------------------------------------------------------------------------


def _handle(m, length=0.11, radius=0.014, zone="grip", guard=True):
    half = length / 2
    m.add(lathe([(0.0, -half - 0.006), (radius * 0.8, -half - 0.006), (radius, -half + 0.01), (radius * 0.9, 0.0),
                 (radius, half - 0.01), (radius * 0.85, half)], 6, zone, Frame(), smooth=False, start=np.pi / 6))
    if guard:
        m.add(box((-0.008, -0.03, half), (0.008, 0.026, half + 0.008), "steel", 0.002))


def cutter_knife():
    """The salvager's utility blade: a clip point, an amber pommel band."""
    m = Model("CutterKnife")
    _handle(m)
    m.add(prism([(0.063, -0.016), (0.17, -0.012), (0.215, 0.004), (0.19, 0.012), (0.063, 0.016)], -0.0025, 0.0025,
                "steel", 0.002))
    m.add(lathe([(0.0153, -0.05), (0.0153, -0.035)], 6, "amber", Frame(), start=np.pi / 6))
    return m


def hook_blade():
    """A cable cutter's curved blade with a hook at its tip."""
    m = Model("HookBlade")
    _handle(m, zone="dark")
    m.add(prism([(0.063, -0.015), (0.12, -0.02), (0.18, -0.012), (0.225, 0.012), (0.215, 0.02), (0.2, 0.004),
                 (0.16, 0.008), (0.11, 0.014), (0.063, 0.016)], -0.003, 0.003, "steel", 0.002))
    m.add(lathe([(0.0153, -0.05), (0.0153, -0.035)], 6, "amber", Frame(), start=np.pi / 6))
    return m


def shear_axe():
    """A demolition axe: long haft, a broad bearded head, a spike behind."""
    m = Model("ShearAxe")
    m.add(lathe([(0.0, -0.1), (0.014, -0.1), (0.016, -0.08), (0.015, 0.3), (0.013, 0.34), (0.0, 0.34)], 6, "wood",
                Frame(), smooth=False, start=np.pi / 6))
    m.add(lathe([(0.0168, -0.06), (0.0168, 0.06)], 6, "grip", Frame(), start=np.pi / 6))
    m.add(prism([(0.27, 0.02), (0.33, 0.02), (0.35, -0.02), (0.36, -0.13), (0.3, -0.11), (0.27, -0.04)],
                -0.006, 0.006, "steel", 0.004))
    m.add(prism([(0.28, 0.02), (0.32, 0.02), (0.305, 0.07), (0.295, 0.07)], -0.007, 0.007, "dark"))
    m.add(box((-0.0075, -0.02, 0.28), (0.0075, 0.025, 0.33), "amber", 0.002))
    return m


# ---- explosives ---------------------------------------------------------------------------------------


def frag_can():
    """The hand grenade: a ribbed can with a lever and a pull ring, an amber band."""
    m = Model("FragCan")
    m.add(pt.cylinder_y(0.0, 0, 0, 0, 0, 8, "dark", profile=[(0.0, -0.05), (0.026, -0.05), (0.03, -0.044),
                                                              (0.03, 0.034), (0.024, 0.042), (0.0, 0.042)]))
    for y in (-0.028, 0.012):
        m.add(pt.cylinder_y(0.0315, y, y + 0.012, 0, 0, 8, "amber" if y > 0 else "steel"))
    m.add(pt.cylinder_y(0.011, 0.042, 0.062, 0, 0, 6, "steel"))
    m.add(prism([(0.008, 0.062), (0.016, 0.062), (0.036, -0.02), (0.03, -0.02), (0.011, 0.052)], -0.006, 0.006,
                "steel"))                                                     # lever
    m.add(pt.cylinder_x(0.003, 0.01, 0.02, 0.055, -0.012, 6, "steel"))
    m.add(lathe([(0.011, 0.0), (0.011, 0.003)], 8, "steel", Frame((0.022, 0.066, -0.01), ax=(0, 0, 1), ay=(0, 1, 0),
                                                                    az=(1, 0, 0)), chart="ring"))
    return m


def launcher_shell():
    """The pump launcher's round: a brass case, a steel body, an amber nose."""
    m = Model("LauncherShell")
    m.add(lathe([(0.0, -0.035), (0.02, -0.035), (0.02, -0.03), (0.018, -0.028), (0.018, 0.0)], 8, "brass", Frame()))
    m.add(lathe([(0.019, 0.0), (0.019, 0.02), (0.016, 0.032)], 8, "dark", Frame()))
    m.add(lathe([(0.016, 0.032), (0.01, 0.045), (0.0, 0.05)], 8, "amber", Frame()))
    return m


# ---- pick-ups -----------------------------------------------------------------------------------------

def _crate(m, w, h, d, zone="dark", band="amber", lid=0.012):
    """A box on the floor with a lid lip and a painted band round it."""
    m.add(box((-w / 2, 0.0, -d / 2), (w / 2, h, d / 2), zone, 0.006))
    m.add(box((-w / 2 - 0.004, h - lid, -d / 2 - 0.004), (w / 2 + 0.004, h + 0.004, d / 2 + 0.004), zone, 0.004))
    m.add(box((-w / 2 - 0.002, h * 0.35, -d / 2 - 0.002), (w / 2 + 0.002, h * 0.55, d / 2 + 0.002), band))


def _rounds(m, places, radius, length, y0, case="brass", tip="steel"):
    for x, z in places:
        m.add(pt.cylinder_y(0.0, 0, 0, x, z, 6, case, profile=[(0.0, y0), (radius, y0), (radius, y0 + length * 0.7)]))
        m.add(pt.cylinder_y(0.0, 0, 0, x, z, 6, tip, profile=[(radius * 0.9, y0 + length * 0.7),
                                                              (radius * 0.5, y0 + length * 0.95), (0.0, y0 + length)]))


def ammo_pistol():
    """A small carton of pistol rounds, its top torn open."""
    m = Model("AmmoPistol")
    _crate(m, 0.12, 0.05, 0.08, zone="cloth")
    _rounds(m, [(-0.035, -0.015), (-0.012, -0.015), (0.011, -0.015), (0.034, -0.015), (-0.023, 0.012), (0.0, 0.012)],
            0.0055, 0.03, 0.05)
    return m


def ammo_shotgun():
    """A box of shells with a few standing in the open end."""
    m = Model("AmmoShotgun")
    _crate(m, 0.16, 0.06, 0.1, zone="red")
    for i, x in enumerate((-0.05, -0.025, 0.0, 0.025, 0.05)):
        m.add(pt.cylinder_y(0.0, 0, 0, x, 0.0, 6, "amber", profile=[(0.0, 0.05), (0.011, 0.05), (0.011, 0.1),
                                                                        (0.0, 0.1)]))
        m.add(pt.cylinder_y(0.0115, 0.05, 0.062, x, 0.0, 6, "brass"))
    return m


def ammo_rifle():
    """An ammunition can with a handle and a stencilled band."""
    m = Model("AmmoRifle")
    _crate(m, 0.1, 0.16, 0.26, zone="cloth")
    m.add(box((-0.008, 0.164, -0.07), (0.008, 0.18, 0.07), "dark", 0.003))
    m.add(box((-0.03, 0.16, -0.12), (0.03, 0.17, -0.1), "steel"))
    return m


def ammo_shells():
    """Three launcher shells in an open tray."""
    m = Model("AmmoShells")
    m.add(box((-0.09, 0.0, -0.06), (0.09, 0.03, 0.06), "dark", 0.005))
    m.add(box((-0.092, 0.012, -0.062), (0.092, 0.024, 0.062), "amber"))
    for x in (-0.05, 0.0, 0.05):
        f = Frame((x, 0.05, 0.0))
        m.add(lathe([(0.0, -0.035), (0.02, -0.035), (0.02, 0.0)], 8, "brass", f))
        m.add(lathe([(0.019, 0.0), (0.019, 0.02), (0.016, 0.032), (0.0, 0.05)], 8, "amber", f))
    return m


def ammo_pack():
    """A carry bag of mixed ammunition: a bulging pouch, straps and an amber tag."""
    m = Model("AmmoPack")
    m.add(prism([(-0.12, 0.0), (0.12, 0.0), (0.14, 0.04), (0.13, 0.13), (0.09, 0.16), (-0.09, 0.16), (-0.13, 0.13),
                 (-0.14, 0.04)], -0.1, 0.1, "cloth", 0.03))
    for x in (-0.06, 0.06):
        m.add(box((x - 0.015, -0.001, -0.146), (x + 0.015, 0.166, 0.146), "grip"))
    m.add(box((-0.04, 0.166, -0.08), (0.04, 0.175, 0.08), "amber"))
    m.add(box((-0.101, 0.05, -0.05), (0.103, 0.1, 0.05), "amber"))
    return m


def health_pack():
    """The health pack: a steel case with an amber cross on its lid and sides."""
    m = Model("HealthPack")
    m.add(box((-0.13, 0.0, -0.09), (0.13, 0.11, 0.09), "white", 0.012))
    m.add(box((-0.022, 0.11, -0.065), (0.022, 0.116, 0.065), "amber"))
    m.add(box((-0.065, 0.11, -0.022), (0.065, 0.116, 0.022), "amber"))
    m.add(box((-0.134, 0.035, -0.02), (0.134, 0.075, 0.02), "amber"))
    m.add(box((-0.03, 0.116, -0.008), (0.03, 0.135, 0.008), "dark", 0.003))   # handle
    return m


MELEE = [cutter_knife, hook_blade, shear_axe]
EXPLOSIVES = [frag_can, launcher_shell]
PICKUPS = [ammo_pistol, ammo_shotgun, ammo_rifle, ammo_shells, ammo_pack, health_pack]
