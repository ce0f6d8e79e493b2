#include "screens/guanka/guanka_view_controller.h"

#include "app/core/common.h"
#include "app/resources/prefab_cache.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"

void UIGuankaBase::Describe(engine::ClassBuilder<UIGuankaBase>& c) {
    c.Base<UITableViewControllerBase>();
    c.Field("indexPlace", &UIGuankaBase::indexPlace);
}

void GuankaViewController::Init() {
    std::string key = kKeyGuanka + Common::appType();
    name = key;
    uiGuankaPrefab = PrefabCache::main().Load<UIGuankaBase>(kPathAppCommon + key);
    if (!uiGuankaPrefab) uiGuankaPrefab = PrefabCache::main().Load<UIGuankaBase>(kPathDefault);
}

void GuankaViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    uiGuanka = CreateView<UIGuankaBase>(uiGuankaPrefab);
    if (uiGuanka) uiGuanka->indexPlace = indexPlace;
}

void GuankaViewController::LayOutView() {
    UIViewController::LayOutView();
    engine::Log::Debug("HomeViewController LayOutView ");
    if (uiGuanka) uiGuanka->LayOut();
}

void GuankaViewController::PreLoadDataForWeb() {
    if (uiGuanka) {
        uiGuanka->PreLoadDataForWeb();
        return;
    }
    if (!uiGuankaPrefab) return;
    // Built outside the scene, so the template's view answers without being shown.
    std::unique_ptr<engine::GameObject> probe = uiGuankaPrefab->Build();
    if (auto* view = probe->GetComponent<UIGuankaBase>()) view->PreLoadDataForWeb();
}
