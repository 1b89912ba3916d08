"""Writes the doors, locks, ammunition and hazard models: steel and concrete
like the refinery kit, amber on whatever a player can use or should fear.

    /usr/bin/python3 art/make_doors.py -- <repo root>
    blender -b --factory-startup --python-exit-code 1 -P art/make_doors.py -- <repo root>   (the same bytes)

Every part that moves is a file of its own, with its pivot at the origin, so
the templates can hang it under the node that the door or the clip turns:
a swinging leaf has its hinge at x = 0 and reaches to +x; sliding halves and
gates are centred on their own origin.
"""
import os
import sys

import numpy as np

_HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(_HERE, "kit"), os.path.join(_HERE, "lib")]

import noise  # noqa: E402
import textures  # noqa: E402
import write  # noqa: E402
from mesh import Mesh  # noqa: E402
from PIL import Image  # noqa: E402

MODELS = "resources/Models/Doors"
OWN_TEXTURES = "resources/Textures/Doors"
OWN_MATERIALS = "resources/Materials/Doors"

AMBER = np.array([0.95, 0.62, 0.12])
BLACK = np.array([0.08, 0.08, 0.08])


# ---- the two pictures of our own: worn amber paint and amber-black stripes --------------

def amber(size, seed=21):
    n = noise.fbm(size, 6, seed, 4)
    img = textures._shade(AMBER, 0.8 + 0.25 * n)
    chips = np.clip((noise.fbm(size, 18, seed + 1, 2) - 0.74) * 6, 0, 1)
    return textures._mix(img, textures.STEEL, chips)


def hazard(size, seed=22):
    yy, xx = np.mgrid[0:size, 0:size] / size
    stripe = (((xx + yy) * 4) % 1 < 0.5).astype(float)
    img = textures._mix(amber(size, seed), BLACK, stripe)
    dirt = np.clip((noise.fbm(size, 8, seed + 3, 3) - 0.6) * 2, 0, 0.4)
    return img * (1 - dirt[:, :, None])


OWN = {"Amber": amber, "Hazard": hazard}
OWN_SIZE = 256


def texture_uri(model_path, texture_name, root):
    folder = OWN_TEXTURES if texture_name in OWN else "resources/Textures/Kit"
    target = os.path.join(root, folder, texture_name + ".png")
    return os.path.relpath(target, os.path.dirname(model_path)).replace(os.sep, "/")


write.texture_uri = texture_uri


def write_own_textures(root):
    for name, paint in OWN.items():
        path = os.path.join(root, OWN_TEXTURES, name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        pixels = (np.clip(paint(OWN_SIZE), 0, 1) * 255 + 0.5).astype(np.uint8)
        Image.fromarray(pixels, "RGB").save(path, format="PNG", optimize=True)
        mat = os.path.join(root, OWN_MATERIALS, name + ".yaml")
        os.makedirs(os.path.dirname(mat), exist_ok=True)
        with open(mat, "w") as f:
            f.write(f"shader: Standard\ncolor: [1, 1, 1, 1]\ntextures: {{_MainTex: Textures/Doors/{name}}}\n")
        print("wrote", os.path.relpath(path, root))


# ---- the pieces: {file name: [(material, mesh), ...]} -----------------------------------

def part(material, build, tile=1.0):
    m = Mesh(tile)
    build(m)
    return material, m


def swing_leaf(m):
    """A steel leaf 1 m wide, 2.1 m tall, hinge at x = 0."""
    m.box((0.02, 0.0, -0.03), (1.0, 2.1, 0.03))


def swing_leaf_plate(m):
    # Push plates on both faces: the part a member leans on.
    m.box((0.7, 0.95, -0.045), (0.9, 1.25, -0.03))
    m.box((0.7, 0.95, 0.03), (0.9, 1.25, 0.045))


def swing_frame(m):
    """Jambs and header around a 1.04 m opening, centred on the doorway."""
    m.box((-0.64, 0.0, -0.12), (-0.52, 2.24, 0.12))
    m.box((0.52, 0.0, -0.12), (0.64, 2.24, 0.12))
    m.box((-0.64, 2.12, -0.12), (0.64, 2.34, 0.12))


def sector_half(m):
    """One half of the sector door: 2 m wide, 3.6 m tall, centred on its origin."""
    m.box((-1.0, 0.0, -0.15), (1.0, 3.6, 0.15))
    for y in (0.9, 1.8, 2.7):
        m.box((-0.95, y - 0.04, -0.19), (0.95, y + 0.04, 0.19))


def sector_edge(m):
    # The meeting edges in stripes: where the halves part.
    m.box((0.82, 0.0, -0.16), (1.0, 3.6, 0.16))


def sector_frame(m):
    """Concrete piers and lintel around a 4 m by 3.6 m opening; the halves slide into the piers."""
    m.box((-4.2, 0.0, -0.45), (-2.0, 4.4, 0.45))
    m.box((2.0, 0.0, -0.45), (4.2, 4.4, 0.45))
    m.box((-2.0, 3.6, -0.45), (2.0, 4.4, 0.45))


def cell_gate(m):
    """A barred gate 1.2 m wide and 2.2 m tall, centred on x = 0."""
    for i in range(7):
        x = -0.54 + i * 0.18
        m.cylinder((x, 0.02, 0), (x, 2.16, 0), 0.022, segments=6)
    for y in (0.1, 1.1, 2.1):
        m.box((-0.6, y - 0.04, -0.035), (0.6, y + 0.04, 0.035))


def cell_frame(m):
    """The cell's steel frame and the rail the gate runs on, open to +x."""
    m.box((-0.72, 0.0, -0.1), (-0.62, 2.3, 0.1))
    m.box((0.62, 0.0, -0.1), (0.72, 2.3, 0.1))
    m.box((-0.72, 2.3, -0.1), (2.1, 2.42, 0.1))


def shoot_lock(m):
    """A heavy hasp lock, about 0.3 m, hung on its origin."""
    m.box((-0.15, -0.2, -0.06), (0.15, 0.06, 0.06))


def shoot_lock_shackle(m):
    m.cylinder((-0.09, 0.05, 0), (-0.09, 0.2, 0), 0.025, segments=8)
    m.cylinder((0.09, 0.05, 0), (0.09, 0.2, 0), 0.025, segments=8)
    m.box((-0.115, 0.18, -0.025), (0.115, 0.23, 0.025))


def crate_body(m):
    m.box((-0.4, 0.0, -0.4), (0.4, 0.78, 0.4))


def crate_lid(m):
    """The lid, hinged at its back edge (the origin), lying towards +z."""
    m.box((-0.42, 0.0, 0.0), (0.42, 0.07, 0.84))


def crate_band(m):
    m.box((-0.41, 0.3, -0.41), (0.41, 0.42, 0.41))


def station_body(m):
    """A steel ammunition cabinet, 1 m wide, its front to -z."""
    m.box((-0.5, 0.0, -0.3), (0.5, 1.7, 0.3))


def station_front(m):
    m.box((-0.4, 0.7, -0.33), (0.4, 1.5, -0.3))
    m.box((-0.45, 0.05, -0.33), (0.45, 0.2, -0.3))


def ammo_box(size):
    w, h, d = size

    def build(m):
        m.box((-w / 2, 0.0, -d / 2), (w / 2, h, d / 2))
    return build


def ammo_band(size):
    w, h, d = size

    def build(m):
        m.box((-w / 2 - 0.005, h * 0.55, -d / 2 - 0.005), (w / 2 + 0.005, h * 0.8, d / 2 + 0.005))
    return build


def launcher_rounds(m):
    # Three fat rounds standing in a cradle.
    for x in (-0.07, 0.0, 0.07):
        m.cylinder((x, 0.02, 0), (x, 0.16, 0), 0.03, segments=10)
        m.cylinder((x, 0.16, 0), (x, 0.2, 0), 0.03, radius_end=0.012, segments=10, caps=(False, True))


def launcher_cradle(m):
    m.box((-0.12, 0.0, -0.05), (0.12, 0.03, 0.05))


def saw_blade(normal_axis):
    """A toothed disc of 0.6 m radius, turning about `normal_axis` (1 = y, 2 = z)."""
    def build(m):
        teeth = 24
        ring = []
        for i in range(teeth * 2):
            a = np.pi * i / teeth
            r = 0.6 if i % 2 == 0 else 0.54
            ring.append((r * np.cos(a), r * np.sin(a)))
        m.prism(ring, -0.01, 0.01, cap_top=True, cap_bottom=True)
        if normal_axis == 2:
            # The prism stands on y: lay it over so that its face looks along z.
            p, n, uv, g, t = m.arrays()
            turn = np.array([[1, 0, 0], [0, 0, 1], [0, 1, 0]], dtype=float)
            flipped = Mesh(m.tile)
            flipped._add(p @ turn.T, n @ turn.T, uv, t, 0)
            m.__dict__.update(flipped.__dict__)
    return build


def saw_hub(normal_axis):
    def build(m):
        axis = np.zeros(3)
        axis[normal_axis] = 0.05
        m.cylinder(-axis, axis, 0.12, segments=12)
    return build


def saw_housing(m):
    """The rotating saw's stand: a concrete foot and a steel post up to the hub at 1 m."""
    m.box((-0.3, 0.0, -0.3), (0.3, 0.2, 0.3))
    m.box((-0.06, 0.2, 0.06), (0.06, 1.0, 0.18))


def saw_track(m):
    """A 4 m rail with stops, centred on x = 0, the blade riding 1 m up."""
    m.box((-2.1, 0.85, -0.08), (2.1, 0.95, 0.08))
    for x in (-2.1, 2.1):
        m.box((x - 0.08, 0.0, -0.1), (x + 0.08, 1.05, 0.1))


def spiked_log(m):
    """A 2.4 m beam bristling with spikes, lying along x."""
    m.box((-1.2, 0.1, -0.15), (1.2, 0.4, 0.15))


def spikes(m):
    for i in range(8):
        x = -1.05 + i * 0.3
        for z, tilt in ((-0.08, -0.25), (0.08, 0.25)):
            m.cylinder((x, 0.4, z), (x, 0.85, z + tilt), 0.045, radius_end=0.004, segments=6,
                       caps=(False, False))


def pieces():
    out = {
        "SwingLeaf": [part("PaintedSteel", swing_leaf), part("Amber", swing_leaf_plate)],
        "SwingFrame": [part("Concrete", swing_frame)],
        "SectorHalf": [part("PaintedSteel", sector_half), part("Hazard", sector_edge)],
        "SectorFrame": [part("Concrete", sector_frame, 2.0)],
        "CellGate": [part("Oxide", cell_gate)],
        "CellFrame": [part("PaintedSteel", cell_frame)],
        "ShootLock": [part("Amber", shoot_lock), part("TreadPlate", shoot_lock_shackle)],
        "CrateBody": [part("Crate", crate_body), part("Amber", crate_band)],
        "CrateLid": [part("Crate", crate_lid)],
        "AmmoStation": [part("PaintedSteel", station_body), part("Amber", station_front)],
        "LauncherRounds": [part("TreadPlate", launcher_cradle), part("Amber", launcher_rounds)],
        "SawBladeUpright": [part("Oxide", saw_blade(2)), part("Hazard", saw_hub(2))],
        "SawBladeFlat": [part("Oxide", saw_blade(1)), part("Hazard", saw_hub(1))],
        "SawStand": [part("Concrete", saw_housing)],
        "SawTrack": [part("Hazard", saw_track)],
        "KillingWood": [part("Oxide", spiked_log), part("TreadPlate", spikes)],
    }
    # The loose ammunition: one box shape a pool, each in steel with an amber band.
    for name, size in {"PistolAmmo": (0.16, 0.09, 0.1), "ShotgunShells": (0.2, 0.1, 0.12),
                       "RifleAmmo": (0.26, 0.12, 0.12), "AmmoPack": (0.4, 0.22, 0.26)}.items():
        out[name] = [part("PaintedSteel", ammo_box(size)), part("Amber", ammo_band(size))]
    return out


def main(root):
    write_own_textures(root)
    for name, parts in pieces().items():
        meshes = []
        for i, (material, m) in enumerate(parts):
            p, n, uv, _, t = m.arrays()
            meshes.append({"name": f"{name}{i}", "material": material, "positions": p, "normals": n,
                           "uvs": uv, "triangles": t})
        path = os.path.join(root, MODELS, name + ".glb")
        write.write_glb(path, root, meshes)
        print("wrote", os.path.relpath(path, root), sum(len(x["triangles"]) for x in meshes), "triangles")


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else os.getcwd())
