/*
 * Opens the store page of a list entry and fits icons into their boxes. With the gate, only the
 * entry's index is kept, in the shared gate controller: ShowParentGate stores it, and OnGateClosed
 * reads it back and applies it to the list the caller passes then, which must be in the same
 * order.
 */
#include "platform/app_center/app_center_link.h"

#include <algorithm>

#include "app/config/config.h"
#include "app/core/common.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "platform/version/app_version.h"
#include "screens/parent_gate/parent_gate_view_controller.h"

AppCenterLink::Store AppCenterLink::StoreOfChannel() {
    if (!Common::isAndroid()) return {"appstore", ""};
    std::string channel = Config::main().channel();
    if (channel == "huawei") return {"huawei", AppVersion::PACKAGE_APPSTORE_HUAWEI};
    if (channel == "xiaomi") return {"xiaomi", AppVersion::PACKAGE_APPSTORE_XIAOMI};
    if (channel == "taptap") return {"taptap", AppVersion::PACKAGE_APPSTORE_TAPTAP};
    return {"appstore", ""};
}

void AppCenterLink::ShowParentGate(int idx, OnUIParentGateDidCloseDelegate callback) {
    engine::Log::Debug("ShowParentGate idx=", idx);
    ParentGateViewController::main().index = idx;
    ParentGateViewController::ShowParentGate(std::move(callback));
}

void AppCenterLink::OnGateClosed(const std::vector<ItemInfo>& list, bool isLongPress) {
    if (!isLongPress) return;
    engine::Log::Debug("OnUIParentGateDidCloseAppCenter");
    GotoAppUrl(list, ParentGateViewController::main().index);
}

void AppCenterLink::GotoAppUrl(const std::vector<ItemInfo>& list, int idx) {
    // The list may have changed while the gate was open, so the index is checked only here.
    if (idx < 0 || idx >= static_cast<int>(list.size())) return;
    const ItemInfo& info = list[static_cast<size_t>(idx)];
    Store store = StoreOfChannel();
    AppVersion::main().GotoToAppstoreApp(store.store, info.id, store.marketPackage, info.url);
}

float AppCenterLink::FitScale(glm::vec2 size, glm::vec2 box) {
    if (size.x <= 0 || size.y <= 0 || box.x <= 0 || box.y <= 0) return 1;
    // The smaller ratio makes both sides fit: 200 x 100 in a box of 100 x 100 gives min(0.5, 1) =
    // 0.5.
    return std::min(box.x / size.x, box.y / size.y);
}

void AppCenterLink::FitIntoParent(engine::GameObject& picture, glm::vec2 size) {
    picture.SetSizeDelta(size);
    engine::GameObject* parent = picture.parent();
    // Without a parent the picture is its own box, which gives scale 1.
    glm::vec2 box = parent ? glm::vec2(parent->localRect().width, parent->localRect().height) : size;
    float s = FitScale(size, box);
    picture.SetLocalScale({s, s, 1});
}
