#include "screens/share/share_view_controller.h"

#include "app/resources/prefab_cache.h"
#include "app/util/item_info.h"

void ShareViewController::Init() {
    uiPrefab = PrefabCache::main().Load(kPrefabPath);
}

void ShareViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    CreateUI();
}

void ShareViewController::CreateUI() {
    ui = engine::Ref<UIShare>(CreateView<UIShare>(uiPrefab));
    if (!ui) return;
    // The controller lives for the whole run, so the view's listener needs no owner.
    ui->callBackClick = OnUIShareDidClickDelegate::Unbound([this](const ItemInfo& item) { OnUIShareDidClick(item); });
}

void ShareViewController::OnUIShareDidClick(const ItemInfo& item) {
    if (callBackClick) callBackClick(item);
}
