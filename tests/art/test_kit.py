"""The level kit and the baked range: what the engine relies on in the committed
files, and the layout reader and light bake that make them."""
import glob
import os
import re
import struct
import sys
import unittest

from gltf_reader import Glb

sys.path.insert(0, os.path.join("art", "kit"))
import layout  # noqa: E402

try:
    import numpy as np
except ImportError:   # the bake checks need numpy; the file checks do not
    np = None

KIT_MODELS = sorted(glob.glob("resources/Models/Kit/*/*.glb"))
SECTOR_MODELS = sorted(glob.glob("resources/Models/Levels/*.glb"))
FRAGMENTS = sorted(glob.glob("resources/Scenes/Parts/*.yaml"))
TRIANGLES_IN_VIEW = 25000
SIZE_LIMIT = 60 * 1024 * 1024


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    return struct.unpack(">II", head[16:24])


def texture_of(glb, model_path, primitive):
    material = glb.doc["materials"][primitive["material"]]
    texture = glb.doc["textures"][material["pbrMetallicRoughness"]["baseColorTexture"]["index"]]
    uri = glb.doc["images"][texture["source"]]["uri"]
    return os.path.normpath(os.path.join(os.path.dirname(model_path), uri))


def triangles(glb):
    return sum(glb.doc["accessors"][p["indices"]]["count"] // 3 for m in glb.doc["meshes"] for p in m["primitives"])


class KitPieces(unittest.TestCase):
    def test_each_piece_is_one_textured_mesh_standing_on_the_floor(self):
        self.assertGreater(len(KIT_MODELS), 20)
        for path in KIT_MODELS:
            with self.subTest(path):
                glb = Glb(path)
                self.assertEqual(len(glb.doc["meshes"]), 1)
                self.assertEqual(len(glb.doc["materials"]), 1)
                prim = glb.doc["meshes"][0]["primitives"][0]
                self.assertNotIn("COLOR_0", prim["attributes"])
                lo = glb.doc["accessors"][prim["attributes"]["POSITION"]]["min"]
                # origin on the floor: nothing hangs far below it (floors are 0.2 to 0.3 m slabs)
                self.assertGreaterEqual(lo[1], -0.31)
                texture = texture_of(glb, path, prim)
                self.assertTrue(os.path.exists(texture), texture)
                self.assertIn(png_size(texture), ((256, 256), (512, 512)))
                sampler = glb.doc["samplers"][0]
                self.assertEqual((sampler["wrapS"], sampler["wrapT"]), (10497, 10497), "tiling needs repeat")

    def test_faces_wind_the_way_their_normals_point(self):
        for path in KIT_MODELS:
            glb = Glb(path)
            prim = glb.doc["meshes"][0]["primitives"][0]
            pos, nrm = glb.accessor(prim["attributes"]["POSITION"]), glb.accessor(prim["attributes"]["NORMAL"])
            idx = glb.accessor(prim["indices"])
            for t in range(0, len(idx), 3):
                a, b, c = (pos[i] for i in idx[t:t + 3])
                e1, e2 = [b[k] - a[k] for k in range(3)], [c[k] - a[k] for k in range(3)]
                face = (e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0])
                n = [sum(nrm[i][k] for i in idx[t:t + 3]) for k in range(3)]
                self.assertGreaterEqual(sum(f * m for f, m in zip(face, n)), -1e-9, f"{path} triangle {t // 3}")

    def test_every_piece_has_its_collider_list_and_each_shape_is_valid(self):
        shape = re.compile(r"(BoxCollider: \{center: \[[^\]]+\], size: \[([^\]]+)\]\}"
                           r"|CapsuleCollider: \{center: \[[^\]]+\], radius: [\d.]+, height: [\d.]+, direction: [012]\})")
        for path in KIT_MODELS:
            with self.subTest(path):
                with open(path[:-4] + ".colliders.yaml") as f:
                    lines = [ln for ln in f.read().splitlines() if "Collider:" in ln]
                for line in lines:
                    m = shape.search(line)
                    self.assertIsNotNone(m, line)
                    if m.group(2):
                        self.assertTrue(all(float(v) > 0 for v in m.group(2).split(",")), line)

    def test_materials_name_existing_textures(self):
        for path in glob.glob("resources/Materials/Kit/*.yaml"):
            with open(path) as f:
                text = f.read()
            target = re.search(r"_MainTex: ([\w/]+)", text).group(1)
            self.assertTrue(os.path.exists(f"resources/{target}.png"), path)


class BakedSectors(unittest.TestCase):
    def test_every_mesh_carries_light_for_each_vertex_in_range(self):
        self.assertTrue(SECTOR_MODELS)
        for path in SECTOR_MODELS:
            glb = Glb(path)
            self.assertLessEqual(triangles(glb), TRIANGLES_IN_VIEW, path)
            for mesh in glb.doc["meshes"]:
                prim = mesh["primitives"][0]
                colours = glb.accessor(prim["attributes"]["COLOR_0"])
                self.assertEqual(len(colours), glb.doc["accessors"][prim["attributes"]["POSITION"]]["count"])
                flat = [v for c in colours for v in c]
                self.assertGreaterEqual(min(flat), 0.0, f"{path} {mesh['name']}")
                self.assertLessEqual(max(flat), 1.0, f"{path} {mesh['name']}")
                # a bake that failed silently comes out all black or all one value
                self.assertGreater(max(flat) - min(flat), 0.1, f"{path} {mesh['name']}")

    def test_fragments_name_meshes_models_and_materials_that_exist(self):
        self.assertTrue(FRAGMENTS)
        for path in FRAGMENTS:
            with open(path) as f:
                text = f.read()
            renderers = re.findall(r"MeshRenderer: \{model: ([\w/]+), mesh: (\w+), materials: \[([\w/]+)\]", text)
            self.assertTrue(renderers, path)
            for model, mesh, material in renderers:
                glb = Glb(f"resources/{model}.glb")
                self.assertIn(mesh, [m["name"] for m in glb.doc["meshes"]], path)
                self.assertTrue(os.path.exists(f"resources/{material}.yaml"), material)
            self.assertIn("layer: Level", text)

    def test_shared_border_wall_is_in_both_range_sectors(self):
        """The floor under a sector border belongs to both modules: the doorway's threshold."""
        for path in ("resources/Scenes/Parts/Range_Sector0.yaml", "resources/Scenes/Parts/Range_Sector1.yaml"):
            with open(path) as f:
                found = re.search(r"- name: WallDoor4_0\n\s+position: \[6, 0, 16\]", f.read())
            self.assertTrue(found, path)

    def test_everything_the_game_loads_stays_under_its_size_limit(self):
        total = sum(os.path.getsize(os.path.join(d, f)) for d, _, files in os.walk("resources") for f in files)
        self.assertLess(total, SIZE_LIMIT)


class LayoutReader(unittest.TestCase):
    KNOWN = {"Refinery/Floor4", "Refinery/Wall4"}

    def parse(self, body):
        return layout.parse("level Test\nsector 2\n" + body, "t.txt", self.KNOWN)

    def test_repeat_yaw_lights_and_named_colours(self):
        lay = self.parse("Refinery/Wall4 -2 0 0.5 90 repeat 3 4 0\nlight 1 2 3 warm 8 1.5\nsun 0 -2 0 0.1 0.2 0.3\n")
        self.assertEqual([p.position for p in lay.placements], [(-2, 0, 0.5), (2, 0, 0.5), (6, 0, 0.5)])
        self.assertEqual({p.yaw for p in lay.placements}, {90})
        self.assertEqual((lay.level, lay.sector), ("Test", 2))
        self.assertEqual(lay.lights[0].colour, layout.COLOURS["warm"])
        self.assertEqual((lay.lights[0].range, lay.lights[0].intensity), (8, 1.5))
        self.assertEqual(lay.sun, ((0, -1, 0), (0.1, 0.2, 0.3)))

    def test_mistakes_name_their_line(self):
        cases = {
            "Refinery/Floor4 0.03 0 0": "off the",
            "Refinery/Crate9 0 0 0": "no kit piece",
            "Refinery/Floor4 0 0": "x y z",
            "Refinery/Floor4 0 0 0 repeat 0 1 0": "whole count",
            "light 0 1 0 warm 0": "range above 0",
            "light 0 1 0 purple 5": "numbers",
            "sun 0 0 0 warm": "direction",
            "lamp 1 2 3": "unknown line",
        }
        for line, message in cases.items():
            with self.subTest(line), self.assertRaises(layout.LayoutError) as caught:
                self.parse(line + "\n")
            self.assertIn("t.txt:3", str(caught.exception))
            self.assertIn(message, str(caught.exception))
        with self.assertRaises(layout.LayoutError):
            layout.parse("Refinery/Floor4 0 0 0\n", "t.txt", self.KNOWN)   # no level or sector

    def test_committed_layouts_read_cleanly(self):
        paths = glob.glob("art/levels/*/sector*.txt")
        self.assertTrue(paths)
        for path in paths:
            with open(path) as f:
                lay = layout.parse(f.read(), path)
            self.assertTrue(lay.placements, path)


@unittest.skipIf(np is None, "numpy is not installed for this Python")
class LightBake(unittest.TestCase):
    """A 6 x 6 m floor in 1 m cells, a 1 m block on it and a lamp above one corner."""

    def setUp(self):
        import bake
        import mesh
        self.bake = bake
        floor, block = mesh.Mesh(), mesh.Mesh()
        floor.quad((-3, 0, -3), (0, 0, 6), (6, 0, 0))   # across x up = +y
        block.box((-0.5, 0, -0.5), (0.5, 1, 0.5), skip=("-y",))
        both = mesh.Mesh()
        both.extend(floor)
        both.extend(block)
        p, n, _, glow, t = both.arrays()
        self.p, self.n, self.glow = p, n, glow
        self.t = bake.orient(p, n, t)
        self.floor_count = len(floor.arrays()[0])

    def run_bake(self, lights, ambient=(0.2, 0.2, 0.2)):
        lay = layout.Layout(level="T", sector=0, ambient=ambient, lights=lights)
        scene = self.bake.Scene(lay, self.bake.numpy_caster(self.p, self.t))
        return self.bake.bake(scene, self.p, self.n, self.glow, self.t)

    def floor_vertex(self, x, z):
        d = np.abs(self.p[:self.floor_count] - (x, 0, z)).sum(axis=1)
        return int(np.argmin(d))

    def test_lamp_is_brighter_near_shadowed_behind_the_block_and_ambient_darkens_by_the_block(self):
        lamp = layout.LampLight((-2.5, 1.0, 0.0), (1, 1, 1), 8.0)
        c = self.run_bake([lamp]).sum(axis=1)
        near, far = self.floor_vertex(-2, 0), self.floor_vertex(3, 3)
        self.assertGreater(c[near], c[far] * 2)
        behind, beside = self.floor_vertex(1, 0), self.floor_vertex(-1, 3)   # about as far from the lamp
        self.assertLess(c[behind], c[beside])
        fill = self.run_bake([]).sum(axis=1)
        self.assertLess(fill[self.floor_vertex(1, 0)], fill[self.floor_vertex(3, -3)] * 0.9)

    def test_vertices_inside_the_block_borrow_light_and_stay_in_range(self):
        c = self.run_bake([layout.LampLight((0, 3, 0), (1, 0.7, 0.4), 10.0, 4.0)])
        under = self.floor_vertex(0, 0)   # covered by the block
        self.assertGreater(c[under].sum(), 0.05)
        self.assertTrue(((c >= 0) & (c <= 1)).all())
        self.assertTrue(np.array_equal(c, self.run_bake([layout.LampLight((0, 3, 0), (1, 0.7, 0.4), 10.0, 4.0)])))


if __name__ == "__main__":
    unittest.main()
