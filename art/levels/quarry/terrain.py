"""The Quarry's ground: one height grid under both benches, written as the
scene fragment resources/Scenes/Ground/Quarry.yaml (a drawn terrain and
its collider, both at the world's origin, on layer Level).

    /usr/bin/python3 art/levels/quarry/terrain.py -- <repo root>
    /usr/bin/python3 art/levels/quarry/terrain.py --at X Z     # ground height at a point, for layouts

The pit floor (sector 0) lies at FLOOR, the upper bench (sector 1) at BENCH;
the haul road climbs between them through a cut at ROAD_X. Scree banks rise
against the side walls and low swells roll over the open ground; the places
where the layouts stand sheds and machinery are kept flat. Plain Python, no
random numbers: a re-run gives the same file.
"""
import math
import os
import sys

SIZE_X, SIZE_Z = 64.0, 128.0
MAX_HEIGHT = 12.0            # m, a height of 1 in the grid
RESOLUTION = 65              # vertices along each side: 1 m along x, 2 m along z
FLOOR, BENCH = 0.5, 4.5      # m
STEP_Z = 62.0                # the rock step between the benches
ROAD_X = (28.0, 36.0)        # the cut the haul road climbs through
ROAD_TOP_Z = 78.0            # where the road reaches the bench
BANK_WIDTH, BANK_RISE = 6.0, 1.4
SWELL = 0.35                 # m, height of the swells on the open ground
# Flat pads (x0, z0, x1, z1) where the layouts put pieces with flat feet.
PADS = [(40, 40, 60, 56), (6, 6, 24, 14), (8, 84, 26, 100), (40, 84, 58, 102), (24, 104, 40, 124),
        (22, 52, 42, 62)]


def _smoothstep(t):
    t = min(1.0, max(0.0, t))
    return t * t * (3 - 2 * t)


def _base(x, z):
    in_cut = ROAD_X[0] <= x <= ROAD_X[1]
    if z <= STEP_Z - 2 + 1e-6:
        return FLOOR
    if in_cut and z <= ROAD_TOP_Z:
        return FLOOR + (BENCH - FLOOR) * max(0.0, z - STEP_Z) / (ROAD_TOP_Z - STEP_Z)
    return BENCH


def _bank(x, z):
    """Scree piled against the walls, fading out BANK_WIDTH from them."""
    edge = min(x, SIZE_X - x, z if z < STEP_Z else 1e9, SIZE_Z - z)
    return BANK_RISE * (1 - _smoothstep(edge / BANK_WIDTH))


def _swell(x, z):
    wave = (math.sin(x * 0.21 + 1.3) * math.cos(z * 0.17 + 0.4) + 0.6 * math.sin((x + z) * 0.11 + 2.1)
            + 0.4 * math.cos(x * 0.37 - z * 0.29))
    return SWELL * wave / 2.0


def _pad_weight(x, z):
    """1 on a pad, falling to 0 within 3 m of it."""
    w = 0.0
    for x0, z0, x1, z1 in PADS:
        dx = max(x0 - x, 0, x - x1)
        dz = max(z0 - z, 0, z - z1)
        w = max(w, 1 - _smoothstep(math.hypot(dx, dz) / 3.0))
    return w


def height(x, z):
    """Ground height in metres at (x, z), world frame."""
    base = _base(x, z)
    on_road = ROAD_X[0] - 1 <= x <= ROAD_X[1] + 1 and STEP_Z - 4 <= z <= ROAD_TOP_Z + 2
    if on_road:
        return base
    rough = max(0.0, _swell(x, z) + 0.15) * (1 - _pad_weight(x, z))
    return base + rough + _bank(x, z)


def grid():
    out = []
    for j in range(RESOLUTION):
        z = SIZE_Z * j / (RESOLUTION - 1)
        for i in range(RESOLUTION):
            x = SIZE_X * i / (RESOLUTION - 1)
            out.append(round(height(x, z) / MAX_HEIGHT, 4))
    return out


def fragment():
    values = grid()
    rows = []
    for j in range(RESOLUTION):
        row = values[j * RESOLUTION:(j + 1) * RESOLUTION]
        rows.append("      " + ", ".join(f"{v:g}" for v in row))
    heights = "[\n" + ",\n".join(rows) + "]"
    return f"""# Made by art/levels/quarry/terrain.py; remake it rather than edit it.
# The Quarry's ground at the world's origin: drawn gravel and its collider.
name: Ground
layer: Level
Terrain:
  size: [{SIZE_X:g}, {MAX_HEIGHT:g}, {SIZE_Z:g}]
  resolution: {RESOLUTION}
  tileSize: 4
  materials: [Materials/Kit/Gravel]
  heights: &heights {heights}
TerrainCollider:
  size: [{SIZE_X:g}, {MAX_HEIGHT:g}, {SIZE_Z:g}]
  columns: {RESOLUTION}
  rows: {RESOLUTION}
  heights: *heights
"""


def main(argv):
    if "--at" in argv:
        i = argv.index("--at")
        print(f"{height(float(argv[i + 1]), float(argv[i + 2])):.2f}")
        return
    root = argv[argv.index("--") + 1] if "--" in argv else "."
    path = os.path.join(root, "resources", "Scenes", "Ground", "Quarry.yaml")
    with open(path, "w") as f:
        f.write(fragment())
    print("wrote", os.path.relpath(path, root))


if __name__ == "__main__":
    main(sys.argv)
