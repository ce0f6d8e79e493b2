#pragma once
/// A screen of tabs: the selected tab's controller shows in the "Content" object, the tab bar lies over the bottom,
/// and a tap on a tab destroys the page shown and builds the tapped tab's page from its template. The counterpart of
/// the navigation stack (navi_view_controller.h), for pages side by side instead of one over another.
///
/// Not the bar's views (ui_tab_bar.h).
///
///     tabs.SetViewParent(canvas);                      // the bar exists from here on
///     tabs.AddItem({.controller = &gamesPage, .keyTitle = "TabGames", .pic = "Common/UI/TabBar/TabGames",
///                   .keyColor = "TabBarTitle", .keyColorSel = "TabBarTitleSel"});
///     tabs.SelectItem(0);
///
/// Only the selected tab's controller has an object.

#include <memory>
#include <string>
#include <vector>

#include "ui/tabbar/ui_tab_bar.h"
#include "ui/view/ui_view_controller.h"

/// One tab: its page and how its item looks.
struct TabBarItemInfo {
    UIViewController* controller = nullptr;
    std::string title;
    std::string keyTitle;
    std::string pic;
    std::string keyColor;
    std::string keyColorSel;
};

class TabBarViewController : public UIViewController {
public:
    static constexpr const char* kPrefabBar = "Common/Prefab/TabBar/UITabBar";

    engine::Ref<engine::GameObject> objContent;
    std::shared_ptr<const engine::Prefab> uiTabBarPrefab;
    engine::Ref<UITabBar> uiTabBar;
    std::vector<TabBarItemInfo> listItem;
    int selectIndex = -1;
    /// The controller of the tab shown.
    UIViewController* rootController = nullptr;

    void ViewDidLoad() override;
    void LayOutView() override;
    void UpdateLanguage() override;

    /// Adds a tab and its item; the controller must be shown already, so that the bar exists.
    void AddItem(const TabBarItemInfo& info);
    /// The tab at that index, or null.
    const TabBarItemInfo* GetItem(int index) const;
    void SelectItem(int index);
    void OnUITabBarClick(UITabBar* bar, UITabBarItem* item);
    /// Hides the selected tab's page.
    void DestroyController();
    void ShowImageBg(bool isShow);
    float GetBarHeight() const;
};
