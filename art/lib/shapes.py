"""Soft, rounded, low-polygon building blocks for the model recipes.

What it is for: making meshes from a few numbers: lathed shapes (capsules, tapered and rounded cylinders), icospheres,
rounded boxes, smooth blends of distance fields turned into one surface (`surface_nets`), transforms, merging,
per-part vertex colours, flat or smooth normals, and skin weights along chains of bones.
What it is not: a modeller. There are no booleans on meshes; parts that must flow into each other are written as
distance fields and blended with `smooth_union`.

    ball = icosphere(0.1, 2).coloured("#FFC933")
    stick = capsule(0.02, 0.3).moved(0, 0.2, 0).coloured("#C98A4B")
    lollipop = merge(ball, stick)

Every mesh is counter-clockwise seen from outside, in metres, y up.
"""

import numpy as np

from gltf import colour


class Mesh:
    def __init__(self, positions, triangles, normals=None, uvs=None, colours=None):
        self.positions = np.asarray(positions, dtype=np.float64).reshape(-1, 3)
        self.triangles = np.asarray(triangles, dtype=np.int64).reshape(-1, 3)
        self.uvs = None if uvs is None else np.asarray(uvs, dtype=np.float64).reshape(-1, 2)
        self.colours = None if colours is None else np.asarray(colours, dtype=np.float64).reshape(-1, 4)
        self.normals = smooth_normals(self.positions, self.triangles) if normals is None else _unit(normals)

    def copy(self):
        return Mesh(self.positions.copy(), self.triangles.copy(), self.normals.copy(),
                    None if self.uvs is None else self.uvs.copy(), None if self.colours is None else self.colours.copy())

    def transformed(self, matrix):
        matrix = np.asarray(matrix, dtype=np.float64)
        result = self.copy()
        result.positions = self.positions @ matrix[:3, :3].T + matrix[:3, 3]
        result.normals = _unit(self.normals @ np.linalg.inv(matrix[:3, :3]))
        if np.linalg.det(matrix[:3, :3]) < 0:
            result.triangles = self.triangles[:, ::-1].copy()
        return result

    def moved(self, x, y, z):
        return self.transformed(translation(x, y, z))

    def coloured(self, hex_or_rgb):
        """The same mesh with one vertex colour everywhere (sRGB in, linear stored)."""
        result = self.copy()
        result.colours = np.tile(colour(hex_or_rgb), (len(self.positions), 1))
        return result

    def flat(self):
        """Every triangle gets its own corners and its face normal: the faceted look."""
        corners = self.triangles.reshape(-1)
        positions = self.positions[corners]
        faces = np.cross(positions[1::3] - positions[0::3], positions[2::3] - positions[0::3])
        normals = np.repeat(_unit(faces), 3, axis=0)
        return Mesh(positions, np.arange(len(corners)).reshape(-1, 3), normals,
                    None if self.uvs is None else self.uvs[corners],
                    None if self.colours is None else self.colours[corners])

    def only(self, keep):
        """The triangles where `keep` is true, with only the corners that they use."""
        triangles = self.triangles[np.asarray(keep, dtype=bool)]
        used = np.unique(triangles)
        renumber = -np.ones(len(self.positions), dtype=np.int64)
        renumber[used] = np.arange(len(used))
        return Mesh(self.positions[used], renumber[triangles], self.normals[used],
                    None if self.uvs is None else self.uvs[used], None if self.colours is None else self.colours[used])

    def without_slivers(self, least_area=1e-12):
        a, b, c = (self.positions[self.triangles[:, k]] for k in range(3))
        area = np.linalg.norm(np.cross(b - a, c - a), axis=1)
        result = self.copy()
        result.triangles = self.triangles[area > least_area]
        return result


def merge(*meshes):
    """One mesh from many; uv and colour are kept where every part has them (white stands in for missing colour)."""
    offsets = np.cumsum([0] + [len(m.positions) for m in meshes])
    uvs = None if any(m.uvs is None for m in meshes) else np.concatenate([m.uvs for m in meshes])
    colours = None
    if any(m.colours is not None for m in meshes):
        colours = np.concatenate([m.colours if m.colours is not None else np.ones((len(m.positions), 4))
                                  for m in meshes])
    return Mesh(np.concatenate([m.positions for m in meshes]),
                np.concatenate([m.triangles + offset for m, offset in zip(meshes, offsets)]),
                np.concatenate([m.normals for m in meshes]), uvs, colours)


def _unit(vectors):
    vectors = np.asarray(vectors, dtype=np.float64)
    length = np.linalg.norm(vectors, axis=-1, keepdims=True)
    return vectors / np.where(length > 0, length, 1.0)


def smooth_normals(positions, triangles):
    """Area-weighted vertex normals; corners at the same place share theirs, so seams do not show."""
    _, shared = np.unique(np.round(positions, 7), axis=0, return_inverse=True)
    shared = shared.reshape(-1)
    a, b, c = (positions[triangles[:, k]] for k in range(3))
    faces = np.cross(b - a, c - a)
    sums = np.zeros((shared.max() + 1 if len(shared) else 0, 3))
    for k in range(3):
        np.add.at(sums, shared[triangles[:, k]], faces)
    normals = _unit(sums[shared])
    normals[np.linalg.norm(normals, axis=1) == 0] = (0.0, 1.0, 0.0)
    return normals


# Transforms, as 4x4 matrices applied to column vectors.

def translation(x, y, z):
    matrix = np.eye(4)
    matrix[:3, 3] = (x, y, z)
    return matrix


def scaling(x, y=None, z=None):
    return np.diag([x, x if y is None else y, x if z is None else z, 1.0])


def rotation(axis, degrees):
    axis = np.asarray(axis, dtype=np.float64)
    x, y, z = axis / np.linalg.norm(axis)
    c, s = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    matrix = np.eye(4)
    matrix[:3, :3] = [
        [c + x * x * (1 - c), x * y * (1 - c) - z * s, x * z * (1 - c) + y * s],
        [y * x * (1 - c) + z * s, c + y * y * (1 - c), y * z * (1 - c) - x * s],
        [z * x * (1 - c) - y * s, z * y * (1 - c) + x * s, c + z * z * (1 - c)],
    ]
    return matrix


def aligning(direction):
    """The rotation that turns +y into the direction."""
    direction = np.asarray(direction, dtype=np.float64)
    direction = direction / np.linalg.norm(direction)
    axis = np.cross((0.0, 1.0, 0.0), direction)
    if np.linalg.norm(axis) < 1e-9:
        return np.eye(4) if direction[1] > 0 else rotation((1, 0, 0), 180)
    return rotation(axis, np.degrees(np.arccos(np.clip(direction[1], -1, 1))))


# Solids.

def _grid_triangles(rows, columns):
    i, j = np.meshgrid(np.arange(rows - 1), np.arange(columns - 1), indexing="ij")
    a = (i * columns + j).reshape(-1)
    b, c, d = a + 1, a + columns + 1, a + columns
    return np.concatenate([np.stack([a, b, c], 1), np.stack([a, c, d], 1)])


def lathe(profile, segments=16):
    """Turns a profile of (radius, height) points, listed from bottom to top, about the y axis.

    A radius of 0 closes that end. uv: u goes once round, v is the distance along the profile."""
    profile = np.asarray(profile, dtype=np.float64)
    radius, height = profile[:, 0], profile[:, 1]
    step = np.diff(profile, axis=0)
    along = np.concatenate([[0.0], np.cumsum(np.linalg.norm(step, axis=1))])
    tangent = np.gradient(profile, along, axis=0)
    out, up = tangent[:, 1], -tangent[:, 0]
    angles = np.linspace(0.0, 2 * np.pi, segments + 1)
    sin, cos = np.sin(angles)[None, :], np.cos(angles)[None, :]
    positions = np.stack([radius[:, None] * sin, np.repeat(height[:, None], segments + 1, 1),
                          radius[:, None] * cos], -1)
    normals = np.stack([out[:, None] * sin, np.repeat(up[:, None], segments + 1, 1), out[:, None] * cos], -1)
    uvs = np.stack(np.meshgrid(angles / (2 * np.pi), along, indexing="xy"), -1)
    mesh = Mesh(positions.reshape(-1, 3), _grid_triangles(len(profile), segments + 1), normals.reshape(-1, 3),
                uvs.reshape(-1, 2))
    return mesh.without_slivers()


def _arc(centre_r, centre_y, radius, start, end, steps):
    angles = np.radians(np.linspace(start, end, steps))
    return [(centre_r + radius * np.cos(a), centre_y + radius * np.sin(a)) for a in angles]


def capsule(radius, length, segments=16, rings=5, stations=0):
    """Stands on the origin; `length` is the full height, ends included. `stations` adds rings along the side."""
    half = max(length / 2 - radius, 0.0)
    side = [(radius, y) for y in np.linspace(radius, radius + 2 * half, stations + 2)[1:-1]]
    profile = _arc(0, radius, radius, -90, 0, rings + 1) + side + _arc(0, radius + 2 * half, radius, 0, 90, rings + 1)
    return lathe(np.maximum(profile, 0), segments)


def rounded_cylinder(radius_bottom, radius_top, height, rounding, segments=16, rings=3, bulge=0.0, stations=5):
    """A tapered cylinder standing on the origin with rounded rims and closed ends; `bulge` swells its middle.

    `stations` rings along the side give vertex colours and bends room to show."""
    r = min(rounding, radius_bottom, radius_top, height / 2)
    middle = [(radius_bottom + (radius_top - radius_bottom) * t + bulge * np.sin(np.pi * t), r + (height - 2 * r) * t)
              for t in np.linspace(0, 1, stations + 2)[1:-1]]
    profile = ([(0.0, 0.0)] + _arc(radius_bottom - r, r, r, -90, 0, rings + 1)[0 if r < radius_bottom else 1:]
               + middle + _arc(radius_top - r, height - r, r, 0, 90, rings + 1) + [(0.0, height)])
    return lathe(_dedupe(profile), segments)


def _dedupe(profile):
    result = [profile[0]]
    for point in profile[1:]:
        if np.hypot(point[0] - result[-1][0], point[1] - result[-1][1]) > 1e-9:
            result.append(point)
    return result


def extrude(outline, heights):
    """The side of a prism: an outline of (x, z) points, counter-clockwise seen from above, raised along y through
    the given heights. The ends stay open, for pieces that tile end to end. uv: u round the outline, v = y."""
    outline = np.asarray(outline, dtype=np.float64)
    ring = np.vstack([outline, outline[:1]])
    heights = np.asarray(heights, dtype=np.float64)
    positions = np.stack([np.repeat(ring[None, :, 0], len(heights), 0), np.repeat(heights[:, None], len(ring), 1),
                          np.repeat(ring[None, :, 1], len(heights), 0)], -1).reshape(-1, 3)
    edges = np.diff(ring, axis=0)
    around = np.concatenate([[0.0], np.cumsum(np.linalg.norm(edges, axis=1))])
    uvs = np.stack(np.meshgrid(around / around[-1], heights, indexing="xy"), -1).reshape(-1, 2)
    triangles = _grid_triangles(len(heights), len(ring))[:, ::-1]
    # Normals come from the outline alone, so that every ring, the two ends included, has the same ones.
    edge_normals = _unit(np.stack([edges[:, 1], -edges[:, 0]], 1))
    corner_normals = _unit(edge_normals + np.roll(edge_normals, 1, axis=0))
    corner_normals = np.vstack([corner_normals, corner_normals[:1]])
    normals = np.stack([corner_normals[:, 0], np.zeros(len(ring)), corner_normals[:, 1]], -1)
    return Mesh(positions, triangles, np.tile(normals, (len(heights), 1)), uvs)


def rounded_outline(width, depth, radius, steps=3):
    """A rounded rectangle in the x-z plane, counter-clockwise seen from above (+y)."""
    inner_x, inner_z = width / 2 - radius, depth / 2 - radius
    points = []
    for cx, cz, start in ((inner_x, -inner_z, -90), (inner_x, inner_z, 0), (-inner_x, inner_z, 90),
                          (-inner_x, -inner_z, 180)):
        for a in np.radians(np.linspace(start, start + 90, steps + 1)):
            points.append((cx + radius * np.cos(a), cz + radius * np.sin(a)))
    return np.array(points)


def icosphere(radius, subdivisions=2):
    t = (1 + 5 ** 0.5) / 2
    positions = [(-1, t, 0), (1, t, 0), (-1, -t, 0), (1, -t, 0), (0, -1, t), (0, 1, t), (0, -1, -t), (0, 1, -t),
                 (t, 0, -1), (t, 0, 1), (-t, 0, -1), (-t, 0, 1)]
    faces = [(0, 11, 5), (0, 5, 1), (0, 1, 7), (0, 7, 10), (0, 10, 11), (1, 5, 9), (5, 11, 4), (11, 10, 2),
             (10, 7, 6), (7, 1, 8), (3, 9, 4), (3, 4, 2), (3, 2, 6), (3, 6, 8), (3, 8, 9), (4, 9, 5), (2, 4, 11),
             (6, 2, 10), (8, 6, 7), (9, 8, 1)]
    positions = [np.array(p, dtype=np.float64) / np.linalg.norm(p) for p in positions]
    for _ in range(subdivisions):
        middles, refined = {}, []

        def middle(a, b):
            key = (min(a, b), max(a, b))
            if key not in middles:
                point = positions[a] + positions[b]
                positions.append(point / np.linalg.norm(point))
                middles[key] = len(positions) - 1
            return middles[key]

        for a, b, c in faces:
            ab, bc, ca = middle(a, b), middle(b, c), middle(c, a)
            refined += [(a, ab, ca), (b, bc, ab), (c, ca, bc), (ab, bc, ca)]
        faces = refined
    unit = np.array(positions)
    uvs = np.stack([0.5 + np.arctan2(unit[:, 0], unit[:, 2]) / (2 * np.pi), 0.5 + unit[:, 1] / 2], 1)
    return Mesh(unit * radius, faces, unit, uvs)


def rounded_box(size, radius, steps=3):
    """A box of full size (x, y, z) centred on the origin, its edges rounded with the given radius."""
    half = np.asarray(size, dtype=np.float64) / 2
    radius = min(radius, *half)
    inner = half - radius
    meshes = []
    for axis in range(3):
        for sign in (-1, 1):
            u_axis, v_axis = [a for a in range(3) if a != axis]
            us = _rounded_coordinates(half[u_axis], radius, steps)
            vs = _rounded_coordinates(half[v_axis], radius, steps)
            u, v = np.meshgrid(us, vs, indexing="ij")
            points = np.zeros(u.shape + (3,))
            points[..., axis] = sign * half[axis]
            points[..., u_axis], points[..., v_axis] = u, v
            points = points.reshape(-1, 3)
            core = np.clip(points, -inner, inner)
            normals = _unit(points - core)
            triangles = _grid_triangles(len(us), len(vs))
            if (sign > 0) == (u_axis == (axis + 1) % 3):
                triangles = triangles[:, ::-1]
            meshes.append(Mesh(core + radius * normals, triangles, normals))
    box = merge(*meshes)
    return Mesh(box.positions, box.triangles, smooth_normals(box.positions, box.triangles)).without_slivers()


def _rounded_coordinates(half, radius, steps):
    angles = np.linspace(0, np.pi / 2, steps + 1)
    edge = (half - radius) + radius * np.sin(angles)
    return np.concatenate([-edge[::-1], edge[1:]])


# Distance fields: functions of points (n, 3) that are negative inside.

def round_cone(points, a, b, radius_a, radius_b):
    """Two spheres and the cone that wraps them: a finger bone, a tapered limb."""
    a, b = np.asarray(a, dtype=np.float64), np.asarray(b, dtype=np.float64)
    ba = b - a
    l2 = ba @ ba
    rr = radius_a - radius_b
    a2 = l2 - rr * rr
    pa = points - a
    y = pa @ ba
    z = y - l2
    x2 = np.sum((pa * l2 - y[:, None] * ba) ** 2, axis=1)
    y2, z2 = y * y * l2, z * z * l2
    k = np.sign(rr) * rr * rr * x2
    far = np.sqrt(x2 + z2) / l2 - radius_b
    near = np.sqrt(x2 + y2) / l2 - radius_a
    side = (np.sqrt(np.maximum(x2 * a2 / l2, 0)) + y * rr) / l2 - radius_a
    return np.where(np.sign(z) * a2 * z2 > k, far, np.where(np.sign(y) * a2 * y2 < k, near, side))


def round_box(points, centre, half, radius, frame=None):
    """A box of half sizes `half` with rounded edges; `frame` (3x3) turns it."""
    local = points - np.asarray(centre, dtype=np.float64)
    if frame is not None:
        local = local @ np.asarray(frame)
    q = np.abs(local) - (np.asarray(half, dtype=np.float64) - radius)
    return np.linalg.norm(np.maximum(q, 0), axis=1) + np.minimum(q.max(axis=1), 0) - radius


def ellipsoid(points, centre, radii):
    local = (points - np.asarray(centre, dtype=np.float64))
    radii = np.asarray(radii, dtype=np.float64)
    k0 = np.linalg.norm(local / radii, axis=1)
    k1 = np.linalg.norm(local / (radii * radii), axis=1)
    return k0 * (k0 - 1) / np.maximum(k1, 1e-12)


def smooth_union(a, b, softness):
    h = np.clip(0.5 + 0.5 * (b - a) / softness, 0, 1)
    return b + (a - b) * h - softness * h * (1 - h)


def surface_nets(field, low, high, step, relax=2):
    """The surface where field(points) = 0, inside the box low..high, with vertices about `step` apart.

    The field must be positive on the box's border. Vertices are pulled onto the surface, relaxed a little for even
    triangles, and get the field's gradient as their normal."""
    axes = [np.arange(lo - step, hi + 2 * step, step) for lo, hi in zip(low, high)]
    shape = tuple(len(a) for a in axes)
    grid = np.stack(np.meshgrid(*axes, indexing="ij"), -1)
    values = field(grid.reshape(-1, 3)).reshape(shape)
    cells = np.array(np.nonzero(_sign_changes(values))).T
    corners = np.array([(i, j, k) for i in (0, 1) for j in (0, 1) for k in (0, 1)])
    edges = [(a, b) for a in range(8) for b in range(a + 1, 8) if np.abs(corners[a] - corners[b]).sum() == 1]
    sums, counts = np.zeros((len(cells), 3)), np.zeros(len(cells))
    for a, b in edges:
        pa, pb = cells + corners[a], cells + corners[b]
        va, vb = values[tuple(pa.T)], values[tuple(pb.T)]
        crossing = (va < 0) != (vb < 0)
        t = np.where(crossing, va / np.where(crossing, va - vb, 1), 0)[:, None]
        point = grid[tuple(pa.T)] + t * (grid[tuple(pb.T)] - grid[tuple(pa.T)])
        sums += np.where(crossing[:, None], point, 0)
        counts += crossing
    positions = sums / counts[:, None]
    number = -np.ones(tuple(s - 1 for s in shape), dtype=np.int64)
    number[tuple(cells.T)] = np.arange(len(cells))
    quads = _net_quads(values, number)
    for _ in range(relax):
        positions = _project(field, _relaxed(positions, quads), step)
    positions = _project(field, positions, step)
    triangles = _split_quads(positions, quads)
    return Mesh(positions, triangles, _gradient(field, positions, step * 0.05))


def _sign_changes(values):
    inside = values < 0
    cube = [inside[i : inside.shape[0] - 1 + i, j : inside.shape[1] - 1 + j, k : inside.shape[2] - 1 + k]
            for i in (0, 1) for j in (0, 1) for k in (0, 1)]
    anyin, allin = np.logical_or.reduce(cube), np.logical_and.reduce(cube)
    return anyin & ~allin


def _net_quads(values, number):
    """One quad for each grid edge that crosses the surface, joining the four cells round it."""
    quads = []
    inside = values < 0
    for axis in range(3):
        u, v = (axis + 1) % 3, (axis + 2) % 3
        start = [slice(0, -1) if a == axis else slice(1, -1) for a in range(3)]
        end = [slice(1, None) if a == axis else slice(1, -1) for a in range(3)]
        crossing = inside[tuple(start)] != inside[tuple(end)]
        where = np.array(np.nonzero(crossing)).T
        where[:, u] += 1
        where[:, v] += 1
        outward = inside[tuple(start)][crossing]

        def cell(du, dv):
            index = where.copy()
            index[:, u] += du
            index[:, v] += dv
            return number[tuple(index.T)]

        quad = np.stack([cell(-1, -1), cell(0, -1), cell(0, 0), cell(-1, 0)], 1)
        quad[~outward] = quad[~outward][:, ::-1]
        quads.append(quad)
    return np.concatenate(quads)


def _gradient(field, points, h):
    offsets = np.eye(3) * h
    gradient = np.stack([field(points + o) - field(points - o) for o in offsets], 1) / (2 * h)
    return _unit(gradient)


def _project(field, points, step):
    for _ in range(3):
        distance = field(points)
        gradient = _gradient(field, points, step * 0.05)
        points = points - np.clip(distance, -step, step)[:, None] * gradient
    return points


def _relaxed(points, quads):
    sums, counts = np.zeros_like(points), np.zeros(len(points))
    for k in range(4):
        a, b = quads[:, k], quads[:, (k + 1) % 4]
        np.add.at(sums, a, points[b])
        np.add.at(sums, b, points[a])
        np.add.at(counts, a, 1)
        np.add.at(counts, b, 1)
    return 0.5 * points + 0.5 * sums / np.maximum(counts, 1)[:, None]


def _split_quads(points, quads):
    a, b, c, d = quads.T
    short = np.linalg.norm(points[a] - points[c], axis=1) <= np.linalg.norm(points[b] - points[d], axis=1)
    first = np.where(short[:, None], np.stack([a, b, c], 1), np.stack([a, b, d], 1))
    second = np.where(short[:, None], np.stack([a, c, d], 1), np.stack([b, c, d], 1))
    return np.concatenate([first, second])


# Skinning.

def chain_weights(points, joints, bones, bone_count, blend):
    """Weights along a chain of bones: bone k runs from joints[k] to joints[k + 1].

    Each point takes the bone it lies along; within `blend` metres of a joint it shares smoothly with the neighbour.
    Returns (n, bone_count)."""
    joints = np.asarray(joints, dtype=np.float64)
    lengths = np.linalg.norm(np.diff(joints, axis=0), axis=1)
    starts = np.concatenate([[0.0], np.cumsum(lengths)])
    best, along = np.full(len(points), np.inf), np.zeros(len(points))
    for k in range(len(bones)):
        a, b = joints[k], joints[k + 1]
        t = np.clip((points - a) @ (b - a) / lengths[k] ** 2, 0, 1)
        distance = np.linalg.norm(points - (a + t[:, None] * (b - a)), axis=1)
        closer = distance < best
        best = np.where(closer, distance, best)
        along = np.where(closer, starts[k] + t * lengths[k], along)
    rising = [np.ones(len(points))] + [smoothstep(s - blend, s + blend, along) for s in starts[1:-1]]
    rising.append(np.zeros(len(points)))
    weights = np.zeros((len(points), bone_count))
    for k, bone in enumerate(bones):
        weights[:, bone] += rising[k] - rising[k + 1]
    return weights


def distance_to_chain(points, joints):
    joints = np.asarray(joints, dtype=np.float64)
    best = np.full(len(points), np.inf)
    for a, b in zip(joints[:-1], joints[1:]):
        t = np.clip((points - a) @ (b - a) / ((b - a) @ (b - a)), 0, 1)
        best = np.minimum(best, np.linalg.norm(points - (a + t[:, None] * (b - a)), axis=1))
    return best


def strongest_four(weights):
    """(n, bones) weights -> joints (n, 4) and normalised weights (n, 4), as JOINTS_0 and WEIGHTS_0 want."""
    if weights.shape[1] < 4:  # fewer bones than four: pad with unused joint 0 at weight 0
        weights = np.pad(weights, ((0, 0), (0, 4 - weights.shape[1])))
    order = np.argsort(-weights, axis=1)[:, :4]
    strongest = np.take_along_axis(weights, order, axis=1)
    order = np.where(strongest > 0, order, 0)
    strongest = np.where(strongest < 1e-3, 0, strongest)
    strongest[:, 0] = np.maximum(strongest[:, 0], 1e-6)
    return order.astype(np.uint16), strongest / strongest.sum(axis=1, keepdims=True)


def smoothstep(low, high, x):
    t = np.clip((x - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def lattice_noise(points, scale, seed=0):
    """Smooth noise in -1..1 that varies over about `scale` metres; the same seed gives the same grain."""
    table = np.random.default_rng(seed).uniform(-1, 1, (32, 32, 32))
    p = np.asarray(points, dtype=np.float64) / scale
    base = np.floor(p).astype(np.int64)
    f = p - base
    f = f * f * (3 - 2 * f)
    total = np.zeros(len(p))
    for corner in np.ndindex(2, 2, 2):
        index = (base + corner) % 32
        weight = np.prod(np.where(np.array(corner) == 1, f, 1 - f), axis=1)
        total += weight * table[index[:, 0], index[:, 1], index[:, 2]]
    return total
