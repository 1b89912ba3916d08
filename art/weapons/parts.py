"""Gun parts shared by the designs: grips, barrels, magazines, sights, stocks.

Everything in the game frame with the grip at the origin: the palm's centre holds
the pistol grip there, the barrel runs along +z, the top is +y. Sizes in metres.
"""
import numpy as np

from shapes import Frame, lathe, prism, tube

GRIP_RAKE = 0.26      # rad the pistol grip leans back from vertical


def raked(z, y, rake=GRIP_RAKE):
    """A point given along and across a raked grip, as (z, y)."""
    return (z * np.cos(rake) - y * np.sin(rake), y * np.cos(rake) + z * np.sin(rake))


def pistol_grip(top, bottom, depth, width, zone="grip", rake=GRIP_RAKE, chamfer=0.006):
    """The grip the right hand closes on, centred on the origin, leaning back."""
    h = depth / 2
    prof = [raked(-h, bottom, rake), raked(h * 0.9, bottom, rake), raked(h, top, rake),
            raked(h * 0.3, top + 0.012, rake), raked(-h * 1.1, top + 0.008, rake), raked(-h * 1.2, top - 0.015, rake)]
    return prism(prof, -width / 2, width / 2, zone, chamfer)


def trigger_guard(z0, z1, y_top, depth, width=0.008, zone="dark"):
    """A flat loop under the receiver, open at the top where it meets the frame."""
    t = 0.006
    prof = [(z0, y_top), (z0 + t, y_top), (z0 + t, y_top - depth + t), (z1 - t, y_top - depth + t),
            (z1 - t * 0.5, y_top), (z1 + t * 0.5, y_top), (z1, y_top - depth), (z0 + 0.004, y_top - depth)]
    return prism(prof, -width / 2, width / 2, zone)


def trigger(z, y_top, zone="steel"):
    prof = [(z, y_top), (z + 0.006, y_top), (z + 0.002, y_top - 0.018), (z - 0.004, y_top - 0.02)]
    return prism(prof, -0.003, 0.003, zone)


def barrel(radius, z0, z1, y, zone="steel", sides=8, bore=None, x=0.0):
    return tube(radius, z0, z1, sides, zone, centre=(x, y), bore=radius * 0.55 if bore is None else bore)


def muzzle_brake(radius, z0, z1, y, zone="dark", sides=8, x=0.0):
    """A stepped can at the muzzle: wider than the barrel, a dark bore."""
    frame = Frame((x, y, 0.0))
    r = radius
    faces = lathe([(0.0, z0), (r * 0.8, z0), (r, z0 + 0.004), (r, z1 - 0.004), (r * 0.85, z1)], sides, zone,
                  frame, chart="mb")
    faces = [f for f in faces if not f.chart.endswith("C4")]
    return faces + lathe([(r * 0.85, z1), (r * 0.45, z1), (r * 0.45, z1 - 0.012), (0.0, z1 - 0.012)], sides,
                         "bore", frame, chart="mbb")


def box_magazine(z, y_top, length, width, depth, curve=0.0, rake=0.0, zone="dark"):
    """A box magazine hanging from y_top at z (its front edge), optionally curved forward."""
    steps = 3 if curve else 1
    front, back = [], []
    for k in range(steps + 1):
        s = k / steps
        yy = y_top - depth * s
        dz = curve * s * s + rake * depth * s
        front.append((z + dz, yy))
        back.append((z - length + dz, yy))
    prof = front + back[::-1]
    return prism(prof, -width / 2, width / 2, zone, 0.003)


def post_sight(z, y_base, height, zone="dark", width=0.006):
    return prism([(z - 0.008, y_base), (z + 0.004, y_base), (z + 0.002, y_base + height), (z - 0.004, y_base + height)],
                 -width / 2, width / 2, zone)


def rear_sight(z, y_base, height, zone="dark", width=0.018):
    """A notch block: two ears read as a rear sight from behind."""
    faces = []
    for side in (-1, 1):
        x0, x1 = (side * width / 2, side * width / 6) if side < 0 else (width / 6, width / 2)
        lo, hi = min(x0, x1), max(x0, x1)
        faces += prism([(z - 0.012, y_base), (z + 0.008, y_base), (z + 0.004, y_base + height), (z - 0.01, y_base + height)],
                       lo, hi, zone)
    return faces


# Where the butt meets the shoulder pocket in the aim poses: the shoulder joint lies
# 0.30 m behind and 0.065 m below the grip, so stocks drop toward it and clear the neck.
BUTT_Z, BUTT_TOP, BUTT_HEEL = -0.29, 0.025, -0.085


def skeleton_stock(z_grip, y_top, width, zone="dark", z_butt=BUTT_Z):
    """An open frame stock: a top bar dropping to a butt plate, and a lower strut."""
    t = 0.014
    bar = prism([(z_butt, BUTT_TOP - t), (z_grip, y_top - t), (z_grip, y_top), (z_butt, BUTT_TOP)], -width / 2,
                width / 2, zone, 0.003)
    strut = prism([(z_grip - 0.03, y_top - 0.045), (z_grip, y_top - 0.05), (z_butt + 0.02, BUTT_HEEL + t),
                   (z_butt + 0.006, BUTT_HEEL)], -width / 2 * 0.8, width / 2 * 0.8, zone)
    plate = prism([(z_butt - 0.012, BUTT_HEEL - 0.004), (z_butt + 0.008, BUTT_HEEL - 0.004),
                   (z_butt + 0.008, BUTT_TOP + 0.004), (z_butt - 0.012, BUTT_TOP + 0.004)],
                  -width * 0.75, width * 0.75, "grip", 0.004)
    return bar + strut + plate


def solid_stock(z_grip, y_top, y_wrist, width, zone="wood", z_butt=BUTT_Z):
    """A full stock: comb from the receiver down to the butt, a slim wrist behind the grip."""
    prof = [(z_grip, y_wrist), (z_grip - 0.06, y_wrist - 0.012), (z_butt + 0.025, BUTT_HEEL + 0.005),
            (z_butt, BUTT_HEEL), (z_butt - 0.006, BUTT_TOP - 0.03), (z_butt + 0.004, BUTT_TOP),
            (z_grip + 0.02, y_top)]
    stock = prism(prof, -width / 2, width / 2, zone, 0.008)
    pad = prism([(z_butt - 0.02, BUTT_HEEL - 0.002), (z_butt + 0.002, BUTT_HEEL - 0.002),
                 (z_butt + 0.006, BUTT_TOP + 0.002), (z_butt - 0.014, BUTT_TOP + 0.002)],
                -width / 2 - 0.002, width / 2 + 0.002, "grip", 0.005)
    return stock + pad


def rail(z0, z1, y, width=0.02, zone="dark"):
    """A ribbed top rail: a plate with a few raised teeth."""
    faces = prism([(z0, y - 0.004), (z1, y - 0.004), (z1, y + 0.004), (z0, y + 0.004)], -width / 2, width / 2, zone)
    n = max(2, int((z1 - z0) / 0.03))
    for k in range(n):
        zc = z0 + (k + 0.5) * (z1 - z0) / n
        faces += prism([(zc - 0.006, y + 0.004), (zc + 0.006, y + 0.004), (zc + 0.004, y + 0.009), (zc - 0.004, y + 0.009)],
                       -width / 2 * 0.9, width / 2 * 0.9, zone)
    return faces


def cylinder_x(radius, x0, x1, y, z, sides, zone):
    """A round bar across the gun (pins, bolts, the grenade's lever axle)."""
    frame = Frame((0, y, z), ax=(0, 0, 1), ay=(0, 1, 0), az=(1, 0, 0))
    return lathe([(radius, x0), (radius, x1)], sides, zone, frame, chart="cx")


def cylinder_y(radius, y0, y1, x, z, sides, zone, profile=None):
    """A round part standing up (grenade bodies, shells on end)."""
    frame = Frame((x, 0, z), ax=(1, 0, 0), ay=(0, 0, 1), az=(0, 1, 0))
    prof = profile or [(radius, y0), (radius, y1)]
    return lathe(prof, sides, zone, frame, chart="cy")
