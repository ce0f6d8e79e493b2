/*
 * Does the geometry behind the physics queries and keeps each collider listed with the run's
 * Physics while it is enabled. Physics hands Raycast a unit direction, and the distance formulas
 * here rely on that. Sphere, box and capsule build their world shape from WorldFrame at every
 * query, while the mesh puts its triangles through the object's matrix, so no result is cached and
 * a moved object needs no update. Overlap tests go through ClosestPoint, and every ray hit ends in
 * Fill.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/scene/run.h"

namespace engine {

namespace {

constexpr int kLayerCount = 32;
// Below this a length counts as zero: a ray parallel to a face, a shape squashed flat.
constexpr float kTiny = 1e-7f;

// Projects the point onto the line and clamps the share t to the segment. With a = (0,0,0), b =
// (4,0,0) and point (6,3,0), t is 24/16 = 1.5, clamped to 1, which gives b. A segment of almost no
// length answers a, as the division would blow up.
glm::vec3 ClosestOnSegment(glm::vec3 point, glm::vec3 a, glm::vec3 b) {
    glm::vec3 ab = b - a;
    float length2 = glm::dot(ab, ab);
    if (length2 < kTiny) return a;
    float t = std::clamp(glm::dot(point - a, ab) / length2, 0.0f, 1.0f);
    return a + ab * t;
}

glm::vec3 ClosestOnSphere(glm::vec3 point, glm::vec3 center, float radius) {
    glm::vec3 offset = point - center;
    float distance = glm::length(offset);
    if (distance <= radius) return point;
    // Here distance is greater than radius, so it is not zero. A point 5 away from a sphere of
    // radius 2 has its offset scaled by 0.4.
    return center + offset * (radius / distance);
}

/// The entry of a ray into a sphere. A ray that starts inside, or that only enters behind its origin, meets nothing.
bool RaySphere(glm::vec3 origin, glm::vec3 direction, glm::vec3 center, float radius, float* distance) {
    glm::vec3 offset = origin - center;
    float c = glm::dot(offset, offset) - radius * radius;
    // c is zero on the surface and negative inside, so a ray that starts exactly on the surface
    // counts as inside.
    if (c <= 0) return false;
    float b = glm::dot(offset, direction);
    if (b > 0) return false;
    // The quadratic t² + 2bt + c = 0 has no leading factor because the direction is unit length.
    // From 5 away, straight at a sphere of radius 2: b = -5, c = 21, the discriminant is 4 and the
    // entry is at 5 - 2 = 3.
    float discriminant = b * b - c;
    if (discriminant < 0) return false;
    *distance = -b - std::sqrt(discriminant);
    return true;
}

// Always returns true, so that a shape can end its Raycast with it; a null `hit` asks only whether
// there was one. The const_cast is there because the handle refers to a non-const Collider.
bool Fill(RaycastHit* hit, const Collider& collider, glm::vec3 origin, glm::vec3 direction, float distance,
          glm::vec3 normal) {
    if (hit) {
        hit->distance = distance;
        hit->point = origin + direction * distance;
        hit->normal = normal;
        hit->collider = Ref<Collider>(const_cast<Collider*>(&collider));
    }
    return true;
}

}  // namespace

void FieldCodec<LayerMask>::Read(const Json& value, LayerMask& field, FieldContext& context) {
    // A plain number is the bits themselves, not a layer: 8 selects layer 3, while the list [8]
    // selects layer 8. Negative numbers and those over 32 bits fall through to the failure at the
    // end.
    if (value.is_number_unsigned() && value.get<uint64_t>() <= 0xFFFFFFFFu) {
        field = LayerMask::FromBits(static_cast<uint32_t>(value.get<uint64_t>()));
        return;
    }
    if (value.is_array()) {
        LayerMask mask;
        for (const Json& layer : value) {
            // The type test comes first, so get<int64_t> is reached only for whole numbers. The
            // list [3, 8] gives 8 | 256 = 264.
            if (!layer.is_number_integer() || layer.get<int64_t>() < 0 || layer.get<int64_t>() >= kLayerCount) {
                context.Fail("expected layers from 0 to 31");
            }
            mask.bits |= LayerMask(layer.get<int>()).bits;
        }
        field = mask;
        return;
    }
    context.Fail("expected a layer mask: a whole number of bits or a list of layers");
}

// Writes the number form even if the field was read from a list; Read takes it back through its
// first branch.
bool FieldCodec<LayerMask>::Write(const LayerMask& field, Json& out) {
    out = field.bits;
    return true;
}

// Registration. OnDisable always runs before OnDestroy for an enabled collider; OnDestroy only makes sure.

void Collider::OnEnable() {
    Physics::Of(run()).Add(*this);
}

void Collider::OnDisable() {
    Physics::Of(run()).Remove(*this);
}

void Collider::OnDestroy() {
    if (listed_) Physics::Of(run()).Remove(*this);
}

bool Collider::OverlapsSphere(glm::vec3 sphereCenter, float radius) const {
    // Written as a negated comparison so that a NaN radius is refused along with negative ones.
    if (!(radius >= 0)) return false;
    // For a centre inside a solid shape ClosestPoint returns that centre, so the offset is zero
    // and even radius 0 overlaps.
    glm::vec3 offset = ClosestPoint(sphereCenter) - sphereCenter;
    return glm::dot(offset, offset) <= radius * radius;
}

Collider::Frame Collider::WorldFrame() const {
    const glm::mat4& matrix = object().localToWorld();
    Frame frame{};
    frame.center = glm::vec3(matrix * glm::vec4(center, 1));
    // The first three matrix columns are the object's local axes as seen in the world, so the
    // length of each is the scale along it.
    for (int i = 0; i < 3; ++i) {
        glm::vec3 column(matrix[i]);
        frame.scale[i] = glm::length(column);
        glm::vec3 unit(0);
        unit[i] = 1;
        // An axis squashed to nothing has no direction left. The unit vector of the same index
        // stands in, which keeps NaN out of the shapes while the scale stays near zero.
        frame.axis[i] = frame.scale[i] > kTiny ? column / frame.scale[i] : unit;
    }
    return frame;
}

// Sphere.

void SphereCollider::Describe(ClassBuilder<SphereCollider>& c) {
    c.Base<Collider>();
    c.Field("radius", &SphereCollider::radius);
}

glm::vec3 SphereCollider::worldCenter() const {
    return WorldFrame().center;
}

float SphereCollider::worldRadius() const {
    Frame frame = WorldFrame();
    // With radius 0.5 and scales 1, 3, 2 this gives 1.5. The sign of the radius is dropped, as
    // RaySphere squares it but ClosestOnSphere compares with it directly.
    return std::abs(radius) * std::max({frame.scale[0], frame.scale[1], frame.scale[2]});
}

glm::vec3 SphereCollider::ClosestPoint(glm::vec3 point) const {
    return ClosestOnSphere(point, worldCenter(), worldRadius());
}

bool SphereCollider::Raycast(glm::vec3 rayOrigin, glm::vec3 rayDirection, float maxDistance, RaycastHit* hit) const {
    glm::vec3 sphereCenter = worldCenter();
    float distance = 0;
    if (!RaySphere(rayOrigin, rayDirection, sphereCenter, worldRadius(), &distance) || distance > maxDistance) {
        return false;
    }
    glm::vec3 outward = rayOrigin + rayDirection * distance - sphereCenter;
    float outwardLength = glm::length(outward);
    // A sphere of almost no radius has no usable outward direction, so the normal then points back
    // along the ray.
    return Fill(hit, *this, rayOrigin, rayDirection, distance,
                outwardLength > kTiny ? outward / outwardLength : -rayDirection);
}

// Box: an oriented box along the object's world axes.

void BoxCollider::Describe(ClassBuilder<BoxCollider>& c) {
    c.Base<Collider>();
    c.Field("size", &BoxCollider::size);
}

glm::vec3 BoxCollider::ClosestPoint(glm::vec3 point) const {
    Frame frame = WorldFrame();
    glm::vec3 offset = point - frame.center;
    glm::vec3 result = frame.center;
    for (int i = 0; i < 3; ++i) {
        // Half the extent in world units: size 2 at scale 3 gives 3, so a point 5 out along this
        // axis is pulled back to 3. Offsets already within the half stay as they are, which makes
        // a point inside its own answer.
        float half = std::abs(size[i]) * frame.scale[i] / 2;
        result += frame.axis[i] * std::clamp(glm::dot(offset, frame.axis[i]), -half, half);
    }
    return result;
}

bool BoxCollider::Raycast(glm::vec3 rayOrigin, glm::vec3 rayDirection, float maxDistance, RaycastHit* hit) const {
    // Slabs in the box's own frame: the ray enters at the latest entry and must do so before the earliest exit.
    Frame frame = WorldFrame();
    glm::vec3 offset = rayOrigin - frame.center;
    // The infinite starting values let the first axis that is not parallel set both ends.
    float enter = -Physics::kNoLimit, leave = Physics::kNoLimit;
    int enterAxis = -1;
    float enterSign = 0;
    for (int i = 0; i < 3; ++i) {
        float half = std::abs(size[i]) * frame.scale[i] / 2;
        float start = glm::dot(offset, frame.axis[i]);
        float speed = glm::dot(rayDirection, frame.axis[i]);
        // Parallel to this pair of faces: the ray is between them for its whole length or never,
        // and dividing by the speed would be meaningless.
        if (std::abs(speed) < kTiny) {
            if (std::abs(start) > half) return false;
            continue;
        }
        // For a box of size 2 at the origin and a ray from (-5,0,0) along +x, t0 = 4 and t1 = 6.
        // The entry is at 4 through the negative x face, with normal (-1,0,0).
        float t0 = (-half - start) / speed, t1 = (half - start) / speed;
        float sign = -1;  // entering through the face on the negative side
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1;
        }
        // Strictly greater, so a ray through an exact edge or corner takes its normal from the
        // first of the tied axes.
        if (t0 > enter) {
            enter = t0;
            enterAxis = i;
            enterSign = sign;
        }
        leave = std::min(leave, t1);
    }
    // A negative `enter` means that the ray starts inside the box or has the box behind it; both
    // are misses. `enterAxis` stays -1 if the ray was parallel to all three axes.
    if (enterAxis < 0 || enter > leave || enter < 0 || enter > maxDistance) return false;
    return Fill(hit, *this, rayOrigin, rayDirection, enter, frame.axis[enterAxis] * enterSign);
}

// Capsule.

std::span<const EnumEntry<CapsuleDirection>> EnumNames(CapsuleDirection) {
    // Static because the returned span only points at the array.
    static constexpr EnumEntry<CapsuleDirection> names[] = {
        {"X", CapsuleDirection::X}, {"Y", CapsuleDirection::Y}, {"Z", CapsuleDirection::Z}};
    return names;
}

void CapsuleCollider::Describe(ClassBuilder<CapsuleCollider>& c) {
    c.Base<Collider>();
    c.Field("radius", &CapsuleCollider::radius);
    c.Field("height", &CapsuleCollider::height);
    c.Field("direction", &CapsuleCollider::direction);
}

// Derives the segment from the full height by taking one radius off each end. At scale 1, radius
// 0.5 and height 2 the caps sit 0.5 either side of the centre; with height 0.6 the reach is
// clamped to 0, both ends coincide and a sphere remains.
CapsuleCollider::Segment CapsuleCollider::WorldSegment() const {
    Frame frame = WorldFrame();
    int along = static_cast<int>(direction);
    // An enum can hold a value outside its names, and this one indexes arrays of three.
    if (along < 0 || along > 2) along = static_cast<int>(CapsuleDirection::Y);
    // The other two axes, wrapping around: for Y (1) these are Z (2) and X (0).
    int side1 = (along + 1) % 3, side2 = (along + 2) % 3;
    float worldRadius = std::abs(radius) * std::max(frame.scale[side1], frame.scale[side2]);
    float halfHeight = std::abs(height) * frame.scale[along] / 2;
    glm::vec3 reach = frame.axis[along] * std::max(0.0f, halfHeight - worldRadius);
    return {frame.center - reach, frame.center + reach, worldRadius};
}

glm::vec3 CapsuleCollider::ClosestPoint(glm::vec3 point) const {
    Segment segment = WorldSegment();
    // A capsule is every point within the radius of its segment, so the nearest segment point acts
    // as the centre of a sphere.
    return ClosestOnSphere(point, ClosestOnSegment(point, segment.a, segment.b), segment.radius);
}

bool CapsuleCollider::Raycast(glm::vec3 rayOrigin, glm::vec3 rayDirection, float maxDistance, RaycastHit* hit) const {
    // The capsule is the union of its side wall and two end spheres; the ray enters it where it first enters one.
    Segment segment = WorldSegment();
    glm::vec3 onAxis = ClosestOnSegment(rayOrigin, segment.a, segment.b);
    // Must come before the separate tests: a ray starting inside the wall part but outside a cap's
    // sphere would otherwise report its entry into that sphere.
    if (glm::distance(rayOrigin, onAxis) <= segment.radius) return false;
    float best = Physics::kNoLimit;
    glm::vec3 axis = segment.b - segment.a;
    float length = glm::length(axis);
    if (length > kTiny) {
        glm::vec3 unit = axis / length;
        glm::vec3 start = rayOrigin - segment.a;
        // Taking out the parts along the axis turns the endless side wall into a circle seen end
        // on. The remaining direction is not unit length, so this quadratic keeps its factor a.
        glm::vec3 startAcross = start - unit * glm::dot(start, unit);
        glm::vec3 speedAcross = rayDirection - unit * glm::dot(rayDirection, unit);
        float a = glm::dot(speedAcross, speedAcross);
        float b = glm::dot(startAcross, speedAcross);
        float c = glm::dot(startAcross, startAcross) - segment.radius * segment.radius;
        float discriminant = b * b - a * c;
        // With a near zero the ray runs along the axis, and only the caps can be met.
        if (a > kTiny && discriminant >= 0) {
            float t = (-b - std::sqrt(discriminant)) / a;
            float along = glm::dot(start + rayDirection * t, unit);
            // The wall counts only between the cap centres; beyond them the spheres decide.
            if (t >= 0 && along >= 0 && along <= length) best = t;
        }
    }
    for (glm::vec3 end : {segment.a, segment.b}) {
        float t = 0;
        if (RaySphere(rayOrigin, rayDirection, end, segment.radius, &t)) best = std::min(best, t);
    }
    // The finite test is needed because `maxDistance` may itself be infinite, and infinity is not
    // greater than infinity.
    if (!std::isfinite(best) || best > maxDistance) return false;
    glm::vec3 point = rayOrigin + rayDirection * best;
    // The outward direction from the nearest segment point is right for wall and caps alike.
    glm::vec3 normal = point - ClosestOnSegment(point, segment.a, segment.b);
    float normalLength = glm::length(normal);
    return Fill(hit, *this, rayOrigin, rayDirection, best,
                normalLength > kTiny ? normal / normalLength : -rayDirection);
}

// Mesh.

namespace {

/// The point of triangle abc nearest to p, by the region of the triangle's plane that p projects into.
glm::vec3 ClosestOnTriangle(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    glm::vec3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    // The corners are tested first, then the edges, and what is left lies over the face. The dot
    // products d1 to d6 place p along ab and ac as seen from each corner.
    if (d1 <= 0 && d2 <= 0) return a;
    glm::vec3 bp = p - b;
    float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    // vc, vb and va are unscaled weights of c, b and a; one that is not positive puts p on or
    // beyond the opposite edge. For a = (0,0,0), b = (4,0,0), c = (0,4,0) and p = (2,-1,0), d1 =
    // 8, d3 = -8 and vc = -64, so the answer is halfway along ab: (2,0,0).
    float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    glm::vec3 cp = p - c;
    float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    float denominator = 1 / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

// How far past a triangle's edge, as a share of the triangle, a ray still meets it: a ray along the edge that two
// triangles share must meet one of them despite rounding.
constexpr float kEdgeSlack = 1e-5f;

/// Where a ray crosses triangle abc, from either side; false when it runs parallel or misses.
bool RayTriangle(glm::vec3 origin, glm::vec3 direction, glm::vec3 a, glm::vec3 b, glm::vec3 c, float* distance) {
    // The Möller–Trumbore test: u and v are the shares of ab and ac at the crossing, and the point
    // is in the triangle when neither is negative and their sum is at most 1.
    glm::vec3 ab = b - a, ac = c - a;
    glm::vec3 across = glm::cross(direction, ac);
    float determinant = glm::dot(ab, across);
    // Near zero for a ray parallel to the plane and also for a triangle with no area. The sign is
    // ignored, which is what makes both faces solid.
    if (std::abs(determinant) < kTiny) return false;
    float inverse = 1 / determinant;
    glm::vec3 fromA = origin - a;
    float u = glm::dot(fromA, across) * inverse;
    if (u < -kEdgeSlack || u > 1 + kEdgeSlack) return false;
    glm::vec3 up = glm::cross(fromA, ab);
    float v = glm::dot(direction, up) * inverse;
    if (v < -kEdgeSlack || u + v > 1 + kEdgeSlack) return false;
    *distance = glm::dot(ac, up) * inverse;
    // `distance` is written even when the crossing lies behind the origin, so it means something
    // only on true.
    return *distance >= 0;
}

/// Calls `visit` with each whole triangle of the mesh in world space; indices past the vertices are skipped.
template <class Visit>
void ForEachWorldTriangle(const Mesh& mesh, const glm::mat4& toWorld, Visit visit) {
    const MeshData& data = mesh.Data();
    const size_t count = data.positions.size();
    // The bound i + 2 drops one or two leftover indices at the end.
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        uint32_t ia = data.indices[i], ib = data.indices[i + 1], ic = data.indices[i + 2];
        if (ia >= count || ib >= count || ic >= count) continue;
        auto world = [&](uint32_t index) { return glm::vec3(toWorld * glm::vec4(data.positions[index], 1)); };
        visit(world(ia), world(ib), world(ic));
    }
}

}  // namespace

void MeshCollider::Describe(ClassBuilder<MeshCollider>& c) {
    c.Base<Collider>();
}

glm::vec3 MeshCollider::ClosestPoint(glm::vec3 point) const {
    // With no triangles there is no surface to come near: answer a point that no finite sphere reaches.
    glm::vec3 best(Physics::kNoLimit);
    if (!sharedMesh) return best;
    float bestDistance = Physics::kNoLimit;
    ForEachWorldTriangle(*sharedMesh, object().localToWorld(), [&](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
        glm::vec3 onTriangle = ClosestOnTriangle(point, a, b, c);
        float distance = glm::distance(point, onTriangle);
        // A NaN distance fails this comparison too, so it never replaces a good point.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = onTriangle;
        }
    });
    return best;
}

bool MeshCollider::Raycast(glm::vec3 rayOrigin, glm::vec3 rayDirection, float maxDistance, RaycastHit* hit) const {
    if (!sharedMesh) return false;
    float best = Physics::kNoLimit;
    glm::vec3 normal(0);
    ForEachWorldTriangle(*sharedMesh, object().localToWorld(), [&](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
        float distance = 0;
        // Keeps the nearest crossing; on a tie the earlier triangle stays. The normal is left at
        // its raw length, so that only the winner's is normalised.
        if (!RayTriangle(rayOrigin, rayDirection, a, b, c, &distance) || distance >= best) return;
        best = distance;
        normal = glm::cross(b - a, c - a);
    });
    if (!std::isfinite(best) || best > maxDistance) return false;
    // The face that looks back along the ray, so that both sides of a flat mesh answer alike.
    float length = glm::length(normal);
    normal = length > kTiny ? normal / length : -rayDirection;
    if (glm::dot(normal, rayDirection) > 0) normal = -normal;
    return Fill(hit, *this, rayOrigin, rayDirection, best, normal);
}

}  // namespace engine
