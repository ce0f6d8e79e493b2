#pragma once
/// The app lists' component classes, by the names that templates use.

namespace engine {
class Registry;
}

void RegisterAppCenterClasses(engine::Registry& registry);
