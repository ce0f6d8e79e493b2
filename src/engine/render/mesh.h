#pragma once
/// Triangle meshes: `MeshData` on the CPU (what a model file or a generator makes) and `Mesh`, its GPU copy.
/// Front faces are clockwise as the viewer sees them, so in this left-handed space cross(b - a, c - a) points out of
/// the surface. A Mesh uploads when first drawn and keeps its data, so it needs no context until then. Not a scene
/// component and not a material.
///
///     MeshData box = MeshData::Box({1, 0.2f, 0.2f});
///     Mesh rung(std::move(box));
///     frame.items.push_back({.mesh = &rung, .material = &wood, .model = transform});

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// The most joints a skinned mesh may use in one draw.
constexpr int kMaxJoints = 64;

/// An axis-aligned box; `empty` until something is added.
struct BoundingBox {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    bool empty = true;

    void Add(glm::vec3 point);
    void Add(const BoundingBox& other);
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    /// The box around this one after `transform`.
    BoundingBox Transformed(const glm::mat4& transform) const;
};

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;  // empty, or one a position
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;     // vertex colours, multiplied with the material's
    std::vector<glm::u16vec4> joints;  // skinning: indices into the draw item's joint matrices
    std::vector<glm::vec4> weights;
    std::vector<uint32_t> indices;  // three a triangle
    BoundingBox bounds;

    size_t VertexCount() const { return positions.size(); }
    bool Skinned() const {
        return !joints.empty() && joints.size() == positions.size() && weights.size() == joints.size();
    }
    void RecalculateBounds();
    /// Smooth normals from the triangles, weighted by their area.
    void RecalculateNormals();
    /// Empty when consistent; otherwise what is wrong (array sizes, an index past the vertices).
    std::string Check() const;

    /// Shapes for the world and for tests, centred on the origin, with normals and uvs.
    static MeshData Box(glm::vec3 size);
    static MeshData Sphere(float radius, int segments = 24, int rings = 16);
    /// Along y, from -height/2 to height/2 including the round ends.
    static MeshData Capsule(float radius, float height, int segments = 24, int rings = 16);
};

class Mesh {
public:
    explicit Mesh(MeshData data);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    const MeshData& Data() const { return data; }
    const BoundingBox& Bounds() const { return data.bounds; }
    /// Replaces the data; it is uploaded again when next drawn. Bounds are recomputed when left empty.
    void SetData(MeshData newData);

    /// For the renderer: uploads when needed and binds the vertex arrays; false when there is nothing to draw.
    bool Bind() const;
    int IndexCount() const { return static_cast<int>(data.indices.size()); }

private:
    struct Gpu;
    MeshData data;
    std::unique_ptr<Gpu> gpu;
};

}  // namespace engine
