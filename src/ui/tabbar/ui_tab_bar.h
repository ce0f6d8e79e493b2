#pragma once
/// The tab bar's views: `UITabBar`, the bar along the bottom of a tab-bar screen, and `UITabBarItem`, one tab in it
/// with a picture and a title. A tapped item turns edge-on and back, then reports the tap; the bar passes it on to
/// whoever listens (the tab-bar controller, tab_bar_view_controller.h).
///
/// Not the controller that switches the pages: the bar only shows the tabs and reports taps.
///
/// Templates: "Common/Prefab/TabBar/UITabBar" (the bar; its layout rules place the items) and
/// "Common/Prefab/TabBar/UITabBarItem" ("App/Prefab/..." wins), whose button is bound to
/// "UITabBarItem.OnClickBtnItem".

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/delegate.h"
#include "engine/scene/prefab.h"
#include "ui/view/ui_view.h"

class UIImage;
class UIText;
class UITabBar;
class UITabBarItem;
struct TabBarItemInfo;

using OnUITabBarClickDelegate = engine::Delegate<void(UITabBar*, UITabBarItem*)>;
using OnUITabBarItemClickDelegate = engine::Delegate<void(UITabBarItem*)>;

class UITabBarItem : public UIView {
public:
    engine::Ref<UIImage> imageBg;
    engine::Ref<UIText> textTitle;
    /// The colour key of the title while the tab is selected; `keyColor` the rest of the time.
    std::string keyColorSel;
    OnUITabBarItemClickDelegate callbackClick;

    static void Describe(engine::ClassBuilder<UITabBarItem>& c);
    // An item takes none of a view's start-up layout passes.
    void Start() override {}
    void LayOut() override;
    void UpdateLanguage() override;

    /// Shows the tab's title, picture and title colour, unselected.
    void UpdateItem(const TabBarItemInfo& info);
    void SelectItem(bool isSel);
    /// The tap: the flip, then, 0.3 s later, the report.
    void OnClickBtnItem();
    void OnAnimateEnd();
    bool isFlipping() const { return isActive; }

private:
    float animaeTime = 0.15f;
    bool isActive = false;
};

class UITabBar : public UIView {
public:
    static constexpr const char* kItemPrefabApp = "App/Prefab/TabBar/UITabBarItem";
    static constexpr const char* kItemPrefabCommon = "Common/Prefab/TabBar/UITabBarItem";

    engine::Ref<UIImage> imageBg;
    /// The item made last.
    engine::Ref<UITabBarItem> uiTabBarItem;
    std::shared_ptr<const engine::Prefab> uiTabBarItemPrefab;
    std::vector<engine::Ref<UITabBarItem>> listItem;
    OnUITabBarClickDelegate callbackClick;

    static void Describe(engine::ClassBuilder<UITabBar>& c);
    void Awake() override;

    void AddItem(const TabBarItemInfo& info, int index);
    void SelectItem(int index, bool isSel);
    void OnUITabBarItemClick(UITabBarItem* item);
    float GetBarHeight() const;
    UITabBarItem* GetItem(int index) const;
};
