"""Renders the frames of the lift-ride film: a cage rising through a concrete
shaft, work lamps sliding past and down, a landing at the top.

    blender -b --factory-startup --python-exit-code 1 -P art/videos/lift_ride.py -- <frame folder>

Writes <frame folder>/0001.png ... in Workbench; make_lift_ride.sh encodes them.
"""
import math
import os
import sys

import bpy

FPS = 24
SECONDS = 4
WIDTH, HEIGHT = 640, 360
RISE = 14.0          # metres the cage climbs
SHAFT = 2.4          # half width of the shaft
LAMP_STEP = 3.0      # metres between lamps up the wall


def material(name, colour):
    mat = bpy.data.materials.new(name)
    mat.diffuse_color = colour
    return mat


def box(name, size, place, mat):
    bpy.ops.mesh.primitive_cube_add(size=1, location=place)
    obj = bpy.context.active_object
    obj.name = name
    obj.scale = size
    obj.data.materials.append(mat)
    return obj


def build():
    concrete = material("Concrete", (0.32, 0.31, 0.29, 1))
    stripe = material("Stripe", (0.85, 0.62, 0.12, 1))
    lamp = material("Lamp", (1.0, 0.93, 0.7, 1))
    steel = material("Steel", (0.18, 0.2, 0.22, 1))
    top = RISE + 6
    for side in (-1, 1):
        box(f"Wall{side}", (0.2, 6, top + 4), (side * SHAFT, 0, top / 2 - 2), concrete)
    box("Back", (2 * SHAFT, 0.2, top + 4), (0, 2.2, top / 2 - 2), concrete)
    # Warning stripes at every landing and lamps between them.
    for i in range(int(top / LAMP_STEP) + 1):
        z = i * LAMP_STEP
        box(f"Stripe{i}", (2 * SHAFT - 0.1, 0.05, 0.15), (0, 2.08, z + 0.6), stripe)
        for side in (-1, 1):
            box(f"Lamp{i}{side}", (0.06, 0.3, 0.12), (side * (SHAFT - 0.12), 1.2, z + 1.8), lamp)
    # The landing at the top: an opening in the back wall with light beyond.
    box("Landing", (1.6, 0.05, 2.2), (0, 2.09, RISE + 1.4), lamp)
    # The cage's own rails and gate bars, which ride with the camera.
    cage = []
    for x in (-1.1, -0.55, 0.55, 1.1):
        cage.append(box(f"Bar{x}", (0.05, 0.05, 2.4), (x, -1.2, 1.2), steel))
    cage.append(box("Rail", (2.4, 0.06, 0.06), (0, -1.2, 1.0), steel))
    return cage


def animate(cage):
    scene = bpy.context.scene
    bpy.ops.object.camera_add(location=(0, -2.6, 1.6), rotation=(math.radians(88), 0, 0))
    camera = bpy.context.active_object
    scene.camera = camera
    camera.data.lens = 24
    last = FPS * SECONDS
    for frame in range(1, last + 1):
        t = (frame - 1) / (last - 1)
        # Eased start and stop, a small judder of the cables on the way.
        eased = 0.5 - 0.5 * math.cos(math.pi * t)
        lift = RISE * eased
        shake = 0.012 * math.sin(frame * 1.7) * math.sin(math.pi * t)
        camera.location = (shake, -2.6, 1.6 + lift)
        camera.keyframe_insert("location", frame=frame)
        for bar in cage:
            bar.location.z = 1.2 + lift if bar.name.startswith("Bar") else 1.0 + lift
            bar.keyframe_insert("location", frame=frame)
    scene.frame_start, scene.frame_end = 1, last


def render(folder):
    scene = bpy.context.scene
    scene.render.engine = "BLENDER_WORKBENCH"
    scene.display.shading.light = "STUDIO"
    scene.display.shading.color_type = "MATERIAL"
    scene.display.shading.show_shadows = True
    scene.display.shading.show_cavity = True
    scene.render.resolution_x, scene.render.resolution_y = WIDTH, HEIGHT
    scene.render.resolution_percentage = 100
    scene.render.fps = FPS
    scene.render.image_settings.file_format = "PNG"
    scene.render.filepath = os.path.join(folder, "")
    bpy.ops.render.render(animation=True)


def main(folder):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    render_folder = os.path.abspath(folder)
    os.makedirs(render_folder, exist_ok=True)
    cage = build()
    animate(cage)
    render(render_folder)


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1])
