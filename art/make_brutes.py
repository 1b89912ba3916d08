"""Builds the brutes and the heavy gunmen: their bodies in two tiers each and
the clips they fight with; enemies read red.

    blender -b --factory-startup --python-exit-code 1 -P art/make_brutes.py -- <repo root>

The brawler and the raging brute stand on the member naming (the brutes'
rig); the jumping crusher, the machine gunner and the shield bearer on the
gunman naming. Each kind is known by its outline: the brawler by its big
fists, the brute by its bulk and plated shoulders, the crusher by its tall
crest and knee guards, the machine gunner by its drum pack, the shield
bearer by its visor and collar (the shield itself is a piece of its template).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import blend  # noqa: E402
import brute_moves  # noqa: E402
import export  # noqa: E402
import figure  # noqa: E402
import gear  # noqa: E402
import make_member_clips as mc  # noqa: E402
import naming  # noqa: E402
import palette  # noqa: E402
import skeleton  # noqa: E402

RED = (0.62, 0.10, 0.08)
DARK_RED = (0.36, 0.06, 0.05)
_PLAIN = dict(vest=False, knee_pads=False, pockets=False, front_pouches=0, pack=False,
              vest_half_width=0.16, vest_bottom=1.1, vest_top=1.45, boot_top=0.16)

KINDS = {
    "Brawler": (naming.MEMBER, [
        dict(style=dict(_PLAIN, headgear="bandana", fists=0.065),
             colours=dict(suit=(0.26, 0.20, 0.17), headgear=RED, webbing=RED, boots=(0.20, 0.16, 0.13),
                          skin=(0.70, 0.50, 0.38), hair=(0.06, 0.05, 0.04), accent=RED)),
        dict(style=dict(_PLAIN, headgear="beanie", fists=0.07, pockets=True, vest=True, vest_half_width=0.15),
             colours=dict(suit=(0.18, 0.17, 0.16), vest=DARK_RED, headgear=RED, webbing=RED,
                          boots=(0.10, 0.08, 0.07), skin=(0.52, 0.36, 0.27), accent=RED)),
    ]),
    "Bulldozer": (naming.MEMBER, [
        dict(style=dict(_PLAIN, vest=True, vest_half_width=0.2, vest_bottom=1.0, vest_top=1.5, vest_lift=0.03,
                        shoulder_pads=True, collar=True, headgear="helmet", fists=0.08, knee_pads=True),
             colours=dict(suit=(0.20, 0.16, 0.14), vest=(0.30, 0.28, 0.26), armour=RED, headgear=RED,
                          webbing=(0.12, 0.10, 0.09), pads=(0.12, 0.10, 0.09), boots=(0.08, 0.07, 0.06),
                          skin=(0.66, 0.46, 0.34), accent=RED)),
        dict(style=dict(_PLAIN, vest=True, vest_half_width=0.2, vest_bottom=1.0, vest_top=1.5, vest_lift=0.03,
                        shoulder_pads=True, collar=True, headgear="visor", fists=0.085, knee_pads=True),
             colours=dict(suit=(0.12, 0.11, 0.11), vest=DARK_RED, armour=RED, headgear=(0.14, 0.13, 0.13),
                          webbing=(0.08, 0.08, 0.08), pads=(0.08, 0.08, 0.08), boots=(0.05, 0.05, 0.05),
                          skin=(0.58, 0.40, 0.30), accent=RED)),
    ]),
    "Crusher": (naming.GUNMAN, [
        dict(style=dict(_PLAIN, headgear="crest", knee_pads=True, fists=0.055),
             colours=dict(suit=(0.28, 0.12, 0.10), headgear=RED, pads=(0.10, 0.10, 0.10), webbing=(0.1, 0.1, 0.1),
                          boots=(0.09, 0.08, 0.07), skin=(0.74, 0.54, 0.42), accent=RED)),
        dict(style=dict(_PLAIN, headgear="crest", knee_pads=True, shoulder_pads=True, fists=0.06),
             colours=dict(suit=(0.14, 0.12, 0.12), headgear=RED, armour=RED, pads=(0.08, 0.08, 0.08),
                          webbing=(0.08, 0.08, 0.08), boots=(0.05, 0.05, 0.05), skin=(0.56, 0.40, 0.30),
                          accent=RED)),
    ]),
    "MachineGunner": (naming.GUNMAN, [
        dict(style=dict(_PLAIN, vest=True, vest_half_width=0.18, front_pouches=3, pack=True, pack_size=(0.30, 0.34, 0.16),
                        headgear="cap"),
             colours=dict(suit=(0.22, 0.20, 0.16), vest=DARK_RED, pack=(0.18, 0.17, 0.15), headgear=RED,
                          webbing=(0.12, 0.11, 0.10), boots=(0.10, 0.08, 0.07), skin=(0.72, 0.52, 0.40), accent=RED)),
        dict(style=dict(_PLAIN, vest=True, vest_half_width=0.19, front_pouches=3, pack=True, pack_size=(0.32, 0.36, 0.18),
                        headgear="helmet", shoulder_pads=True),
             colours=dict(suit=(0.12, 0.12, 0.12), vest=(0.22, 0.21, 0.20), pack=RED, headgear=(0.18, 0.17, 0.16),
                          armour=RED, webbing=(0.08, 0.08, 0.08), boots=(0.05, 0.05, 0.05),
                          skin=(0.58, 0.42, 0.31), accent=RED)),
    ]),
    "ShieldBearer": (naming.GUNMAN, [
        dict(style=dict(_PLAIN, vest=True, vest_half_width=0.17, collar=True, headgear="visor", knee_pads=True),
             colours=dict(suit=(0.20, 0.20, 0.22), vest=DARK_RED, headgear=(0.22, 0.22, 0.23), armour=RED,
                          pads=(0.1, 0.1, 0.1), webbing=(0.1, 0.1, 0.1), boots=(0.06, 0.06, 0.06),
                          skin=(0.74, 0.56, 0.44), accent=RED)),
        dict(style=dict(_PLAIN, vest=True, vest_half_width=0.18, collar=True, headgear="visor", knee_pads=True,
                        shoulder_pads=True),
             colours=dict(suit=(0.10, 0.10, 0.11), vest=(0.24, 0.24, 0.25), headgear=(0.14, 0.14, 0.15), armour=RED,
                          pads=(0.08, 0.08, 0.08), webbing=(0.08, 0.08, 0.08), boots=(0.05, 0.05, 0.05),
                          skin=(0.56, 0.40, 0.30), accent=RED)),
    ]),
}

CLIP_FILES = {
    # the brutes' rig: brawler and raging brute
    "resources/Models/Enemies/BruteClips.glb": (naming.MEMBER, brute_moves.brute_clips),
    # the crusher on the gunman naming, with its leap
    "resources/Models/Enemies/CrusherClips.glb": (naming.GUNMAN, brute_moves.crusher_clips),
    # the machine gunner's long spray
    "resources/Models/Enemies/HeavyGunClips.glb": (naming.GUNMAN, brute_moves.heavy_gun_clips),
}


def output(kind, level):
    return f"resources/Models/Enemies/{kind}_Level{level}.glb"


def _fists(bm, joints, size):
    """Heavy gloves or wrapped fists: a block over each hand."""
    for side in ("Left", "Right"):
        hand = joints[side + "Hand"].head
        along = joints[side + "HandFingers"].head - hand if side + "HandFingers" in joints else hand * 0
        centre = hand + 0.5 * along
        gear.block(bm, tuple(centre), (size * 1.3, size * 1.5, size * 1.3), gear.WEBBING, bevel=size * 0.2)


def _crest(bm):
    """A tall ridge over the skull, front to back: the crusher's outline."""
    gear.block(bm, (0.0, 1.83, -0.01), (0.04, 0.09, 0.24), gear.HEADGEAR, bevel=0.01)
    gear.shell(bm, lambda p: p[1] > 1.73, 0.01, gear.HEADGEAR)


def _kit(joints, style, extras=()):
    """The figure's gear; extras are more pieces, each a function of the bmesh."""
    def grow(obj):
        import bmesh
        headgear = style["headgear"]
        gear.build(obj, dict(style, headgear="none" if headgear == "crest" else headgear))
        bm = bmesh.new()
        bm.from_mesh(obj.data)
        if headgear == "crest":
            _crest(bm)
        for add in extras:
            add(bm)
        if style.get("fists"):
            _fists(bm, joints, style["fists"])
        gear._canonical_order(bm)
        bm.to_mesh(obj.data)
        bm.free()
        obj.data.update()
    return grow


def write_body(root, rel, joints, nam, style, pal, material):
    bones = skeleton.deform_names(joints)
    blend.empty_scene()
    mesh = figure.make(joints, _kit(joints, style), strapped_to=gear.STRAPPED_TO)
    png = figure.texture(mesh, palette.painter(bones, joints, pal), figure.TEXTURE_SIZE)
    export.write_model(os.path.join(root, rel), joints, nam, mesh, png, material)
    print("wrote", rel, len(mesh["triangles"]), "triangles")


def main(root):
    joints = skeleton.build()
    only = set(sys.argv[sys.argv.index("--") + 2:]) if "--" in sys.argv else set()
    if not only or "clips" in only:
        for rel, (nam, make) in CLIP_FILES.items():
            mc.write(root, rel, nam, make)
    if not only or "bodies" in only:
        for kind, (nam, tiers) in KINDS.items():
            for level, tier in enumerate(tiers):
                pal = dict(palette.BASE, **tier["colours"])
                write_body(root, output(kind, level), joints, nam, tier["style"], pal, f"{kind}Level{level}")


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else os.getcwd())
