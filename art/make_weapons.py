"""Writes the weapons and pick-ups under resources/Models/Weapons/ and their icons
under resources/Textures/Gui/Weapons/.

    /usr/bin/python3 art/make_weapons.py -- <repo root>    (or through Blender, as make.sh does)

Guns, knives, the grenade and the launcher's shell are each one mesh, one
material and one small painted texture, with marker nodes (see weapons/guns.py);
the muzzle flashes are their own small models under Weapons/Flashes/.
"""
import os
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(_HERE, "weapons"))
sys.path.insert(0, os.path.join(_HERE, "lib"))

import finish  # noqa: E402
import flashes  # noqa: E402
import guns  # noqa: E402
import icons  # noqa: E402
import model  # noqa: E402
import paint  # noqa: E402
import props  # noqa: E402

LONG_TEXTURE, SHORT_TEXTURE = 256, 128   # px: long guns, everything smaller
LONG = 0.3                               # m: a model this long gets the larger texture
WEAPON_ICON, AMMO_ICON = 256, 128        # px
RAIDER_WEAR = 0.6                        # the gang's guns are scuffed to bare steel in places
PICKUP_VIEW = (35.0, 28.0)               # yaw and pitch (degrees) of the pick-up icons


def build(root, make, folder, wear=0.0, icon=None, view=(0.0, 0.0)):
    m = make()
    lo, hi = m.bounds()
    size = LONG_TEXTURE if (hi - lo).max() > LONG else SHORT_TEXTURE
    mesh = m.mesh(size)
    colour = finish.painter(wear)(mesh["zones"])
    img = paint.bake(mesh, lambda p, n, bone, part: colour(p, n, mesh["zones"][part]), size)
    rel = os.path.join("resources", "Models", folder, m.name + ".glb")
    tris, nbytes = model.write_arrays(m, os.path.join(root, rel), mesh, paint.png_bytes(img), m.name)
    print("wrote", rel, tris, "triangles", nbytes, "bytes")
    if icon:
        picture = icons.render(mesh, img, icon, *view)
        icon_rel = os.path.join("resources", "Textures", "Gui", "Weapons", m.name + ".png")
        os.makedirs(os.path.dirname(os.path.join(root, icon_rel)), exist_ok=True)
        picture.save(os.path.join(root, icon_rel), format="PNG", optimize=True)
        print("wrote", icon_rel, f"{picture.width} x {picture.height}")


def main(root):
    for make in guns.PLAYER_GUNS:
        build(root, make, "Weapons", icon=WEAPON_ICON)
    for make in guns.RAIDER_GUNS:
        build(root, make, "Weapons", wear=RAIDER_WEAR)
    for make in props.MELEE:
        build(root, make, "Weapons", icon=WEAPON_ICON, view=(0.0, 0.0))
    for make in props.EXPLOSIVES:
        build(root, make, "Weapons", icon=AMMO_ICON, view=PICKUP_VIEW)
    for make in props.PICKUPS:
        build(root, make, os.path.join("Weapons", "Pickups"), icon=AMMO_ICON, view=PICKUP_VIEW)
    for name in flashes.FLASHES:
        rel = os.path.join("resources", "Models", "Weapons", "Flashes", name + ".glb")
        tris, nbytes = flashes.write(name, os.path.join(root, rel))
        print("wrote", rel, tris, "triangles", nbytes, "bytes")


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else os.getcwd())
