#pragma once
/// The physics component classes that templates may name: "Collider" (the abstract base), "SphereCollider",
/// "BoxCollider" and "CapsuleCollider". Not the queries themselves: those are in physics.h.
///
///     Registry registry;
///     RegisterPhysics(registry);

namespace engine {

class Registry;

void RegisterPhysics(Registry& registry);

}  // namespace engine
