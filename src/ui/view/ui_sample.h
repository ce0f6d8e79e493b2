#pragma once
/// The smallest screen: a controller whose view is the template of key "UISample", which lays out on its first
/// frame and then reports that it is ready. A pattern to copy, and what the tools capture when they need a page.
/// Not a screen of the game.
///
///     SampleViewController::main().callbackUIFinish = OnUIViewDidFinishDelegate::Unbound([] { Capture(); });
///     navi.Push(&SampleViewController::main());

#include <memory>

#include "app/core/singleton.h"
#include "ui/view/ui_view.h"
#include "ui/view/ui_view_controller.h"

class UISample : public UIView {
public:
    static void Describe(engine::ClassBuilder<UISample>& c) { c.Base<UIView>(); }
    void Start() override;
};

class SampleViewController : public UIViewController, public Singleton<SampleViewController> {
public:
    static constexpr const char* kPrefabKey = "UISample";

    std::shared_ptr<const engine::Prefab> uiPrefab;
    engine::Ref<UISample> ui;

    void Init();
    void ViewDidLoad() override;
};
