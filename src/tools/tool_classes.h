#pragma once
/// The component classes of the desktop tools that templates may name.

namespace engine {
class Registry;
}

void RegisterToolClasses(engine::Registry& registry);
