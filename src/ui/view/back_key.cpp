#include "ui/view/back_key.h"

#include <vector>

#include "engine/canvas/input_field.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

void BackKey::Install(engine::Run& run) {
    run.EnsureSystem<BackKey>();
}

bool BackKey::Dispatch(engine::Run& run) {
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
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        engine::Component* component = it->Get();
        if (!component || !component->isActiveAndEnabled()) continue;
        if (dynamic_cast<IBackKeyHandler*>(component)->OnKeyBack()) return true;
    }
    return false;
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
