#include "ui/view/back_key.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/input_field.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace {
/// Where a handler is drawn among the canvases: the sorting order of the outermost canvas above it. Handlers outside
/// any canvas count as the lowest.
int DrawingLayer(const engine::Component& handler) {
    int order = std::numeric_limits<int>::min();
    for (const engine::GameObject* at = &handler.object(); at; at = at->parent()) {
        if (auto* canvas = at->GetComponent<engine::Canvas>()) order = canvas->sortingOrder;
    }
    return order;
}
}  // namespace

void BackKey::Install(engine::Run& run) {
    run.EnsureSystem<BackKey>();
}

std::vector<engine::Ref<engine::Component>> BackKey::Handlers(engine::Run& run) {
    std::vector<engine::Ref<engine::Component>> handlers;
    run.scene.Walk(
        [&](engine::GameObject& object) {
            for (auto& component : object.components()) {
                if (component->IsAlive() && component->isActiveAndEnabled() &&
                    dynamic_cast<IBackKeyHandler*>(component.get())) {
                    handlers.emplace_back(component.get());
                }
            }
        },
        false);
    // Tree order within a canvas, and the canvases by their sorting order, as they are drawn.
    std::stable_sort(handlers.begin(), handlers.end(),
                     [](const auto& a, const auto& b) { return DrawingLayer(*a.Get()) < DrawingLayer(*b.Get()); });
    return handlers;
}

bool BackKey::Dispatch(engine::Run& run) {
    std::vector<engine::Ref<engine::Component>> handlers = Handlers(run);
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        engine::Component* component = it->Get();
        if (!component || !component->isActiveAndEnabled()) continue;
        if (dynamic_cast<IBackKeyHandler*>(component)->OnKeyBack()) return true;
    }
    return false;
}

engine::Component* BackKey::Topmost(engine::Run& run) {
    std::vector<engine::Ref<engine::Component>> handlers = Handlers(run);
    return handlers.empty() ? nullptr : handlers.back().Get();
}

void BackKey::Input() {
    engine::Run& run = engine::Run::Current();
    auto* input = run.FindSystem<engine::Input>();
    if (!input) return;
    // The host hands Escape to a field being edited when the key goes down; the field stops editing at once, so
    // whether it was editing is what the frame before saw.
    if (input->GetKeyDown(kKey) && editingBefore_) heldByField_ = true;
    if (input->GetKeyUp(kKey)) {
        if (heldByField_) {
            heldByField_ = false;
        } else {
            Dispatch(run);
        }
    }
    editingBefore_ = run.HasMain<engine::InputFocus>() && run.Main<engine::InputFocus>().WantsText();
}
