#pragma once
/// The app foundation's component classes that templates may name, registered bases first.

#include "engine/scene/registry.h"

void RegisterAppClasses(engine::Registry& registry);
