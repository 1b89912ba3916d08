"""Builds the melee family: the raider (two tiers) and the trap-carrying
giant, and the clips they fight with; enemies read red.

    blender -b --factory-startup --python-exit-code 1 -P art/make_melee.py -- <repo root> [bodies] [clips]

Both stand on the member naming. The raider is known by its hood and the
pipe it carries (a model of its own, art/make_melee_gear.py, hung on the
grip bone by its template); the giant by its bulk, plated shoulders, collar
and the harness that holds its two tanks (also models of their own, on its
chest bone, since they break off).

The giant is the same figure grown by GIANT_SCALE: its joints, its mesh and
the places in its clips are scaled in the files themselves, so that its
bones, colliders and ragdoll need no scale in the game.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import copy  # noqa: E402

import blend  # noqa: E402
import export  # noqa: E402
import figure  # noqa: E402
import gear  # noqa: E402
import make_brutes  # noqa: E402
import make_member_clips as mc  # noqa: E402
import melee_moves  # noqa: E402
import naming  # noqa: E402
import palette  # noqa: E402
import skeleton  # noqa: E402

RED, DARK_RED = make_brutes.RED, make_brutes.DARK_RED
_PLAIN = make_brutes._PLAIN

KINDS = {
    "Raider": [
        dict(style=dict(_PLAIN, headgear="hood", pockets=True, satchel=True),
             colours=dict(suit=(0.24, 0.22, 0.19), headgear=RED, webbing=(0.14, 0.12, 0.1), pack=DARK_RED,
                          boots=(0.12, 0.10, 0.08), skin=(0.68, 0.50, 0.38), accent=RED)),
        dict(style=dict(_PLAIN, headgear="hood", pockets=True, satchel=True, shoulder_pads=True, knee_pads=True),
             colours=dict(suit=(0.14, 0.13, 0.13), headgear=RED, armour=RED, webbing=(0.08, 0.08, 0.08),
                          pads=(0.08, 0.08, 0.08), pack=DARK_RED, boots=(0.05, 0.05, 0.05),
                          skin=(0.55, 0.39, 0.29), accent=RED)),
    ],
    "Giant": [
        dict(style=dict(_PLAIN, vest=True, vest_half_width=0.21, vest_bottom=0.98, vest_top=1.52, vest_lift=0.035,
                        shoulder_pads=True, collar=True, headgear="bandana", fists=0.09, knee_pads=True,
                        pack=True, pack_size=(0.34, 0.34, 0.08)),
             colours=dict(suit=(0.22, 0.15, 0.12), vest=(0.26, 0.24, 0.22), armour=RED, headgear=RED,
                          webbing=(0.10, 0.09, 0.08), pads=(0.10, 0.09, 0.08), pack=(0.14, 0.12, 0.11),
                          boots=(0.07, 0.06, 0.05), skin=(0.62, 0.43, 0.32), accent=RED)),
    ],
}

GIANT_SCALE = 1.5
SCALE_OF = {"Raider": 1.0, "Giant": GIANT_SCALE}

CLIP_FILES = {
    "resources/Models/Enemies/RaiderClips.glb": (melee_moves.raider_clips, 1.0),
    "resources/Models/Enemies/GiantClips.glb": (melee_moves.giant_clips, GIANT_SCALE),
}


def grown(joints, scale):
    """The skeleton with every place scaled about the origin between the feet."""
    out = copy.deepcopy(joints)
    for j in out.values():
        j.head = j.head * scale
        if j.tail is not None:
            j.tail = j.tail * scale
    return out


def write_clips(root, rel, make, scale):
    joints = skeleton.build()
    made = make(joints)
    for clip in made:
        clip["poses"] = [{n: (r, p * scale) for n, (r, p) in pose.items()} for pose in clip["poses"]]
    export.write_clips(os.path.join(root, rel), grown(joints, scale), naming.MEMBER, made)
    for c in made:
        print("wrote", rel, c["name"], f"{(len(c['poses']) - 1) / mc.FPS:.2f} s")


def write_body(root, rel, joints, style, pal, material, scale):
    bones = skeleton.deform_names(joints)
    blend.empty_scene()
    mesh = figure.make(joints, make_brutes._kit(joints, style), strapped_to=gear.STRAPPED_TO)
    png = figure.texture(mesh, palette.painter(bones, joints, pal), figure.TEXTURE_SIZE)
    mesh = dict(mesh, positions=mesh["positions"] * scale)
    export.write_model(os.path.join(root, rel), grown(joints, scale), naming.MEMBER, mesh, png, material)
    print("wrote", rel, len(mesh["triangles"]), "triangles")


def main(root):
    joints = skeleton.build()
    only = set(sys.argv[sys.argv.index("--") + 2:]) if "--" in sys.argv else set()
    if not only or "clips" in only:
        for rel, (make, scale) in CLIP_FILES.items():
            write_clips(root, rel, make, scale)
    if not only or "bodies" in only:
        for kind, tiers in KINDS.items():
            for level, tier in enumerate(tiers):
                pal = dict(palette.BASE, **tier["colours"])
                write_body(root, make_brutes.output(kind, level), joints, tier["style"], pal, f"{kind}Level{level}",
                           SCALE_OF[kind])


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else os.getcwd())
