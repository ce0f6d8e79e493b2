#pragma once
/// Registers the climb game's canvas and shop classes, so that its templates may name them.

namespace engine {
class Registry;
}

void RegisterClimbUiClasses(engine::Registry& registry);
