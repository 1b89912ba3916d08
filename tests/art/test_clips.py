"""The member clips: names the code plays, seamless loops, planted feet at the
speeds the clips are made for, and aim poses that survive the aim twist."""
import os
import unittest

from gltf_reader import (Glb, add, angle_between, column, euler, length, mat_mul, mat_vec,  # noqa: F401
                         rotation_angle, scale, sub, transpose)

CLIPS = "resources/Models/Characters/MemberClips.glb"
GUNMAN_CLIPS = "resources/Models/Enemies/GunmanClips.glb"
LOOPING = ["RickDefaultStay", "RickDefaultWalk", "RickDefaultRun", "RickBackwards", "RickStrafe", "HeadLook",
           "RifleHold", "PistolHold", "RickTurn", "Falling", "FallingToDeath", "DeathLaying", "UseConsole",
           "PlantCharge", "KnifeHold"]
HELD = ["RifleAim", "PistolAim"]        # hold their last frame, which is also their first
ONCE = ["RickUseHealthpackInj", "RickPickUp", "RickGetHit", "RickThrowGrenade", "FallEnd", "WeaponChange",
        "DeathFall", "DeathRevive", "FrontStab", "BackStab", "FailStab", "BoxPutDown", "PullLever",
        # a shot and a reload for each kind of gun, and the knife's slash
        "PistolShoot", "SmgShoot", "StormShoot", "ShotgunShoot", "DoubleGunShoot", "LauncherShoot",
        "PistolReload", "SmgReload", "StormReload", "ShotgunReload", "DoubleGunReload", "LauncherReload", "KnifeSlash"]
# held clips that move from where they start to a pose they then keep
HELD_FROM_REST = ["RickAimGrenade", "BoxLift", "KnifeAim"]
GUNMAN_LOOPING = ["Stay", "Walk", "Run", "Strafe", "Turn"]
GUNMAN_ONCE = ["Shoot", "Reload", "GetHit0", "GetHit1", "GetCrit", "HearSound", "TurnARight", "TurnALeft",
               "RunToStop", "CloseHit", "FrontStabbed", "BackStabbed", "StabResisted"]
# additive leans: the first frame is the reference the rest differs from
GUNMAN_ADDITIVE_LEANS = ["TiltLeft", "TiltRight"]
ARGUMENT_TYPES = {"int": int, "float": float, "string": str}
MAX_SLIDE = 0.02        # m a planted foot may drift while down
DOWN = 0.012            # m above its resting height that still counts as down
GROUND_SINK = 0.01      # m a contact point may dip below the ground
FEET = ("Left", "Right")
HEEL_BEHIND_ANKLE = 0.05  # m; the heel's contact point, as the body is modelled
FEET_APART = 0.12         # m between the two ankles (or balls) at the least


def load(path=CLIPS):
    return Glb(os.path.join(os.getcwd(), path))


def first_and_last_gap(glb, name):
    """Largest difference of any key between a clip's first and last frames."""
    _, keys = glb.clip_keys(name)
    worst = 0.0
    for node, first in keys[0].items():
        for path, value in first.items():
            last = keys[-1][node][path]
            gap = max(abs(a - b) for a, b in zip(value, last))
            if path == "rotation":  # q and -q are the same turn
                gap = min(gap, max(abs(a + b) for a, b in zip(value, last)))
            worst = max(worst, gap)
    return worst


def contact_points(glb):
    """Per side, functions from a game-frame world pose to its ball and heel points."""
    rest = glb.game_world()
    points = {}
    for side in FEET:
        foot, ball = (glb.by_name(side + "Foot"), glb.by_name(side + "ToeBase")) if glb.find("metarig/Hips") else \
            (glb.by_name("foot_" + side[0]), glb.by_name("toe_" + side[0]))
        r0, p0 = rest[foot]
        heel_world = (p0[0], 0.0, p0[2] - HEEL_BEHIND_ANKLE)
        heel_local = mat_vec(transpose(r0), sub(heel_world, p0))
        points[side] = (ball, foot, heel_local)
    return points, rest


def track(glb, clip):
    """Key times over one loop and, per side and contact ("ball", "heel"), the
    contact point's position in the clip (the body stays in place)."""
    times, keys = glb.clip_keys(clip)
    points, rest = contact_points(glb)
    out = {(s, c): [] for s in FEET for c in ("ball", "heel")}
    for key in keys[:-1]:  # the last key repeats the first
        world = glb.game_world(key)
        for side, (ball, foot, heel_local) in points.items():
            r, p = world[foot]
            out[(side, "ball")].append(world[ball][1])
            out[(side, "heel")].append(add(p, mat_vec(r, heel_local)))
    return times, out, {s: rest[points[s][0]][1][1] for s in FEET}


def planted_runs(heights, limit):
    """Index runs (cyclic) where height stays under limit."""
    n = len(heights)
    down = [h < limit for h in heights]
    if all(down):
        return [list(range(n))]
    start = next(i for i in range(n) if not down[i])
    runs, run = [], []
    for k in range(1, n + 1):
        i = (start + k) % n
        if down[i]:
            run.append(i)
        elif run:
            runs.append(run)
            run = []
    if run:
        runs.append(run)
    return runs


def worst_slide(times, points, runs, velocity):
    """Largest ground-plane drift of a contact point over any of its runs, with
    the body carried along at velocity (a planted foot then stands still)."""
    period = times[-1]
    worst = 0.0
    for run in runs:
        laps = 0
        first = None
        for k, i in enumerate(run):
            if k and i < run[k - 1]:
                laps += 1  # the run goes on across the loop's seam
            t = times[i] + laps * period
            p = add(points[i], scale(velocity, t))
            first = first or p
            d = sub(p, first)
            worst = max(worst, length((d[0], 0.0, d[2])))
    return worst


class ClipSet(unittest.TestCase):
    SETS = [(CLIPS, LOOPING, HELD, ONCE + HELD_FROM_REST), (GUNMAN_CLIPS, GUNMAN_LOOPING, ["Aim"], GUNMAN_ONCE)]

    def test_every_clip_is_there_and_loops_seamlessly(self):
        for path, looping, held, _ in self.SETS:
            glb = load(path)
            for name in looping + held:
                with self.subTest(clip=name):
                    self.assertIsNotNone(glb.animation(name))
                    self.assertEqual(glb.animation(name)["extras"]["wrap"], "hold" if name in held else "loop")
                    self.assertLess(first_and_last_gap(glb, name), 1e-4)

    def test_one_shot_and_held_clips_say_how_they_wrap(self):
        wraps = {n: "hold" for n in HELD_FROM_REST}
        wraps.update({n: "loop" for n in GUNMAN_ADDITIVE_LEANS})
        for path, _, _, others in self.SETS + [(GUNMAN_CLIPS, [], [], GUNMAN_ADDITIVE_LEANS)]:
            glb = load(path)
            for name in others:
                with self.subTest(clip=name):
                    self.assertIsNotNone(glb.animation(name))
                    self.assertEqual(glb.animation(name)["extras"]["wrap"], wraps.get(name, "once"))

    def test_clips_the_game_times_by_length_fit_their_use(self):
        # the throw unlocks at 80 % and must last 0.65 s; a landing costs its length in control
        glb = load()
        length = lambda name: glb.clip_keys(name)[0][-1]
        self.assertGreaterEqual(length("RickThrowGrenade"), 0.65)
        self.assertLessEqual(length("FallEnd"), 0.5)
        self.assertAlmostEqual(length("FrontStab"), length("BackStab"))
        gunman = load(GUNMAN_CLIPS)
        self.assertAlmostEqual(gunman.clip_keys("RunToStop")[0][-1], 1.0)
        for member, victim in (("FrontStab", "FrontStabbed"), ("BackStab", "BackStabbed"), ("FailStab", "StabResisted")):
            with self.subTest(pair=member):
                self.assertAlmostEqual(length(member), gunman.clip_keys(victim)[0][-1])


class ClipEvents(unittest.TestCase):
    def test_events_name_an_operation_inside_the_clip_with_at_most_one_argument(self):
        for glb in (load(), load(GUNMAN_CLIPS)):
            self._check_events(glb)

    def _check_events(self, glb):
        for anim in glb.doc["animations"]:
            times, _ = glb.clip_keys(anim["name"])
            for event in anim.get("extras", {}).get("events", []):
                with self.subTest(clip=anim["name"], event=event):
                    self.assertTrue(0.0 <= event["time"] <= times[-1])
                    self.assertIsInstance(event["function"], str)
                    self.assertTrue(event["function"])
                    arguments = [k for k in event if k in ARGUMENT_TYPES]
                    self.assertLessEqual(len(arguments), 1)
                    self.assertEqual(set(event) - {"time", "function"} - set(ARGUMENT_TYPES), set())
                    for k in arguments:
                        self.assertIsInstance(event[k], ARGUMENT_TYPES[k])

    def test_named_events_ride_on_the_clips_that_call_them(self):
        # (file, clip, function, argument kind or None)
        wanted = [(CLIPS, "RickUseHealthpackInj", "InjectHealthPack", None),
                  (CLIPS, "FrontStab", "PlayRandomKnifeSound", None), (CLIPS, "BackStab", "PlayRandomKnifeSound", None),
                  (CLIPS, "FailStab", "PlayRandomPunchSound", None), (CLIPS, "FailStab", "AnimationHurt", "float"),
                  (CLIPS, "KnifeSlash", "PlayRandomKnifeSound", None),
                  (GUNMAN_CLIPS, "CloseHit", "HurtTarget", None)]
        for path, clip, function, argument in wanted:
            events = load(path).animation(clip)["extras"].get("events", [])
            with self.subTest(clip=clip, function=function):
                found = [e for e in events if e["function"] == function]
                self.assertEqual(len(found), 1)
                if argument:
                    self.assertIn(argument, found[0])
        heals = [a["name"] for a in load().doc["animations"]
                 if any(e["function"] == "InjectHealthPack" for e in a.get("extras", {}).get("events", []))]
        self.assertEqual(heals, ["RickUseHealthpackInj"])   # nothing else heals

    def test_the_health_pack_heals_once_as_the_injector_meets_the_arm(self):
        # the injector is held like a gun, its tip 10 cm along the barrel from the grip
        glb = load()
        anim = glb.animation("RickUseHealthpackInj")
        events = [e for e in anim["extras"]["events"] if e["function"] == "InjectHealthPack"]
        self.assertEqual(len(events), 1)
        times, keys = glb.clip_keys("RickUseHealthpackInj")

        def tip_to_upper_arm(i):
            world = glb.game_world(keys[i])
            grip_r, grip_p = world[glb.by_name("Bone")]
            tip = add(grip_p, scale(column(mat_mul(grip_r, euler(0, 90, 90)), 2), 0.10))
            return distance_to_segment(tip, world[glb.by_name("LeftArm")][1], world[glb.by_name("LeftForeArm")][1])

        at = min(range(len(times)), key=lambda i: abs(times[i] - events[0]["time"]))
        self.assertLess(tip_to_upper_arm(at), 0.07)     # on the sleeve: the arm is about 5 cm thick
        self.assertGreater(tip_to_upper_arm(0), 0.3)


def distance_to_segment(p, a, b):
    ab = sub(b, a)
    t = max(0.0, min(1.0, sum(x * y for x, y in zip(sub(p, a), ab)) / sum(x * x for x in ab)))
    return length(sub(p, add(a, scale(ab, t))))


class PairedStabs(unittest.TestCase):
    """The victim stands 1 m ahead of the stabber, facing away for a back stab and
    toward the stabber otherwise; the blade must meet the victim's torso when it
    goes in, at half of the clip."""
    BLADE = 0.18         # m from the grip point to the tip
    TORSO_REACH = 0.16   # m from the spine's axis to past the skin

    def _tip(self, glb, key):
        world = glb.game_world(key)
        grip_r, grip_p = world[glb.by_name("Bone")]
        return add(grip_p, scale(column(mat_mul(grip_r, euler(0, 0, 90)), 2), self.BLADE))

    def _torso(self, glb, key, facing_stabber):
        world = glb.game_world(key)
        turn = euler(0, 180, 0) if facing_stabber else euler(0, 0, 0)
        place = lambda p: add(mat_vec(turn, p), (0, 0, 1.0))
        return place(world[glb.by_name("spine")][1]), place(world[glb.by_name("neck")][1])

    def test_the_blade_meets_the_victim_as_it_goes_in(self):
        member, gunman = load(), load(GUNMAN_CLIPS)
        for stab, victim, facing in (("BackStab", "BackStabbed", False), ("FrontStab", "FrontStabbed", True)):
            times, keys = member.clip_keys(stab)
            _, victim_keys = gunman.clip_keys(victim)
            strike = min(range(len(times)), key=lambda i: abs(times[i] - times[-1] / 2))
            with self.subTest(stab=stab):
                at_strike = distance_to_segment(self._tip(member, keys[strike]), *self._torso(gunman, victim_keys[strike], facing))
                at_start = distance_to_segment(self._tip(member, keys[0]), *self._torso(gunman, victim_keys[0], facing))
                self.assertLess(at_strike, self.TORSO_REACH)
                self.assertGreater(at_start, 0.5)


class PlantedFeet(unittest.TestCase):
    # clip, the body's velocity in the game frame (m/s: x right, z forward)
    CASES = [("RickDefaultWalk", (0, 0, 1.0)), ("RickDefaultRun", (0, 0, 6.0)), ("RickBackwards", (0, 0, -1.0)),
             ("RickStrafe", (1.2, 0, 0)), ("RickDefaultStay", (0, 0, 0)), ("RifleAim", (0, 0, 0)),
             ("PistolAim", (0, 0, 0)), ("RickTurn", (0, 0, 0))]
    GUNMAN_CASES = [("Walk", (0, 0, 1.0)), ("Run", (0, 0, 3.0)), ("Strafe", (1.2, 0, 0)), ("Stay", (0, 0, 0)),
                    ("Aim", (0, 0, 0)), ("Turn", (0, 0, 0))]

    def test_feet_do_not_slide_while_down_at_the_authored_speed(self):
        for path, cases in ((CLIPS, self.CASES), (GUNMAN_CLIPS, self.GUNMAN_CASES)):
            self._check_planted(load(path), cases)

    def _check_planted(self, glb, cases):
        for clip, velocity in cases:
            if length(velocity):
                self.assertAlmostEqual(glb.animation(clip)["extras"]["speed"], length(velocity))
            times, paths, ball_rest = track(glb, clip)
            for side in FEET:
                for contact, rest_height in (("ball", ball_rest[side]), ("heel", 0.0)):
                    pts = paths[(side, contact)]
                    runs = planted_runs([p[1] for p in pts], rest_height + DOWN)
                    with self.subTest(clip=clip, foot=side, contact=contact):
                        if contact == "ball":
                            self.assertGreaterEqual(len(runs), 1)
                        self.assertLess(worst_slide(times, pts, runs, velocity), MAX_SLIDE)
                        self.assertGreater(min(p[1] for p in pts), rest_height - GROUND_SINK)

    def test_the_feet_never_run_into_each_other(self):
        # ankles and balls stay further apart than two half-widths of a boot
        sets = [(CLIPS, LOOPING + HELD + ONCE + HELD_FROM_REST, ("LeftFoot", "RightFoot"), ("LeftToeBase", "RightToeBase")),
                (GUNMAN_CLIPS, GUNMAN_LOOPING + GUNMAN_ONCE, ("foot_L", "foot_R"), ("toe_L", "toe_R"))]
        for path, names, *pairs in sets:
            glb = load(path)
            for clip in names:
                _, keys = glb.clip_keys(clip)
                for key in keys:
                    world = glb.game_world(key)
                    for left, right in pairs:
                        gap = length(sub(world[glb.by_name(left)][1], world[glb.by_name(right)][1]))
                        self.assertGreater(gap, FEET_APART, clip)

    def test_no_foot_goes_through_the_ground(self):
        for path, names in ((CLIPS, LOOPING + HELD + ONCE + HELD_FROM_REST), (GUNMAN_CLIPS, GUNMAN_LOOPING + GUNMAN_ONCE)):
            glb = load(path)
            points, rest = contact_points(glb)
            for clip in names:
                _, keys = glb.clip_keys(clip)
                lowest = 1.0
                for world in map(glb.game_world, keys):
                    for ball, foot, heel in points.values():
                        heel_height = add(world[foot][1], mat_vec(world[foot][0], heel))[1]
                        lowest = min(lowest, heel_height, world[ball][1][1] - rest[ball][1][1])
                with self.subTest(clip=clip):
                    self.assertGreater(lowest, -GROUND_SINK)

    def test_a_foot_moved_with_the_body_would_be_caught(self):
        # the same walk measured at the wrong speed must show slipping feet
        times, paths, ball_rest = track(load(), "RickDefaultWalk")
        pts = paths[("Left", "ball")]
        runs = planted_runs([p[1] for p in pts], ball_rest["Left"] + DOWN)
        self.assertGreater(worst_slide(times, pts, runs, (0, 0, 1.3)), MAX_SLIDE)


class AimPoses(unittest.TestCase):
    """The player's twist sets Spine1 to camera x Euler(-20, 20, 0) x Euler(0, 0, -90),
    a bot's sets Spine2 to look x Euler(20, 40, 0) x Euler(0, 0, -90): looking along the
    facing, the authored aim must already be those, so that the gun stays on target."""

    def test_twisted_bones_match_the_twist_targets_and_the_gun_points_ahead(self):
        glb = load()
        for clip in ("RifleAim", "PistolAim"):
            times, keys = glb.clip_keys(clip)
            for k in (0, len(keys) // 2):
                world = glb.game_world(keys[k])
                spine1 = world[glb.by_name("Spine1")][0]
                spine2 = world[glb.by_name("Spine2")][0]
                gun = mat_mul(world[glb.by_name("Bone")][0], euler(0, 90, 90))
                with self.subTest(clip=clip, key=k):
                    self.assertLess(rotation_angle(spine1, mat_mul(euler(-20, 20, 0), euler(0, 0, -90))), 1.0)
                    self.assertLess(rotation_angle(spine2, mat_mul(euler(20, 40, 0), euler(0, 0, -90))), 1.0)
                    self.assertLess(angle_between(column(gun, 2), (0, 0, 1)), 3.0)
                    self.assertLess(angle_between(column(gun, 1), (0, 1, 0)), 5.0)

    def test_both_hands_hold_the_rifle(self):
        glb = load()
        _, keys = glb.clip_keys("RifleAim")
        for key in keys:
            world = glb.game_world(key)
            grip_r, grip_p = world[glb.by_name("Bone")]
            gun = mat_mul(grip_r, euler(0, 90, 90))
            support = add(grip_p, add(scale(column(gun, 2), 0.28), scale(column(gun, 1), -0.03)))
            hand_r, wrist = world[glb.by_name("LeftHand")]
            along = sub(world[glb.by_name("LeftHandFingers")][1], wrist)
            along = scale(along, 1 / length(along))
            palm = add(add(wrist, scale(along, 0.06)), scale(column(hand_r, 1), -0.03))
            self.assertLess(length(sub(palm, support)), 0.03)


if __name__ == "__main__":
    unittest.main()
