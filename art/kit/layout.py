"""Reads a sector layout: a short text file of kit pieces and lights.

    level Range                     # names the outputs: Models/Levels/Range_S<n>, Scenes/Parts/Range_Sector<n>
    sector 0
    ambient 0.10 0.12 0.15          # cold fill light (linear RGB), dimmed by occlusion
    sky 0.30 0.36 0.45              # light from open sky, for outdoor sectors (default none)
    sun  0.3 -1 0.5  0.2 0.25 0.3   # direction it shines along, then colour (default none)
    Refinery/Floor4  -10 0 2        # a piece: x y z in metres, then yaw in degrees (default 0)
    Refinery/Wall4   -10 0 0  0  repeat 6 4 0      # 6 copies, each 4 m further along x
    light  -6 4.2 8  warm 9         # x y z, colour (name or r g b), range in m, [intensity]

Positions are in the game's frame (x right, y up, z forward) and must sit on the
placement grid (GRID_STEP). Mistakes are reported with their line.
"""
import math
from dataclasses import dataclass, field

GRID_STEP = 0.05          # m: placements snap to 5 cm, so pieces meet without slivers
COLOURS = {"warm": (1.0, 0.70, 0.40), "hot": (1.0, 0.55, 0.25), "cold": (0.55, 0.68, 0.85),
           "white": (1.0, 1.0, 1.0)}


class LayoutError(ValueError):
    pass


@dataclass
class Placement:
    piece: str
    position: tuple
    yaw: float
    line: int


@dataclass
class LampLight:
    position: tuple
    colour: tuple
    range: float
    intensity: float = 1.0


@dataclass
class Layout:
    level: str = ""
    sector: int = -1
    ambient: tuple = (0.1, 0.1, 0.1)
    sky: tuple = (0.0, 0.0, 0.0)
    sun: tuple = None                        # (direction, colour)
    placements: list = field(default_factory=list)
    lights: list = field(default_factory=list)


def _numbers(words, count, where):
    try:
        values = [float(w) for w in words[:count]]
    except ValueError:
        raise LayoutError(f"{where}: expected {count} numbers, got {' '.join(words[:count])!r}")
    if len(values) < count:
        raise LayoutError(f"{where}: expected {count} numbers, got {len(values)}")
    return values


def _on_grid(values, where):
    for v in values:
        if abs(v / GRID_STEP - round(v / GRID_STEP)) > 1e-6:
            raise LayoutError(f"{where}: {v} is off the {GRID_STEP} m grid")


def _colour(words, where):
    if words and words[0] in COLOURS:
        return COLOURS[words[0]], words[1:]
    return tuple(_numbers(words, 3, where)), words[3:]


def _placements(words, where, line):
    name, rest = words[0], words[1:]
    if "repeat" in rest:
        at = rest.index("repeat")
        rest, rep = rest[:at], rest[at + 1:]
    else:
        rep = ["1", "0", "0"]
    if len(rest) not in (3, 4):
        raise LayoutError(f"{where}: a piece takes x y z [yaw]")
    x, y, z, *yaw = _numbers(rest, len(rest), where)
    n, dx, dz = _numbers(rep, 3, where)
    if n < 1 or n != int(n):
        raise LayoutError(f"{where}: repeat takes a whole count of 1 or more")
    out = []
    for i in range(int(n)):
        pos = (round(x + i * dx, 6), y, round(z + i * dz, 6))
        _on_grid(pos, where)
        out.append(Placement(name, pos, yaw[0] if yaw else 0.0, line))
    return out


def parse(text, source="layout", known_pieces=None):
    lay = Layout()
    for number, raw in enumerate(text.splitlines(), 1):
        words = raw.split("#", 1)[0].split()
        if not words:
            continue
        where = f"{source}:{number}"
        key, rest = words[0], words[1:]
        if key == "level":
            lay.level = rest[0] if rest else ""
        elif key == "sector":
            lay.sector = int(_numbers(rest, 1, where)[0])
        elif key in ("ambient", "sky"):
            setattr(lay, key, tuple(_numbers(rest, 3, where)))
        elif key == "sun":
            d = _numbers(rest, 3, where)
            length = math.sqrt(sum(v * v for v in d))
            if not length:
                raise LayoutError(f"{where}: the sun needs a direction")
            colour, _ = _colour(rest[3:], where)
            lay.sun = (tuple(v / length for v in d), colour)
        elif key == "light":
            pos = _numbers(rest, 3, where)
            colour, tail = _colour(rest[3:], where)
            values = _numbers(tail, len(tail), where) if tail else []
            if not values or values[0] <= 0:
                raise LayoutError(f"{where}: a light needs a range above 0")
            lay.lights.append(LampLight(tuple(pos), colour, values[0], values[1] if len(values) > 1 else 1.0))
        elif "/" in key:
            if known_pieces is not None and key not in known_pieces:
                raise LayoutError(f"{where}: no kit piece {key!r}")
            lay.placements += _placements(words, where, number)
        else:
            raise LayoutError(f"{where}: unknown line {key!r}")
    if not lay.level or lay.sector < 0:
        raise LayoutError(f"{source}: needs 'level NAME' and 'sector N'")
    return lay
