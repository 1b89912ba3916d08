"""What a kit piece is: a mesh in one material, its collision shapes and, for lamps,
where its light sits."""
from dataclasses import dataclass, field

import numpy as np

from mesh import Mesh
import textures


@dataclass
class Shape:
    """A collision shape in the piece's frame (game frame, metres)."""
    kind: str                      # "box" or "capsule"
    center: tuple
    size: tuple = (1, 1, 1)        # box
    radius: float = 0.5            # capsule
    height: float = 2.0            # capsule, end to end
    direction: int = 1             # capsule axis: 0 x, 1 y, 2 z
    rotation: tuple = None         # Euler degrees, for tilted boxes (ramps)
    name: str = ""


def box_shape(lo, hi, name="", rotation=None):
    lo, hi = np.asarray(lo, float), np.asarray(hi, float)
    return Shape("box", tuple((lo + hi) / 2), tuple(hi - lo), rotation=rotation, name=name)


def capsule_shape(base, radius, height, name=""):
    """An upright capsule standing on base."""
    return Shape("capsule", (base[0], base[1] + height / 2, base[2]), radius=radius, height=height, name=name)


@dataclass
class Piece:
    kit: str                       # "Refinery" or "Quarry"
    name: str
    material: str
    mesh: Mesh
    shapes: list = field(default_factory=list)
    light: tuple = None            # (offset, default colour name, default range) for lamps

    @property
    def path(self):
        return f"{self.kit}/{self.name}"


def new_mesh(material):
    return Mesh(tile=textures.TEXTURES[material].tile or 1.0)
