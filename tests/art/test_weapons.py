"""The weapons, pick-ups and flashes the game places by node name, and their icons
and the crew portraits the interface looks up."""
import os
import unittest

import gltf_reader as g
from test_pictures import RGBA, png_header

MODELS = "resources/Models/Weapons"
ICONS = "resources/Textures/Gui/Weapons"

# name: (kind, barrel axis in the game frame)
GUNS = {"RivetPistol": ("pistol", 2), "SlugPistol": ("pistol", 2), "RaiderPistol": ("pistol", 2),
        "ScrapSmg": ("long", 2), "Breacher": ("long", 2), "Twinbore": ("long", 2), "PumpLobber": ("long", 2),
        "CoilCarbine": ("long", 2), "RaiderRifle": ("long", 2), "RaiderSmg": ("long", 2),
        "RaiderShotgun": ("long", 2), "HeavyMachinegun": ("long", 0)}
CREW_GUNS = ["RivetPistol", "SlugPistol", "ScrapSmg", "Breacher", "Twinbore", "PumpLobber", "CoilCarbine"]
KNIVES = ["CutterKnife", "HookBlade", "ShearAxe"]
PICKUPS = ["AmmoPistol", "AmmoShotgun", "AmmoRifle", "AmmoShells", "AmmoPack", "HealthPack"]
SMALL_ICONS = ["FragCan", "LauncherShell"] + PICKUPS
BUDGET = {"pistol": 350, "long": 750, "knife": 250, "pickup": 400, "explosive": 260, "flash": 12}
MAX_BYTES = 120_000
SUPPORT_REACH = 0.03      # m: the left palm may sit this far from the model's support point


def model_path(name):
    for folder in ("", "Pickups/", "Flashes/"):
        path = f"{MODELS}/{folder}{name}.glb"
        if os.path.exists(path):
            return path
    raise FileNotFoundError(name)


def game_triangles(glb):
    """The root mesh's triangles in the game frame."""
    prim = glb.doc["meshes"][glb.nodes[glb.doc["scenes"][0]["nodes"][0]]["mesh"]]["primitives"][0]
    points = [g.game_point(p) for p in glb.accessor(prim["attributes"]["POSITION"])]
    idx = glb.accessor(prim["indices"])
    return [(points[idx[i]], points[idx[i + 1]], points[idx[i + 2]]) for i in range(0, len(idx), 3)]


def ray_hits(triangles, origin, direction):
    """Whether a ray meets any triangle (Moller-Trumbore)."""
    for a, b, c in triangles:
        e1, e2 = g.sub(b, a), g.sub(c, a)
        p = _cross(direction, e2)
        det = _dot(e1, p)
        if abs(det) < 1e-12:
            continue
        s = g.sub(origin, a)
        u = _dot(s, p) / det
        q = _cross(s, e1)
        v = _dot(direction, q) / det
        if u >= 0 and v >= 0 and u + v <= 1 and _dot(e2, q) / det > 0:
            return True
    return False


def enclosed(triangles, point, axis=0):
    """Mesh on both sides of the point along an axis: the point lies within the solid."""
    d = [0.0, 0.0, 0.0]
    d[axis] = 1.0
    return ray_hits(triangles, point, tuple(d)) and ray_hits(triangles, point, tuple(-x for x in d))


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def marker(glb, name):
    """A child node of the root in the game frame: (rotation, position)."""
    root = glb.doc["scenes"][0]["nodes"][0]
    index = next(c for c in glb.nodes[root].get("children", []) if glb.nodes[c]["name"] == name)
    return glb.game_world()[index]


def support_in_aim_pose(clips_path, clip, hand, bone="Bone"):
    """The left palm's grip point in the frame of a gun held on the grip bone, at the clip's last key."""
    clips = g.Glb(clips_path)
    _, keys = clips.clip_keys(clip)
    world = clips.game_world(keys[-1])
    r, p = world[clips.by_name(bone)]
    gun = g.mat_mul(r, g.euler(0, 90, 90))
    lr, lp = world[clips.by_name(hand)]
    # the left palm's grip point: 6 cm past the wrist, 3 cm out of the palm (-y of the left hand)
    palm = g.add(lp, g.mat_vec(lr, (-0.06, -0.03, 0.0)))
    return g.mat_vec(g.transpose(gun), g.sub(palm, p))


class Models(unittest.TestCase):
    def test_each_model_is_one_small_mesh_with_one_embedded_texture(self):
        kinds = dict({n: k for n, (k, _) in GUNS.items()}, **{n: "knife" for n in KNIVES},
                     **{n: "pickup" for n in PICKUPS}, FragCan="explosive", LauncherShell="explosive",
                     FlashPistol="flash", FlashRifle="flash", FlashShotgun="flash")
        for name, kind in kinds.items():
            with self.subTest(name):
                path = model_path(name)
                glb = g.Glb(path)
                self.assertEqual(len(glb.doc["materials"]), 1)
                self.assertEqual(glb.doc["images"][0]["mimeType"], "image/png")
                self.assertLessEqual(len(game_triangles(glb)), BUDGET[kind])
                self.assertLessEqual(os.path.getsize(path), MAX_BYTES)

    def test_guns_have_their_grip_at_the_origin_and_the_muzzle_out_of_the_barrel(self):
        for name, (kind, axis) in GUNS.items():
            with self.subTest(name):
                glb = g.Glb(model_path(name))
                tris = game_triangles(glb)
                self.assertTrue(enclosed(tris, (0.0, 0.0, 0.0), axis=0 if axis == 2 else 2), "origin off the grip")
                rot, muzzle = marker(glb, "Muzzle")
                out_of_barrel = g.column(rot, 2)
                self.assertLess(g.angle_between(out_of_barrel, [1.0 if i == axis else 0.0 for i in range(3)]), 1.0)
                front = max(p[axis] for t in tris for p in t)
                self.assertGreater(muzzle[axis], front - 0.01, "muzzle behind the barrel's end")
                self.assertGreater(muzzle[axis], (0.12 if kind == "pistol" else 0.3))
                _, eject = marker(glb, "ShellEject")
                self.assertGreater(eject[0] if axis == 2 else -eject[2], 0.0, "port not on the right")

    def test_two_handed_guns_put_their_fore_end_where_the_aim_poses_put_the_left_hand(self):
        poses = [("resources/Models/Characters/MemberClips.glb", "RifleAim", "LeftHand"),
                 ("resources/Models/Enemies/GunmanClips.glb", "Aim", "hand_L")]
        palms = [support_in_aim_pose(*p) for p in poses]
        for name, (kind, axis) in GUNS.items():
            if kind != "long":
                continue
            with self.subTest(name):
                glb = g.Glb(model_path(name))
                rot, support = marker(glb, "SupportHand")
                in_gun = g.mat_vec(g.transpose(rot), support)   # the heavy gun is turned a quarter
                for palm in palms:
                    self.assertLess(g.length(g.sub(in_gun, palm)), SUPPORT_REACH)
                self.assertTrue(enclosed(game_triangles(glb), support, axis=0 if axis == 2 else 2),
                                "nothing to hold at the support point")

    def test_pickups_stand_on_the_floor_within_reach(self):
        for name in PICKUPS:
            with self.subTest(name):
                points = [p for t in game_triangles(g.Glb(model_path(name))) for p in t]
                lo = [min(p[i] for p in points) for i in range(3)]
                hi = [max(p[i] for p in points) for i in range(3)]
                self.assertAlmostEqual(lo[1], 0.0, delta=0.005)
                self.assertLess(hi[1], 0.3)
                for i in (0, 2):
                    self.assertLess(abs(lo[i] + hi[i]), 0.02, "not centred")


class Icons(unittest.TestCase):
    def test_icons_are_square_see_through_pictures_of_the_right_size(self):
        for names, size in ((CREW_GUNS + KNIVES, 256), (SMALL_ICONS, 128)):
            for name in names:
                with self.subTest(name):
                    self.assertEqual(png_header(f"{ICONS}/{name}.png"), (size, size, RGBA))

    def test_every_picture_the_character_table_names_exists(self):
        with open("resources/Settings/ShelterCharacterLoadInfo.txt") as f:
            lines = f.read().split("\n")
        self.assertEqual(len(lines), 5)
        for line in lines:
            fields = line.split(":")
            for field, size in ((1, (256, 320)), (3, (256, 256)), (4, (128, 128))):
                with self.subTest(fields[0], field=field):
                    self.assertEqual(png_header(f"resources/{fields[field]}.png"), size + (RGBA,))


if __name__ == "__main__":
    unittest.main()
