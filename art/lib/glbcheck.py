"""Reads .glb files back and checks them: the guard for what gltf.py writes.

What it is for: catching a broken model before the game loads it, and giving preview.py the arrays.
What it is not: a full glTF validator; it checks what our recipes use (no textures, sparse accessors or extensions).

    python3 art/lib/glbcheck.py hand.glb rung.glb     # prints a summary of each file, exits 1 on any fault
"""

import json
import struct
import sys

import numpy as np

COMPONENTS = {5120: np.int8, 5121: np.uint8, 5122: np.int16, 5123: np.uint16, 5125: np.uint32, 5126: np.float32}
WIDTHS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}
BOUNDS_SLACK = 1e-5


class Model:
    def __init__(self, path):
        data = open(path, "rb").read()
        magic, version, length = struct.unpack_from("<III", data, 0)
        if magic != 0x46546C67 or version != 2:
            raise ValueError(f"{path}: not a glTF 2.0 binary file")
        if length != len(data):
            raise ValueError(f"{path}: header says {length} bytes, file has {len(data)}")
        json_length, json_type = struct.unpack_from("<II", data, 12)
        if json_type != 0x4E4F534A:
            raise ValueError(f"{path}: first chunk is not JSON")
        self.gltf = json.loads(data[20 : 20 + json_length])
        offset = 20 + json_length
        self.binary = b""
        if offset < len(data):
            bin_length, bin_type = struct.unpack_from("<II", data, offset)
            if bin_type != 0x004E4942:
                raise ValueError(f"{path}: second chunk is not BIN")
            self.binary = data[offset + 8 : offset + 8 + bin_length]
        self.path = path

    def accessor(self, number):
        """The accessor's elements as a float or integer array of shape (count, width); normalised ones as floats."""
        accessor = self.gltf["accessors"][number]
        view = self.gltf["bufferViews"][accessor["bufferView"]]
        dtype = np.dtype(COMPONENTS[accessor["componentType"]])
        width = WIDTHS[accessor["type"]]
        count = accessor["count"]
        start = view.get("byteOffset", 0) + accessor.get("byteOffset", 0)
        stride = view.get("byteStride", width * dtype.itemsize)
        end = start + stride * (count - 1) + width * dtype.itemsize
        if end > view.get("byteOffset", 0) + view["byteLength"] or end > len(self.binary):
            raise ValueError(f"{self.path}: accessor {number} runs past its buffer view")
        raw = np.frombuffer(self.binary, dtype=np.uint8, count=end - start, offset=start)
        rows = np.lib.stride_tricks.as_strided(raw, shape=(count, width * dtype.itemsize), strides=(stride, 1))
        array = np.ascontiguousarray(rows).view(dtype).reshape(count, width)
        if accessor.get("normalized"):
            array = array.astype(np.float64) / np.iinfo(dtype).max
        return array

    def named(self, key):
        return {item.get("name", str(i)): i for i, item in enumerate(self.gltf.get(key, []))}


def check(path):
    """Returns (model, list of faults)."""
    model = Model(path)
    gltf = model.gltf
    faults = []
    for number, accessor in enumerate(gltf.get("accessors", [])):
        try:
            values = model.accessor(number)
        except (ValueError, KeyError) as error:
            faults.append(str(error))
            continue
        if accessor["count"] == 0:
            faults.append(f"accessor {number} is empty")
        if not np.all(np.isfinite(values)):
            faults.append(f"accessor {number} holds a value that is not finite")
        for key, compare in (("min", np.less), ("max", np.greater)):
            if key in accessor:
                stated = np.array(accessor[key], dtype=np.float64)
                actual = values.min(axis=0) if key == "min" else values.max(axis=0)
                if not np.allclose(actual, stated, atol=BOUNDS_SLACK):
                    faults.append(f"accessor {number}: {key} says {stated}, data has {actual}")
    node_count = len(gltf.get("nodes", []))
    skins_of_mesh = {}
    for node in gltf.get("nodes", []):
        if "mesh" in node:
            skins_of_mesh.setdefault(node["mesh"], set()).add(node.get("skin"))
        for child in node.get("children", []):
            if not 0 <= child < node_count:
                faults.append(f"node {node.get('name')} has child {child} out of range")
    for number, mesh in enumerate(gltf.get("meshes", [])):
        for part, primitive in enumerate(mesh["primitives"]):
            faults += check_primitive(model, primitive, f"mesh {mesh.get('name', number)} part {part}",
                                      skins_of_mesh.get(number, {None}))
    for skin in gltf.get("skins", []):
        binds = model.accessor(skin["inverseBindMatrices"])
        if len(binds) != len(skin["joints"]):
            faults.append(f"skin {skin.get('name')}: {len(binds)} bind matrices for {len(skin['joints'])} joints")
        if any(not 0 <= joint < node_count for joint in skin["joints"]):
            faults.append(f"skin {skin.get('name')} names a joint node out of range")
    for animation in gltf.get("animations", []):
        faults += check_animation(model, animation)
    return model, faults


def check_primitive(model, primitive, where, skins):
    gltf = model.gltf
    attributes = primitive["attributes"]
    positions = model.accessor(attributes["POSITION"])
    count = len(positions)
    faults = []
    for name, number in attributes.items():
        if gltf["accessors"][number]["count"] != count:
            faults.append(f"{where}: {name} has {gltf['accessors'][number]['count']} elements, POSITION {count}")
    if "NORMAL" in attributes:
        lengths = np.linalg.norm(model.accessor(attributes["NORMAL"]), axis=1)
        if np.any(np.abs(lengths - 1) > 1e-3):
            faults.append(f"{where}: a normal is not of unit length")
    indices = model.accessor(primitive["indices"]).reshape(-1)
    if len(indices) % 3:
        faults.append(f"{where}: {len(indices)} indices do not make whole triangles")
    if indices.max() >= count:
        faults.append(f"{where}: index {indices.max()} past {count} vertices")
    if "material" in primitive and primitive["material"] >= len(gltf.get("materials", [])):
        faults.append(f"{where}: material out of range")
    if "JOINTS_0" in attributes:
        joints = model.accessor(attributes["JOINTS_0"])
        weights = model.accessor(attributes["WEIGHTS_0"]).astype(np.float64)
        if gltf["accessors"][attributes["JOINTS_0"]]["componentType"] not in (5121, 5123):
            faults.append(f"{where}: JOINTS_0 is not unsigned byte or short")
        if np.any(np.abs(weights.sum(axis=1) - 1) > 2e-3) or np.any(weights < 0):
            faults.append(f"{where}: weights do not sum to one")
        for skin in skins:
            if skin is None:
                faults.append(f"{where}: has joints but its node has no skin")
                continue
            joint_count = len(gltf["skins"][skin]["joints"])
            if joints.max() >= joint_count:
                faults.append(f"{where}: joint {joints.max()} past the skin's {joint_count} joints")
    return faults


def check_animation(model, animation):
    faults = []
    name = animation.get("name")
    widths = {"translation": 3, "scale": 3, "rotation": 4}
    for channel in animation["channels"]:
        sampler = animation["samplers"][channel["sampler"]]
        times = model.accessor(sampler["input"]).reshape(-1)
        values = model.accessor(sampler["output"])
        path = channel["target"]["path"]
        if np.any(np.diff(times) <= 0):
            faults.append(f"animation {name}: key times do not rise")
        if len(values) != len(times) or values.shape[1] != widths[path]:
            faults.append(f"animation {name}: {path} keys do not match their times")
        if path == "rotation" and np.any(np.abs(np.linalg.norm(values, axis=1) - 1) > 1e-3):
            faults.append(f"animation {name}: a rotation key is not a unit quaternion")
    return faults


def summary(model):
    gltf = model.gltf
    lines = []
    for mesh in gltf.get("meshes", []):
        for primitive in mesh["primitives"]:
            material = gltf["materials"][primitive["material"]]["name"] if "material" in primitive else "-"
            triangles = gltf["accessors"][primitive["indices"]]["count"] // 3
            vertices = gltf["accessors"][primitive["attributes"]["POSITION"]]["count"]
            lines.append(f"  mesh {mesh.get('name')}: {vertices} vertices, {triangles} triangles, material {material}")
    for skin in gltf.get("skins", []):
        lines.append("  joints: " + " ".join(gltf["nodes"][j]["name"] for j in skin["joints"]))
    for animation in gltf.get("animations", []):
        ends = [gltf["accessors"][s["input"]]["max"][0] for s in animation["samplers"]]
        lines.append(f"  animation {animation.get('name')}: {max(ends):.2f} s, {len(animation['channels'])} channels")
    return "\n".join(lines)


def main(paths):
    failed = False
    for path in paths:
        try:
            model, faults = check(path)
        except (ValueError, KeyError, IndexError) as error:
            model, faults = None, [str(error)]
        print(f"{path}: {'fine' if not faults else 'FAULTY'}")
        if model is not None:
            print(summary(model))
        for fault in faults:
            print(f"  fault: {fault}")
        failed = failed or bool(faults)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
