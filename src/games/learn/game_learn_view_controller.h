#pragma once
/// The learn screen: picture cards whose names a child hears and reads. The home screen's Learn button pushes it on
/// the navigation stack; Back pops it. Its template (key "UIGameLearn") is loaded once, and each showing builds a
/// new view that starts at the first card.
///
///     naviController->Push(&GameLearnViewController::main());

#include <memory>

#include "app/core/singleton.h"
#include "engine/scene/handle.h"
#include "engine/scene/prefab.h"
#include "ui/view/ui_view_controller.h"

class UIGameLearn;

class GameLearnViewController : public UIViewController, public Singleton<GameLearnViewController> {
public:
    static constexpr const char* kKeyPrefab = "UIGameLearn";

    std::shared_ptr<const engine::Prefab> uiPrefab;
    engine::Ref<UIGameLearn> ui;

    void Init();
    void ViewDidLoad() override;
};
