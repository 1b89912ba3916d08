"""Stills of the kit for looking at, rendered with Cycles on the CPU.

    blender -b --factory-startup -P art/kit/preview.py -- OUT_DIR pieces [NAME...]
    blender -b --factory-startup -P art/kit/preview.py -- OUT_DIR sector MODEL.glb [CAMERA...]

`pieces` renders each kit piece in daylight into a contact sheet (pieces.png).
`sector` shows a baked sector as the game draws it: texture times the baked
vertex colour, no other light, with distance fog. A camera is
"x,y,z:tx,ty,tz" in the game's frame (eye, then target).
"""
import math
import os
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))
_ART = os.path.dirname(_HERE)
sys.path[:0] = [_HERE, os.path.join(_ART, "lib")]

import bpy  # noqa: E402
import numpy  # noqa: E402
from mathutils import Vector  # noqa: E402

if not hasattr(numpy, "bool"):   # Debian's importer still spells numpy's old alias
    numpy.bool = bool

ROOT = os.path.dirname(_ART)
THUMB = 220
FOG_COLOUR = (0.16, 0.18, 0.21)
FOG_END = float(os.environ.get("PREVIEW_FOG_END", "70"))   # m


def _reset(samples):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.device = "CPU"
    scene.cycles.samples = samples
    scene.cycles.use_denoising = False
    scene.world = bpy.data.worlds.new("World")
    scene.world.use_nodes = True
    return scene


def _import(path):
    before = set(bpy.data.objects)
    bpy.ops.import_scene.gltf(filepath=path)
    return [o for o in bpy.data.objects if o not in before]


def _blender(p):
    """Game frame (x right, y up, z forward) to Blender's (z up); the file's mirror included."""
    x, y, z = p
    return Vector((-x, -z, y))


def _camera(eye, target, lens=24):
    cam = bpy.data.objects.new("cam", bpy.data.cameras.new("cam"))
    bpy.context.scene.collection.objects.link(cam)
    cam.data.lens = lens
    cam.data.clip_end = 400
    cam.location = eye
    cam.rotation_euler = (Vector(target) - Vector(eye)).to_track_quat("-Z", "Y").to_euler()
    bpy.context.scene.camera = cam
    return cam


def _bounds(objs):
    pts = [o.matrix_world @ Vector(c) for o in objs if o.type == "MESH" for c in o.bound_box]
    lo = Vector([min(p[i] for p in pts) for i in range(3)])
    hi = Vector([max(p[i] for p in pts) for i in range(3)])
    return lo, hi


def _render(path, w, h):
    scene = bpy.context.scene
    scene.render.resolution_x, scene.render.resolution_y = w, h
    scene.render.filepath = path
    bpy.ops.render.render(write_still=True)


def pieces(out, names):
    import catalogue
    from PIL import Image, ImageDraw
    chosen = [p for p in catalogue.all_pieces().values() if not names or p.name in names]
    thumbs = []
    for piece in chosen:
        scene = _reset(12)
        bg = scene.world.node_tree.nodes["Background"]
        bg.inputs[0].default_value, bg.inputs[1].default_value = (0.5, 0.55, 0.62, 1), 0.9
        sun = bpy.data.objects.new("sun", bpy.data.lights.new("sun", "SUN"))
        sun.data.energy = 3.0
        sun.rotation_euler = (math.radians(45), 0, math.radians(-40))
        scene.collection.objects.link(sun)
        objs = _import(catalogue.model_file(ROOT, piece))
        lo, hi = _bounds(objs)
        centre, size = (lo + hi) / 2, max((hi - lo).length, 1.0)
        eye = centre + Vector((0.8, -1.4, 0.75)).normalized() * size * 1.25
        _camera(eye, centre, lens=35)
        path = os.path.join(out, f"piece_{piece.name}.png")
        _render(path, THUMB, THUMB)
        thumbs.append((piece.path, path))
    cols = 6
    sheet = Image.new("RGB", (cols * THUMB, -(-len(thumbs) // cols) * (THUMB + 16)), (20, 20, 24))
    draw = ImageDraw.Draw(sheet)
    for i, (name, path) in enumerate(thumbs):
        x, y = (i % cols) * THUMB, (i // cols) * (THUMB + 16)
        sheet.paste(Image.open(path).convert("RGB"), (x, y))
        draw.text((x + 4, y + THUMB + 2), name, fill=(230, 230, 230))
    sheet.save(os.path.join(out, "pieces.png"))


def _baked_look(mat):
    """Emission = base texture x vertex colour (the importer's product), faded into fog by distance."""
    nodes, links = mat.node_tree.nodes, mat.node_tree.links
    product = next(n for n in nodes if n.type == "MIX")
    bsdf = next(n for n in nodes if n.type == "BSDF_PRINCIPLED")
    out = next(n for n in nodes if n.type == "OUTPUT_MATERIAL")
    cam = nodes.new("ShaderNodeCameraData")
    fog = nodes.new("ShaderNodeMapRange")
    fog.inputs[1].default_value, fog.inputs[2].default_value = 4.0, FOG_END
    links.new(cam.outputs["View Distance"], fog.inputs[0])
    mix = nodes.new("ShaderNodeMixRGB")
    links.new(fog.outputs[0], mix.inputs[0])
    colour = next(o for o in product.outputs if o.type == "RGBA")   # the mix node has a result per type
    links.new(colour, mix.inputs[1])
    mix.inputs[2].default_value = (*FOG_COLOUR, 1)
    emit = nodes.new("ShaderNodeEmission")
    links.new(mix.outputs[0], emit.inputs[0])
    nodes.remove(bsdf)
    links.new(emit.outputs[0], out.inputs[0])


def sector(out, model, cameras):
    scene = _reset(4)
    scene.cycles.max_bounces = 0
    scene.view_settings.view_transform = "Standard"
    scene.world.node_tree.nodes["Background"].inputs[0].default_value = (*FOG_COLOUR, 1)
    objs = _import(model)
    for mat in {s.material for o in objs if o.type == "MESH" for s in o.material_slots if s.material}:
        _baked_look(mat)
    name = os.path.splitext(os.path.basename(model))[0]
    for i, view in enumerate(cameras):
        eye, target = (tuple(float(v) for v in part.split(",")) for part in view.split(":"))
        _camera(_blender(eye), _blender(target), lens=20)
        _render(os.path.join(out, f"{name}_{i}.png"), 480, 300)


def main(args):
    out, mode = args[0], args[1]
    os.makedirs(out, exist_ok=True)
    if mode == "pieces":
        pieces(out, args[2:])
    else:
        sector(out, args[2], args[3:])


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1:])
