"""Draws .glb models to PNG pictures with a small software rasteriser, to judge them without the game.

What it is for: looking at a model in its rest pose or in a pose sampled from one of its animations, skin applied,
from a few cameras, before the game ever loads it. What it is not: the game's renderer; the light is only close to
the game's (a warm key, a cool ambient, a rim). Back faces come out magenta, so a wrongly wound triangle shows.

    python3 art/lib/preview.py hand.glb --out /tmp/hand.png --pose rest --pose Grab@0.25 --view behind --view side
    python3 art/lib/preview.py hand.glb --with rung.glb@0,0.1,-0.06@0.2,1,1 --pose Grab@1 --out /tmp/grab.png
    python3 art/lib/preview.py hand.glb --pair 0.4 --view game --out /tmp/pair.png      # with the mirrored left hand

Each --pose is `rest` or ANIMATION@SECONDS; each --view is a name from VIEWS or eye x,y,z:target x,y,z.
The picture has one cell per pose and view.
"""

import argparse
import struct
import zlib

import numpy as np

from glbcheck import Model

VIEWS = {
    "behind": ((0.06, -0.2, 0.36), (0.0, 0.04, 0.0)),
    "front": ((0.0, 0.05, -0.45), (0.0, 0.06, 0.0)),
    "side": ((0.45, 0.05, 0.0), (0.0, 0.06, 0.0)),
    "thumb": ((-0.45, 0.05, 0.0), (0.0, 0.06, 0.0)),
    "above": ((0.0, 0.5, 0.05), (0.0, 0.06, 0.0)),
    "far": ((0.5, 0.4, 1.6), (0.0, 0.0, 0.0)),
    "game": ((-0.2, -0.42, 0.62), (-0.2, 0.12, -0.1)),
}
KEY_LIGHT = np.array([-0.4, 0.8, 0.6])
KEY_COLOUR = np.array([1.0, 0.92, 0.8])
AMBIENT_COLOUR = np.array([0.32, 0.38, 0.5])
RIM_COLOUR = np.array([0.35, 0.4, 0.5])
BACK_FACE = np.array([1.0, 0.0, 1.0])
SKY_TOP, SKY_BOTTOM = np.array([0.05, 0.33, 0.86]), np.array([0.6, 0.86, 1.0])


def write_png(path, rgb):
    """rgb: (h, w, 3) floats in 0..1, sRGB."""
    pixels = (np.clip(rgb, 0, 1) * 255 + 0.5).astype(np.uint8)
    height, width, _ = pixels.shape
    rows = b"".join(b"\x00" + pixels[y].tobytes() for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 6))
                   + chunk(b"IEND", b""))


def _to_srgb(linear):
    linear = np.clip(linear, 0, 1)
    return np.where(linear <= 0.0031308, linear * 12.92, 1.055 * linear ** (1 / 2.4) - 0.055)


# Poses.

def _matrix(translation, rotation, scale):
    x, y, z, w = rotation
    r = np.array([
        [1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
        [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
        [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)],
    ])
    m = np.eye(4)
    m[:3, :3] = r * np.asarray(scale)
    m[:3, 3] = translation
    return m


def _sample(times, values, t, path):
    if t <= times[0]:
        return values[0]
    if t >= times[-1]:
        return values[-1]
    k = np.searchsorted(times, t) - 1
    f = (t - times[k]) / (times[k + 1] - times[k])
    value = values[k] * (1 - f) + values[k + 1] * f
    return value / np.linalg.norm(value) if path == "rotation" else value


def world_matrices(model, animation=None, t=0.0):
    gltf = model.gltf
    nodes = gltf.get("nodes", [])
    trs = [[np.array(n.get("translation", (0, 0, 0)), dtype=np.float64),
            np.array(n.get("rotation", (0, 0, 0, 1)), dtype=np.float64),
            np.array(n.get("scale", (1, 1, 1)), dtype=np.float64)] for n in nodes]
    if animation is not None:
        clip = gltf["animations"][model.named("animations")[animation]]
        for channel in clip["channels"]:
            sampler = clip["samplers"][channel["sampler"]]
            path = channel["target"]["path"]
            value = _sample(model.accessor(sampler["input"]).reshape(-1), model.accessor(sampler["output"]), t, path)
            trs[channel["target"]["node"]][("translation", "rotation", "scale").index(path)] = value
    local = [np.array(n["matrix"]).reshape(4, 4).T if "matrix" in n else _matrix(*trs[i]) for i, n in enumerate(nodes)]
    parents = {child: i for i, n in enumerate(nodes) for child in n.get("children", [])}
    world = [None] * len(nodes)

    def resolve(i):
        if world[i] is None:
            world[i] = local[i] if i not in parents else resolve(parents[i]) @ local[i]
        return world[i]

    return [resolve(i) for i in range(len(nodes))]


def posed_triangles(model, animation=None, t=0.0, place=np.eye(4)):
    """Yields (positions, normals, colours, triangles) in world space for every drawn part."""
    gltf = model.gltf
    world = world_matrices(model, animation, t)
    materials = gltf.get("materials", [])
    for number, node in enumerate(gltf.get("nodes", [])):
        if "mesh" not in node:
            continue
        for primitive in gltf["meshes"][node["mesh"]]["primitives"]:
            attributes = primitive["attributes"]
            positions = model.accessor(attributes["POSITION"]).astype(np.float64)
            normals = model.accessor(attributes["NORMAL"]).astype(np.float64)
            count = len(positions)
            homogeneous = np.concatenate([positions, np.ones((count, 1))], 1)
            if "skin" in node and "JOINTS_0" in attributes:
                skin = gltf["skins"][node["skin"]]
                binds = model.accessor(skin["inverseBindMatrices"]).reshape(-1, 4, 4).transpose(0, 2, 1)
                joint_matrices = np.array([world[j] for j in skin["joints"]]) @ binds
                joints = model.accessor(attributes["JOINTS_0"]).astype(np.int64)
                weights = model.accessor(attributes["WEIGHTS_0"]).astype(np.float64)
                blended = np.einsum("nk,nkij->nij", weights, joint_matrices[joints])
            else:
                blended = np.broadcast_to(world[number], (count, 4, 4))
            blended = place @ blended
            corners = model.accessor(primitive["indices"]).reshape(-1, 3).astype(np.int64)
            if np.linalg.det(place[:3, :3]) < 0:  # A mirrored copy turns its triangles round, as the game must.
                corners = corners[:, ::-1]
            moved = np.einsum("nij,nj->ni", blended, homogeneous)[:, :3]
            turned = np.einsum("nij,nj->ni", np.linalg.inv(blended[:, :3, :3]).transpose(0, 2, 1), normals)
            turned /= np.linalg.norm(turned, axis=1, keepdims=True)
            base = np.ones(4)
            if "material" in primitive:
                base = np.array(materials[primitive["material"]].get("pbrMetallicRoughness", {})
                                .get("baseColorFactor", (1, 1, 1, 1)))
            colours = np.tile(base[:3], (count, 1))
            if "COLOR_0" in attributes:
                colours = colours * model.accessor(attributes["COLOR_0"])[:, :3]
            yield moved, turned, colours, corners


# Drawing.

def _camera(eye, target, width, height, fov_degrees=40.0):
    eye, target = np.asarray(eye, dtype=np.float64), np.asarray(target, dtype=np.float64)
    forward = target - eye
    forward /= np.linalg.norm(forward)
    right = np.cross(forward, (0, 1, 0))
    right /= np.linalg.norm(right)
    up = np.cross(right, forward)
    focal = 0.5 * height / np.tan(np.radians(fov_degrees) / 2)

    def project(points):
        relative = points - eye
        depth = relative @ forward
        x = width / 2 + focal * (relative @ right) / depth
        y = height / 2 - focal * (relative @ up) / depth
        return np.stack([x, y, depth], 1)

    return project, eye


def render(parts, eye, target, width=400, height=400, supersample=2):
    w, h = width * supersample, height * supersample
    project, eye = _camera(eye, target, w, h)
    fade = np.linspace(0, 1, h)[:, None, None]
    image = np.broadcast_to(SKY_TOP * (1 - fade) + SKY_BOTTOM * fade, (h, w, 3)).copy()
    depth = np.full((h, w), np.inf)
    key = KEY_LIGHT / np.linalg.norm(KEY_LIGHT)
    for positions, normals, colours, triangles in parts:
        screen = project(positions)
        view = eye - positions
        view /= np.linalg.norm(view, axis=1, keepdims=True)
        for tri in triangles:
            _fill(image, depth, screen[tri], normals[tri], colours[tri], view[tri], key)
    image = image.reshape(height, supersample, width, supersample, 3).mean(axis=(1, 3))
    return _to_srgb(image)


def _fill(image, depth, corners, normals, colours, views, key):
    if np.any(corners[:, 2] <= 0.01):
        return
    (x0, y0, _), (x1, y1, _), (x2, y2, _) = corners
    area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)
    if abs(area) < 1e-9:
        return
    h, w = depth.shape
    left, right = max(int(np.floor(corners[:, 0].min())), 0), min(int(np.ceil(corners[:, 0].max())), w - 1)
    top, bottom = max(int(np.floor(corners[:, 1].min())), 0), min(int(np.ceil(corners[:, 1].max())), h - 1)
    if left > right or top > bottom:
        return
    px, py = np.meshgrid(np.arange(left, right + 1) + 0.5, np.arange(top, bottom + 1) + 0.5)
    b0 = ((x1 - px) * (y2 - py) - (x2 - px) * (y1 - py)) / area
    b1 = ((x2 - px) * (y0 - py) - (x0 - px) * (y2 - py)) / area
    b2 = 1 - b0 - b1
    inside = (b0 >= 0) & (b1 >= 0) & (b2 >= 0)
    if not inside.any():
        return
    z = 1 / (b0 / corners[0, 2] + b1 / corners[1, 2] + b2 / corners[2, 2])
    region = depth[top : bottom + 1, left : right + 1]
    nearer = inside & (z < region)
    if not nearer.any():
        return
    weights = np.stack([b0[nearer], b1[nearer], b2[nearer]], 1)
    if area > 0:  # Clockwise on screen, seen from y-down pixels: a back face.
        shade = np.broadcast_to(BACK_FACE, (len(weights), 3))
    else:
        normal = weights @ normals
        normal /= np.linalg.norm(normal, axis=1, keepdims=True)
        view = weights @ views
        diffuse = np.clip(normal @ key, 0, 1)[:, None]
        rim = (1 - np.clip(np.sum(normal * view, axis=1), 0, 1))[:, None] ** 3
        shade = (weights @ colours) * (AMBIENT_COLOUR + KEY_COLOUR * diffuse) + RIM_COLOUR * rim
    region[nearer] = z[nearer]
    image[top : bottom + 1, left : right + 1][nearer] = shade


def _vector(text):
    return tuple(float(v) for v in text.split(","))


def _pose(text):
    if text == "rest":
        return None, 0.0
    name, _, seconds = text.partition("@")
    return name, float(seconds or 0)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("model")
    parser.add_argument("--out", required=True)
    parser.add_argument("--pose", action="append", default=[])
    parser.add_argument("--view", action="append", default=[])
    parser.add_argument("--with", dest="extra", action="append", default=[], help="FILE.glb@x,y,z[@sx,sy,sz], drawn at rest")
    parser.add_argument("--pair", type=float, help="also draw the model mirrored in x, this far to the left, "
                        "as the game draws the left hand")
    parser.add_argument("--size", type=int, default=360)
    options = parser.parse_args()
    model = Model(options.model)
    extras = []
    for item in options.extra:
        path, *where = item.split("@")
        place = np.eye(4)
        place[:3, 3] = _vector(where[0]) if where else (0, 0, 0)
        if len(where) > 1:
            place[:3, :3] = np.diag(_vector(where[1]))
        extras.append(list(posed_triangles(Model(path), place=place)))
    rows = []
    for pose in options.pose or ["rest"]:
        animation, t = _pose(pose)
        parts = list(posed_triangles(model, animation, t)) + [p for extra in extras for p in extra]
        if options.pair:
            mirror = np.diag([-1.0, 1.0, 1.0, 1.0])
            mirror[0, 3] = -options.pair
            parts += list(posed_triangles(model, animation, t, place=mirror))
        cells = []
        for view in options.view or ["behind"]:
            eye, target = VIEWS[view] if view in VIEWS else map(_vector, view.split(":"))
            cells.append(render(parts, eye, target, options.size, options.size))
        rows.append(np.concatenate(cells, axis=1))
    write_png(options.out, np.concatenate(rows, axis=0))


if __name__ == "__main__":
    main()
