/*
 * Builds and checks triangle data on the CPU and uploads it to GL when it is first bound. The
 * shape generators fill a MeshData whose triangles run clockwise seen from outside, and finish by
 * computing its bounds. Mesh::SetData checks the data and marks the GPU copy dirty without
 * touching GL; Bind, which needs a current context, creates the buffers and sends the data if that
 * mark is set or the context has changed.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <GLES3/gl3.h>
#include <glm/geometric.hpp>

#include "engine/render/gpu.h"
#include "engine/scene/log.h"

namespace engine {

// ---- BoundingBox

void BoundingBox::Add(glm::vec3 point) {
    if (empty) {
        // The first point becomes both corners; growing from the initial zeros would pull the
        // origin into every box.
        min = max = point;
        empty = false;
        return;
    }
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void BoundingBox::Add(const BoundingBox& other) {
    // An empty box still holds zero corners, which must not be added as points.
    if (other.empty) return;
    Add(other.min);
    Add(other.max);
}

BoundingBox BoundingBox::Transformed(const glm::mat4& transform) const {
    BoundingBox result;
    if (empty) return result;
    // Each bit picks min or max on one axis: corner 5 is max.x, min.y, max.z. All eight are
    // needed, since a rotation can make any of them the outermost. The w of the result is dropped,
    // so this suits affine transforms, not projections.
    for (int corner = 0; corner < 8; ++corner) {
        glm::vec3 p{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
        result.Add(glm::vec3(transform * glm::vec4(p, 1.0f)));
    }
    return result;
}

// ---- MeshData

void MeshData::RecalculateBounds() {
    // Add only ever grows a box, so the old bounds must go first.
    bounds = {};
    for (const glm::vec3& p : positions) bounds.Add(p);
}

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0.0f));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // This can run on data that has not been through Check, so triangles with bad indices are
        // skipped.
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // Left at its full length, which is twice the triangle's area; that is what gives larger
        // triangles more weight in the sum.
        glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n, normals[b] += n, normals[c] += n;
    }
    for (glm::vec3& n : normals) {
        float length = glm::length(n);
        // A vertex in no triangle, or one whose normals cancel out, points up instead of dividing
        // by zero.
        n = length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
}

std::string MeshData::Check() const {
    size_t n = positions.size();
    auto wrong = [n](size_t size) { return size != 0 && size != n; };
    if (wrong(normals.size())) return "normals and positions differ in number";
    if (wrong(uvs.size())) return "uvs and positions differ in number";
    if (wrong(colors.size())) return "colours and positions differ in number";
    // Joints and weights may both be missing, but not one alone: 4 positions with 4 joints and no
    // weights fail here.
    if (wrong(joints.size()) || joints.size() != weights.size()) return "joints and weights do not match the positions";
    if (indices.size() % 3 != 0) return "the index count is not a multiple of three";
    for (uint32_t index : indices) {
        if (index >= n) return "an index points past the vertices";
    }
    return {};
}

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// A sphere-like grid: rows of rings from the bottom pole to the top one, `ringY` and `ringRadius` per row.
template <class Profile>
MeshData Lathe(int segments, int rows, Profile profile) {
    MeshData mesh;
    segments = std::max(segments, 3);
    rows = std::max(rows, 2);
    for (int row = 0; row <= rows; ++row) {
        glm::vec3 center{0.0f};
        float radius = 0.0f;
        glm::vec2 slope{0.0f};  // normal in the (radial, y) plane
        // The profile must set a slope that is not zero, since the normal below is normalized from
        // it.
        profile(row, rows, center.y, radius, slope);
        // One vertex more than there are segments: the seam is doubled so that u can be 0 on one
        // side and 1 on the other. 24 segments make 25 vertices a row.
        for (int s = 0; s <= segments; ++s) {
            float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            glm::vec3 radial{std::cos(a), 0.0f, std::sin(a)};
            mesh.positions.push_back(center + radial * radius);
            mesh.normals.push_back(glm::normalize(radial * slope.x + glm::vec3(0.0f, slope.y, 0.0f)));
            mesh.uvs.emplace_back(static_cast<float>(s) / static_cast<float>(segments),
                                  static_cast<float>(row) / static_cast<float>(rows));
        }
    }
    auto at = [segments](int row, int s) { return static_cast<uint32_t>(row * (segments + 1) + s); };
    for (int row = 0; row < rows; ++row) {
        for (int s = 0; s < segments; ++s) {
            // Clockwise seen from outside: up the ring, then along it.
            uint32_t a = at(row, s), b = at(row + 1, s), c = at(row + 1, s + 1), d = at(row, s + 1);
            // At a pole one side of the quad shrinks to a point, so one of its two triangles has
            // practically no area.
            mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
        }
    }
    mesh.RecalculateBounds();
    return mesh;
}

}  // namespace

// Each face has its own four vertices, 24 in all with 36 indices, because a shared corner could
// not carry three flat normals.
MeshData MeshData::Box(glm::vec3 size) {
    MeshData mesh;
    glm::vec3 h = size * 0.5f;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // `across` is the right hand of someone facing the face, so the corners below run clockwise for them.
        glm::vec3 up = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        glm::vec3 across = glm::cross(n, up);
        auto base = static_cast<uint32_t>(mesh.positions.size());
        const glm::vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (const glm::vec2& c : corners) {
            // The sum is a corner of the cube from -1 to 1, then scaled by half the size: for size
            // (2, 1, 1) the corner (1, -1, -1) becomes (1, -0.5, -0.5).
            mesh.positions.push_back((n + across * c.x + up * c.y) * h);
            mesh.normals.push_back(n);
            mesh.uvs.push_back((c + 1.0f) * 0.5f);
        }
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh.RecalculateBounds();
    return mesh;
}

MeshData MeshData::Sphere(float radius, int segments, int rings) {
    return Lathe(segments, rings, [radius](int row, int rows, float& y, float& r, glm::vec2& slope) {
        float phi = -kPi * 0.5f + kPi * static_cast<float>(row) / static_cast<float>(rows);
        // On a sphere the unit normal is also the direction to the point, so `slope` gives both
        // the normal and, times the radius, the position.
        slope = {std::cos(phi), std::sin(phi)};
        y = radius * slope.y;
        r = radius * slope.x;
    });
}

MeshData MeshData::Capsule(float radius, float height, int segments, int rings) {
    // Half the straight part: radius 0.5 and height 2 give 0.5. A height below twice the radius
    // gives 0, and the shape is then a full sphere, taller than asked.
    float half = std::max(height * 0.5f - radius, 0.0f);
    int capRows = std::max(rings / 2, 1);
    // Rows: a bottom cap, one straight run, a top cap; the cylinder is the gap between the two equators.
    return Lathe(segments, capRows * 2 + 1, [=](int row, int, float& y, float& r, glm::vec2& slope) {
        bool top = row > capRows;
        // Both equators use the same cap row. With 16 rings capRows is 8, and rows 8 and 9 both
        // get phi 0, one at -half and one at +half; the quads between them are the cylinder.
        int capRow = top ? row - 1 : row;
        float phi = -kPi * 0.5f + kPi * static_cast<float>(capRow) / static_cast<float>(capRows * 2);
        slope = {std::cos(phi), std::sin(phi)};
        y = radius * slope.y + (top ? half : -half);
        r = radius * slope.x;
    });
}

// ---- Mesh

struct Mesh::Gpu {
    uint64_t context = 0;
    unsigned vao = 0;
    unsigned buffers[2] = {0, 0};  // vertices, indices
    bool dirty = true;

    ~Gpu() { Release(); }
    // GL names mean something only in the context that made them, so they are deleted only while
    // it is alive, but zeroed in either case. Calling this twice does no harm.
    void Release() {
        if (gpu::IsAlive(context)) {
            glDeleteVertexArrays(1, &vao);
            glDeleteBuffers(2, buffers);
        }
        context = 0;
        vao = buffers[0] = buffers[1] = 0;
    }
};

Mesh::Mesh(MeshData meshData) : gpu(std::make_unique<Gpu>()) {
    SetData(std::move(meshData));
}

// Defined here because the unique_ptr needs the full Gpu type to delete it, and the header only
// declares that type.
Mesh::~Mesh() = default;

void Mesh::SetData(MeshData newData) {
    data = std::move(newData);
    std::string fault = data.Check();
    if (!fault.empty()) {
        Log::Error("Mesh: ", fault, "; it is not drawn");
        // Without indices Bind returns false, so faulty data never reaches GL.
        data.indices.clear();
    }
    if (data.bounds.empty) data.RecalculateBounds();
    gpu->dirty = true;
}

namespace {

// Appends one whole array after the others and points the attribute at its start, so the arrays
// are not interleaved. 24 positions take 288 bytes, so the normals after them start at offset 288.
// The vertex array and the GL_ARRAY_BUFFER must be bound, because GL records both here.
template <class T>
void PutArray(std::vector<uint8_t>& bytes, const std::vector<T>& values, int location, int components, GLenum type,
              bool normalized, bool integer) {
    if (values.empty()) {
        glDisableVertexAttribArray(location);
        return;
    }
    size_t offset = bytes.size();
    const auto* raw = reinterpret_cast<const uint8_t*>(values.data());
    bytes.insert(bytes.end(), raw, raw + values.size() * sizeof(T));
    glEnableVertexAttribArray(location);
    const void* pointer = reinterpret_cast<const void*>(offset);
    // Joint indices must stay integers for the shader; the other call would convert them to float.
    if (integer) {
        glVertexAttribIPointer(location, components, type, 0, pointer);
    } else {
        glVertexAttribPointer(location, components, type, normalized ? GL_TRUE : GL_FALSE, 0, pointer);
    }
}

}  // namespace

bool Mesh::Bind() const {
    if (data.indices.empty() || !gpu::Current()) return false;
    // A first use and a lost context take the same path: new names, and a full upload from the
    // data kept on the CPU.
    if (!gpu::IsAlive(gpu->context)) {
        gpu->Release();
        gpu->context = gpu::Current();
        glGenVertexArrays(1, &gpu->vao);
        glGenBuffers(2, gpu->buffers);
        gpu->dirty = true;
    }
    glBindVertexArray(gpu->vao);
    // The vertex array remembers the attributes and the index buffer, so binding it is enough for
    // unchanged data.
    if (!gpu->dirty) return true;
    glBindBuffer(GL_ARRAY_BUFFER, gpu->buffers[0]);
    std::vector<uint8_t> bytes;
    // Offsets are recorded before the bytes are sent; GL reads them from the bound buffer at draw time.
    PutArray(bytes, data.positions, 0, 3, GL_FLOAT, false, false);
    PutArray(bytes, data.normals, 1, 3, GL_FLOAT, false, false);
    PutArray(bytes, data.uvs, 2, 2, GL_FLOAT, false, false);
    PutArray(bytes, data.colors, 3, 4, GL_FLOAT, false, false);
    bool skinned = data.Skinned();
    PutArray(bytes, skinned ? data.joints : std::vector<glm::u16vec4>{}, 4, 4, GL_UNSIGNED_SHORT, false, true);
    PutArray(bytes, skinned ? data.weights : std::vector<glm::vec4>{}, 5, 4, GL_FLOAT, false, false);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STATIC_DRAW);
    // This binding is stored in the vertex array, so it must happen while that is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    gpu->dirty = false;
    return true;
}

}  // namespace engine
