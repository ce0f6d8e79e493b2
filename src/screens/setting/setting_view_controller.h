#pragma once
/// The settings screen: a pop-up controller over the root controller whose view is built anew each time it is shown,
/// so that its rows follow the store review and the language of that moment.
///
/// Not the list itself (ui_setting_controller_base.h).
///
///     SettingViewController::main().Show(nullptr, this);   // this (an IPopViewControllerDelegate) hears of the close

#include <memory>

#include "app/core/singleton.h"
#include "engine/scene/handle.h"
#include "engine/scene/prefab.h"
#include "screens/setting/ui_setting_controller_base.h"
#include "ui/view/pop_view_controller.h"

class SettingViewController : public PopViewController, public Singleton<SettingViewController> {
public:
    static constexpr const char* kPrefabName = "Setting/UISettingController";

    std::shared_ptr<const engine::Prefab> uiSettingPrefab;
    /// The live view; null while the screen is not shown.
    engine::Ref<UISettingControllerBase> uiSetting;

    void Init();
    void ViewDidLoad() override;
};
