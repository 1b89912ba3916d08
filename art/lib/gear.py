"""Gear grown onto the base body in Blender: shells lifted off the body's own
surface (vest, belt, boots, caps) and small solid pieces (pouches, pads, packs).

Each piece's faces carry a part number in their material index, so that the
painter can tell vest from boots; the model still exports one material.
"""
import bmesh
import numpy as np
from mathutils import Matrix, Vector

from blend import TO_BLENDER, TO_FILE

BODY, VEST, WEBBING, BOOTS, PADS, HEADGEAR, PACK, ARMOUR = range(8)

# Bones each kind of gear may follow: stiff kit must not stretch with the arms.
_TORSO = {"Hips", "Spine", "Spine1", "Spine2", "Shoulder"}
STRAPPED_TO = {VEST: _TORSO, PACK: {"Spine1", "Spine2"}, HEADGEAR: {"Head"},
               BOOTS: {"Leg", "Foot", "ToeBase"}, PADS: {"UpLeg", "Leg"}, ARMOUR: {"Shoulder", "Arm"}}


def _file(co):
    return TO_FILE @ np.array(co)


def _in_order(bm, elements):
    """Elements sorted by their place in the mesh: sets of bmesh elements iterate in
    memory order, which would make every run write a differently ordered mesh."""
    for seq in (bm.verts, bm.edges, bm.faces):
        seq.index_update()
    return sorted(elements, key=lambda e: e.index)


def _faces_where(bm, test):
    return [f for f in bm.faces if f.material_index == BODY and test(_file(f.calc_center_median()))]


def shell(bm, test, lift, part, hide_body=True):
    """Copies the body faces whose centres pass test, lifts the copy off the body
    by lift (m) and closes its open edge with a rim back down to the skin. The
    body faces it covers are removed when hide_body is set: nobody sees them."""
    bm.normal_update()
    faces = _faces_where(bm, test)
    if not faces:
        return []
    normals = {v: v.normal.copy() for f in faces for v in f.verts}
    ret = bmesh.ops.duplicate(bm, geom=faces)
    made = [g for g in ret["geom"] if isinstance(g, bmesh.types.BMFace)]
    lifted = {}
    for old, new in ret["vert_map"].items():
        if isinstance(old, bmesh.types.BMVert) and old in normals:
            lifted[new] = normals[old] * lift
            new.co = old.co + lifted[new]
    copies = set(made)
    boundary = {e for f in made for e in f.edges if sum(1 for g in e.link_faces if g in copies) == 1}
    rim = bmesh.ops.extrude_edge_only(bm, edges=_in_order(bm, boundary))
    for v in (g for g in rim["geom"] if isinstance(g, bmesh.types.BMVert)):
        source = next((e.other_vert(v) for e in v.link_edges if e.other_vert(v) in lifted), None)
        if source is not None:
            v.co = source.co - lifted[source]
    made += [g for g in rim["geom"] if isinstance(g, bmesh.types.BMFace)]
    for f in made:
        f.material_index = part
    if hide_body:
        inner = [f for f in faces if all(test(_file(v.co)) for v in f.verts)]
        bmesh.ops.delete(bm, geom=inner, context="FACES_ONLY")
    return made


def block(bm, centre, size, part, yaw=0.0, pitch=0.0, bevel=0.0):
    """A small bevelled box (pouch, pad, pack), centre and size in file space (m)."""
    turn = np.array(Matrix.Rotation(np.radians(yaw), 3, "Z") @ Matrix.Rotation(np.radians(pitch), 3, "X"))
    m = Matrix.Identity(4)
    m.translation = Vector(TO_BLENDER @ np.asarray(centre, dtype=float))
    scale = Matrix.Diagonal(Vector((size[0], size[2], size[1], 1.0)))  # file x, z(depth), y(height)
    rot = Matrix(turn.tolist()).to_4x4()
    geom = bmesh.ops.create_cube(bm, size=1.0, matrix=m @ rot @ scale)
    verts = geom["verts"]
    faces = _in_order(bm, {f for v in verts for f in v.link_faces})
    if bevel > 0:
        edges = _in_order(bm, {e for f in faces for e in f.edges})
        bev = bmesh.ops.bevel(bm, geom=edges, offset=bevel, segments=1, affect="EDGES")
        faces = _in_order(bm, {f for f in faces if f.is_valid} | set(bev["faces"]))
    for f in faces:
        f.material_index = part
    return faces


def in_box(lo, hi):
    lo, hi = np.asarray(lo), np.asarray(hi)
    return lambda p: bool(np.all(p >= lo) and np.all(p <= hi))


def add_common_gear(bm, style):
    """The kit every figure wears, varied by a few style numbers; a style may
    leave out the vest, the knee pads or the thigh pockets."""
    if style.get("vest", True):
        torso = in_box((-style["vest_half_width"], style["vest_bottom"], -0.30),
                       (style["vest_half_width"], style["vest_top"], 0.30))
        shell(bm, torso, style.get("vest_lift", 0.014), VEST)
    shell(bm, in_box((-0.2, style["vest_bottom"] - 0.045, -0.3), (0.2, style["vest_bottom"] + 0.01, 0.3)),
          0.016, WEBBING)  # belt
    shell(bm, lambda p: p[1] < style["boot_top"], 0.009, BOOTS)
    for s in (1, -1):
        if style.get("knee_pads", True):
            # knee pads sit on the front of the knee, a little below the joint
            block(bm, (s * 0.100, 0.485, 0.088), (0.085, 0.10, 0.03), PADS, pitch=-6, bevel=0.006)
        if style.get("pockets", True):
            # thigh pocket on the outside of each thigh
            block(bm, (s * 0.165, 0.74, 0.01), (0.035, 0.13, 0.10), WEBBING)
        if style.get("shoulder_pads"):
            # plates over the shoulder caps, strapped to the upper arm
            block(bm, (s * 0.215, 1.455, -0.01), (0.10, 0.035, 0.13), ARMOUR, yaw=0, pitch=0, bevel=0.01)
    # magazine pouches across the front of the vest
    for i, x in enumerate(np.linspace(-0.07, 0.07, style["front_pouches"])):
        block(bm, (x, 1.15, 0.135), (0.05, 0.09, 0.035), WEBBING, pitch=4)
    if style.get("pack"):
        w, h, d = style.get("pack_size", (0.24, 0.30, 0.10))
        block(bm, (0.0, 1.44 - h / 2, -0.115 - d / 2), (w, h, d), PACK, bevel=0.012)
    if style.get("satchel"):
        # a bag on the left hip on its belt
        block(bm, (0.17, 0.95, 0.03), (0.06, 0.14, 0.16), PACK, bevel=0.008)
    if style.get("collar"):
        # a raised armoured collar around the neck
        shell(bm, in_box((-0.16, 1.45, -0.2), (0.16, 1.53, 0.2)), 0.02, VEST, hide_body=False)


def add_headgear(bm, kind):
    if kind == "cap":
        shell(bm, lambda p: p[1] > 1.735 - 0.05 * (p[2] < -0.02), 0.009, HEADGEAR)
        block(bm, (0.0, 1.755, 0.12), (0.15, 0.012, 0.07), HEADGEAR, pitch=-8, bevel=0.003)
    elif kind == "helmet":
        shell(bm, lambda p: p[1] > 1.70 - 0.06 * (p[2] < 0.0), 0.016, HEADGEAR)
    elif kind == "hood":
        shell(bm, lambda p: p[1] > 1.62 and p[2] < 0.06 or p[1] > 1.74, 0.015, HEADGEAR)
    elif kind == "beanie":
        shell(bm, lambda p: p[1] > 1.725, 0.012, HEADGEAR)
    elif kind == "visor":
        # a full helmet with a visor across the eyes
        shell(bm, lambda p: p[1] > 1.66 - 0.06 * (p[2] < 0.0), 0.02, HEADGEAR)
        block(bm, (0.0, 1.70, 0.105), (0.15, 0.045, 0.03), ARMOUR, pitch=-5, bevel=0.006)
    elif kind == "bandana":
        # a mask over mouth and nose, under a bare head
        shell(bm, lambda p: 1.59 < p[1] < 1.675 and p[2] > 0.0, 0.008, HEADGEAR)



def _canonical_order(bm):
    """Some bmesh operators create elements in memory order; sorting faces by
    where they are, and vertices by the faces that use them, makes every run
    write the same mesh."""
    def face_key(f):
        c, n = f.calc_center_median(), f.normal
        return (f.material_index, round(c.x, 5), round(c.y, 5), round(c.z, 5),
                round(n.x, 3), round(n.y, 3), round(n.z, 3))
    def sort(seq, key):
        rank = {e: i for i, e in enumerate(sorted(seq, key=key))}
        seq.sort(key=lambda e: rank[e])  # bmesh wants a number per element
        seq.index_update()

    bm.normal_update()
    sort(bm.faces, face_key)
    first_use = {}
    for f in bm.faces:
        for corner, v in enumerate(f.verts):
            first_use.setdefault(v, (f.index, corner))
    sort(bm.verts, lambda v: first_use.get(v, (len(bm.faces), 0)) + (round(v.co.x, 6), round(v.co.y, 6)))
    sort(bm.edges, lambda e: tuple(sorted(v.index for v in e.verts)))


def build(obj, style):
    bm = bmesh.new()
    bm.from_mesh(obj.data)
    for f in bm.faces:
        f.material_index = BODY
    add_common_gear(bm, style)
    add_headgear(bm, style["headgear"])
    _canonical_order(bm)
    bm.to_mesh(obj.data)
    bm.free()
    obj.data.update()
