/*
 * Loads the level view's template under a name that ends in the app type, and makes the view from
 * it on load. Init has to come first, since ViewDidLoad uses the prefab it stores.
 */
#include "screens/guanka/guanka_view_controller.h"

#include "app/core/common.h"
#include "engine/scene/log.h"
#include "screens/level/level_screens.h"

void UIGuankaBase::Describe(engine::ClassBuilder<UIGuankaBase>& c) {
    c.Base<UITableViewControllerBase>();
    c.Field("indexPlace", &UIGuankaBase::indexPlace);
}

void GuankaViewController::Init() {
    std::string key = kKeyGuanka + Common::appType();
    name = key;
    uiGuankaPrefab = LevelScreens::LoadView<UIGuankaBase>(key, kPathAppCommon, kPathDefault);
}

void GuankaViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    uiGuanka = CreateView<UIGuankaBase>(uiGuankaPrefab);
    // Copied once: a place set on the controller later does not reach a view already made.
    if (uiGuanka) uiGuanka->indexPlace = indexPlace;
}

void GuankaViewController::LayOutView() {
    UIViewController::LayOutView();
    engine::Log::Debug("HomeViewController LayOutView ");
    if (uiGuanka) uiGuanka->LayOut();
}

void GuankaViewController::PreLoadDataForWeb() {
    LevelScreens::PreLoadDataForWeb(uiGuanka.Get(), uiGuankaPrefab);
}
