"""A small, repeatable writer of binary glTF 2.0 (.glb) files.

Only what the game's models need: nodes, one skinned mesh with one material,
a skin, embedded PNG textures and sampled animations. Output depends only on
the input arrays, so the same input gives the same bytes.
"""
import json
import struct
import numpy as np

FLOAT, UNSIGNED_BYTE, UNSIGNED_SHORT, UNSIGNED_INT = 5126, 5121, 5123, 5125
ARRAY_BUFFER, ELEMENT_ARRAY_BUFFER = 34962, 34963
_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_NUMPY = {FLOAT: np.float32, UNSIGNED_BYTE: np.uint8, UNSIGNED_SHORT: np.uint16, UNSIGNED_INT: np.uint32}


def _pad(data, fill=b"\0"):
    return data + fill * ((4 - len(data) % 4) % 4)


def _clean(values, digits=6):
    """Round floats so that noise in the last bits never reaches the file."""
    return [round(float(v), digits) + 0.0 for v in values]


class GltfBuilder:
    def __init__(self, generator="Korvath 2 art scripts"):
        self.doc = {"asset": {"version": "2.0", "generator": generator},
                    "scene": 0, "scenes": [{"nodes": []}], "nodes": []}
        self.blob = bytearray()

    def _list(self, key):
        return self.doc.setdefault(key, [])

    def _view(self, data, target=None):
        offset = len(self.blob)
        self.blob += _pad(data)
        view = {"buffer": 0, "byteOffset": offset, "byteLength": len(data)}
        if target:
            view["target"] = target
        self._list("bufferViews").append(view)
        return len(self.doc["bufferViews"]) - 1

    def accessor(self, array, component=FLOAT, target=None, bounds=False, normalized=False):
        array = np.asarray(array)
        width = 1 if array.ndim == 1 else int(np.prod(array.shape[1:]))
        packed = np.ascontiguousarray(array.reshape(len(array), width), dtype=_NUMPY[component])
        acc = {"bufferView": self._view(packed.tobytes(), target), "componentType": component,
               "count": len(array), "type": _TYPES[width]}
        if normalized:
            acc["normalized"] = True
        if bounds:
            acc["min"] = _clean(packed.min(axis=0))
            acc["max"] = _clean(packed.max(axis=0))
        self._list("accessors").append(acc)
        return len(self.doc["accessors"]) - 1

    def node(self, name, translation=None, rotation=None, parent=None, extras=None):
        node = {"name": name}
        if translation is not None and np.any(np.abs(translation) > 1e-7):
            node["translation"] = _clean(translation)
        if rotation is not None and abs(rotation[3]) < 1 - 1e-9:
            node["rotation"] = _clean(rotation, 7)
        if extras:
            node["extras"] = extras
        self.doc["nodes"].append(node)
        index = len(self.doc["nodes"]) - 1
        if parent is None:
            self.doc["scenes"][0]["nodes"].append(index)
        else:
            self.doc["nodes"][parent].setdefault("children", []).append(index)
        return index

    def png_material(self, name, png_bytes, roughness=0.85):
        image = {"bufferView": self._view(png_bytes), "mimeType": "image/png", "name": name}
        self._list("images").append(image)
        self._list("samplers").append({"magFilter": 9729, "minFilter": 9987, "wrapS": 33071, "wrapT": 33071})
        self._list("textures").append({"sampler": len(self.doc["samplers"]) - 1,
                                       "source": len(self.doc["images"]) - 1})
        self._list("materials").append({
            "name": name,
            "pbrMetallicRoughness": {"baseColorTexture": {"index": len(self.doc["textures"]) - 1},
                                     "metallicFactor": 0.0, "roughnessFactor": roughness}})
        return len(self.doc["materials"]) - 1

    def skinned_mesh(self, name, positions, normals, uvs, joints, weights, indices, material,
                     extra_attributes=None):
        attributes = {
            "POSITION": self.accessor(positions, target=ARRAY_BUFFER, bounds=True),
            "NORMAL": self.accessor(normals, target=ARRAY_BUFFER),
            "TEXCOORD_0": self.accessor(uvs, target=ARRAY_BUFFER),
            "JOINTS_0": self.accessor(joints, UNSIGNED_BYTE, ARRAY_BUFFER),
            "WEIGHTS_0": self.accessor(weights, target=ARRAY_BUFFER),
        }
        for key, values in (extra_attributes or {}).items():
            attributes[key] = self.accessor(values, target=ARRAY_BUFFER)
        index_type = UNSIGNED_SHORT if len(positions) < 65536 else UNSIGNED_INT
        primitive = {"attributes": attributes,
                     "indices": self.accessor(np.asarray(indices).reshape(-1), index_type, ELEMENT_ARRAY_BUFFER),
                     "material": material}
        self._list("meshes").append({"name": name, "primitives": [primitive]})
        return len(self.doc["meshes"]) - 1

    def skin(self, name, joint_nodes, inverse_binds, skeleton_root):
        mats = np.array([np.asarray(m, dtype=float).T.reshape(16) for m in inverse_binds])  # column-major
        mats = np.round(mats, 6) + 0.0
        self._list("skins").append({"name": name, "joints": list(joint_nodes),
                                    "inverseBindMatrices": self.accessor(mats), "skeleton": skeleton_root})
        return len(self.doc["skins"]) - 1

    def animation(self, name, times, tracks, extras=None):
        """tracks: list of (node index, "translation" | "rotation", values per time)."""
        time_acc = self.accessor(np.round(np.asarray(times, dtype=float), 6), bounds=True)
        samplers, channels = [], []
        for node, path, values in tracks:
            samplers.append({"input": time_acc, "interpolation": "LINEAR",
                             "output": self.accessor(np.round(np.asarray(values), 6) + 0.0)})
            channels.append({"sampler": len(samplers) - 1, "target": {"node": node, "path": path}})
        anim = {"name": name, "channels": channels, "samplers": samplers}
        if extras:
            anim["extras"] = extras
        self._list("animations").append(anim)

    def glb(self):
        self.doc["buffers"] = [{"byteLength": len(self.blob)}]
        text = _pad(json.dumps(self.doc, separators=(",", ":")).encode(), b" ")
        blob = _pad(bytes(self.blob))
        total = 12 + 8 + len(text) + 8 + len(blob)
        return (struct.pack("<III", 0x46546C67, 2, total)
                + struct.pack("<II", len(text), 0x4E4F534A) + text
                + struct.pack("<II", len(blob), 0x004E4942) + blob)
