"""Refinery pieces: the hall's shell, catwalks and stairs, pipes, tanks, machines,
crates, lamps and signs.

Sizes fit a 4 m grid and a 6 m hall: walls stand on their piece's x axis and
are 0.3 m thick; a catwalk's deck is 3 m up, which the stairs climb in 15 steps.
Each piece is centred on x and z with its origin on the floor and faces +z
(wall-mounted pieces have their back at z = 0).
"""
import math

import numpy as np

from mesh import extrude_x
from piece import Piece, Shape, box_shape, capsule_shape, new_mesh
import textures

KIT = "Refinery"
GRID = 4.0          # m, the size of floors, walls and roof panels
HALL_HEIGHT = 6.0   # m
WALL_THICK = 0.3
DOOR_WIDTH, DOOR_HEIGHT = 2.4, 3.0
DECK_HEIGHT = 3.0   # catwalk deck top
DECK_WIDTH = 1.5
RAIL_HEIGHT = 1.05  # above the deck
STEP_RISE, STEP_RUN, STEPS = 0.2, 0.28, 15
STAIR_WIDTH = 1.2


def floor4():
    m = new_mesh("Concrete")
    h = GRID / 2
    m.box((-h, -0.2, -h), (h, 0, h), skip=("-y", "-x", "+x", "-z", "+z"))   # floors meet floors
    return Piece(KIT, "Floor4", "Concrete", m, [box_shape((-h, -0.2, -h), (h, 0, h))])


def _wall_slab(m, x0, x1, y0, y1, shapes):
    t = WALL_THICK / 2
    m.box((x0, y0, -t), (x1, y1, t), skip=("-y",))
    shapes.append(box_shape((x0, y0, -t), (x1, y1, t)))


def wall4():
    m, shapes = new_mesh("WallPanel"), []
    _wall_slab(m, -GRID / 2, GRID / 2, 0, HALL_HEIGHT, shapes)
    return Piece(KIT, "Wall4", "WallPanel", m, shapes)


def wall_door4():
    """A wall with a doorway and a threshold slab, so the floor through the door
    belongs to this piece (and to both sectors that share it)."""
    m, shapes = new_mesh("WallPanel"), []
    h, d = GRID / 2, DOOR_WIDTH / 2
    _wall_slab(m, -h, -d, 0, HALL_HEIGHT, shapes)
    _wall_slab(m, d, h, 0, HALL_HEIGHT, shapes)
    _wall_slab(m, -d, d, DOOR_HEIGHT, HALL_HEIGHT, shapes)
    t = WALL_THICK / 2 + 0.08   # the jambs stand a little proud of the wall
    for s in (-1, 1):
        m.box((s * d - 0.12 * (s > 0), 0, -t), (s * d + 0.12 * (s < 0), DOOR_HEIGHT, t), skip=("-y",))
    m.box((-d, DOOR_HEIGHT - 0.15, -t), (d, DOOR_HEIGHT, t), skip=("+y",))
    m.box((-d, -0.2, -WALL_THICK / 2), (d, 0.0, WALL_THICK / 2), skip=("-y",))
    shapes.append(box_shape((-d, -0.2, -WALL_THICK / 2), (d, 0, WALL_THICK / 2), name="Threshold"))
    return Piece(KIT, "WallDoor4", "WallPanel", m, shapes)


def _i_beam(m, start, length, axis, depth=0.3, flange=0.25, web=0.04, plate=0.03):
    """An I-section along x or y from start."""
    start = np.asarray(start, float)
    along = np.eye(3)[{"x": 0, "y": 1}[axis]] * length
    across = np.array([0, 1.0, 0]) if axis == "x" else np.array([1.0, 0, 0])
    side = np.array([0, 0, 1.0])
    parts = [(-depth / 2, -depth / 2 + plate, flange / 2), (depth / 2 - plate, depth / 2, flange / 2),
             (-depth / 2, depth / 2, web / 2)]
    for a0, a1, half in parts:
        lo = start + across * a0 - side * half
        hi = start + along + across * a1 + side * half
        m.box(np.minimum(lo, hi), np.maximum(lo, hi), skip=("-y",) if axis == "y" else ())


def pillar():
    m = new_mesh("PaintedSteel")
    _i_beam(m, (0, 0, 0), HALL_HEIGHT, "y")
    m.box((-0.25, 0, -0.25), (0.25, 0.04, 0.25), skip=("-y",), cell=0)
    return Piece(KIT, "Pillar", "PaintedSteel", m, [box_shape((-0.15, 0, -0.14), (0.15, HALL_HEIGHT, 0.14))])


def beam4():
    """A roof beam, its top flush with the roof's underside."""
    m = new_mesh("PaintedSteel")
    _i_beam(m, (-GRID / 2, HALL_HEIGHT - 0.2, 0), GRID, "x", depth=0.4)
    return Piece(KIT, "Beam4", "PaintedSteel", m, [])


def roof4():
    m = new_mesh("Corrugated")
    h = GRID / 2
    m.box((-h, HALL_HEIGHT, -h), (h, HALL_HEIGHT + 0.1, h), skip=("-x", "+x", "-z", "+z"))
    return Piece(KIT, "Roof4", "Corrugated", m, [box_shape((-h, HALL_HEIGHT, -h), (h, HALL_HEIGHT + 0.1, h))])


def _rail(m, a, b, size=0.05):
    """A square bar from a to b (both on a line along one axis)."""
    a, b = np.asarray(a, float), np.asarray(b, float)
    lo, hi = np.minimum(a, b) - size / 2, np.maximum(a, b) + size / 2
    m.box(lo, hi, cell=2.0)


def _railing(m, shapes, z, x0, x1, base):
    top, mid = base + RAIL_HEIGHT, base + RAIL_HEIGHT * 0.5
    for y in (top, mid):
        _rail(m, (x0, y, z), (x1, y, z))
    for x in np.arange(x0, x1 - 0.01, 2.0):
        _rail(m, (x, base, z), (x, top, z), 0.06)
    m.box((x0, base, z - 0.02), (x1, base + 0.12, z + 0.02), cell=2.0)   # toe board
    shapes.append(box_shape((x0, base, z - 0.05), (x1, top + 0.05, z + 0.05)))


def _catwalk(name, rails):
    m, shapes = new_mesh("TreadPlate"), []
    h, w = GRID / 2, DECK_WIDTH / 2
    m.box((-h, DECK_HEIGHT - 0.08, -w), (h, DECK_HEIGHT, w))
    shapes.append(box_shape((-h, DECK_HEIGHT - 0.08, -w), (h, DECK_HEIGHT, w), name="Deck"))
    for z in (-w + 0.06, w - 0.06):
        m.box((-h, DECK_HEIGHT - 0.3, z - 0.04), (h, DECK_HEIGHT - 0.08, z + 0.04), cell=2.0)  # stringers
    for z in (-w + 0.1, w - 0.1):
        m.box((-0.08, 0, z - 0.08), (0.08, DECK_HEIGHT - 0.3, z + 0.08), skip=("-y", "+y"), cell=1.5)
    m.box((-0.06, DECK_HEIGHT - 0.3, -w), (0.06, DECK_HEIGHT - 0.08, w), cell=2.0)
    shapes.append(box_shape((-0.08, 0, -w + 0.02), (0.08, DECK_HEIGHT - 0.3, w - 0.02), name="Posts"))
    for z in rails:
        _railing(m, shapes, z * (w - 0.03), -h, h, DECK_HEIGHT)
    return Piece(KIT, name, "TreadPlate", m, shapes)


def catwalk4():
    return _catwalk("Catwalk4", (-1, 1))


def catwalk_edge4():
    """A catwalk along a wall: railing on its open (-z) side only."""
    return _catwalk("CatwalkEdge4", (-1,))


def stairs():
    """Climbs DECK_HEIGHT toward +z, from z = 0 to the run's end."""
    m, shapes = new_mesh("TreadPlate"), []
    w = STAIR_WIDTH / 2
    for i in range(STEPS):
        y, z = (i + 1) * STEP_RISE, i * STEP_RUN
        m.box((-w, y - 0.04, z), (w, y, z + STEP_RUN + 0.02), cell=0)
    run, rise = STEPS * STEP_RUN, STEPS * STEP_RISE
    slope = np.array([0.0, rise, run])
    for x in (-w - 0.05, w):
        for face_x, normal_sign in ((x, -1), (x + 0.05, 1)):
            u, v = (slope, np.array([0, -0.35, 0])) if normal_sign > 0 else (np.array([0, -0.35, 0]), slope)
            m.quad((face_x, 0.3, -0.1), u, v, cell=2.0)
        top = np.array([x + 0.025, 1.0, 0.0])
        m.cylinder(top, top + slope, 0.03, segments=4, caps=(False, False), cell=0)   # hand rail
        for f in (0.0, 0.5, 1.0):
            p = np.array([x + 0.025, 0.0, 0.0]) + slope * f
            _rail(m, p + (0, 0.3, 0), p + (0, 1.0, 0), 0.05)
    angle = math.degrees(math.atan2(rise, run))
    length = math.hypot(rise, run)
    mid = slope / 2 + np.array([0, -0.1, 0.05])
    shapes.append(box_shape(mid - (w, 0.05, length / 2), mid + (w, 0.05, length / 2), name="Ramp",
                            rotation=(-angle, 0, 0)))
    for x in (-w - 0.05, w + 0.05):
        shapes.append(box_shape(mid + (x - 0.03, 0.4, -length / 2), mid + (x + 0.03, 1.4, length / 2),
                                name=f"Rail{'L' if x < 0 else 'R'}", rotation=(-angle, 0, 0)))
    return Piece(KIT, "Stairs", "TreadPlate", m, shapes)


def door():
    """A steel door leaf, hinged at its origin, spanning +x; fills the doorway of WallDoor4."""
    m = new_mesh("PaintedSteel")
    t = 0.04
    m.box((0, 0, -t), (DOOR_WIDTH, DOOR_HEIGHT - 0.15, t))
    for y in (0.9, 1.95):
        m.box((0.1, y, t), (DOOR_WIDTH - 0.1, y + 0.12, t + 0.03), skip=("-z",), cell=0)
    return Piece(KIT, "Door", "PaintedSteel", m, [box_shape((0, 0, -t), (DOOR_WIDTH, DOOR_HEIGHT - 0.15, t))])


# ---- pipes and tanks ----------------------------------------------------------------------

PIPE_SEGMENTS = 8


def pipe_rack4():
    """Three pipes along x at 3.2 m on a frame, for running across a yard."""
    m, shapes = new_mesh("Oxide"), []
    h = GRID / 2
    for z, r in ((-0.5, 0.18), (0.0, 0.12), (0.5, 0.24)):
        m.cylinder((-h, 3.2 + r, z), (h, 3.2 + r, z), r, PIPE_SEGMENTS, caps=(False, False))
    for x in (-1.0, 1.0):
        for z in (-0.8, 0.8):
            m.box((x - 0.1, 0, z - 0.1), (x + 0.1, 3.2, z + 0.1), skip=("-y",), cell=1.6)
        m.box((x - 0.1, 3.0, -0.9), (x + 0.1, 3.2, 0.9), cell=1.0)
        shapes.append(box_shape((x - 0.1, 0, -0.9), (x + 0.1, 3.2, 0.9), name=f"Frame{int(x > 0)}"))
    shapes.append(box_shape((-h, 3.2, -0.75), (h, 3.7, 0.75), name="Pipes"))
    return Piece(KIT, "PipeRack4", "Oxide", m, shapes)


def pipe4():
    """A fat pipe along x at knee height on two saddles: low cover."""
    m = new_mesh("Oxide")
    h, r, y = GRID / 2, 0.32, 0.55
    m.cylinder((-h, y, 0), (h, y, 0), r, 10, caps=(False, False))
    for x in (-h, h):
        m.cylinder((x, y, 0), (x + (0.1 if x < 0 else -0.1), y, 0), r + 0.06, 10, caps=(True, True), cell=0)
    for x in (-1.0, 1.0):
        m.box((x - 0.12, 0, -0.35), (x + 0.12, 0.35, 0.35), skip=("-y",), cell=0)
    return Piece(KIT, "Pipe4", "Oxide", m, [box_shape((-h, 0, -r), (h, y + r, r))])


def pipe_riser():
    """A pipe out of the floor that turns along +x at 4 m."""
    m = new_mesh("Oxide")
    r, y = 0.2, 4.0
    m.cylinder((0, 0, 0), (0, y, 0), r, PIPE_SEGMENTS, caps=(False, False))
    m.cylinder((0, y, 0), (GRID / 2, y, 0), r, PIPE_SEGMENTS, caps=(True, False))
    for p0, p1 in (((0, 0.8, 0), (0, 0.9, 0)), ((0.3, y, 0), (0.4, y, 0))):
        m.cylinder(p0, p1, r + 0.06, PIPE_SEGMENTS, cell=0)
    m.box((-0.35, 0, -0.35), (0.35, 0.12, 0.35), skip=("-y",), cell=0)
    return Piece(KIT, "PipeRiser", "Oxide", m, [capsule_shape((0, 0, 0), 0.25, y + 0.25)])


def tank_tall():
    """A storage tank, 3.2 m across and 6 m high, with a ladder on its +z side."""
    m = new_mesh("PaintedSteel")
    r, h = 1.6, 6.0
    m.cylinder((0, 0.3, 0), (0, h, 0), r, 16, caps=(False, False))
    m.cylinder((0, h, 0), (0, h + 0.6, 0), r, 16, radius_end=0.4, caps=(False, True))
    m.cylinder((0, 0, 0), (0, 0.3, 0), r + 0.15, 16, caps=(False, True), cell=0)
    m.cylinder((0, 3.0, 0), (0, 3.15, 0), r + 0.04, 16, caps=(True, True), cell=0)
    for x in (-0.22, 0.22):
        _rail(m, (x, 0.3, r + 0.12), (x, h + 0.5, r + 0.12), 0.05)
    for y in np.arange(0.6, h, 0.6):
        _rail(m, (-0.22, y, r + 0.12), (0.22, y, r + 0.12), 0.04)
    return Piece(KIT, "TankTall", "PaintedSteel", m, [capsule_shape((0, -r, 0), r + 0.1, h + 2 * r)])


def tank_low():
    """A horizontal tank along x on two saddles."""
    m = new_mesh("PaintedSteel")
    r, y, half = 1.0, 1.3, 2.0
    m.cylinder((-half, y, 0), (half, y, 0), r, 12, caps=(False, False))
    for s in (-1, 1):
        m.cylinder((s * half, y, 0), (s * (half + 0.4), y, 0), r, 12, radius_end=0.35, caps=(False, True), cell=0)
        m.box((s * 1.3 - 0.15, 0, -0.8), (s * 1.3 + 0.15, y - 0.5, 0.8), skip=("-y",), cell=0)
    shapes = [Shape("capsule", (0, y, 0), radius=r, height=2 * (half + 0.4), direction=0)]
    return Piece(KIT, "TankLow", "PaintedSteel", m, shapes)


# ---- machines -----------------------------------------------------------------------------

def pump():
    m = new_mesh("PaintedSteel")
    m.box((-1.1, 0, -0.5), (1.1, 0.2, 0.5), skip=("-y",), cell=0)
    m.cylinder((-0.9, 0.6, 0), (0.1, 0.6, 0), 0.38, 10, cell=0)                 # motor
    for x in np.arange(-0.8, 0.05, 0.15):
        m.cylinder((x, 0.6, 0), (x + 0.04, 0.6, 0), 0.42, 10, caps=(True, True), cell=0)  # fins
    m.cylinder((0.35, 0.6, -0.3), (0.35, 0.6, 0.3), 0.45, 12, cell=0)           # casing
    m.cylinder((0.35, 1.0, 0), (0.35, 1.6, 0), 0.16, 8, caps=(False, True), cell=0)
    m.cylinder((0.75, 0.6, 0), (1.1, 0.6, 0), 0.16, 8, caps=(False, True), cell=0)
    return Piece(KIT, "Pump", "PaintedSteel", m, [box_shape((-1.1, 0, -0.5), (1.1, 1.1, 0.5))])


def generator():
    m = new_mesh("PaintedSteel")
    m.box((-1.2, 0, -0.6), (1.2, 1.7, 0.6), skip=("-y",))
    for x in np.arange(-1.0, 1.0, 0.25):
        for z in (-0.63, 0.6):
            m.box((x, 0.7, z), (x + 0.12, 1.4, z + 0.03), skip=("-y", "+y"), cell=0)  # louvres
    m.cylinder((0.8, 1.7, 0.2), (0.8, 2.5, 0.2), 0.1, 6, cell=0)                   # exhaust
    m.box((-1.3, 0, -0.7), (1.3, 0.12, 0.7), skip=("-y",), cell=0)
    return Piece(KIT, "Generator", "PaintedSteel", m, [box_shape((-1.3, 0, -0.7), (1.3, 1.7, 0.7))])


def cabinet():
    """A control cabinet against a wall, facing +z."""
    m = new_mesh("PaintedSteel")
    m.box((-0.5, 0, 0), (0.5, 1.9, 0.5), skip=("-y", "-z"))
    m.box((-0.42, 0.2, 0.5), (-0.02, 1.7, 0.52), skip=("-z",), cell=0)
    m.box((0.02, 0.2, 0.5), (0.42, 1.7, 0.52), skip=("-z",), cell=0)
    m.box((-0.08, 0.9, 0.52), (-0.04, 1.1, 0.56), cell=0)
    return Piece(KIT, "Cabinet", "PaintedSteel", m, [box_shape((-0.5, 0, 0), (0.5, 1.9, 0.55))])


# ---- crates, barrels, barriers ------------------------------------------------------------

FULL = (0.0, 0.0, 1.0, 1.0)


def _crate(name, size):
    m = new_mesh("Crate")
    sx, sy, sz = size
    m.box((-sx / 2, 0, -sz / 2), (sx / 2, sy, sz / 2), skip=("-y",), rect=FULL, cell=0)
    return Piece(KIT, name, "Crate", m, [box_shape((-sx / 2, 0, -sz / 2), (sx / 2, sy, sz / 2))])


def crate1():
    return _crate("Crate1", (1.0, 1.0, 1.0))


def crate2():
    return _crate("Crate2", (2.0, 1.1, 1.1))


def barrel():
    m = new_mesh("PaintedSteel")
    r, h = 0.3, 0.9
    m.cylinder((0, 0, 0), (0, h, 0), r, 10, caps=(False, True), cell=0)
    for y in (0.3, 0.6):
        m.cylinder((0, y, 0), (0, y + 0.03, 0), r + 0.015, 10, caps=(True, True), cell=0)
    return Piece(KIT, "Barrel", "PaintedSteel", m, [box_shape((-r, 0, -r), (r, h, r))])


BARRIER_PROFILE = [(-0.3, 0.0), (-0.3, 0.1), (-0.12, 0.3), (-0.09, 0.8), (0.09, 0.8), (0.12, 0.3),
                   (0.3, 0.1), (0.3, 0.0)]


def barrier():
    """A concrete road barrier, 2 m along x: cover for a crouching fight."""
    m = new_mesh("Concrete")
    extrude_x(m, BARRIER_PROFILE, -1.0, 1.0)
    return Piece(KIT, "Barrier", "Concrete", m, [box_shape((-1, 0, -0.3), (1, 0.8, 0.3))])


def hoarding4():
    """A yard wall of corrugated sheet on posts, 3 m high."""
    m = new_mesh("Corrugated")
    h = GRID / 2
    m.box((-h, 0, -0.04), (h, 3.0, 0.04), skip=("-y",))
    for x in (-h + 0.1, 0.0):
        m.box((x - 0.06, 0, -0.12), (x + 0.06, 3.1, -0.04), skip=("-y",), cell=1.6)
    return Piece(KIT, "Hoarding4", "Corrugated", m, [box_shape((-h, 0, -0.12), (h, 3.0, 0.04))])


# ---- lamps and signs ----------------------------------------------------------------------

def wall_lamp():
    """A work lamp on a bracket, 4 m up a wall, shining forward and down."""
    m = new_mesh("Lamp")
    housing, glass = textures.LAMP_HOUSING_RECT, textures.LAMP_GLASS_RECT
    m.box((-0.05, 3.9, 0), (0.05, 4.0, 0.35), rect=housing, cell=0)
    m.box((-0.25, 3.7, 0.25), (0.25, 3.95, 0.6), rect=housing, skip=("-y",), cell=0)
    m.quad((-0.23, 3.7, 0.27), (0.46, 0, 0), (0, 0, 0.31), rect=glass, cell=0, glow=1)
    return Piece(KIT, "WallLamp", "Lamp", m, [], light=((0, 3.5, 0.6), "warm", 10.0))


def hang_lamp():
    """A shade hung from the roof beams on a cable."""
    m = new_mesh("Lamp")
    housing, glass = textures.LAMP_HOUSING_RECT, textures.LAMP_GLASS_RECT
    m.box((-0.02, 4.7, -0.02), (0.02, HALL_HEIGHT - 0.2, 0.02), rect=housing, cell=0)
    m.cylinder((0, 4.7, 0), (0, 4.45, 0), 0.08, 8, radius_end=0.4, caps=(True, False), rect=housing, cell=0)
    ring = [(0.38 * math.cos(a), 4.45, 0.38 * math.sin(a)) for a in np.arange(8) / 8 * 2 * math.pi]
    m.fan(ring, (0, -1, 0), rect=glass)
    m.glow[-1][:] = 1
    return Piece(KIT, "HangLamp", "Lamp", m, [], light=((0, 4.2, 0), "warm", 9.0))


def flood_light():
    """A lamp on a pole for yards, its head over +z."""
    m = new_mesh("Lamp")
    housing, glass = textures.LAMP_HOUSING_RECT, textures.LAMP_GLASS_RECT
    m.cylinder((0, 0, 0), (0, 5.2, 0), 0.08, 6, caps=(False, True), rect=housing, cell=0)
    m.box((-0.06, 5.0, 0), (0.06, 5.1, 0.5), rect=housing, cell=0)
    m.box((-0.35, 4.8, 0.3), (0.35, 5.1, 0.8), rect=housing, skip=("-y",), cell=0)
    m.quad((-0.33, 4.8, 0.32), (0.66, 0, 0), (0, 0, 0.46), rect=glass, cell=0, glow=1)
    m.box((-0.25, 0, -0.25), (0.25, 0.3, 0.25), skip=("-y",), rect=housing, cell=0)
    return Piece(KIT, "FloodLight", "Lamp", m, [capsule_shape((0, 0, 0), 0.25, 5.2)],
                 light=((0, 4.5, 0.6), "warm", 14.0))


def _sign(name):
    m = new_mesh("Signs")
    s = 0.4
    rect = textures.SIGN_RECTS[name.replace("Sign", "")]
    m.box((-s, 2.2 - s, 0), (s, 2.2 + s, 0.03), rects={"+z": rect}, rect=(0.02, 0.02, 0.03, 0.03), cell=0)
    return Piece(KIT, name, "Signs", m, [])


def signs():
    return [_sign(n) for n in ("SignDanger", "SignExit", "SignSectorA", "SignRange")]


def pieces():
    out = [floor4(), wall4(), wall_door4(), pillar(), beam4(), roof4(), catwalk4(), catwalk_edge4(),
           stairs(), door(), pipe_rack4(), pipe4(), pipe_riser(), tank_tall(), tank_low(), pump(),
           generator(), cabinet(), crate1(), crate2(), barrel(), barrier(), hoarding4(),
           wall_lamp(), hang_lamp(), flood_light()]
    return out + signs()
