/*
 * Shows the gate as a pop-up and passes its outcome to whoever opened it. The template is loaded
 * once in Init, and a new view is built from it whenever the controller's view loads.
 */
#include "screens/parent_gate/parent_gate_view_controller.h"

#include "app/config/config.h"
#include "app/resources/prefab_cache.h"

void ParentGateViewController::Init() {
    uiPrefab = PrefabCache::main().Load<UIParentGate>(kPrefabPath);
}

void ParentGateViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    CreateUI();
}

void ParentGateViewController::CreateUI() {
    ui = engine::Ref<UIParentGate>(CreateView<UIParentGate>(uiPrefab));
}

UIParentGate* ParentGateViewController::ShowParentGate(OnUIParentGateDidCloseDelegate callbackClose) {
    auto& gate = main();
    gate.Show(nullptr, nullptr);
    // Relies on Show having built the view through ViewDidLoad; the callback can only be attached
    // after that.
    if (!gate.ui) return nullptr;
    gate.ui->callbackClose = std::move(callbackClose);
    return gate.ui.Get();
}

void ParentGateViewController::RunGated(std::function<void()> leave) {
    if (!Config::main().APP_FOR_KIDS()) {
        leave();
        return;
    }
    // The closure owns `leave`, which must outlive this call. The flag is true when the gate
    // reports a right answer; closing by the back button does not run the callback at all.
    ShowParentGate(OnUIParentGateDidCloseDelegate::Unbound([leave = std::move(leave)](UIParentGate*, bool isLongPress) {
        if (isLongPress) leave();
    }));
}
