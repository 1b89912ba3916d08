"""Walk and run cycles in place: feet planted on a ground that slides back at
the clip's speed, legs solved by inverse kinematics, body motion layered on.

Times are in seconds, phase runs 0..1 over one stride (two steps); the left
foot lands at phase 0 and the right at 0.5. Angles are degrees; body turns use
the game's Euler convention (pose.game_euler): pitch +forward, yaw +right,
roll + lifts the right side.
"""
from dataclasses import dataclass
import numpy as np

from mathx import axis_angle, lerp, smoothstep, unit, vec
from pose import Pose, SIDES, curl, elbow_bend, game_euler

LATERAL = vec(1, 0, 0)   # the axis feet pitch about (file space)
TOUCHDOWN_MATCH = 1.0    # share of the ground speed the foot has at touchdown: no skid


@dataclass
class Gait:
    speed: float            # m/s the ground slides back
    period: float           # s for a stride
    duty: float             # share of the stride a foot is down
    land_ahead: float       # m: pivot ahead of the hip joint at touchdown
    land_pitch: float       # toes up (+) or heel up (-) at touchdown
    flat_from: float        # share of stance when the foot is flat...
    flat_until: float       # ...and when the heel starts to rise
    off_pitch: float        # heel up at lift-off
    heel_strike: bool       # touchdown pivots on the heel (walk) or the ball (run)
    lift: float             # m of extra foot clearance mid-swing
    lift_peak: float        # share of swing where the clearance peaks
    hip_height: float       # m, mean height of the Hips joint
    bob: float              # m, hip rise and fall
    bob_phase: float        # phase of the highest hips
    sway: float             # m, hips toward the standing foot
    lean: float             # forward lean of the body
    pelvis_yaw: float
    pelvis_roll: float
    chest_counter: float    # share of the pelvis yaw the chest turns back
    arm_swing: float
    arm_back: float         # the swing's middle lies this far behind hanging straight
    arm_in: float           # arms brought in from the rest pose
    elbow: float
    elbow_swing: float
    fist: float
    lag: float              # follow-through: upper body trails the legs (phase)
    lift_off_drag: float = 1.0  # share of the ground speed the foot keeps as it leaves
    direction: int = 1          # +1 walking forward; -1 backward: land on the ball, peel off the heel
    stance_width: float = 0.0


WALK = Gait(speed=1.0, period=1.2, duty=0.62, land_ahead=0.25, land_pitch=14.0, flat_from=0.18,
            flat_until=0.55, off_pitch=32.0, heel_strike=True, lift=0.05, lift_peak=0.45,
            hip_height=0.935, bob=0.018, bob_phase=0.31, sway=0.022, lean=3.0, pelvis_yaw=5.0,
            pelvis_roll=3.0, chest_counter=1.6, arm_swing=14.0, arm_back=2.0, arm_in=36.0, elbow=14.0,
            elbow_swing=8.0, fist=20.0, lag=0.04, stance_width=0.005)
BACKWARD = Gait(speed=1.0, period=1.1, duty=0.62, land_ahead=0.20, land_pitch=-12.0, flat_from=0.2,
                flat_until=0.6, off_pitch=16.0, heel_strike=False, lift=0.045, lift_peak=0.5,
                hip_height=0.93, bob=0.012, bob_phase=0.31, sway=0.02, lean=-2.0, pelvis_yaw=4.0,
                pelvis_roll=2.5, chest_counter=1.4, arm_swing=9.0, arm_back=-2.0, arm_in=34.0, elbow=20.0,
                elbow_swing=6.0, fist=25.0, lag=0.04, stance_width=0.01, direction=-1)
# At a run the knee folds at once, so the foot leaves the ground slower than it
# slides and the leg never has to reach far behind.
RUN = Gait(speed=6.0, period=0.7, duty=0.21, land_ahead=0.40, land_pitch=-8.0, flat_from=0.25,
           flat_until=0.35, off_pitch=55.0, heel_strike=False, lift=0.30, lift_peak=0.42,
           hip_height=0.905, bob=0.030, bob_phase=0.60, sway=0.012, lean=10.0, pelvis_yaw=9.0,
           pelvis_roll=4.0, chest_counter=1.3, arm_swing=30.0, arm_back=8.0, arm_in=18.0, elbow=78.0,
           elbow_swing=10.0, fist=75.0, lag=0.05, lift_off_drag=0.55, stance_width=-0.01)


def _hermite(p0, p1, m0, m1, u):
    u2, u3 = u * u, u * u * u
    return ((2 * u3 - 3 * u2 + 1) * p0 + (u3 - 2 * u2 + u) * m0
            + (-2 * u3 + 3 * u2) * p1 + (u3 - u2) * m1)


class FootPlacer:
    """Where one foot's ankle is and how it is pitched, at any time of the cycle."""

    def __init__(self, joints, side_name, gait):
        self.g = gait
        foot = joints[side_name + "Foot"]
        self.ankle0 = foot.head
        self.ball0 = joints[side_name + "ToeBase"].head
        self.heel0 = vec(self.ankle0[0], 0.0, self.ankle0[2] - 0.05)
        self.hip_z = joints[side_name + "UpLeg"].head[2]
        self.side = 1 if side_name == "Left" else -1

    def _pivot0(self, heel):
        return self.heel0 if heel else self.ball0

    def _placed(self, dz, pitch, heel):
        """Ankle position and pitch turn of the flat rest foot moved dz forward,
        then pitched (toes up +) about its heel or ball."""
        shift = vec(self.side * self.g.stance_width, 0, dz)
        pivot = self._pivot0(heel) + shift
        turn = axis_angle(LATERAL, -pitch)
        return pivot + turn @ (self.ankle0 + shift - pivot), turn

    def _stance(self, s):
        """(ankle, foot turn), toe bend at share s of the stance."""
        g = self.g
        travel = g.speed * g.duty * g.period
        land_dz = self.hip_z + g.direction * g.land_ahead - self._pivot0(g.heel_strike)[2]
        dz = land_dz - g.direction * travel * s
        if s < g.flat_from:
            return self._placed(dz, g.land_pitch * (1 - smoothstep(0, g.flat_from, s)), g.heel_strike), 0.0
        if s < g.flat_until:
            return self._placed(dz, 0.0, False), 0.0
        rise = g.off_pitch * smoothstep(g.flat_until, 1.0, s) ** 1.3
        if g.direction < 0:  # walking backward the toes come up last, about the heel
            return self._placed(dz, rise, True), 0.0
        return self._placed(dz, -rise, False), rise

    def at(self, phase):
        """(ankle position, foot turn, toe bend degrees, foot is down)."""
        g = self.g
        if phase < g.duty:
            (ankle, turn), toe = self._stance(phase / g.duty)
            return ankle, turn, toe, True
        u = (phase - g.duty) / (1 - g.duty)
        (a0, _), _ = self._stance(1.0)
        (a1, _), _ = self._stance(0.0)
        swing_time = (1 - g.duty) * g.period
        ground = -g.direction * g.speed * swing_time
        z = _hermite(a0[2], a1[2], ground * g.lift_off_drag, ground * TOUCHDOWN_MATCH, u)
        y = lerp(a0[1], a1[1], smoothstep(0, 1, u))
        y += g.lift * _clearance(u, g.lift_peak)
        x = lerp(a0[0], a1[0], u)
        # pitch eases from the lift-off pitch through level to the landing pitch
        pitch = lerp(-g.direction * g.off_pitch, g.land_pitch, smoothstep(0.0, 0.85, u))
        toe = g.off_pitch * (1 - smoothstep(0.0, 0.3, u)) if g.direction > 0 else 0.0
        return vec(x, y, z), axis_angle(LATERAL, -pitch), toe, False


def _clearance(u, peak):
    """0 at lift-off and touchdown, 1 at peak: the foot pulls straight up off the
    ground and comes down onto its spot from above, not skimming along it."""
    if u < peak:
        return np.sin(0.5 * np.pi * u / peak)
    return np.cos(0.5 * np.pi * (u - peak) / (1 - peak)) ** 0.6


def _cyc(phase, at):
    return np.cos(2 * np.pi * (phase - at))


def pose_locomotion(joints, gait, t):
    """World pose at time t, and how far each leg fell short of its target (m)."""
    g = gait
    phase = (t / g.period) % 1.0
    up = phase - g.lag  # the upper body trails the pelvis a little
    pose = Pose(joints)
    hips = joints["Hips"]
    bob = g.bob * np.cos(4 * np.pi * (phase - g.bob_phase))
    sway = g.sway * _cyc(phase, g.duty / 2)  # toward the left foot while it stands
    yaw = g.pelvis_yaw * _cyc(phase, 0.0)
    roll = -g.pelvis_roll * _cyc(phase, g.duty / 2)
    hip_turn = game_euler(g.lean * 0.6, yaw, roll)
    pose.set("Hips", hip_turn @ hips.frame, vec(sway, g.hip_height + bob, hips.head[2]))
    counter = -g.chest_counter * g.pelvis_yaw * _cyc(up, 0.0)
    spine = [("Spine", 0.25, 0.8), ("Spine1", 0.55, 0.6), ("Spine2", 1.0, 0.4)]
    for name, share, roll_share in spine:
        y = lerp(yaw, counter, share)
        pose.turn(name, game_euler(g.lean * (0.6 + 0.4 * share), y, roll * roll_share * 0.5))
    # The head keeps its gaze level: it takes back the body's bob and turns.
    pose.turn("Neck", game_euler(g.lean * 0.4, counter * 0.4, 0.0))
    pose.turn("Head", game_euler(-2.0 + 1.5 * np.cos(4 * np.pi * (up - g.bob_phase)), 0.0, 0.0))
    misses = _legs(pose, joints, g, phase)
    _swinging_arms(pose, g, up)
    return pose.finish(), misses


def _legs(pose, joints, g, phase):
    misses = []
    for side, name in SIDES:
        placer = FootPlacer(joints, name, g)
        ankle, foot_turn, toe, down = placer.at((phase - (0.0 if side > 0 else 0.5)) % 1.0)
        knee_pole = unit(vec(side * 0.12, 0, 1))
        miss = pose.limb_ik(name + "UpLeg", name + "Leg", name + "Foot", ankle, knee_pole)
        # a swinging foot that falls short only straightens the leg; a planted one would slide
        misses.append(miss if down else 0.0)
        pose.set(name + "Foot", foot_turn @ joints[name + "Foot"].frame, ankle)
        # toes stay flat on the ground while the heel rises: bend back by the heel rise
        pose.follow(name + "ToeBase", axis_angle((0, 1, 0), -toe))
    return misses


def _swinging_arms(pose, g, phase):
    for side, name in SIDES:
        pose.follow(name + "Shoulder")
        # left arm forward while the right leg is (phase 0.5)
        swing = -side * g.arm_swing * _cyc(phase, 0.0) - g.arm_back
        arm = pose.joints[name + "Arm"]
        turn = (axis_angle((1, 0, 0), -swing)
                @ axis_angle((0, 0, 1), -side * g.arm_in))
        chest_turn = pose.world["Spine2"][0] @ pose.joints["Spine2"].frame.T
        pose.set(name + "Arm", chest_turn @ turn @ arm.frame)
        bend = g.elbow + g.elbow_swing * max(0.0, np.sin(np.radians(swing)) * 2.0)
        pose.follow(name + "ForeArm", elbow_bend(bend))
        pose.follow(name + "Hand", curl(side, 8.0))
        pose.follow(name + "HandFingers", curl(side, g.fist))
        pose.follow(name + "HandThumb", curl(side, g.fist * 0.4))


def pose_idle(joints, t, period=3.0):
    """Standing at ease: weight on the right leg, breathing, a slow sway."""
    pose = Pose(joints)
    misses = idle_body(pose, joints, t, period)
    breath = _breath(t, period)
    for side, name in SIDES:
        idle_arm(pose, name, side, breath)
    return pose.finish(), misses


def _breath(t, period):
    return 0.5 - 0.5 * np.cos(2 * np.pi * t / period)


def idle_body(pose, joints, t, period):
    """Everything of the idle stance but the arms; returns the legs' misses (m)."""
    phase = t / period
    breath = _breath(t, period)
    sway = 0.006 * np.sin(2 * np.pi * phase + 0.6)
    hips = joints["Hips"]
    pose.set("Hips", game_euler(1.0, -4.0, 3.5) @ hips.frame,
             vec(-0.035 + sway, 0.955, hips.head[2] - 0.005))
    for name, pitch, yaw, roll in (("Spine", 0.0, 1.5, -1.5), ("Spine1", -1.0, 2.5, -2.5),
                                   ("Spine2", -1.5 - 2.0 * breath, 3.0, -2.0)):
        pose.turn(name, game_euler(pitch, yaw, roll))
    pose.turn("Neck", game_euler(2.0, 1.0, 0.0))
    pose.turn("Head", game_euler(1.0 + breath, 2.0 * np.sin(2 * np.pi * phase), 1.0))
    return stand_on(pose, joints, {"Left": (vec(0.125, 0.0, 0.06), 12.0, 0.25),
                                   "Right": (vec(-0.10, 0.0, -0.03), -10.0, 0.25)})


def idle_arm(pose, name, side, breath, raise_by=0.0):
    """An arm hanging at ease, the elbow a little bent, rising with each breath;
    raise_by lifts it out to the side (degrees)."""
    pose.follow(name + "Shoulder", axis_angle((0, 0, 1), side * 1.5 * breath))
    arm = pose.joints[name + "Arm"]
    chest_turn = pose.world["Spine2"][0] @ pose.joints["Spine2"].frame.T
    hang = axis_angle((1, 0, 0), -4.0 - side * 2.0) @ axis_angle((0, 0, 1), -side * (37.0 - raise_by))
    pose.set(name + "Arm", chest_turn @ hang @ arm.frame)
    pose.follow(name + "ForeArm", elbow_bend(16.0 + 3.0 * breath))
    pose.follow(name + "Hand", curl(side, 10.0))
    pose.follow(name + "HandFingers", curl(side, 25.0))
    pose.follow(name + "HandThumb", curl(side, 10.0))


def stand_on(pose, joints, feet):
    """Plants both feet flat: feet[side] = (ankle spot on the ground plan, toe-out
    degrees, knee pointing out); legs by inverse kinematics. Returns the misses (m)."""
    misses = []
    for side, name in SIDES:
        rest = joints[name + "Foot"]
        spot, toe_out, knee_out = feet[name]
        turn = axis_angle((0, 1, 0), toe_out)
        ankle = vec(spot[0], rest.head[1], spot[2])
        pole = unit(turn @ vec(side * knee_out, 0, 1))
        misses.append(pose.limb_ik(name + "UpLeg", name + "Leg", name + "Foot", ankle, pole))
        pose.set(name + "Foot", turn @ rest.frame, ankle)
        pose.follow(name + "ToeBase")
    return misses


# Side-stepping to the right without crossing the feet: the right foot steps out,
# both stand, the left closes in, both stand. Shares of the stride; distances in
# m to the body's right of its centre line.
STRAFE_SPEED = 1.2
STRAFE_PERIOD = 14 / 30          # s: a whole number of frames, so the loop closes
STRAFE_SWING = 0.28          # share of the stride each foot is in the air
STRAFE_NARROW = 0.14         # ankle to ankle when the feet are closest
STRAFE_LIFT = 0.06


def _side_step_spots():
    """Landing spot of each foot (to the right, m) so the feet centre under the body."""
    stance_slide = STRAFE_SPEED * (1 - STRAFE_SWING) * STRAFE_PERIOD
    apart = STRAFE_NARROW + 0.5 * STRAFE_SPEED * STRAFE_PERIOD
    right = 0.5 * (apart + stance_slide)
    return {"Right": right, "Left": right - apart}, stance_slide


def _side_foot(name, phase):
    """(to the right, height) of one ankle's ground spot; the right foot lifts at
    phase 0 and the left at 0.5."""
    spots, slide = _side_step_spots()
    p = (phase - (0.0 if name == "Right" else 0.5)) % 1.0
    land, lift_off = spots[name], spots[name] - slide
    if p >= STRAFE_SWING:
        s = (p - STRAFE_SWING) / (1 - STRAFE_SWING)
        return land - slide * s, 0.0, True
    u = p / STRAFE_SWING
    swing_time = STRAFE_SWING * STRAFE_PERIOD
    ground = -STRAFE_SPEED * swing_time
    return _hermite(lift_off, land, ground, ground, u), STRAFE_LIFT * _clearance(u, 0.45), False


def pose_strafe(joints, t):
    phase = (t / STRAFE_PERIOD) % 1.0
    pose = Pose(joints)
    hips = joints["Hips"]
    # lowest with the feet wide apart (just after the right foot lands), rolling
    # over toward the foot that stands
    bob = 0.015 * np.cos(4 * np.pi * (phase - STRAFE_SWING - 0.11))
    roll = 3.0 * np.sin(2 * np.pi * (phase - 0.1))
    pose.set("Hips", game_euler(3.0, 0.0, roll) @ hips.frame, vec(0.0, 0.912 + bob, hips.head[2]))
    for name, share in (("Spine", 0.4), ("Spine1", 0.2), ("Spine2", 0.0)):
        pose.turn(name, game_euler(3.0, 0.0, roll * share))
    pose.turn("Neck", game_euler(1.0, 0.0, -roll * 0.3))
    pose.turn("Head", game_euler(0.0, 0.0, -roll * 0.5))
    misses = []
    for side, name in SIDES:
        rest = joints[name + "Foot"]
        right, up, down = _side_foot(name, phase)
        ankle = vec(-right, rest.head[1] + up, rest.head[2])  # file space: the right is -x
        pole = unit(vec(side * 0.2, 0, 1))
        miss = pose.limb_ik(name + "UpLeg", name + "Leg", name + "Foot", ankle, pole)
        misses.append(miss if down else 0.0)
        pose.set(name + "Foot", rest.frame, ankle)   # a shuffling foot stays flat
        pose.follow(name + "ToeBase")
    for side, name in SIDES:
        idle_arm(pose, name, side, 0.3 + 0.2 * np.sin(4 * np.pi * phase), raise_by=4.0)
    return pose.finish(), misses
