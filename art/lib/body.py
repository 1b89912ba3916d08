"""The humanoid base body: a skin-modifier figure grown over the skeleton, then shaped.

Nodes are given in file space (see skeleton.py) with half-widths across and
through the limb. The subdivided result is about 2,500 triangles.
"""
import bpy
import numpy as np

from blend import to_blender, link
from mathx import vec


def _torso_nodes():
    # (name, point, (half width, half depth)); the first node is the root of the skin
    return [
        ("pelvis", vec(0, 0.925, -0.010), (0.150, 0.110)),
        ("belly", vec(0, 1.030, 0.000), (0.135, 0.100)),
        ("waist", vec(0, 1.120, -0.005), (0.125, 0.092)),
        ("ribs", vec(0, 1.240, 0.005), (0.148, 0.108)),
        ("chest", vec(0, 1.360, 0.005), (0.165, 0.112)),
        ("collar", vec(0, 1.455, -0.010), (0.150, 0.085)),
        ("neck_base", vec(0, 1.515, -0.018), (0.062, 0.058)),
        ("neck", vec(0, 1.570, -0.010), (0.050, 0.052)),
        ("jaw", vec(0, 1.640, 0.015), (0.070, 0.082)),
        ("skull", vec(0, 1.715, 0.000), (0.086, 0.100)),
        ("crown", vec(0, 1.790, -0.005), (0.050, 0.060)),
    ]


def _limb_nodes(joints, s, side):
    j = lambda n: joints[side + n].head
    tail = lambda n: joints[side + n].tail
    arm = [
        ("deltoid", j("Arm") + vec(s * 0.010, 0.0, 0.0), (0.058, 0.058)),
        ("biceps", (j("Arm") * 0.55 + j("ForeArm") * 0.45), (0.047, 0.050)),
        ("elbow", j("ForeArm"), (0.040, 0.040)),
        ("forearm", j("ForeArm") * 0.6 + j("Hand") * 0.4, (0.042, 0.040)),
        ("wrist", j("Hand"), (0.033, 0.026)),
        ("palm", j("Hand") * 0.35 + j("HandFingers") * 0.65, (0.045, 0.018)),
        ("knuckles", j("HandFingers"), (0.043, 0.016)),
        ("fingers", j("HandFingers") * 0.35 + tail("HandFingers") * 0.65, (0.038, 0.014)),
        ("fingertips", tail("HandFingers"), (0.030, 0.009)),
    ]
    thumb = [("thumb", j("HandThumb") * 0.5 + tail("HandThumb") * 0.5, (0.014, 0.014)),
             ("thumbtip", tail("HandThumb"), (0.010, 0.010))]
    leg = [
        ("hip", j("UpLeg") + vec(s * 0.012, -0.03, -0.005), (0.078, 0.090)),
        ("thigh", j("UpLeg") * 0.45 + j("Leg") * 0.55 + vec(s * 0.004, 0, 0), (0.066, 0.070)),
        ("knee", j("Leg"), (0.054, 0.058)),
        ("calf", j("Leg") * 0.65 + j("Foot") * 0.35 + vec(0, 0, -0.012), (0.056, 0.060)),
        ("shin", j("Leg") * 0.2 + j("Foot") * 0.8, (0.040, 0.042)),
        ("ankle", j("Foot") + vec(0, -0.01, 0.0), (0.042, 0.050)),
        ("instep", j("Foot") * 0.45 + j("ToeBase") * 0.55 + vec(0, -0.005, 0), (0.048, 0.040)),
        ("ball", j("ToeBase") + vec(0, -0.002, 0.0), (0.050, 0.026)),
        ("toe", tail("ToeBase") + vec(0, 0.0, 0.0), (0.038, 0.020)),
    ]
    heel = [("heel", vec(s * 0.105, 0.040, -0.075), (0.038, 0.036))]
    return arm, thumb, leg, heel


# Subdividing pulls the skin's corners in; the radii above are the finished sizes.
# Without subdividing (the far model) the hull's flat sides still sit inside its corners.
SHRINK = {1: 1.38, 0: 1.12}


def build_body_object(joints, name="Body", subdivisions=1):
    verts, radii, edges = [], [], []

    def add(point, radius, prev=None):
        verts.append(to_blender(point))
        radii.append(radius)
        if prev is not None:
            edges.append((prev, len(verts) - 1))
        return len(verts) - 1

    torso = {}
    prev = None
    for key, point, radius in _torso_nodes():
        prev = torso[key] = add(point, radius, prev)
    for s, side in ((1, "Left"), (-1, "Right")):
        arm, thumb, leg, heel = _limb_nodes(joints, s, side)
        shoulder = add(joints[side + "Arm"].head * 0.6 + vec(0, 1.455, 0) * 0.4 + vec(0, 0.01, 0),
                       (0.060, 0.065), torso["collar"])
        prev = shoulder
        ids = {}
        for key, point, radius in arm:
            prev = ids[key] = add(point, radius, prev)
        prev = ids["wrist"]
        for key, point, radius in thumb:
            prev = add(point, radius, prev)
        prev = torso["pelvis"]
        for key, point, radius in leg:
            prev = ids[key] = add(point, radius, prev)
        add(heel[0][1], heel[0][2], ids["ankle"])

    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata(verts, edges, [])
    obj = link(bpy.data.objects.new(name, mesh))
    obj.modifiers.new("skin", "SKIN").use_smooth_shade = True
    for sv, r in zip(mesh.skin_vertices[0].data, radii):
        sv.radius = (r[0] * SHRINK[subdivisions], r[1] * SHRINK[subdivisions])
    mesh.skin_vertices[0].data[0].use_root = True
    if subdivisions:
        obj.modifiers.new("round", "SUBSURF").levels = subdivisions
    return obj
