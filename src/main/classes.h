#pragma once
/// The component classes that templates may name: the engine's and the app's, registered once, bases first.

#include "engine/scene/registry.h"

namespace ladder {

void RegisterClasses(engine::Registry& registry);

}  // namespace ladder
