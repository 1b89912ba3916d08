"""Builds the humanoid base body and writes it under both bone namings.

    blender -b --factory-startup --python-exit-code 1 -P art/make_body.py -- <repo root>
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))

import numpy as np  # noqa: E402

import blend  # noqa: E402
import export  # noqa: E402
import figure  # noqa: E402
import naming  # noqa: E402
import paint  # noqa: E402
import palette  # noqa: E402
import skeleton  # noqa: E402
import weights  # noqa: E402

OUTPUTS = {
    naming.MEMBER: "resources/Models/Characters/MemberBody.glb",
    naming.GUNMAN: "resources/Models/Enemies/GunmanBody.glb",
}

SKIN = np.array([0.78, 0.58, 0.46])
SUIT = np.array([0.16, 0.20, 0.22])
SOLE = np.array([0.10, 0.09, 0.08])
HAIR = np.array([0.12, 0.09, 0.07])
def base_colours(bones):
    kinds = [weights.kind(b) for b in bones]

    def colour_of(p, n, bone, part):
        k = np.array(kinds)[bone]
        out = paint.fabric(p, SUIT)
        skin = np.isin(k, ["Hand", "HandFingers", "HandThumb"]) | (p[:, 1] > 1.50)
        out[skin] = paint.fabric(p[skin], SKIN, amount=0.02)
        hair = (p[:, 1] > 1.74) | ((p[:, 1] > 1.62) & (p[:, 2] < -0.02))
        out[hair] = paint.fabric(p[hair], HAIR, scale=400, amount=0.15)
        palette.paint_face(p, out)
        sole = p[:, 1] < 0.03
        out[sole] = SOLE
        return out

    return colour_of


def main(root):
    blend.empty_scene()
    joints = skeleton.build()
    mesh = figure.make(joints)
    png = figure.texture(mesh, base_colours(skeleton.deform_names(joints)))
    for nam, rel in OUTPUTS.items():
        export.write_model(os.path.join(root, rel), joints, nam, mesh, png, "BodyBase")
        print("wrote", rel, len(mesh["triangles"]), "triangles")


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else os.getcwd())
