#pragma once
/// Registers the layout rules, so that templates may name them.

#include "engine/scene/registry.h"

void RegisterUiLayoutClasses(engine::Registry& registry);
