#pragma once
/// Registers the component classes of the game screen and the climb game that templates may name.

namespace engine {
class Registry;
}

void RegisterGameClasses(engine::Registry& registry);
