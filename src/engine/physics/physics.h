#pragma once
/// Physics queries against the run's live colliders: which colliders touch a sphere, and what a ray meets first. The
/// colliders keep the list themselves as they are enabled and disabled, so a query never walks the scene. There is no
/// simulation here: no bodies, no gravity, no contact events.
///
///     Physics& physics = Physics::Of(run());
///     for (Collider* rung : physics.OverlapSphere(handPosition, 0.2f, stepLayer)) ...
///     RaycastHit hit;
///     if (physics.Raycast(eye, forward, 100, LayerMask(8), &hit)) Log::Debug("hit ", hit.object()->name);
///
/// Results are plain pointers, good for the frame in which they were asked for; `RaycastHit` holds a handle.

#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/collider.h"

namespace engine {

class Run;

class Physics {
public:
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    /// The run's physics, made on first use.
    static Physics& Of(Run& run);

    /// The colliders on the layers of `layerMask` that touch the sphere, in the order in which they first became live.
    std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, uint32_t layerMask = kAllLayers) const;
    /// The nearest collider on the ray within `maxDistance`; ties go to the collider that became live first.
    /// `direction` need not be unit length; a zero direction meets nothing. `hit` may be null.
    bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kNoLimit, uint32_t layerMask = kAllLayers,
                 RaycastHit* hit = nullptr) const;
    /// Every collider on the ray within `maxDistance`, nearest first.
    std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = kNoLimit,
                                       uint32_t layerMask = kAllLayers) const;

    /// The live colliders: active, enabled and not destroyed, in query order.
    const std::vector<Collider*>& colliders() const { return colliders_; }

private:
    friend class Collider;
    void Add(Collider& collider);
    void Remove(Collider& collider);
    bool Counts(const Collider& collider, uint32_t layerMask) const;

    std::vector<Collider*> colliders_;
    uint64_t nextOrder_ = 1;
};

}  // namespace engine
