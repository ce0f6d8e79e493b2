#include "screens/share/share_view_controller.h"

#include "app/resources/prefab_cache.h"
#include "app/util/item_info.h"
#include "screens/parent_gate/parent_gate_view_controller.h"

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

void ShareViewController::ShowPicker(OnUIShareDidClickDelegate onPick) {
    ShareViewController& picker = main();
    picker.callBackClick = std::move(onPick);
    picker.Show(nullptr, nullptr);
}

void ShareViewController::ShowPickerGated(OnUIShareDidClickDelegate onPick) {
    // The gate's callback is owned by nobody, but the listener it carries still knows its owner.
    ParentGateViewController::RunGated([onPick = std::move(onPick)] {
        if (onPick) ShowPicker(onPick);
    });
}

void ShareViewController::OnUIShareDidClick(const ItemInfo& item) {
    if (callBackClick) callBackClick(item);
}
