#pragma once
/// Registers the component classes of the screens (home, privacy) that templates may name.

namespace engine {
class Registry;
}

void RegisterScreenClasses(engine::Registry& registry);
