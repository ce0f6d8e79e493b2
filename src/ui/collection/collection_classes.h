#pragma once
/// The collection view's component classes that templates may name: the view, its cells, the cell pool, the layouts
/// and the ready-made cover flow. The framework's views must be registered first.

namespace engine {
class Registry;
}

void RegisterUiCollectionClasses(engine::Registry& registry);
