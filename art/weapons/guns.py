"""The guns: the crew's six kinds (and a second pistol) and the raiders' own.

Each design returns a Model in the game frame: grip at the origin, barrel along
+z, top +y, with marker nodes "Muzzle" (the flash point, +z out of the barrel),
"ShellEject" (the right-hand port) and, on two-handed guns, "SupportHand" (the
left palm's grip point, where the member and gunman aim poses put it).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "lib"))

import numpy as np  # noqa: E402

import parts as pt  # noqa: E402
from aim import RIFLE  # noqa: E402
from model import Model  # noqa: E402
from shapes import Frame, box, lathe, moved, prism, tube  # noqa: E402

SUPPORT = np.array(RIFLE["support"])   # (x right, y up, z along) from the grip, in the gun's frame
# The aim poses hold the right hand level along the gun's right side, the fist
# covering about 4.5 cm above and below the grip point, and cup the left hand
# under a fore-end whose middle lies 3 cm below the grip point. So receivers start
# just above the fist and fore-ends run deep under the barrel.
LONG_BORE = 0.065                      # m above the grip centre: the long guns' barrel line
PISTOL_BORE = 0.06
FORE_END_BOTTOM = SUPPORT[1] - 0.03


def _finish(model, muzzle_z, bore_y, eject, support=True, muzzle_x=0.0):
    model.marker("Muzzle", (muzzle_x, bore_y, muzzle_z))
    model.marker("ShellEject", eject)
    if support:
        model.marker("SupportHand", SUPPORT)
    return model


def fore_end(z0, z1, y_top, zone="grip", width=0.04):
    """The rail the left hand closes on: its underside at the support point's palm."""
    bottom = FORE_END_BOTTOM
    prof = [(z0, y_top), (z1, y_top), (z1 + 0.006, y_top - 0.01), (z1, bottom + 0.01), (z1 - 0.015, bottom),
            (z0 + 0.03, bottom), (z0, y_top - 0.025)]
    return prism(prof, -width / 2, width / 2, zone, 0.008)


# ---- sidearms -------------------------------------------------------------------------------------

def rivet_pistol():
    """A rivet gun turned sidearm: boxy slide, a rivet hopper for a magazine, amber nose."""
    m = Model("RivetPistol")
    b = PISTOL_BORE
    m.add(pt.pistol_grip(0.03, -0.06, 0.034, 0.028))
    m.add(prism([(-0.045, b - 0.02), (0.13, b - 0.02), (0.135, b + 0.02), (-0.04, b + 0.022), (-0.05, b + 0.005)],
                -0.0135, 0.0135, "dark", 0.004))                     # slide
    m.add(prism([(-0.02, 0.02), (0.11, 0.02), (0.11, b - 0.02), (-0.03, b - 0.02)], -0.012, 0.012, "dark", 0.003))
    m.add(pt.trigger_guard(0.012, 0.07, 0.022, 0.034))
    m.add(pt.trigger(0.03, 0.02))
    m.add(pt.barrel(0.009, 0.13, 0.155, b, "amber", sides=8))
    m.add(pt.post_sight(0.12, b + 0.02, 0.008))
    m.add(pt.rear_sight(-0.03, b + 0.021, 0.008))
    m.add(box((-0.0142, b - 0.004, 0.02), (0.0142, b + 0.012, 0.06), "steel"))   # port cover
    return _finish(m, 0.155, b, (0.016, b + 0.006, 0.04), support=False)


def slug_pistol():
    """A heavy short-barrelled revolver-like sidearm: drum, thick barrel, hammer."""
    m = Model("SlugPistol")
    b = PISTOL_BORE
    m.add(pt.pistol_grip(0.025, -0.06, 0.036, 0.03, zone="wood"))
    m.add(prism([(-0.04, 0.018), (0.04, 0.018), (0.05, b + 0.022), (-0.03, b + 0.022), (-0.045, b + 0.005)],
                -0.011, 0.011, "dark", 0.003))                       # frame
    m.add(lathe([(0.0, -0.0), (0.018, 0.002), (0.021, 0.008), (0.021, 0.045), (0.018, 0.05), (0.0, 0.052)], 8,
                "steel", Frame((0, b - 0.004, -0.005)), smooth=False))   # drum
    m.add(pt.barrel(0.011, 0.05, 0.16, b, "dark", sides=8))
    m.add(prism([(0.05, b + 0.01), (0.16, b + 0.01), (0.16, b + 0.018), (0.05, b + 0.016)], -0.004, 0.004, "dark"))
    m.add(pt.post_sight(0.15, b + 0.012, 0.008, zone="amber"))
    m.add(prism([(-0.05, b + 0.012), (-0.035, b + 0.015), (-0.04, b + 0.035), (-0.055, b + 0.03)], -0.004, 0.004, "steel"))
    m.add(pt.trigger_guard(0.005, 0.06, 0.02, 0.032))
    m.add(pt.trigger(0.025, 0.018))
    return _finish(m, 0.16, b, (0.02, b, 0.02), support=False)


# ---- long guns ------------------------------------------------------------------------------------

def scrap_smg():
    """Welded from spare parts: a square tube receiver, a perforated shroud, a side-on
    feel of bolted plates, a stick magazine in front of the trigger, a wire stock."""
    m = Model("ScrapSmg")
    b = LONG_BORE
    m.add(pt.pistol_grip(0.032, -0.075, 0.036, 0.03))
    m.add(prism([(-0.09, b - 0.03), (0.2, b - 0.03), (0.21, b - 0.01), (0.2, b + 0.028), (-0.08, b + 0.03),
                 (-0.095, b + 0.01)], -0.021, 0.021, "dark", 0.005))           # receiver
    m.add(tube(0.019, 0.2, 0.33, 8, "steel", centre=(0, b)))                  # shroud
    m.add(pt.muzzle_brake(0.012, 0.33, 0.37, b))
    m.add(pt.box_magazine(0.125, b - 0.03, 0.03, 0.022, 0.15, curve=0.0, rake=0.12))
    m.add(box((-0.012, b - 0.03 - 0.155, 0.108), (0.012, b - 0.03 - 0.14, 0.148), "amber"))   # base plate
    m.add(pt.trigger_guard(0.008, 0.085, b - 0.029, 0.04))
    m.add(pt.trigger(0.035, b - 0.03))
    m.add(pt.skeleton_stock(-0.09, b + 0.02, 0.02))
    m.add(fore_end(0.23, 0.33, b - 0.015, width=0.034))
    m.add(pt.post_sight(0.3, b + 0.019, 0.025))
    m.add(pt.rear_sight(-0.06, b + 0.03, 0.016))
    m.add(box((0.021, b - 0.005, 0.02), (0.025, b + 0.015, 0.08), "steel"))   # charging handle plate
    m.add(prism([(0.05, b + 0.0), (0.07, b + 0.0), (0.07, b + 0.01), (0.05, b + 0.01)], 0.021, 0.045, "amber"))
    return _finish(m, 0.37, b, (0.025, b + 0.005, 0.05))


def _lower_receiver(m, b, z0, z1, zone="dark"):
    m.add(prism([(z0, b - 0.035), (z1, b - 0.035), (z1 + 0.01, b - 0.01), (z1, b + 0.03), (z0 + 0.01, b + 0.032),
                 (z0 - 0.005, b + 0.01)], -0.023, 0.023, zone, 0.006))


def breacher():
    """A pump shotgun for doors: long tube magazine under the barrel, ribbed pump,
    stand-off teeth at the muzzle, a solid stock."""
    m = Model("Breacher")
    b = LONG_BORE + 0.01
    m.add(pt.pistol_grip(0.032, -0.07, 0.036, 0.03))
    _lower_receiver(m, b, -0.07, 0.16)
    m.add(pt.barrel(0.012, 0.16, 0.56, b, "dark", sides=8))
    m.add(tube(0.011, 0.16, 0.5, 8, "steel", centre=(0, b - 0.028)))          # magazine tube
    lo = FORE_END_BOTTOM
    m.add(prism([(0.22, lo), (0.38, lo), (0.39, lo + 0.02), (0.38, b - 0.005), (0.23, b - 0.005),
                 (0.21, lo + 0.03)], -0.022, 0.022, "amber", 0.007))            # the pump
    for z in (0.25, 0.29, 0.33):
        m.add(box((-0.0235, lo + 0.012, z), (0.0235, b - 0.03, z + 0.014), "grip"))
    m.add(prism([(0.54, b - 0.016), (0.575, b - 0.016), (0.585, b + 0.02), (0.565, b + 0.01), (0.54, b + 0.016)],
                -0.014, 0.014, "steel"))                                       # stand-off teeth
    m.add(pt.solid_stock(-0.07, b + 0.025, b - 0.035, 0.032, zone="grip"))
    m.add(pt.trigger_guard(0.005, 0.085, b - 0.034, 0.036))
    m.add(pt.trigger(0.035, b - 0.035))
    m.add(pt.post_sight(0.53, b + 0.012, 0.01, zone="amber"))
    m.add(pt.rail(-0.05, 0.14, b + 0.036, width=0.018))
    return _finish(m, 0.585, b, (0.025, b + 0.008, 0.06))


def twinbore():
    """Two barrels side by side on a break action, a wooden fore-end and stock."""
    m = Model("Twinbore")
    b = LONG_BORE + 0.01
    m.add(pt.pistol_grip(0.032, -0.065, 0.036, 0.03, zone="wood"))
    m.add(prism([(-0.07, b - 0.035), (0.08, b - 0.035), (0.09, b - 0.015), (0.09, b + 0.02), (-0.05, b + 0.025),
                 (-0.075, b + 0.01)], -0.026, 0.026, "steel", 0.008))         # action
    for x in (-0.0125, 0.0125):
        m.add(pt.barrel(0.0125, 0.09, 0.52, b, "dark", sides=8, x=x))
    m.add(prism([(0.09, b - 0.03), (0.33, b - 0.03), (0.34, b - 0.012), (0.09, b - 0.008)], -0.024, 0.024, "wood",
                0.006))
    m.add(fore_end(0.2, 0.34, b - 0.03, zone="wood", width=0.044))
    m.add(box((-0.004, b + 0.0125, 0.09), (0.004, b + 0.017, 0.52), "dark"))   # rib
    m.add(pt.post_sight(0.51, b + 0.017, 0.006, zone="amber"))
    m.add(pt.solid_stock(-0.07, b + 0.025, b - 0.035, 0.034))
    m.add(pt.trigger_guard(0.0, 0.07, b - 0.034, 0.034))
    m.add(pt.trigger(0.03, b - 0.035))
    m.add(box((-0.03, b + 0.004, 0.035), (0.03, b + 0.012, 0.06), "amber"))   # the break lever
    return _finish(m, 0.52, b, (0.0125, b + 0.02, 0.09))   # the right chamber


def pump_lobber():
    """A pump grenade launcher: fat barrel, tube magazine, a ladder sight, an amber
    shell window, a short padded stock."""
    m = Model("PumpLobber")
    b = LONG_BORE + 0.02
    m.add(pt.pistol_grip(0.032, -0.07, 0.038, 0.032))
    _lower_receiver(m, b, -0.08, 0.15)
    m.add(lathe([(0.026, 0.15), (0.026, 0.44), (0.029, 0.45), (0.029, 0.48), (0.018, 0.48), (0.018, 0.46),
                 (0.0, 0.46)], 10, "dark", Frame((0, b, 0)), chart="bar"))    # the big bore
    m.add(tube(0.017, 0.15, 0.40, 8, "steel", centre=(0, b - 0.042)))
    lo = FORE_END_BOTTOM
    m.add(prism([(0.2, lo), (0.36, lo), (0.37, lo + 0.02), (0.36, b - 0.018), (0.2, b - 0.018),
                 (0.19, lo + 0.03)], -0.025, 0.025, "grip", 0.008))           # pump
    m.add(box((-0.0235, b - 0.02, 0.02), (0.0235, b + 0.005, 0.11), "amber"))  # shell window
    m.add(prism([(0.05, b + 0.03), (0.1, b + 0.03), (0.09, b + 0.075), (0.08, b + 0.075)], -0.012, 0.012, "steel"))
    m.add(pt.skeleton_stock(-0.08, b + 0.02, 0.026))
    m.add(pt.trigger_guard(0.0, 0.08, b - 0.034, 0.04))
    m.add(pt.trigger(0.03, b - 0.035))
    return _finish(m, 0.48, b, (0.024, b + 0.0, 0.06))


def coil_carbine():
    """The crew's storm carbine: a bullpup-short body, three glowing coils round the
    barrel, a thumbhole stock; it never runs dry, so it has no magazine."""
    m = Model("CoilCarbine")
    b = LONG_BORE
    m.add(pt.pistol_grip(0.032, -0.07, 0.036, 0.03))
    m.add(prism([(-0.28, b - 0.06), (-0.24, b - 0.075), (-0.09, b - 0.03), (0.18, b - 0.03), (0.2, b - 0.005),
                 (0.17, b + 0.035), (-0.02, b + 0.04), (-0.14, b + 0.035), (-0.28, b + 0.02)],
                -0.024, 0.024, "dark", 0.008))                                # body and stock
    m.add(prism([(-0.2, b - 0.03), (-0.12, b - 0.02), (-0.1, b + 0.0), (-0.2, b + 0.0)], -0.025, 0.025, "bore"))
    m.add(pt.barrel(0.01, 0.18, 0.42, b, "steel", sides=8))
    for z in (0.24, 0.29, 0.34):
        m.add(lathe([(0.014, z), (0.022, z + 0.004), (0.022, z + 0.018), (0.014, z + 0.022)], 8, "glow",
                    Frame((0, b, 0)), chart="coil"))
    m.add(pt.muzzle_brake(0.015, 0.42, 0.45, b, zone="amber"))
    m.add(fore_end(0.2, 0.3, b - 0.012, width=0.03))
    m.add(pt.rail(-0.06, 0.16, b + 0.044, width=0.02))
    m.add(pt.trigger_guard(0.005, 0.085, b - 0.029, 0.04))
    m.add(pt.trigger(0.035, b - 0.03))
    m.add(box((-0.0245, b - 0.01, -0.2), (0.0245, b + 0.01, -0.08), "teal"))   # the crew's stripe
    return _finish(m, 0.45, b, (0.025, b, 0.05))


# ---- the raiders' guns -----------------------------------------------------------------------------

def raider_rifle():
    """The gang's rifle: a wooden stock and fore-end, a curved magazine, a red rag
    tied round the fore-end. Gunmen carry it at every tier."""
    m = Model("RaiderRifle")
    b = LONG_BORE
    m.add(pt.pistol_grip(0.032, -0.07, 0.036, 0.03, zone="wood"))
    _lower_receiver(m, b, -0.09, 0.2)
    m.add(pt.barrel(0.009, 0.2, 0.5, b, "dark", sides=8))
    m.add(tube(0.007, 0.2, 0.38, 6, "dark", centre=(0, b + 0.03)))           # gas tube
    m.add(pt.muzzle_brake(0.013, 0.5, 0.54, b))
    m.add(fore_end(0.2, 0.38, b - 0.0, zone="wood", width=0.042))
    m.add(prism([(0.33, FORE_END_BOTTOM - 0.003), (0.35, FORE_END_BOTTOM - 0.003), (0.35, b + 0.002),
                 (0.33, b + 0.002)], -0.0235, 0.0235, "red"))                 # the rag
    m.add(pt.box_magazine(0.14, b - 0.035, 0.035, 0.022, 0.15, curve=0.05))
    m.add(pt.solid_stock(-0.09, b + 0.025, b - 0.035, 0.034))
    m.add(pt.post_sight(0.46, b + 0.01, 0.035))
    m.add(pt.rear_sight(0.12, b + 0.03, 0.01))
    m.add(pt.trigger_guard(0.0, 0.08, b - 0.034, 0.034))
    m.add(pt.trigger(0.03, b - 0.035))
    return _finish(m, 0.54, b, (0.025, b + 0.01, 0.06))


def raider_smg():
    """A crude drum-fed machine pistol of the gang's workshops."""
    m = Model("RaiderSmg")
    b = LONG_BORE
    m.add(pt.pistol_grip(0.032, -0.07, 0.036, 0.03, zone="wood"))
    m.add(prism([(-0.1, b - 0.03), (0.2, b - 0.03), (0.2, b + 0.025), (-0.1, b + 0.025)], -0.02, 0.02, "dark", 0.004))
    m.add(pt.barrel(0.01, 0.2, 0.33, b, "dark", sides=8))
    m.add(lathe([(0.0, -0.02), (0.05, -0.02), (0.055, -0.012), (0.055, 0.012), (0.05, 0.02), (0.0, 0.02)], 10, "red",
                Frame((0, b - 0.09, 0.12), ax=(0, 0, 1), ay=(0, 1, 0), az=(1, 0, 0)), smooth=False))   # drum
    m.add(fore_end(0.2, 0.3, b - 0.03, zone="wood", width=0.038))
    m.add(pt.solid_stock(-0.1, b + 0.02, b - 0.03, 0.03))
    m.add(pt.post_sight(0.31, b + 0.01, 0.02))
    m.add(pt.trigger_guard(0.0, 0.07, b - 0.029, 0.034))
    m.add(pt.trigger(0.03, b - 0.03))
    return _finish(m, 0.33, b, (0.02, b + 0.01, 0.05))


def raider_shotgun():
    """A sawn-off double with a taped grip: what the gang's shotgunners carry."""
    m = Model("RaiderShotgun")
    b = LONG_BORE + 0.01
    m.add(pt.pistol_grip(0.032, -0.065, 0.036, 0.03, zone="wood"))
    m.add(prism([(-0.07, b - 0.035), (0.08, b - 0.035), (0.09, b - 0.015), (0.09, b + 0.02), (-0.05, b + 0.025),
                 (-0.075, b + 0.01)], -0.026, 0.026, "dark", 0.008))
    for x in (-0.0125, 0.0125):
        m.add(pt.barrel(0.0125, 0.09, 0.38, b, "steel", sides=8, x=x))
    m.add(fore_end(0.16, 0.34, b - 0.03, zone="wood", width=0.044))
    m.add(prism([(0.2, FORE_END_BOTTOM - 0.003), (0.215, FORE_END_BOTTOM - 0.003), (0.215, b - 0.02),
                 (0.2, b - 0.02)], -0.0235, 0.0235, "red"))
    m.add(pt.solid_stock(-0.07, b + 0.025, b - 0.035, 0.034))
    m.add(pt.trigger_guard(0.0, 0.07, b - 0.034, 0.034))
    m.add(pt.trigger(0.03, b - 0.035))
    return _finish(m, 0.38, b, (0.0125, b + 0.02, 0.09))


def raider_pistol():
    """The gang's cheap sidearm: a plain slide, a red-taped grip."""
    m = Model("RaiderPistol")
    b = PISTOL_BORE
    m.add(pt.pistol_grip(0.03, -0.06, 0.034, 0.028, zone="red"))
    m.add(prism([(-0.045, b - 0.018), (0.14, b - 0.018), (0.14, b + 0.016), (-0.045, b + 0.018)], -0.013, 0.013,
                "dark", 0.003))
    m.add(prism([(-0.02, 0.02), (0.1, 0.02), (0.1, b - 0.018), (-0.03, b - 0.018)], -0.011, 0.011, "dark", 0.003))
    m.add(pt.trigger_guard(0.012, 0.07, 0.022, 0.034))
    m.add(pt.trigger(0.03, 0.02))
    m.add(pt.barrel(0.007, 0.14, 0.15, b, "steel", sides=6))
    return _finish(m, 0.15, b, (0.015, b + 0.006, 0.04), support=False)


def heavy_machinegun():
    """The machine gunner's belt-fed gun. Its barrel lies along +x, as the gunner's
    code expects, so it is built along z and turned a quarter about y."""
    m = Model("HeavyMachinegun")
    b = LONG_BORE + 0.01
    faces = []
    faces += pt.pistol_grip(0.032, -0.07, 0.04, 0.032)
    faces += prism([(-0.12, b - 0.04), (0.22, b - 0.04), (0.24, b - 0.01), (0.22, b + 0.04), (-0.1, b + 0.045),
                    (-0.13, b + 0.01)], -0.032, 0.032, "dark", 0.008)
    faces += tube(0.024, 0.22, 0.55, 8, "steel", centre=(0, b))
    faces += pt.barrel(0.011, 0.55, 0.78, b, "dark", sides=8)
    faces += pt.muzzle_brake(0.018, 0.78, 0.84, b)
    faces += prism([(0.25, FORE_END_BOTTOM), (0.31, FORE_END_BOTTOM), (0.31, b - 0.02), (0.25, b - 0.02)],
                   -0.02, 0.02, "grip", 0.006)                                # carry fore-grip
    faces += lathe([(0.0, -0.045), (0.06, -0.045), (0.065, -0.035), (0.065, 0.035), (0.06, 0.045), (0.0, 0.045)], 10,
                   "red", Frame((-0.075, b - 0.05, 0.1), ax=(0, 0, 1), ay=(0, 1, 0), az=(1, 0, 0)), smooth=False)
    faces += pt.solid_stock(-0.12, b + 0.03, b - 0.04, 0.036, zone="grip")
    faces += pt.trigger_guard(0.0, 0.08, b - 0.039, 0.034)
    faces += pt.trigger(0.03, b - 0.04)
    turn = Frame(ax=(0, 0, -1), ay=(0, 1, 0), az=(1, 0, 0))     # z -> +x, x -> -z (a left-handed quarter turn)
    m.add(moved(faces, turn))
    quarter = turn.m
    m.marker("Muzzle", turn.point((0, b, 0.84)), quarter)
    m.marker("ShellEject", turn.point((0.034, b, 0.05)), quarter)
    m.marker("SupportHand", turn.point(SUPPORT), quarter)
    return m


def knife_profile_prism(profile, thick, zone, chamfer=0.0):
    return prism(profile, -thick / 2, thick / 2, zone, chamfer)


PLAYER_GUNS = [rivet_pistol, slug_pistol, scrap_smg, breacher, twinbore, pump_lobber, coil_carbine]
RAIDER_GUNS = [raider_rifle, raider_smg, raider_shotgun, raider_pistol, heavy_machinegun]
