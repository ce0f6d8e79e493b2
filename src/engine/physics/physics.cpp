/*
 * Keeps the run's enabled colliders in a list sorted by when each first joined, and answers sphere
 * and ray queries by testing that list from front to back. Add and Remove maintain it from the
 * colliders' enable and disable hooks. Each query filters with Counts before it asks the shape,
 * and the list's order settles ties.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/run.h"

namespace engine {

namespace {
constexpr float kTinyDirection = 1e-12f;
}

Physics& Physics::Of(Run& run) {
    return run.Main<Physics>();
}

void Physics::Add(Collider& collider) {
    if (collider.listed_) return;
    // Zero means never listed. The number survives Remove, so a collider that is switched off and
    // on returns to its old place: of 1, 2, 3, the first comes back ahead of 2.
    if (collider.order_ == 0) collider.order_ = nextOrder_++;
    auto at = std::upper_bound(colliders_.begin(), colliders_.end(), collider.order_,
                               [](uint64_t order, const Collider* other) { return order < other->order_; });
    colliders_.insert(at, &collider);
    collider.listed_ = true;
}

void Physics::Remove(Collider& collider) {
    // Makes a second call harmless, which Collider::OnDestroy may lead to after OnDisable.
    if (!collider.listed_) return;
    std::erase(colliders_, &collider);
    collider.listed_ = false;
}

bool Physics::Counts(const Collider& collider, uint32_t layerMask) const {
    // The list holds only live colliders; the checks guard against a hook that changed things mid-query.
    return collider.IsAlive() && collider.isActiveAndEnabled() &&
           LayerMask::FromBits(layerMask).Contains(collider.object().layer);
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius, uint32_t layerMask) const {
    std::vector<Collider*> found;
    for (Collider* collider : colliders_) {
        if (Counts(*collider, layerMask) && collider->OverlapsSphere(center, radius)) found.push_back(collider);
    }
    return found;
}

std::vector<RaycastHit> Physics::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            uint32_t layerMask) const {
    std::vector<RaycastHit> hits;
    float length = glm::length(direction);
    // The negated tests also turn away NaN lengths and limits.
    if (!(length > kTinyDirection) || !(maxDistance >= 0)) return hits;
    // With a unit direction the distances are world units: (0,0,5) and (0,0,1) give the same hits.
    glm::vec3 unit = direction / length;
    for (Collider* collider : colliders_) {
        RaycastHit hit;
        if (Counts(*collider, layerMask) && collider->Raycast(origin, unit, maxDistance, &hit)) hits.push_back(hit);
    }
    // Stable: equal distances keep the list's order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t layerMask,
                      RaycastHit* hit) const {
    float length = glm::length(direction);
    if (!(length > kTinyDirection) || !(maxDistance >= 0)) return false;
    glm::vec3 unit = direction / length;
    bool found = false;
    RaycastHit best;
    for (Collider* collider : colliders_) {
        RaycastHit candidate;
        if (!Counts(*collider, layerMask) || !collider->Raycast(origin, unit, maxDistance, &candidate)) continue;
        // Strictly nearer, so on equal distances the collider that joined first stays.
        if (!found || candidate.distance < best.distance) {
            best = candidate;
            found = true;
        }
    }
    // On a miss the caller's `hit` is left untouched.
    if (found && hit) *hit = best;
    return found;
}

}  // namespace engine
