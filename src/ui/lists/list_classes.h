#pragma once
/// Registers the grid lists' classes, so that templates may name them. The views' classes come first.

#include "engine/scene/registry.h"

void RegisterUiListClasses(engine::Registry& registry);
