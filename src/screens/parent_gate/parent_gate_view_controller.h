#pragma once
/// The parental gate as a screen: a pop-up controller shown over the root controller that stands before every
/// action leading out of a kids' app (another app's store page, a house ad, sharing). Each showing builds a fresh
/// gate, so every opening asks a new question.
///
/// Not the gate's question and keypad (ui_parent_gate.h).
///
///     // The usual way: over the root, with a callback that runs only once the gate is passed.
///     ParentGateViewController::main().index = idx;   // read back in the callback when needed
///     ParentGateViewController::ShowParentGate(OnUIParentGateDidCloseDelegate(this, &UIMoreApp::OnGatePassed));
///
///     // An action with nothing to remember:
///     ParentGateViewController::RunGated([] { AppVersion::main().GotoComment(); });
///
///     // The same, step by step:
///     auto& gate = ParentGateViewController::main();
///     gate.Show(nullptr, nullptr);
///     if (gate.ui) gate.ui->callbackClose = ...;

#include <functional>
#include <memory>

#include "app/core/singleton.h"
#include "engine/scene/handle.h"
#include "engine/scene/prefab.h"
#include "screens/parent_gate/ui_parent_gate.h"
#include "ui/view/pop_view_controller.h"

class ParentGateViewController : public PopViewController, public Singleton<ParentGateViewController> {
public:
    static constexpr const char* kPrefabPath = "Common/Prefab/ParentGate/UIParentGate";

    std::shared_ptr<const engine::Prefab> uiPrefab;
    /// The live gate; null once it has closed.
    engine::Ref<UIParentGate> ui;
    /// A spare value for the opener, such as the index of the item that was clicked.
    int index = 0;

    void Init();
    void ViewDidLoad() override;
    void CreateUI();

    /// Shows a new gate over the root controller and hands it `callbackClose`; returns the gate, or null when its
    /// template could not be built.
    static UIParentGate* ShowParentGate(OnUIParentGateDidCloseDelegate callbackClose);
    /// Runs `leave` (an action that leads out of the app) at once when the app is not for children; in a kids' app
    /// only once the gate is passed, and never when it is closed. `leave` must not lean on a view that may go
    /// while the gate is open.
    static void RunGated(std::function<void()> leave);
};
