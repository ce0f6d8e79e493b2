#pragma once
/// Colliders: simple solid shapes that sit on scene objects so that the physics queries (physics.h) can find them.
/// A collider takes its place, rotation and scale from its object and its layer from the object's `layer`. It is
/// found while it is enabled and its object is active; nothing moves it and nothing collides on its own: there are
/// no bodies and no contacts, only queries.
///
///     {"name": "Rung", "layer": 8, "BoxCollider": {"size": [2, 0.1, 0.1]}}
///     {"name": "Hand", "CapsuleCollider": {"radius": 0.1, "height": 0.5, "direction": "Y"}}
///
///     auto* rung = object.AddComponent<BoxCollider>();
///     rung->size = {2, 0.1f, 0.1f};
///
/// Scale: a sphere's radius grows with the largest of its object's three scales; a box scales along each of its own
/// axes; a capsule's height follows the scale along its direction and its radius the larger of the other two.

#include <cstdint>
#include <memory>
#include <span>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

class Collider;
class Mesh;
struct RaycastHit;

/// A set of layers, one bit for each layer 0..31. `LayerMask(8)` is the set of layer 8 alone; sets combine with `|`
/// and convert to the plain 32-bit mask that the queries take. In a template it is a whole number (the bits) or a
/// list of layers: `"stepLayer": [8]`.
struct LayerMask {
    uint32_t bits = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(int layer) : bits(layer >= 0 && layer < 32 ? 1u << layer : 0u) {}
    static constexpr LayerMask FromBits(uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }
    constexpr operator uint32_t() const { return bits; }
    constexpr bool Contains(int layer) const { return (bits & LayerMask(layer).bits) != 0; }
};

/// Every layer.
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

template <>
struct FieldCodec<LayerMask> {
    static void Read(const Json& value, LayerMask& field, FieldContext& context);
    static bool Write(const LayerMask& field, Json& out);
};

/// The base of the three shapes. It keeps itself in the run's list of live colliders while it is active and enabled.
class Collider : public Component {
public:
    /// The shape's centre in the object's local units.
    glm::vec3 center{0, 0, 0};

    static void Describe(ClassBuilder<Collider>& c) { c.Field("center", &Collider::center); }

    /// The point of the shape nearest to `point` in the world; `point` itself when it lies inside.
    virtual glm::vec3 ClosestPoint(glm::vec3 point) const = 0;
    /// Casts a ray (unit `rayDirection`) against the shape. A ray that starts inside the shape does not hit it.
    virtual bool Raycast(glm::vec3 rayOrigin, glm::vec3 rayDirection, float maxDistance, RaycastHit* hit) const = 0;
    /// Whether the shape touches the sphere; touching at one point counts.
    bool OverlapsSphere(glm::vec3 sphereCenter, float radius) const;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

protected:
    /// The world position of `center`, and the object's world axes with the scale along each.
    struct Frame {
        glm::vec3 center;
        glm::vec3 axis[3];
        float scale[3];
    };
    Frame WorldFrame() const;

private:
    friend class Physics;
    uint64_t order_ = 0;  // when it first joined the live list: queries answer in this order
    bool listed_ = false;
};

/// Where a ray met a collider. `distance` is measured along the ray's direction made unit length.
struct RaycastHit {
    glm::vec3 point{0, 0, 0};
    glm::vec3 normal{0, 0, 0};
    float distance = 0;
    Ref<Collider> collider;

    /// The collider's object, or nullptr when the collider has gone since.
    GameObject* object() const { return collider ? &collider->object() : nullptr; }
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    static void Describe(ClassBuilder<SphereCollider>& c);
    glm::vec3 ClosestPoint(glm::vec3 point) const override;
    bool Raycast(glm::vec3 rayOrigin, glm::vec3 rayDirection, float maxDistance, RaycastHit* hit) const override;

    glm::vec3 worldCenter() const;
    float worldRadius() const;
};

class BoxCollider : public Collider {
public:
    /// The full size along the object's local x, y and z.
    glm::vec3 size{1, 1, 1};

    static void Describe(ClassBuilder<BoxCollider>& c);
    glm::vec3 ClosestPoint(glm::vec3 point) const override;
    bool Raycast(glm::vec3 rayOrigin, glm::vec3 rayDirection, float maxDistance, RaycastHit* hit) const override;
};

/// The local axis along which a capsule stands.
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };
std::span<const EnumEntry<CapsuleDirection>> EnumNames(CapsuleDirection);

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    /// The full height, end to end, including both rounded caps. A height under twice the radius makes a sphere.
    float height = 2;
    CapsuleDirection direction = CapsuleDirection::Y;

    static void Describe(ClassBuilder<CapsuleCollider>& c);
    glm::vec3 ClosestPoint(glm::vec3 point) const override;
    bool Raycast(glm::vec3 rayOrigin, glm::vec3 rayDirection, float maxDistance, RaycastHit* hit) const override;

    /// The world segment between the centres of the two caps, and the world radius.
    struct Segment {
        glm::vec3 a, b;
        float radius;
    };
    Segment WorldSegment() const;
};

/// The triangles of a mesh, both faces solid, placed by the object. It reads the mesh at each query, so a mesh that
/// is rebuilt is found as it is now. A point or a ray meets the surface only: a closed mesh has no inside here.
class MeshCollider : public Collider {
public:
    std::shared_ptr<const Mesh> sharedMesh;

    static void Describe(ClassBuilder<MeshCollider>& c);
    glm::vec3 ClosestPoint(glm::vec3 point) const override;
    bool Raycast(glm::vec3 rayOrigin, glm::vec3 rayDirection, float maxDistance, RaycastHit* hit) const override;
};

}  // namespace engine
