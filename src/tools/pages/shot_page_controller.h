#pragma once
/// What the capture-only pages have in common: the store-screenshot tool's pages are pop-up controllers that carry
/// the capture target they are drawn for, the command tool's are plain controllers pushed on the tool's navigation;
/// both load one view template by key and lay the view out with the screen.
///
///     class IconViewControllerCmd : public CmdPageController<UIIcon> { ... };

#include <memory>
#include <string>

#include "engine/scene/handle.h"
#include "engine/scene/prefab.h"
#include "tools/screenshot/screen_shot_info.h"
#include "ui/view/pop_view_controller.h"
#include "ui/view/ui_view.h"

/// The capture target of a store-screenshot page, which its views read through their controller.
class ShotPageInfo {
public:
    virtual ~ShotPageInfo() = default;
    /// The target the page is drawn for, handed over by the screenshot tool before it shows the page.
    ScreenShotInfo infoScreenShot;

    /// The target of the page that `view` belongs to; null when it is not on such a page.
    static const ScreenShotInfo* Of(const UIView& view);
};

/// A store-screenshot page with view class V, loaded by template key.
template <class V>
class ShotPageController : public PopViewController, public ShotPageInfo {
public:
    std::shared_ptr<const engine::Prefab> uiPrefab;
    engine::Ref<V> ui;

    void ViewDidLoad() override {
        PopViewController::ViewDidLoad();
        ui = CreateView<V>(uiPrefab);
    }
    void LayOutView() override {
        PopViewController::LayOutView();
        if (ui) ui->LayOut();
    }

protected:
    void LoadPrefab(const std::string& key) { uiPrefab = LoadViewPrefabByKey(key); }
};

/// A command-tool page with view class V: pushed on the tool's root, whose bar it hides.
template <class V>
class CmdPageController : public UIViewController {
public:
    std::shared_ptr<const engine::Prefab> uiPrefab;
    engine::Ref<V> ui;

    void ViewDidLoad() override {
        UIViewController::ViewDidLoad();
        ui = CreateView<V>(uiPrefab);  // which hides the bar of the tool's root
    }
    void LayOutView() override {
        UIViewController::LayOutView();
        if (ui) ui->LayOut();
    }

protected:
    void LoadPrefab(const std::string& key) { uiPrefab = LoadViewPrefabByKey(key); }
};
