"""The faces on the boss health bar: a bust of each boss rendered and framed
like the crew's portraits (make_portraits.py), with the gang's red stripe.

    blender -b --factory-startup --python-exit-code 1 -P art/make_boss_faces.py -- <repo root>
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make_portraits as portraits  # noqa: E402
from PIL import Image  # noqa: E402

FACE = (128, 128)
GANG_RED = (170, 34, 26, 255)
BOSSES = {"BossMasked": "Textures/Gui/Bosses/Masked", "BossChief": "Textures/Gui/Bosses/Chief"}


def main(root):
    tmp = os.path.join(root, "build", "portraits")
    os.makedirs(tmp, exist_ok=True)
    for model, rel in BOSSES.items():
        render = portraits.render_bust(root, None, os.path.join(tmp, model), f"resources/Models/Enemies/{model}.glb")
        figure = Image.open(render).convert("RGBA")
        portraits.save(portraits.framed(figure, FACE, portraits.FACE_BOX, GANG_RED), root, rel)


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else os.getcwd())
