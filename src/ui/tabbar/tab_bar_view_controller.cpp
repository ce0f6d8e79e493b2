/*
 * Shows one page controller at a time above a tab bar made from a template. Loading the view
 * creates the content area that pages are parented to, then the bar, whose clicks arrive at
 * SelectItem just as a call from code does. The list of tab records is the shared state: a bar
 * item's index is its place in that list, and selectIndex tells which page has to go before the
 * next one comes.
 */
#include "ui/tabbar/tab_bar_view_controller.h"

#include "app/resources/prefab_cache.h"
#include "engine/scene/log.h"
#include "ui/widgets/ui_image.h"

using engine::GameObject;
using engine::Log;

void TabBarViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    GameObject& controllerObject = *objController;
    GameObject& content = controllerObject.scene().Create("Content", &controllerObject);
    content.MakeRect();
    Stretch(content);
    objContent = engine::Ref<GameObject>(&content);

    uiTabBarPrefab = PrefabCache::main().Load<UITabBar>(kPrefabBar);
    if (!uiTabBarPrefab) {
        Log::Error("no tab bar template at ", kPrefabBar);
        // Without a template uiTabBar stays empty; the methods below check for that, so pages can
        // still be switched from code.
        return;
    }
    GameObject& barObject = uiTabBarPrefab->Instantiate(&controllerObject);
    auto* bar = barObject.GetComponent<UITabBar>();
    uiTabBar = bar;
    bar->callbackClick =
        OnUITabBarClickDelegate(bar, [this](UITabBar* from, UITabBarItem* item) { OnUITabBarClick(from, item); });
    ClonePrefabRectTransform(uiTabBarPrefab, &barObject);
}

void TabBarViewController::LayOutView() {
    UIViewController::LayOutView();
    if (rootController) rootController->LayOutView();
}

void TabBarViewController::UpdateLanguage() {
    UIViewController::UpdateLanguage();
    if (UITabBar* bar = uiTabBar.Get()) bar->UpdateLanguage();
}

void TabBarViewController::AddItem(const TabBarItemInfo& info) {
    listItem.push_back(info);
    if (UITabBar* bar = uiTabBar.Get()) bar->AddItem(info, static_cast<int>(listItem.size()) - 1);
}

// The pointer leads into listItem, so it must not be kept across an AddItem, which can move the
// records.
const TabBarItemInfo* TabBarViewController::GetItem(int index) const {
    if (index < 0 || index >= static_cast<int>(listItem.size())) return nullptr;
    return &listItem[static_cast<size_t>(index)];
}

void TabBarViewController::SelectItem(int index) {
    if (index == selectIndex) {
        Log::Debug("tabbar click the same item selectIndex=", index);
        return;
    }
    // An index outside the list stops here, before the highlight or the present page is touched.
    const TabBarItemInfo* info = GetItem(index);
    if (!info) {
        Log::Debug("SelectItem null,idx=", index);
        return;
    }
    if (UITabBar* bar = uiTabBar.Get()) {
        for (int i = 0; i < static_cast<int>(bar->listItem.size()); ++i) bar->SelectItem(i, i == index);
    }
    // Must run before selectIndex changes, since DestroyController uses it to find the page to
    // take down; afterwards it would hit the new one.
    DestroyController();
    selectIndex = index;
    UIViewController* page = info->controller;
    // A tab without a controller is still selected, with rootController left null, which
    // LayOutView allows for.
    if (page) page->SetViewParent(objContent.Get());
    rootController = page;
}

void TabBarViewController::OnUITabBarClick(UITabBar* /*bar*/, UITabBarItem* item) {
    if (item) SelectItem(item->index);
}

void TabBarViewController::DestroyController() {
    if (!objController) return;
    const TabBarItemInfo* shown = GetItem(selectIndex);
    if (!shown || !shown->controller) {
        Log::Debug("DestroyController null,selectIndex=", selectIndex);
        return;
    }
    shown->controller->DestroyObjController();
}

void TabBarViewController::ShowImageBg(bool isShow) {
    if (UITabBar* bar = uiTabBar.Get(); bar && bar->imageBg) bar->imageBg->object().SetActive(isShow);
}

float TabBarViewController::GetBarHeight() const {
    UITabBar* bar = uiTabBar.Get();
    return bar ? bar->GetBarHeight() : 0;
}
