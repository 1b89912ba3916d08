"""Builds the gunman in four tiers, from a street thug to an armoured soldier,
on the gunman bone naming; enemies read red.

    blender -b --factory-startup --python-exit-code 1 -P art/make_gunmen.py -- <repo root>
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make_crew  # noqa: E402
import naming  # noqa: E402
import palette  # noqa: E402
import skeleton  # noqa: E402

RED = (0.62, 0.10, 0.08)
_PLAIN = dict(vest=False, knee_pads=False, pockets=False, front_pouches=0, pack=False)
TIERS = [
    # Level0: hoodie and a bandana over the face, nothing else
    dict(style=dict(_PLAIN, vest_half_width=0.16, vest_bottom=1.1, vest_top=1.45, boot_top=0.14, headgear="bandana"),
         colours=dict(suit=(0.22, 0.22, 0.24), headgear=RED, boots=(0.30, 0.28, 0.26), skin=(0.72, 0.52, 0.40),
                      hair=(0.08, 0.06, 0.05), accent=RED)),
    # Level1: a cap, a light chest rig and thigh pockets
    dict(style=dict(_PLAIN, vest=True, vest_half_width=0.15, vest_bottom=1.15, vest_top=1.44, boot_top=0.2,
                    front_pouches=2, pockets=True, headgear="cap"),
         colours=dict(suit=(0.30, 0.24, 0.18), vest=(0.16, 0.14, 0.12), webbing=(0.12, 0.11, 0.10),
                      headgear=RED, boots=(0.12, 0.09, 0.07), skin=(0.55, 0.38, 0.28), accent=RED)),
    # Level2: vest, helmet, knee pads and pouches
    dict(style=dict(vest=True, vest_half_width=0.17, vest_bottom=1.04, vest_top=1.47, boot_top=0.25, front_pouches=3,
                    pack=False, headgear="helmet"),
         colours=dict(suit=(0.18, 0.16, 0.14), vest=(0.36, 0.12, 0.10), webbing=(0.12, 0.11, 0.10),
                      headgear=(0.20, 0.19, 0.18), boots=(0.07, 0.07, 0.07), pads=(0.10, 0.10, 0.10),
                      skin=(0.78, 0.58, 0.46), accent=RED)),
    # Level3: plated soldier, visor, shoulder plates, collar and pack
    dict(style=dict(vest=True, vest_half_width=0.19, vest_bottom=1.00, vest_top=1.50, vest_lift=0.022, boot_top=0.28,
                    front_pouches=3, pack=False, shoulder_pads=True, collar=True,
                    headgear="visor"),
         colours=dict(suit=(0.10, 0.10, 0.11), vest=(0.20, 0.20, 0.21), webbing=(0.08, 0.08, 0.08),
                      headgear=(0.16, 0.16, 0.17), boots=(0.05, 0.05, 0.05), pads=(0.08, 0.08, 0.08),
                      pack=(0.14, 0.14, 0.15), armour=RED, skin=(0.60, 0.42, 0.30), accent=RED)),
]


def output(level, far=False):
    return f"resources/Models/Enemies/Gunman_Level{level}{'_Far' if far else ''}.glb"


def main(root):
    joints = skeleton.build()
    for level, tier in enumerate(TIERS):
        pal = dict(palette.BASE, **tier["colours"])
        for far in (False, True):
            make_crew.write_figure(root, output(level, far), joints, naming.GUNMAN, tier["style"], pal,
                                   f"GunmanLevel{level}", far)


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else os.getcwd())
