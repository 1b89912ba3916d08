"""From skeleton to finished figure: the skin body, its sculpting, optional
gear, UVs, weights and the baked texture, ready for export.write_model."""
import bpy
import numpy as np

import blend
import body
import meshdata
import paint
import shape
import skeleton

TEXTURE_SIZE = 256


def _body_object(joints, subdivisions):
    obj = body.build_body_object(joints, subdivisions=subdivisions)
    bpy.context.view_layer.objects.active = obj
    obj.select_set(True)
    bpy.ops.object.convert(target="MESH")
    co = np.zeros(len(obj.data.vertices) * 3)
    obj.data.vertices.foreach_get("co", co)
    v = co.reshape(-1, 3) @ blend.TO_FILE.T
    obj.data.vertices.foreach_set("co", (shape.sculpt(v) @ blend.TO_BLENDER.T).ravel())
    obj.data.update()
    return obj


def _unwrap(obj):
    bpy.context.view_layer.objects.active = obj
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.smart_project(angle_limit=1.15, island_margin=0.006)
    bpy.ops.object.mode_set(mode="OBJECT")


def make(joints, add_gear=None, name="Body", far=False, strapped_to=None):
    """Returns the export-ready mesh dict; add_gear(obj) may grow gear first.
    far builds the reduced figure for far views: the same body and gear on the
    skin hull before it is rounded off, about a third of the triangles."""
    obj = _body_object(joints, 0 if far else 1)
    if add_gear:
        add_gear(obj)
    _unwrap(obj)
    mesh = meshdata.from_object(obj, joints, skeleton.deform_names(joints), name, strapped_to)
    bpy.data.objects.remove(obj)
    return mesh


def texture(mesh, colour_of, size=TEXTURE_SIZE):
    return paint.png_bytes(paint.bake(mesh, colour_of, size=size))
