/*
 * Makes the collider classes known to a registry, each under the name by which a template refers
 * to it.
 */
#include "engine/physics/physics_classes.h"

#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace engine {

void RegisterPhysics(Registry& registry) {
    registry.Add<Collider>("Collider");
    registry.Add<SphereCollider>("SphereCollider");
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<CapsuleCollider>("CapsuleCollider");
    registry.Add<MeshCollider>("MeshCollider");
}

}  // namespace engine
