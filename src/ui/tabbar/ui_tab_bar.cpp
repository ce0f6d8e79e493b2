/*
 * Builds the tab items from a template and carries their taps outward. AddItem clones the
 * template, fills the clone from the tab's info and stores it by position. A tap starts the item's
 * flip and a delayed report; the report goes to the bar, which hands itself and the item to its
 * own listener. A tap recolours nothing here: title colours change through SelectItem, which the
 * listener has to call.
 */
#include "ui/tabbar/ui_tab_bar.h"

#include "app/config/color_config.h"
#include "app/core/common.h"
#include "app/resources/prefab_cache.h"
#include "engine/scene/log.h"
#include "ui/actions/animate_common.h"
#include "ui/tabbar/tab_bar_view_controller.h"
#include "ui/view/ui_view_controller.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_text.h"

using engine::Log;

void UITabBarItem::Describe(engine::ClassBuilder<UITabBarItem>& c) {
    c.Base<UIView>();
    c.Field("imageBg", &UITabBarItem::imageBg);
    c.Field("textTitle", &UITabBarItem::textTitle);
    c.Field("keyColorSel", &UITabBarItem::keyColorSel);
    c.Handler("OnClickBtnItem", &UITabBarItem::OnClickBtnItem);
}

void UITabBarItem::LayOut() {
    UIView::LayOut();
}

void UITabBarItem::UpdateLanguage() {
    Log::Debug("UITabBarItem UpdateLanguage ");
    UIView::UpdateLanguage();
}

void UITabBarItem::UpdateItem(const TabBarItemInfo& info) {
    if (UIText* title = textTitle.Get()) title->SetKeyText(info.keyTitle);
    keyColor = info.keyColor;
    keyColorSel = info.keyColorSel;
    // A blank picture name leaves the picture that the template came with.
    if (UIImage* picture = imageBg.Get(); picture && !Common::isBlankString(info.pic)) picture->UpdateImage(info.pic);
    // Must follow the two key assignments, because the colour is looked up from them.
    SelectItem(false);
    LayOut();
}

void UITabBarItem::SelectItem(bool isSel) {
    if (UIText* title = textTitle.Get()) title->SetColor(ColorConfig::main().GetColor(isSel ? keyColorSel : keyColor));
}

void UITabBarItem::OnClickBtnItem() {
    // A tap while the flag is set starts no second flip over the running one, but still goes on to
    // the report below.
    if (!isActive) {
        engine::Ref<engine::GameObject> self(&object());
        StartSequence(AnimateCommon::Flip(*this, self, self, animaeTime, {0, AnimateCommon::kEdgeOn, 0}, &isActive));
    }
    // Reported once the item faces the player again, even when this tap came during a flip.
    Invoke(&UITabBarItem::OnAnimateEnd, 2 * animaeTime);
}

void UITabBarItem::OnAnimateEnd() {
    Log::Debug("UITabBarItem OnClickBtnItem ");
    if (!callbackClick) return;
    Log::Debug("UITabBarItem OnClickBtnItem 2");
    callbackClick(this);
}

void UITabBar::Describe(engine::ClassBuilder<UITabBar>& c) {
    c.Base<UIView>();
    c.Field("imageBg", &UITabBar::imageBg);
}

void UITabBar::Awake() {
    UIView::Awake();
    // Has to run before the first AddItem, which adds nothing while the template is null.
    uiTabBarItemPrefab = PrefabCache::main().Load<UITabBarItem>(kItemPrefabApp);
    if (!uiTabBarItemPrefab) uiTabBarItemPrefab = PrefabCache::main().Load<UITabBarItem>(kItemPrefabCommon);
}

// The index is only stored on the item, while GetItem looks up by position in listItem. The two
// agree when callers pass 0 for the first tab, 1 for the second and so on.
void UITabBar::AddItem(const TabBarItemInfo& info, int index) {
    if (!uiTabBarItemPrefab) {
        Log::Warn("UITabBar AddItem: no item template at ", kItemPrefabCommon);
        return;
    }
    engine::GameObject& instance = uiTabBarItemPrefab->Instantiate(&object());
    auto* item = instance.GetComponent<UITabBarItem>();
    item->callbackClick =
        OnUITabBarItemClickDelegate(this, [this](UITabBarItem* tapped) { OnUITabBarItemClick(tapped); });
    UIViewController::ClonePrefabRectTransform(uiTabBarItemPrefab, &instance);
    item->index = index;
    item->UpdateItem(info);
    uiTabBarItem = item;
    listItem.emplace_back(item);
}

void UITabBar::SelectItem(int index, bool isSel) {
    if (UITabBarItem* item = GetItem(index)) item->SelectItem(isSel);
}

void UITabBar::OnUITabBarItemClick(UITabBarItem* item) {
    if (callbackClick) callbackClick(this, item);
}

float UITabBar::GetBarHeight() const {
    return object().localRect().height;
}

// With three items, 0 to 2 are valid; -1 (nothing selected) and 3 give null, which makes
// SelectItem do nothing.
UITabBarItem* UITabBar::GetItem(int index) const {
    if (index < 0 || index >= static_cast<int>(listItem.size())) return nullptr;
    return listItem[static_cast<size_t>(index)].Get();
}
