"""The two exported skeletons: the bone paths the game looks up and the bone
axes its aim twist, head turn, grip and holsters assume."""
import glob
import os
import unittest

from gltf_reader import Glb, angle_between, axis_rotation, column, euler, mat_mul, rotation_angle, sub

MEMBER = "resources/Models/Characters/MemberBody.glb"
GUNMAN = "resources/Models/Enemies/GunmanBody.glb"
CLIPS = "resources/Models/Characters/MemberClips.glb"
GUNMAN_CLIPS = "resources/Models/Enemies/GunmanClips.glb"
FORWARD, UP, RIGHT = (0, 0, 1), (0, 1, 0), (1, 0, 0)
TOLERANCE_DEGREES = 3.0

REQUIRED_PATHS = {
    MEMBER: [
        "metarig/Hips/RightUpLeg/PistolHolder",
        "metarig/Hips/LeftUpLeg/DefaultPistolHolder",
        "metarig/Hips/Spine/Spine1/Spine2/Neck/Head",
        "metarig/Hips/Spine/Spine1/Spine2/LeftShoulder",
        "metarig/Hips/Spine/Spine1/Spine2/RightShoulder/RightArm/RightForeArm/RightHand/Bone/Grenade",
        "metarig/BlobShadowProjector",
    ],
    GUNMAN: [
        "metarig/hips/spine",
        "metarig/hips/spine/chest/neck/head",
        "metarig/hips/thigh_L",
        "metarig/hips/thigh_R/PistolHolder",
        "metarig/hips/spine/chest/shoulder_R/upper_arm_R/forearm_R/hand_R/Bone/Weapon",
        "metarig/BlobShadowProjector",
    ],
}
# Bones that the aim twist or head turn rotate, as bone * Euler(0, 0, 90) = upright, forward.
TWISTED = {MEMBER: ["Spine1", "Spine2", "Head"], GUNMAN: ["spine", "chest", "head"]}
GUN_ON_GRIP = euler(0, 90, 90)      # how a gun sits on "Bone"
KNIFE_ON_GRIP = euler(0, 0, 90)


# Every skinned model of the member naming: the base body and each crew skin.
MEMBER_MODELS = sorted(p for p in glob.glob("resources/Models/Characters/*.glb") if not p.endswith("Clips.glb"))
# The gunman in his tiers, Level0 to Level3, close and far.
GUNMAN_MODELS = sorted(glob.glob("resources/Models/Enemies/Gunman_Level*.glb"))
CLOSE_UP_TRIANGLES = 2800     # "about 2,500" with room for a pouch or two
FAR_TRIANGLES = 1000          # "about 800"
MODEL_BYTES = 1 << 20


def load(path):
    return Glb(os.path.join(os.getcwd(), path))


def models():
    return [(p, REQUIRED_PATHS[MEMBER] if p in MEMBER_MODELS else REQUIRED_PATHS[GUNMAN])
            for p in MEMBER_MODELS + [GUNMAN] + GUNMAN_MODELS]


class SkeletonPaths(unittest.TestCase):
    def test_every_looked_up_path_exists(self):
        self.assertIn(MEMBER, MEMBER_MODELS)
        # five crew members with two skins each, close and far; four gunman tiers, close and far
        self.assertEqual(len([p for p in MEMBER_MODELS if "/Crew" in p]), 5 * 2 * 2)
        self.assertEqual(len(GUNMAN_MODELS), 4 * 2)
        for path, wanted in models():
            glb = load(path)
            for bone in wanted:
                with self.subTest(file=path, bone=bone):
                    self.assertIsNotNone(glb.find(bone))

    def test_every_member_model_and_the_clips_share_one_skeleton(self):
        # skins swap meshes on one skeleton, and clips play on it: same joints, order and rest
        def rest(glb):
            return [(glb.path_of(i), n.get("translation"), n.get("rotation")) for i, n in enumerate(glb.nodes)
                    if glb.path_of(i).startswith("metarig")]
        base = load(MEMBER)
        order = [base.nodes[j]["name"] for j in base.doc["skins"][0]["joints"]]
        gunman = load(GUNMAN)
        gunman_order = [gunman.nodes[j]["name"] for j in gunman.doc["skins"][0]["joints"]]
        for path, like, joint_order in ([(p, base, order) for p in MEMBER_MODELS + [CLIPS]]
                                        + [(p, gunman, gunman_order) for p in GUNMAN_MODELS + [GUNMAN_CLIPS]]):
            glb = load(path)
            with self.subTest(file=path):
                self.assertEqual(rest(glb), rest(like))
                if "skins" in glb.doc:
                    self.assertEqual([glb.nodes[j]["name"] for j in glb.doc["skins"][0]["joints"]], joint_order)

    def test_the_member_only_spine_bone_is_folded_out_of_the_gunman(self):
        glb = load(GUNMAN)
        names = {n["name"] for n in glb.nodes}
        self.assertNotIn("Spine1", names)
        self.assertNotIn("Spine", names)


class BoneAxes(unittest.TestCase):
    """In the game's frame (after the load-time mirror), at rest, facing +Z."""

    def test_twisted_bones_turned_by_z90_face_forward_upright(self):
        for path, bones in TWISTED.items():
            glb = load(path)
            world = glb.game_world()
            for bone in bones:
                r = mat_mul(world[glb.by_name(bone)][0], euler(0, 0, 90))
                with self.subTest(file=path, bone=bone):
                    self.assertLess(angle_between(column(r, 2), FORWARD), TOLERANCE_DEGREES)
                    self.assertLess(angle_between(column(r, 1), UP), TOLERANCE_DEGREES)

    def test_head_turn_rule_gives_back_the_rest_head(self):
        # look rotation along the face, then -90 degrees about its own z
        glb = load(GUNMAN)
        head = glb.game_world()[glb.by_name("head")][0]
        self.assertLess(rotation_angle(head, mat_mul(euler(0, 0, 0), axis_rotation("z", -90))),
                        TOLERANCE_DEGREES)

    def test_gun_on_the_grip_runs_along_the_hand_with_its_top_to_the_thumb(self):
        for path, hand, fingers, thumb in ((MEMBER, "RightHand", "RightHandFingers", "RightHandThumb"),
                                           (GUNMAN, "hand_R", "fingers_R", "thumb_R")):
            glb = load(path)
            world = glb.game_world()
            grip = world[glb.by_name("Bone")][0]
            wrist = world[glb.by_name(hand)][1]
            gun = mat_mul(grip, GUN_ON_GRIP)
            knife = mat_mul(grip, KNIFE_ON_GRIP)
            with self.subTest(file=path):
                self.assertLess(angle_between(column(gun, 2), sub(world[glb.by_name(fingers)][1], wrist)),
                                TOLERANCE_DEGREES)
                self.assertLess(angle_between(column(gun, 1), sub(world[glb.by_name(thumb)][1], wrist)), 60.0)
                # a knife modelled along its +Z stands out of the thumb side of the fist
                self.assertLess(angle_between(column(knife, 2), column(gun, 1)), TOLERANCE_DEGREES)

    def test_holstered_guns_hang_barrel_down_top_forward(self):
        for path, holster in ((MEMBER, "PistolHolder"), (MEMBER, "DefaultPistolHolder"), (GUNMAN, "PistolHolder")):
            glb = load(path)
            r = glb.game_world()[glb.by_name(holster)][0]
            with self.subTest(file=path, holster=holster):
                self.assertLess(angle_between(column(r, 2), (0, -1, 0)), TOLERANCE_DEGREES)
                self.assertLess(angle_between(column(r, 1), FORWARD), TOLERANCE_DEGREES)

    def test_the_body_right_is_game_plus_x(self):
        for path, right in ((MEMBER, "RightHand"), (GUNMAN, "hand_R")):
            glb = load(path)
            with self.subTest(file=path):
                self.assertGreater(glb.game_world()[glb.by_name(right)][1][0], 0.3)


class SkinnedMesh(unittest.TestCase):
    def _primitive(self, glb):
        return glb.doc["meshes"][0]["primitives"][0]

    def test_weights_are_whole_and_name_skin_joints(self):
        for path, _ in models():
            glb = load(path)
            attrs = self._primitive(glb)["attributes"]
            joints = len(glb.doc["skins"][0]["joints"])
            for w, j in zip(glb.accessor(attrs["WEIGHTS_0"]), glb.accessor(attrs["JOINTS_0"])):
                self.assertAlmostEqual(sum(w), 1.0, places=3)
                self.assertTrue(all(k < joints for k, x in zip(j, w) if x > 0))

    def test_each_triangle_belongs_to_one_cuttable_part(self):
        for path in MEMBER_MODELS + GUNMAN_MODELS:
            glb = load(path)
            prim = self._primitive(glb)
            cut = glb.accessor(prim["attributes"]["_CUT"])
            tris = glb.accessor(prim["indices"])
            seen = set()
            for i in range(0, len(tris), 3):
                ids = {cut[tris[i]], cut[tris[i + 1]], cut[tris[i + 2]]}
                self.assertEqual(len(ids), 1, path)
                seen |= ids
            self.assertEqual(seen, {0.0, 1.0, 2.0, 3.0, 4.0, 5.0}, path)

    def test_models_keep_to_their_budget(self):
        for path, _ in models():
            glb = load(path)
            with self.subTest(file=path):
                self.assertEqual(len(glb.doc["materials"]), 1)
                limit = FAR_TRIANGLES if path.endswith("_Far.glb") else CLOSE_UP_TRIANGLES
                self.assertLessEqual(len(glb.accessor(self._primitive(glb)["indices"])) // 3, limit)
                self.assertLess(os.path.getsize(path), MODEL_BYTES)

    def test_cut_parts_lie_where_their_limb_is(self):
        for path in MEMBER_MODELS + GUNMAN_MODELS:
            self._check_cut_places(load(path))

    def _check_cut_places(self, glb):
        prim = self._primitive(glb)
        cut = glb.accessor(prim["attributes"]["_CUT"])
        pos = glb.accessor(prim["attributes"]["POSITION"])
        # game frame: the body's left is -X; legs below the knee, arms past the elbow
        for p, c in zip(pos, cut):
            x, y, _ = (-p[0], p[1], p[2])  # game frame
            if c == 1:
                self.assertTrue(x < 0 and y < 0.56)
            elif c == 2:
                self.assertTrue(x > 0 and y < 0.56)
            elif c == 3:
                self.assertLess(x, -0.3)
            elif c == 4:
                self.assertGreater(x, 0.3)
            elif c == 5:
                self.assertGreater(y, 1.5)


if __name__ == "__main__":
    unittest.main()
