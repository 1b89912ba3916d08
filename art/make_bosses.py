"""Builds the nail gunner (two tiers), the masked boss and the gang's chief,
their clips, and their gear (boss_gear.py).

    blender -b --factory-startup --python-exit-code 1 -P art/make_bosses.py -- <repo root>

All stand on the member naming and play the clips of BossClips.glb. Each is
known by its outline: the gunner by the welder's mask and the frame on its
back that holds the two red gas bottles (the bottles are models of their own,
so that they can burst); the boss by its bulk, its plated shoulders and the
iron mask over the face; the chief by a long coat, a high collar and a bare,
scarred head. The gunner's paint is also written as a texture of its own for
its burning material (Materials/Enemies/NailGunner_Level<n>).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import blend  # noqa: E402
import boss_gear  # noqa: E402
import boss_moves  # noqa: E402
import export  # noqa: E402
import figure  # noqa: E402
import gear  # noqa: E402
import make_brutes  # noqa: E402
import make_member_clips as mc  # noqa: E402
import naming  # noqa: E402
import palette  # noqa: E402
import skeleton  # noqa: E402

RED = (0.62, 0.10, 0.08)
DARK_RED = (0.36, 0.06, 0.05)
CLIPS = "resources/Models/Enemies/BossClips.glb"
_PLAIN = dict(vest=False, knee_pads=False, pockets=False, front_pouches=0, pack=False,
              vest_half_width=0.16, vest_bottom=1.1, vest_top=1.45, boot_top=0.16)

KINDS = {
    "NailGunner_Level0": dict(
        burns=True,
        style=dict(_PLAIN, vest=True, vest_half_width=0.17, vest_bottom=0.62, vest_top=1.42, headgear="none",
                   welder=True, frame=True, knee_pads=True),
        colours=dict(suit=(0.24, 0.21, 0.17), vest=(0.32, 0.22, 0.14), headgear=(0.18, 0.18, 0.17), armour=RED,
                     pack=(0.15, 0.15, 0.15), webbing=(0.12, 0.10, 0.09), pads=(0.1, 0.1, 0.1),
                     boots=(0.10, 0.08, 0.07), skin=(0.70, 0.50, 0.38), accent=RED)),
    "NailGunner_Level1": dict(
        burns=True,
        style=dict(_PLAIN, vest=True, vest_half_width=0.18, vest_bottom=0.62, vest_top=1.45, headgear="none",
                   welder=True, frame=True, knee_pads=True, shoulder_pads=True),
        colours=dict(suit=(0.12, 0.12, 0.12), vest=(0.22, 0.16, 0.11), headgear=(0.10, 0.10, 0.10), armour=RED,
                     pack=(0.1, 0.1, 0.1), webbing=(0.08, 0.08, 0.08), pads=(0.08, 0.08, 0.08),
                     boots=(0.05, 0.05, 0.05), skin=(0.56, 0.40, 0.30), accent=RED)),
    "BossMasked": dict(
        style=dict(_PLAIN, vest=True, vest_half_width=0.22, vest_bottom=0.98, vest_top=1.52, vest_lift=0.04,
                   shoulder_pads=True, collar=True, knee_pads=True, headgear="helmet", iron_mask=True, fists=0.08,
                   front_pouches=3),
        colours=dict(suit=(0.14, 0.12, 0.11), vest=(0.24, 0.23, 0.22), armour=(0.30, 0.29, 0.28), headgear=(0.20, 0.19, 0.18),
                     webbing=(0.05, 0.04, 0.04), pads=RED, boots=(0.05, 0.05, 0.05),
                     skin=(0.62, 0.44, 0.32), accent=RED)),
    "BossChief": dict(
        style=dict(_PLAIN, vest=True, vest_half_width=0.19, vest_bottom=0.5, vest_top=1.5, vest_lift=0.025,
                   collar=True, headgear="none", sash=True, shoulder_pads=True),
        colours=dict(suit=(0.10, 0.09, 0.09), vest=(0.16, 0.06, 0.05), armour=(0.55, 0.45, 0.25),
                     webbing=RED, boots=(0.04, 0.04, 0.04), skin=(0.66, 0.47, 0.36),
                     hair=(0.05, 0.04, 0.04), hair_line=1.80, accent=RED)),
}


# The masks are plain boxes: a bevelled box in front of the face would take
# the face's paint on its front.
def _welder(bm):
    """A welder's mask: a flat plate over the face, tipped forward, on a band."""
    gear.block(bm, (0.0, 1.675, 0.145), (0.19, 0.19, 0.03), gear.HEADGEAR, pitch=-8)
    gear.block(bm, (0.0, 1.70, 0.165), (0.11, 0.035, 0.012), gear.WEBBING, pitch=-8)
    gear.shell(bm, lambda p: 1.70 < p[1] < 1.75, 0.01, gear.WEBBING)


def _frame(bm):
    """The carrying frame the two bottles hang on: two rails and a cross bar."""
    for x in (-0.11, 0.11):
        gear.block(bm, (x, 1.22, -0.15), (0.025, 0.46, 0.03), gear.PACK, bevel=0.005)
    gear.block(bm, (0.0, 1.40, -0.16), (0.28, 0.035, 0.035), gear.PACK, bevel=0.005)
    gear.block(bm, (0.0, 1.04, -0.16), (0.28, 0.035, 0.035), gear.PACK, bevel=0.005)


def _iron_mask(bm):
    """An iron face plate with eye slits and a jaw guard: the masked boss."""
    gear.block(bm, (0.0, 1.66, 0.145), (0.18, 0.21, 0.04), gear.ARMOUR)
    gear.block(bm, (0.0, 1.575, 0.12), (0.15, 0.06, 0.07), gear.HEADGEAR)
    for x in (-0.04, 0.04):
        gear.block(bm, (x, 1.70, 0.167), (0.045, 0.014, 0.01), gear.WEBBING)


def _sash(bm):
    """A red sash across the chest from the right shoulder to the left hip."""
    gear.block(bm, (0.0, 1.22, 0.13), (0.06, 0.5, 0.02), gear.WEBBING, yaw=0, pitch=0, bevel=0.004)


_PIECES = (("welder", _welder), ("frame", _frame), ("iron_mask", _iron_mask), ("sash", _sash))


def _kit(joints, style):
    return make_brutes._kit(joints, style, [add for flag, add in _PIECES if style.get(flag)])


def write_body(root, name, joints, kind):
    rel = f"resources/Models/Enemies/{name}.glb"
    pal = dict(palette.BASE, **kind["colours"])
    bones = skeleton.deform_names(joints)
    blend.empty_scene()
    mesh = figure.make(joints, _kit(joints, kind["style"]), strapped_to=gear.STRAPPED_TO)
    png = figure.texture(mesh, palette.painter(bones, joints, pal), figure.TEXTURE_SIZE)
    export.write_model(os.path.join(root, rel), joints, naming.MEMBER, mesh, png, name)
    print("wrote", rel, len(mesh["triangles"]), "triangles")
    if kind.get("burns"):
        # The burning material draws the same paint from a texture of its own.
        tex = f"resources/Textures/Enemies/{name}.png"
        os.makedirs(os.path.dirname(os.path.join(root, tex)), exist_ok=True)
        with open(os.path.join(root, tex), "wb") as f:
            f.write(png)
        print("wrote", tex)


def main(root):
    joints = skeleton.build()
    only = set(sys.argv[sys.argv.index("--") + 2:]) if "--" in sys.argv else set()
    if not only or "gear" in only:
        boss_gear.main(root)
    if not only or "clips" in only:
        mc.write(root, CLIPS, naming.MEMBER, boss_moves.clips)
    if not only or "bodies" in only:
        for name, kind in KINDS.items():
            write_body(root, name, joints, kind)


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else os.getcwd())
