"""Quick looks at what the scripts make: small Workbench renders into /tmp."""
import math
import bpy


def _camera(name, location, target):
    cam = bpy.data.objects.new(name, bpy.data.cameras.new(name))
    bpy.context.scene.collection.objects.link(cam)
    cam.location = location
    direction = [t - l for t, l in zip(target, location)]
    cam.rotation_euler = _look_euler(direction)
    cam.data.lens = 60
    return cam


def _look_euler(d):
    x, y, z = d
    yaw = math.atan2(-x, y)
    pitch = math.atan2(z, math.hypot(x, y))
    return (math.pi / 2 + pitch, 0.0, yaw)


def setup(width=240, height=320, samples=12):
    """Cycles on the CPU: the GPU engines need a display this machine lacks."""
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.device = "CPU"
    scene.cycles.samples = samples
    scene.cycles.use_denoising = False
    scene.cycles.max_bounces = 2
    scene.render.resolution_x, scene.render.resolution_y = width, height
    if scene.world is None:
        scene.world = bpy.data.worlds.new("World")
    scene.world.use_nodes = True
    scene.world.node_tree.nodes["Background"].inputs[0].default_value = (0.35, 0.37, 0.40, 1)
    scene.world.node_tree.nodes["Background"].inputs[1].default_value = 0.6
    sun = bpy.data.objects.new("sun", bpy.data.lights.new("sun", "SUN"))
    sun.data.energy = 3.5
    sun.rotation_euler = (math.radians(50), math.radians(10), math.radians(-35))
    scene.collection.objects.link(sun)
    return scene


def clay(obj, colour=(0.6, 0.55, 0.5, 1)):
    """Plain material for objects that have none yet."""
    if obj.data.materials:
        return
    mat = bpy.data.materials.new("clay")
    mat.use_nodes = True
    mat.node_tree.nodes["Principled BSDF"].inputs[0].default_value = colour
    obj.data.materials.append(mat)


def views(path_prefix, target=(0, 0, 0.9), distance=4.2, angles=(0, 90, 180, 35), height=1.0):
    """Renders one still per yaw angle (0 = front) to path_prefix_<angle>.png."""
    scene = bpy.context.scene
    out = []
    for a in angles:
        r = math.radians(a)
        loc = (distance * math.sin(r), -distance * math.cos(r), height)
        cam = _camera(f"cam{a}", loc, target)
        scene.camera = cam
        scene.render.filepath = f"{path_prefix}_{a:03d}.png"
        bpy.ops.render.render(write_still=True)
        out.append(scene.render.filepath)
    return out
