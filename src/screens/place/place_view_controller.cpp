#include "screens/place/place_view_controller.h"

#include "app/core/common.h"
#include "app/resources/prefab_cache.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"

void PlaceViewController::Init() {
    std::string key = kKeyPlace + Common::appType();
    name = key;
    uiPrefab = PrefabCache::main().Load<UIPlaceBase>(kPathAppCommon + key);
    if (!uiPrefab) uiPrefab = PrefabCache::main().Load<UIPlaceBase>(kPathDefault);
}

void PlaceViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    ui = CreateView<UIPlaceBase>(uiPrefab);
}

void PlaceViewController::LayOutView() {
    UIViewController::LayOutView();
    engine::Log::Debug("PlaceViewController LayOutView");
    if (!uiPrefab || !ui) return;
    ClonePrefabRectTransform(uiPrefab, &ui->object());
    ui->LayOut();
}

void PlaceViewController::PreLoadDataForWeb() {
    if (ui) {
        ui->PreLoadDataForWeb();
        return;
    }
    if (!uiPrefab) return;
    // Built outside the scene, so the template's view answers without being shown.
    std::unique_ptr<engine::GameObject> probe = uiPrefab->Build();
    if (auto* view = probe->GetComponent<UIPlaceBase>()) view->PreLoadDataForWeb();
}
