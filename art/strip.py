"""Draws a strip of stick-figure frames of a clip, seen from the side and from
the front, for a quick look without a renderer.

    python3 art/strip.py OUT.png CLIPS.glb CLIP [FRAMES] [--partner CLIPS.glb CLIP front|back]

FRAMES is how many frames to draw (8 by default). A partner clip is drawn 1 m
ahead of the first figure, facing it (front) or facing away (back), as a
paired stab places the two bodies. Ground line, feet contacts and the grip
point "Bone" are marked.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests", "art"))

from PIL import Image, ImageDraw  # noqa: E402

from gltf_reader import Glb, mat_vec, euler  # noqa: E402

CELL = 200           # px per view
PX_PER_M = 95.0


def _bones(glb):
    out = []
    for i, n in enumerate(glb.nodes):
        for c in n.get("children", []):
            if glb.path_of(c).startswith("metarig/") and glb.path_of(i).count("/") >= 1:
                out.append((i, c))
    return out


def _world(glb, clip, k):
    _, keys = glb.clip_keys(clip)
    return glb.game_world(keys[min(k, len(keys) - 1)])


def _draw(d, world, bones, ox, oy, view, colour, place=None):
    def project(p):
        if place:
            p = place(p)
        x, y, z = p
        h = z if view == "side" else x
        return ox + CELL / 2 + h * PX_PER_M, oy + CELL - 12 - y * PX_PER_M
    for a, b in bones:
        if a in world and b in world:
            d.line([project(world[a][1]), project(world[b][1])], fill=colour, width=2)
    return project


def main(args):
    out, path, clip = args[0], args[1], args[2]
    frames = int(args[3]) if len(args) > 3 and not args[3].startswith("--") else 8
    partner = None
    if "--partner" in args:
        i = args.index("--partner")
        partner = (Glb(args[i + 1]), args[i + 2], args[i + 3])
    glb = Glb(path)
    times, keys = glb.clip_keys(clip)
    bones = _bones(glb)
    img = Image.new("RGB", (CELL * frames, CELL * 2 + 14), (235, 235, 230))
    d = ImageDraw.Draw(img)
    grip = glb.by_name("Bone")
    for f in range(frames):
        k = round(f * (len(keys) - 1) / max(frames - 1, 1))
        world = glb.game_world(keys[k])
        for row, view in enumerate(("side", "front")):
            ox, oy = f * CELL, row * CELL
            d.line([(ox, oy + CELL - 12), (ox + CELL, oy + CELL - 12)], fill=(150, 150, 150))
            proj = _draw(d, world, bones, ox, oy, view, (30, 60, 160))
            if grip in world:
                gx, gy = proj(world[grip][1])
                d.ellipse([gx - 3, gy - 3, gx + 3, gy + 3], fill=(220, 120, 0))
            if partner:
                pglb, pclip, facing = partner
                pw = _world(pglb, pclip, round(k * (len(pglb.clip_keys(pclip)[1]) - 1) / max(len(keys) - 1, 1)))
                turn = euler(0, 180, 0) if facing == "front" else euler(0, 0, 0)
                place = lambda p, t=turn: tuple(a + b for a, b in zip(mat_vec(t, p), (0, 0, 1.0)))
                _draw(d, pw, _bones(pglb), ox, oy, view, (170, 30, 30), place)
        d.text((f * CELL + 4, CELL * 2), f"{times[k]:.2f}s", fill=(0, 0, 0))
    img.save(out)


if __name__ == "__main__":
    main(sys.argv[1:])
