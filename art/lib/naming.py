"""The two bone namings the game looks up, mapped from the member names.

The member naming is the one under "metarig/Hips"; the gunman naming is the
lower-case one under "metarig/hips". The gunman spine has one bone fewer:
"Spine1" folds into "spine" (its skin weights go to "spine" too).
Nodes listed under only one naming are left out of the other.
"""

MEMBER = "member"
GUNMAN = "gunman"
ROOT_NODE = "metarig"

_GUNMAN_CENTRE = {
    "Hips": "hips", "Spine": "spine", "Spine1": None, "Spine2": "chest",
    "Neck": "neck", "Head": "head",
}
_GUNMAN_LIMBS = {
    "Shoulder": "shoulder", "Arm": "upper_arm", "ForeArm": "forearm", "Hand": "hand",
    "HandFingers": "fingers", "HandThumb": "thumb",
    "UpLeg": "thigh", "Leg": "shin", "Foot": "foot", "ToeBase": "toe",
}
_MEMBER_ONLY = {"Grenade", "DefaultPistolHolder", "BackHolder0", "BackHolder1", "BackHolder2"}
_GUNMAN_ONLY = {"Weapon"}


def gunman_name(member_name):
    """Gunman name of a member bone; None when the bone folds into its parent."""
    if member_name in _GUNMAN_CENTRE:
        return _GUNMAN_CENTRE[member_name]
    for side, suffix in (("Left", "_L"), ("Right", "_R")):
        if member_name.startswith(side) and member_name[len(side):] in _GUNMAN_LIMBS:
            return _GUNMAN_LIMBS[member_name[len(side):]] + suffix
    return member_name  # attachments keep their names: Bone, Weapon, PistolHolder...


def name_in(naming, member_name):
    """Name of a joint under the given naming, or None when that naming has no such node."""
    if naming == MEMBER:
        return None if member_name in _GUNMAN_ONLY else member_name
    if member_name in _MEMBER_ONLY:
        return None
    return gunman_name(member_name)
