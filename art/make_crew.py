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
}


def output(member, skin, far=False):
    return f"resources/Models/Characters/Crew{member}_Skin{skin}{'_Far' if far else ''}.glb"


def main(root, only=None):
    joints = skeleton.build()
    bones = skeleton.deform_names(joints)
    for member, kit in CREW.items():
        for index, skin in enumerate(kit["skins"]):
            style = dict(kit["style"], headgear=skin["headgear"])
            pal = dict(palette.BASE, **skin["colours"])
            for far, size in ((False, figure.TEXTURE_SIZE), (True, figure.TEXTURE_SIZE // 2)):
                blend.empty_scene()
                mesh = figure.make(joints, lambda obj: gear.build(obj, style), far=far,
                                   strapped_to=gear.STRAPPED_TO)
                png = figure.texture(mesh, palette.painter(bones, joints, pal), size)
                rel = output(member, index, far)
                export.write_model(os.path.join(root, rel), joints, naming.MEMBER, mesh, png,
                                   f"Crew{member}Skin{index}")
                print("wrote", rel, len(mesh["triangles"]), "triangles")


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else os.getcwd())
