"""Portraits of the five crew members for the hub's team slots, the add-member
list and the HUD, rendered from their close models and framed in the style of
the interface pictures. Writes the three pictures that each line of
Settings/ShelterCharacterLoadInfo names (slot, add-list, HUD icon).

    blender -b --factory-startup --python-exit-code 1 -P art/make_portraits.py -- <repo root> [id ...]

With ids after the root, only those members' pictures are written.
"""
import os
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(_HERE, "lib"))
sys.path.insert(0, os.path.join(_HERE, "pictures"))

import bpy  # noqa: E402
import numpy  # noqa: E402

if not hasattr(numpy, "bool"):   # Debian's Blender importer still spells numpy's old alias
    numpy.bool = bool

from PIL import Image, ImageChops, ImageFilter  # noqa: E402

import draw as d  # noqa: E402
import look  # noqa: E402

TABLE = "resources/Settings/ShelterCharacterLoadInfo.txt"
RENDER = (512, 640)                # px of the bust render
SLOT, ADD, ICON = (256, 320), (256, 256), (128, 128)
OUTLINE = (14, 18, 24, 255)
# camera: yaw from the front (degrees), target height, distance, camera height (m)
BUST = (18, 1.52, 1.55, 1.62)
FACE_BOX = (0.27, 0.17, 0.73, 0.54)      # the head's share of the bust render: left, top, right, bottom
SHOULDERS_BOX = (0.08, 0.0, 0.92, 0.67)
WARM_KEY = (1.0, 0.85, 0.65)
# Members whose head is another's (the same cap on the same face) are shown by
# what is their own. Sela wears Dask's teal cap: she is turned the other way so
# that her ochre sleeves, her dark vest with its teal straps and her tall tool
# pack show, her key light comes from the other side with her, and her icon is
# framed wide enough to keep them in.
LOOKS = {
    3: dict(bust=(-30, 1.48, 1.55, 1.60), face_box=(0.14, 0.12, 0.86, 0.70), mirror_key=True),
}


def pictures(root):
    """(character id, slot path, add path, icon path) from the character table."""
    with open(os.path.join(root, TABLE)) as f:
        lines = f.read().split("\n")
    out = []
    for cid, line in enumerate(lines):
        fields = line.split(":")
        out.append((cid, fields[1], fields[3], fields[4]))
    return out


def render_bust(root, cid, path, model=None):
    """Renders the bust of crew member cid, or of another model of the same rig."""
    own = LOOKS.get(cid, {})
    bpy.ops.wm.read_factory_settings(use_empty=True)
    model = model or f"resources/Models/Characters/Crew{cid}_Skin0.glb"
    bpy.ops.import_scene.gltf(filepath=os.path.join(root, model))
    scene = look.setup(*RENDER, samples=24)
    scene.render.film_transparent = True
    key = bpy.data.objects.new("key", bpy.data.lights.new("key", "AREA"))
    key.data.energy, key.data.size = 60.0, 1.0
    key.data.color = WARM_KEY                   # work light from the front right
    side = -1.0 if own.get("mirror_key") else 1.0   # the key stays on the side the face turns from
    key.location = (-1.0 * side, -1.4, 2.0)
    key.rotation_euler = look._look_euler((1.0 * side, 1.4, -0.4))
    scene.collection.objects.link(key)
    rim = bpy.data.objects.new("rim", bpy.data.lights.new("rim", "AREA"))
    rim.data.energy, rim.data.size = 80.0, 0.6
    rim.data.color = (0.6, 0.85, 1.0)           # cold rim from behind left
    rim.location = (0.9, 1.0, 1.9)
    rim.rotation_euler = look._look_euler((-0.9, -1.0, -0.2))
    scene.collection.objects.link(rim)
    yaw, target, distance, height = own.get("bust", BUST)
    look.views(path, target=(0, 0, target), distance=distance, angles=(yaw,), height=height)
    return f"{path}_{yaw:03d}.png"


def _outlined(figure, px):
    alpha = figure.getchannel("A")
    grown = alpha.filter(ImageFilter.MaxFilter(2 * px + 1))
    out = Image.new("RGBA", figure.size, OUTLINE[:3] + (0,))
    out.paste(Image.new("RGBA", figure.size, OUTLINE), (0, 0), grown)
    out.alpha_composite(figure)
    return out


def framed(figure, size, box, accent):
    """The figure cropped to box (shares of the render), over a steel card with a rim,
    a teal stripe (the crew's colour) and the clipped amber corner of the panels."""
    w, h = figure.size
    crop = figure.crop((int(box[0] * w), int(box[1] * h), int(box[2] * w), int(box[3] * h)))
    cw, ch = size
    card = d.Canvas(cw, ch)
    card.rect(2, 2, cw - 2, ch - 2, fill=d.STEEL, outline=d.STEEL_RIM, width=3, radius=min(cw, ch) * 0.08)
    card.polygon([(2, ch * 0.62), (cw - 2, ch * 0.42), (cw - 2, ch * 0.52), (2, ch * 0.72)], (64, 78, 94, 255))
    card.rect(8, ch - 14, cw - 8, ch - 8, fill=accent, radius=3)
    cut = min(cw, ch) * 0.16
    card.polygon([(cw - 2 - cut, 2), (cw - 2, 2), (cw - 2, 2 + cut)], d.AMBER)
    back = card.result()
    scale = min((cw - 8) / crop.width, (ch - 10) / crop.height)
    fig = crop.resize((max(1, int(crop.width * scale)), max(1, int(crop.height * scale))), Image.LANCZOS)
    fig = _outlined(fig, max(2, min(cw, ch) // 64))
    inner = Image.new("RGBA", back.size, (0, 0, 0, 0))
    inner.alpha_composite(fig, ((cw - fig.width) // 2, ch - fig.height - 4))
    # keep the figure inside the card's rounded face
    mask = Image.new("L", back.size, 0)
    face = d.Canvas(cw, ch)
    face.rect(5, 5, cw - 5, ch - 5, fill=(255, 255, 255, 255), radius=min(cw, ch) * 0.07)
    mask.paste(face.result().getchannel("A"))
    inner.putalpha(ImageChops.darker(inner.getchannel("A"), mask))
    back.alpha_composite(inner)
    return back


def save(image, root, rel):
    path = os.path.join(root, "resources", rel + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.save(path, format="PNG", optimize=True)
    print("wrote", os.path.relpath(path, root), f"{image.width} x {image.height}")


def main(root, only=()):
    tmp = os.path.join(root, "build", "portraits")
    os.makedirs(tmp, exist_ok=True)
    for cid, slot, add, icon in pictures(root):
        if only and cid not in only:
            continue
        figure = Image.open(render_bust(root, cid, os.path.join(tmp, f"Crew{cid}"))).convert("RGBA")
        save(framed(figure, SLOT, (0.0, 0.0, 1.0, 1.0), d.TEAL), root, slot)
        save(framed(figure, ADD, SHOULDERS_BOX, d.TEAL), root, add)
        save(framed(figure, ICON, LOOKS.get(cid, {}).get("face_box", FACE_BOX), d.TEAL), root, icon)


if __name__ == "__main__":
    args = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    main(args[0] if args else os.getcwd(), tuple(int(a) for a in args[1:]))
