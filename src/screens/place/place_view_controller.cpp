/*
 * Chooses the place template by app type, builds a live view from it on each load, and lays that
 * view out afresh from the template's rectangle.
 */
#include "screens/place/place_view_controller.h"

#include "app/core/common.h"
#include "engine/scene/log.h"
#include "screens/level/level_screens.h"

void PlaceViewController::Init() {
    // App type "pexolt", for example, gives the key "UIPlacepexolt", which also becomes the
    // controller's name.
    std::string key = kKeyPlace + Common::appType();
    name = key;
    uiPrefab = LevelScreens::LoadView<UIPlaceBase>(key, kPathAppCommon, kPathDefault);
}

void PlaceViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    ui = CreateView<UIPlaceBase>(uiPrefab);
}

void PlaceViewController::LayOutView() {
    UIViewController::LayOutView();
    engine::Log::Debug("PlaceViewController LayOutView");
    if (!uiPrefab || !ui) return;
    // Comes before the view's own LayOut, which then starts from the template's rectangle again.
    ClonePrefabRectTransform(uiPrefab, &ui->object());
    ui->LayOut();
}

void PlaceViewController::PreLoadDataForWeb() {
    LevelScreens::PreLoadDataForWeb(ui.Get(), uiPrefab);
}
