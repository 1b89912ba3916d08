"""Blender-side helpers: a clean scene, file-space <-> Blender-space, mesh read-out."""
import bpy
import numpy as np

# Blender is Z-up with the model facing -Y; the files are Y-up facing +Z.
# file (x, y, z) = blender (x, z, -y)
TO_FILE = np.array([[1.0, 0, 0], [0, 0, 1.0], [0, -1.0, 0]])
TO_BLENDER = TO_FILE.T


def to_blender(p):
    return tuple(TO_BLENDER @ np.asarray(p, dtype=float))


def empty_scene():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.fps = 30
    return scene


def link(obj):
    bpy.context.scene.collection.objects.link(obj)
    return obj


def evaluated_mesh_arrays(obj):
    """Triangulated arrays of an object's evaluated mesh, in file space.

    Returns vertex positions, each loop's vertex, normal and uv, the loops of each
    triangle and each triangle's material index.
    """
    depsgraph = bpy.context.evaluated_depsgraph_get()
    ev = obj.evaluated_get(depsgraph)
    mesh = ev.to_mesh()
    mesh.calc_loop_triangles()
    mesh.calc_normals_split()
    n_tris = len(mesh.loop_triangles)
    loops = np.zeros(n_tris * 3, dtype=np.int64)
    mesh.loop_triangles.foreach_get("loops", loops)
    materials = np.zeros(n_tris, dtype=np.int64)
    mesh.loop_triangles.foreach_get("material_index", materials)
    verts = np.zeros(len(mesh.vertices) * 3)
    mesh.vertices.foreach_get("co", verts)
    loop_vert = np.zeros(len(mesh.loops), dtype=np.int64)
    mesh.loops.foreach_get("vertex_index", loop_vert)
    loop_normals = np.zeros(len(mesh.loops) * 3)
    mesh.loops.foreach_get("normal", loop_normals)
    uv = np.zeros(len(mesh.loops) * 2)
    if mesh.uv_layers:
        mesh.uv_layers.active.data.foreach_get("uv", uv)
    ev.to_mesh_clear()
    verts = verts.reshape(-1, 3) @ TO_FILE.T
    loop_normals = loop_normals.reshape(-1, 3) @ TO_FILE.T
    return verts, loop_vert, loop_normals, uv.reshape(-1, 2), loops.reshape(-1, 3), materials
