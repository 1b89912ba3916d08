"""Every kit piece by its path ("Refinery/Crate1"), and the files each one is written to."""
import os

import quarry
import refinery

MODELS = "resources/Models/Kit"
MATERIALS = "resources/Materials/Kit"
TEXTURES = "resources/Textures/Kit"


def all_pieces():
    return {p.path: p for p in refinery.pieces() + quarry.pieces()}


def model_file(root, piece):
    return os.path.join(root, MODELS, piece.kit, piece.name + ".glb")


def colliders_file(root, piece):
    # .colliders.yaml, not .yaml, so the piece's extensionless path names only its model
    return os.path.join(root, MODELS, piece.kit, piece.name + ".colliders.yaml")
