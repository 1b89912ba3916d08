"""Copies the clips of a skeleton-only .glb onto a model .glb with the same
node names, for previews in tools that play clips only on skinned rigs."""
import json
import struct


def _read(path):
    with open(path, "rb") as f:
        data = f.read()
    json_len = struct.unpack_from("<I", data, 12)[0]
    doc = json.loads(data[20:20 + json_len])
    bin_at = 20 + json_len
    bin_len = struct.unpack_from("<I", data, bin_at)[0]
    return doc, bytearray(data[bin_at + 8:bin_at + 8 + bin_len])


def _pad(b, fill=b"\0"):
    return bytes(b) + fill * ((4 - len(b) % 4) % 4)


def merge(model_path, clips_path, out_path):
    doc, blob = _read(model_path)
    clips, clip_blob = _read(clips_path)
    offset = len(blob)
    blob += clip_blob
    views = len(doc["bufferViews"])
    for v in clips["bufferViews"]:
        doc["bufferViews"].append(dict(v, byteOffset=v.get("byteOffset", 0) + offset))
    accessors = len(doc["accessors"])
    for a in clips["accessors"]:
        doc["accessors"].append(dict(a, bufferView=a["bufferView"] + views))
    node_of = {n["name"]: i for i, n in enumerate(doc["nodes"])}
    for anim in clips.get("animations", []):
        samplers = [dict(s, input=s["input"] + accessors, output=s["output"] + accessors)
                    for s in anim["samplers"]]
        channels = [{"sampler": c["sampler"],
                     "target": {"node": node_of[clips["nodes"][c["target"]["node"]]["name"]],
                                "path": c["target"]["path"]}} for c in anim["channels"]]
        doc.setdefault("animations", []).append({"name": anim["name"], "samplers": samplers,
                                                 "channels": channels})
    doc["buffers"] = [{"byteLength": len(blob)}]
    text = _pad(json.dumps(doc).encode(), b" ")
    body = _pad(blob)
    with open(out_path, "wb") as f:
        f.write(struct.pack("<III", 0x46546C67, 2, 28 + len(text) + len(body)))
        f.write(struct.pack("<II", len(text), 0x4E4F534A) + text)
        f.write(struct.pack("<II", len(body), 0x004E4942) + body)
