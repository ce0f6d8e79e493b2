/*
 * Turns the keys pressed in a frame into layout changes, then passes the frame's input on to the
 * view, which does its own key and drag handling. The layout list is built anew in each late
 * update, so layouts added or removed at run time shift which digit picks which.
 */
#include "support/collection_input.h"

#include <string>

#include "engine/input/input.h"

namespace ladder::testing {

namespace {
constexpr int kLayoutKeys = 9;
}

void CollectionInput::Describe(engine::ClassBuilder<CollectionInput>& c) {
    c.Field("view", &CollectionInput::view);
    c.Field("touch", &CollectionInput::touch);
}

std::vector<CollectionViewLayout*> CollectionInput::Layouts() const {
    std::vector<CollectionViewLayout*> layouts;
    if (!view) return layouts;
    for (auto& component : view->object().components()) {
        auto* layout = dynamic_cast<CollectionViewLayout*>(component.get());
        if (layout && layout->IsAlive()) layouts.push_back(layout);
    }
    return layouts;
}

void CollectionInput::LateUpdate() {
    if (!view) return;
    auto& input = run().system<engine::Input>();
    std::vector<CollectionViewLayout*> layouts = Layouts();
    // With three live layouts only the keys 1 to 3 are asked for, and key 3 picks index 2.
    for (int key = 1; key <= kLayoutKeys && key <= static_cast<int>(layouts.size()); ++key) {
        if (input.GetKeyDown(std::to_string(key))) view->SetLayout(layouts[static_cast<size_t>(key - 1)]);
    }
    view->KeyboardInput();
    if (touch) {
        view->TouchDrag();
    } else {
        view->MouseDrag();
    }
}

void RegisterSupportClasses(engine::Registry& registry) {
    registry.Add<CollectionInput>("CollectionInput");
}

}  // namespace ladder::testing
