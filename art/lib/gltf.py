"""Writes binary glTF 2.0 files (.glb) from numpy arrays.

What it is for: the model recipes. It writes meshes (positions, normals, uv, linear vertex colours, indices),
base-colour materials, nodes with translation, rotation, scale and children, skins and linear animations.
What it is not: a reader (glbcheck.py reads the files back), nor a general exporter: no textures, cameras or morphs.

glTF is right-handed with y up and +z towards the viewer, in metres; the game converts on loading.

    doc = Document()
    skin = doc.material("Skin", "#F2B98E")
    mesh = doc.mesh("Ball", [doc.primitive(ball, skin)])    # ball: a shapes.Mesh
    doc.scene([doc.node("Ball", mesh=mesh)])
    doc.write("ball.glb")

`Skeleton` builds a bone hierarchy whose rest rotations are all identity, so that a bone's local axes are the
model's axes: a finger curls about +x whatever its parents do. It makes the nodes, the skin and the animations.
"""

import json
import struct

import numpy as np

FLOAT, UNSIGNED_BYTE, UNSIGNED_SHORT, UNSIGNED_INT = 5126, 5121, 5123, 5125
ARRAY_BUFFER, ELEMENT_ARRAY_BUFFER = 34962, 34963
TRIANGLES = 4
TYPE_OF_WIDTH = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
DTYPE_OF_COMPONENT = {FLOAT: np.float32, UNSIGNED_BYTE: np.uint8, UNSIGNED_SHORT: np.uint16, UNSIGNED_INT: np.uint32}
GLB_MAGIC, GLB_VERSION = 0x46546C67, 2
CHUNK_JSON, CHUNK_BIN = 0x4E4F534A, 0x004E4942


def srgb_to_linear(value):
    value = np.asarray(value, dtype=np.float64)
    return np.where(value <= 0.04045, value / 12.92, ((value + 0.055) / 1.055) ** 2.4)


def colour(hex_or_rgb, alpha=1.0):
    """'#C98A4B' or sRGB floats in 0..1 -> linear RGBA, as glTF factors and COLOR_0 want."""
    if isinstance(hex_or_rgb, str):
        text = hex_or_rgb.lstrip("#")
        hex_or_rgb = [int(text[i : i + 2], 16) / 255.0 for i in (0, 2, 4)]
    return [*map(float, srgb_to_linear(hex_or_rgb[:3])), float(alpha)]


LIT = 1.3  # How much the game's light and ambient together brighten a surface that faces the light.


def display(hex_or_rgb, alpha=1.0):
    """'#C98A4B' -> a base colour in display space for the game's renderer, which lights in that space and writes the
    result as it is: the sRGB numbers divided by LIT, so that a surface facing the light shows the colour that was
    picked and its shadow side a darker shade of it. Give such colours to a Document(display_space=True), which
    stores them as glTF's linear values; the game turns them back on loading."""
    if isinstance(hex_or_rgb, str):
        text = hex_or_rgb.lstrip("#")
        hex_or_rgb = [int(text[i : i + 2], 16) / 255.0 for i in (0, 2, 4)]
    return [*(float(v) / LIT for v in hex_or_rgb[:3]), float(alpha)]


def _stored(rgba, display_space):
    """A colour as the file keeps it: linear, as glTF wants; display-space colours are turned to linear first."""
    rgba = np.asarray(rgba, dtype=np.float64)
    if not display_space:
        return rgba
    linear = rgba.copy()
    linear[..., :3] = srgb_to_linear(np.clip(rgba[..., :3], 0.0, 1.0))
    return linear


class Document:
    def __init__(self, generator="Sky Ladder art recipes", display_space=False):
        """display_space: the materials' base colours and the vertex colours given to this document are in display
        space (display()), the space in which the game lights; they are written as linear values."""
        self.gltf = {"asset": {"version": "2.0", "generator": generator}}
        self.binary = bytearray()
        self.display_space = display_space

    def _add(self, key, item):
        items = self.gltf.setdefault(key, [])
        items.append(item)
        return len(items) - 1

    def _view(self, data, target=None):
        while len(self.binary) % 4:
            self.binary.append(0)
        view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data)}
        if target is not None:
            view["target"] = target
        self.binary += data
        return self._add("bufferViews", view)

    def accessor(self, array, component=FLOAT, target=None, normalized=False, bounds=False):
        """Stores an array of n elements (shape (n,), (n, k) or (n, 4, 4) for matrices) and returns its accessor."""
        array = np.asarray(array)
        count = array.shape[0]
        if array.ndim == 3:  # Matrices are stored column by column.
            array = array.transpose(0, 2, 1).reshape(count, 16)
        width = 1 if array.ndim == 1 else array.shape[1]
        data = np.ascontiguousarray(array, dtype=DTYPE_OF_COMPONENT[component])
        accessor = {
            "bufferView": self._view(data.tobytes(), target),
            "componentType": component,
            "count": int(count),
            "type": TYPE_OF_WIDTH[width],
        }
        if normalized:
            accessor["normalized"] = True
        if bounds:
            flat = data.reshape(count, width)
            cast = float if component == FLOAT else int
            accessor["min"] = [cast(v) for v in flat.min(axis=0)]
            accessor["max"] = [cast(v) for v in flat.max(axis=0)]
        return self._add("accessors", accessor)

    def material(self, name, base="#FFFFFF", roughness=0.85, metallic=0.0, double_sided=False):
        factor = colour(base) if isinstance(base, str) else [float(v) for v in base]
        factor = [float(v) for v in _stored(factor, self.display_space)]
        pbr = {"baseColorFactor": factor, "metallicFactor": metallic, "roughnessFactor": roughness}
        material = {"name": name, "pbrMetallicRoughness": pbr}
        if double_sided:
            material["doubleSided"] = True
        return self._add("materials", material)

    def primitive(self, mesh, material=None, joints=None, weights=None):
        """One drawable part: a shapes.Mesh (positions, normals, uvs, colours, triangles) and optional skin data.

        joints: (n, 4) joint numbers into the skin's list; weights: (n, 4), normalised here so each row sums to one."""
        attributes = {
            "POSITION": self.accessor(mesh.positions, target=ARRAY_BUFFER, bounds=True),
            "NORMAL": self.accessor(mesh.normals, target=ARRAY_BUFFER),
        }
        if mesh.uvs is not None:
            attributes["TEXCOORD_0"] = self.accessor(mesh.uvs, target=ARRAY_BUFFER)
        if mesh.colours is not None:
            colours = _stored(mesh.colours, self.display_space).astype(np.float32)
            attributes["COLOR_0"] = self.accessor(colours, target=ARRAY_BUFFER)
        if joints is not None:
            if np.shape(joints)[1] != 4 or np.shape(weights)[1] != 4:
                raise ValueError("JOINTS_0 and WEIGHTS_0 take four joints a vertex")
            weights = np.asarray(weights, dtype=np.float64)
            weights = weights / weights.sum(axis=1, keepdims=True)
            attributes["JOINTS_0"] = self.accessor(joints, UNSIGNED_SHORT, target=ARRAY_BUFFER)
            attributes["WEIGHTS_0"] = self.accessor(weights, target=ARRAY_BUFFER)
        vertex_count = len(mesh.positions)
        component = UNSIGNED_SHORT if vertex_count < 65536 else UNSIGNED_INT
        indices = self.accessor(np.asarray(mesh.triangles).reshape(-1), component, ELEMENT_ARRAY_BUFFER, bounds=True)
        primitive = {"attributes": attributes, "indices": indices, "mode": TRIANGLES}
        if material is not None:
            primitive["material"] = material
        return primitive

    def mesh(self, name, primitives):
        return self._add("meshes", {"name": name, "primitives": list(primitives)})

    def node(self, name, translation=None, rotation=None, scale=None, mesh=None, skin=None, children=()):
        """rotation is a quaternion (x, y, z, w)."""
        node = {"name": name}
        for key, value in (("translation", translation), ("rotation", rotation), ("scale", scale)):
            if value is not None:
                node[key] = [float(v) for v in value]
        if mesh is not None:
            node["mesh"] = mesh
        if skin is not None:
            node["skin"] = skin
        if children:
            node["children"] = list(children)
        return self._add("nodes", node)

    def add_children(self, parent, children):
        self.gltf["nodes"][parent].setdefault("children", []).extend(children)

    def skin(self, name, joints, inverse_binds, skeleton=None):
        skin = {"name": name, "joints": list(joints), "inverseBindMatrices": self.accessor(inverse_binds)}
        if skeleton is not None:
            skin["skeleton"] = skeleton
        return self._add("skins", skin)

    def animation(self, name, channels):
        """channels: (node, path, times, values), path one of translation, rotation, scale."""
        samplers, targets = [], []
        for number, (node, path, times, values) in enumerate(channels):
            times = np.asarray(times, dtype=np.float32)
            samplers.append({
                "input": self.accessor(times, bounds=True),
                "output": self.accessor(np.asarray(values, dtype=np.float32)),
                "interpolation": "LINEAR",
            })
            targets.append({"sampler": number, "target": {"node": node, "path": path}})
        return self._add("animations", {"name": name, "samplers": samplers, "channels": targets})

    def scene(self, roots, name="Scene"):
        self.gltf["scenes"] = [{"name": name, "nodes": list(roots)}]
        self.gltf["scene"] = 0

    def write(self, path):
        while len(self.binary) % 4:
            self.binary.append(0)
        self.gltf["buffers"] = [{"byteLength": len(self.binary)}]
        text = json.dumps(self.gltf, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        total = 12 + 8 + len(text) + 8 + len(self.binary)
        with open(path, "wb") as file:
            file.write(struct.pack("<III", GLB_MAGIC, GLB_VERSION, total))
            file.write(struct.pack("<II", len(text), CHUNK_JSON) + text)
            file.write(struct.pack("<II", len(self.binary), CHUNK_BIN) + bytes(self.binary))


def quaternion(axis, degrees):
    """A rotation about an axis, as glTF's (x, y, z, w)."""
    axis = np.asarray(axis, dtype=np.float64)
    axis = axis / np.linalg.norm(axis)
    half = np.radians(degrees) / 2
    return np.array([*(axis * np.sin(half)), np.cos(half)])


def multiply(a, b):
    """The rotation b, then a (quaternions x, y, z, w)."""
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return np.array([
        aw * bx + ax * bw + ay * bz - az * by,
        aw * by - ax * bz + ay * bw + az * bx,
        aw * bz + ax * by - ay * bx + az * bw,
        aw * bw - ax * bx - ay * by - az * bz,
    ])


IDENTITY = np.array([0.0, 0.0, 0.0, 1.0])


class Skeleton:
    """Bones given by name, parent and the point where each starts, with identity rest rotations.

    A pose is {bone: rotation} with quaternions from `quaternion`, plus optional {bone: offset} of translations
    added to the rest placement. `animate` samples a function of time into one glTF animation."""

    def __init__(self):
        self.names, self.parents, self.heads = [], [], []

    def bone(self, name, head, parent=None):
        self.names.append(name)
        self.parents.append(None if parent is None else self.names.index(parent))
        self.heads.append(np.asarray(head, dtype=np.float64))
        return len(self.names) - 1

    def index(self, name):
        return self.names.index(name)

    def rest_offset(self, number):
        parent = self.parents[number]
        return self.heads[number] - (self.heads[parent] if parent is not None else 0.0)

    def add_to(self, doc):
        """Makes the bone nodes; returns (root node numbers, skin number). Bone i is joint i of the skin."""
        self.nodes = [doc.node(name, translation=self.rest_offset(i)) for i, name in enumerate(self.names)]
        for i, parent in enumerate(self.parents):
            if parent is not None:
                doc.add_children(self.nodes[parent], [self.nodes[i]])
        inverse_binds = np.tile(np.eye(4), (len(self.names), 1, 1))
        inverse_binds[:, :3, 3] = -np.array(self.heads)
        roots = [self.nodes[i] for i, parent in enumerate(self.parents) if parent is None]
        return roots, doc.skin("Skeleton", self.nodes, inverse_binds, skeleton=roots[0])

    def animate(self, doc, name, length, pose, fps=30):
        """pose(t) -> (rotations, offsets), both {bone name: value}; sampled from 0 to length inclusive."""
        times = np.linspace(0.0, length, max(2, int(round(length * fps)) + 1))
        samples = [pose(t) for t in times]
        rotated = sorted({bone for rotations, _ in samples for bone in rotations}, key=self.index)
        moved = sorted({bone for _, offsets in samples for bone in offsets}, key=self.index)
        channels = []
        for bone in rotated:
            values = [rotations.get(bone, IDENTITY) for rotations, _ in samples]
            channels.append((self.nodes[self.index(bone)], "rotation", times, _continuous(values)))
        for bone in moved:
            rest = self.rest_offset(self.index(bone))
            values = [rest + np.asarray(offsets.get(bone, (0, 0, 0))) for _, offsets in samples]
            channels.append((self.nodes[self.index(bone)], "translation", times, values))
        return doc.animation(name, channels)


def _continuous(quaternions):
    """Flips signs so that neighbouring keys take the short way round under linear interpolation."""
    result = [np.asarray(quaternions[0], dtype=np.float64)]
    for q in quaternions[1:]:
        q = np.asarray(q, dtype=np.float64)
        result.append(-q if np.dot(q, result[-1]) < 0 else q)
    return np.array(result)
