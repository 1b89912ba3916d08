"""Builds the playable crew: each member's kit on the base body, one model per
skin, under the member naming.

    blender -b --factory-startup --python-exit-code 1 -P art/make_crew.py -- <repo root>
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))

import blend  # noqa: E402
import export  # noqa: E402
import figure  # noqa: E402
import gear  # noqa: E402
import naming  # noqa: E402
import palette  # noqa: E402
import skeleton  # noqa: E402

# Kit shape per member and, per skin, the headgear and colours (palette.BASE keys).
CREW = {
    0: dict(style=dict(vest_half_width=0.165, vest_bottom=1.04, vest_top=1.47, boot_top=0.23,
                       front_pouches=3, pack=True),
            skins=[dict(headgear="cap", colours=dict(suit=(0.15, 0.18, 0.21), vest=(0.10, 0.33, 0.35),
                                                     webbing=(0.20, 0.21, 0.18), boots=(0.22, 0.14, 0.08),
                                                     headgear=(0.10, 0.36, 0.38), pack=(0.22, 0.23, 0.20),
                                                     hands=(0.12, 0.12, 0.12))),
                   dict(headgear="helmet", colours=dict(suit=(0.30, 0.31, 0.25), vest=(0.16, 0.17, 0.18),
                                                        webbing=(0.42, 0.36, 0.25), boots=(0.07, 0.07, 0.07),
                                                        headgear=(0.62, 0.64, 0.62), pack=(0.30, 0.27, 0.20),
                                                        skin=(0.55, 0.38, 0.28), hair=(0.05, 0.04, 0.04)))]),
    # the heavy: broad plated vest, shoulder plates, a big pack
    1: dict(style=dict(vest_half_width=0.19, vest_bottom=1.00, vest_top=1.50, vest_lift=0.022, boot_top=0.27,
                       front_pouches=4, pack=True, pack_size=(0.30, 0.38, 0.14), shoulder_pads=True),
            skins=[dict(headgear="helmet", colours=dict(suit=(0.20, 0.22, 0.20), vest=(0.28, 0.30, 0.26),
                                                        webbing=(0.15, 0.16, 0.14), boots=(0.08, 0.08, 0.08),
                                                        headgear=(0.26, 0.29, 0.26), pack=(0.22, 0.24, 0.20),
                                                        armour=(0.10, 0.40, 0.42), skin=(0.45, 0.31, 0.22))),
                   dict(headgear="visor", colours=dict(suit=(0.12, 0.13, 0.15), vest=(0.10, 0.34, 0.36),
                                                       webbing=(0.10, 0.10, 0.10), boots=(0.05, 0.05, 0.05),
                                                       headgear=(0.14, 0.15, 0.16), pack=(0.12, 0.13, 0.14),
                                                       armour=(0.62, 0.64, 0.62), skin=(0.45, 0.31, 0.22)))]),
    # the scout: hooded, light, no pack, a bag on the hip
    2: dict(style=dict(vest_half_width=0.15, vest_bottom=1.12, vest_top=1.44, boot_top=0.20, front_pouches=2,
                       pack=False, satchel=True, knee_pads=False),
            skins=[dict(headgear="hood", colours=dict(suit=(0.24, 0.26, 0.22), vest=(0.10, 0.30, 0.31),
                                                      webbing=(0.30, 0.27, 0.20), boots=(0.25, 0.17, 0.10),
                                                      headgear=(0.20, 0.24, 0.21), pack=(0.30, 0.25, 0.18),
                                                      skin=(0.86, 0.66, 0.54), hair=(0.45, 0.25, 0.10))),
                   dict(headgear="beanie", colours=dict(suit=(0.32, 0.28, 0.22), vest=(0.18, 0.16, 0.14),
                                                        webbing=(0.10, 0.34, 0.35), boots=(0.12, 0.09, 0.07),
                                                        headgear=(0.10, 0.40, 0.42), pack=(0.20, 0.17, 0.14),
                                                        skin=(0.86, 0.66, 0.54), hair=(0.45, 0.25, 0.10)))]),
    # the engineer: a tall tool pack, a collar plate, knee pads
    3: dict(style=dict(vest_half_width=0.17, vest_bottom=1.05, vest_top=1.46, boot_top=0.25, front_pouches=1,
                       pack=True, pack_size=(0.20, 0.46, 0.12), collar=True, pockets=True),
            skins=[dict(headgear="cap", colours=dict(suit=(0.42, 0.30, 0.14), vest=(0.18, 0.18, 0.17),
                                                     webbing=(0.12, 0.12, 0.11), boots=(0.14, 0.10, 0.07),
                                                     headgear=(0.10, 0.40, 0.42), pack=(0.34, 0.34, 0.32),
                                                     skin=(0.62, 0.44, 0.33), hair=(0.08, 0.06, 0.05))),
                   dict(headgear="helmet", colours=dict(suit=(0.14, 0.22, 0.30), vest=(0.40, 0.30, 0.12),
                                                        webbing=(0.12, 0.12, 0.11), boots=(0.08, 0.08, 0.08),
                                                        headgear=(0.80, 0.62, 0.12), pack=(0.20, 0.22, 0.24),
                                                        skin=(0.62, 0.44, 0.33), hair=(0.08, 0.06, 0.05)))]),
    # the medic: bare-headed or in a beanie, a hip bag and a low pack
    4: dict(style=dict(vest_half_width=0.16, vest_bottom=1.08, vest_top=1.45, boot_top=0.22, front_pouches=3,
                       pack=True, pack_size=(0.26, 0.22, 0.10), satchel=True, pockets=False),
            skins=[dict(headgear="beanie", colours=dict(suit=(0.80, 0.80, 0.76), vest=(0.10, 0.42, 0.44),
                                                        webbing=(0.20, 0.20, 0.20), boots=(0.18, 0.18, 0.18),
                                                        headgear=(0.15, 0.15, 0.16), pack=(0.78, 0.78, 0.74),
                                                        skin=(0.70, 0.50, 0.38), hair=(0.20, 0.10, 0.05),
                                                        hair_line=1.70)),
                   dict(headgear="none", colours=dict(suit=(0.16, 0.26, 0.27), vest=(0.72, 0.72, 0.68),
                                                      webbing=(0.15, 0.15, 0.15), boots=(0.10, 0.10, 0.10),
                                                      pack=(0.14, 0.22, 0.23), skin=(0.70, 0.50, 0.38),
                                                      hair=(0.55, 0.35, 0.15), hair_line=1.70))]),
}


def output(member, skin, far=False):
    return f"resources/Models/Characters/Crew{member}_Skin{skin}{'_Far' if far else ''}.glb"


def write_figure(root, rel, joints, nam, style, pal, material, far):
    """One kitted figure, close or far, under a naming."""
    bones = skeleton.deform_names(joints)
    size = figure.TEXTURE_SIZE // 2 if far else figure.TEXTURE_SIZE
    blend.empty_scene()
    mesh = figure.make(joints, lambda obj: gear.build(obj, style), far=far, strapped_to=gear.STRAPPED_TO)
    png = figure.texture(mesh, palette.painter(bones, joints, pal), size)
    export.write_model(os.path.join(root, rel), joints, nam, mesh, png, material)
    print("wrote", rel, len(mesh["triangles"]), "triangles")


def main(root):
    joints = skeleton.build()
    for member, kit in CREW.items():
        for index, skin in enumerate(kit["skins"]):
            style = dict(kit["style"], headgear=skin["headgear"])
            pal = dict(palette.BASE, **skin["colours"])
            for far in (False, True):
                write_figure(root, output(member, index, far), joints, naming.MEMBER, style, pal,
                             f"Crew{member}Skin{index}", far)


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else os.getcwd())
