#pragma once
/// What the three places that show the maker's apps share: the parental gate before an entry opens in a kids' app,
/// opening an entry's store page, and fitting a downloaded icon into its box.
///
///     AppCenterLink::ShowParentGate(idx, OnUIParentGateDidCloseDelegate(this, &Panel::OnGateClosed));
///     void Panel::OnGateClosed(UIParentGate*, bool passed) { AppCenterLink::OnGateClosed(listApp, passed); }
///     AppCenterLink::GotoAppUrl(listApp, idx);   // the store app of this build's channel, or the entry's page
///     AppCenterLink::FitIntoParent(icon, {tex->width(), tex->height()});   // the parent's rectangle is the box
///
/// Not the gate itself (screens/parent_gate).

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/util/item_info.h"
#include "screens/parent_gate/ui_parent_gate.h"

namespace engine {
class GameObject;
}

class AppCenterLink {
public:
    /// Opens the gate over the root controller for entry `idx`, which the gate keeps for `OnGateClosed`.
    static void ShowParentGate(int idx, OnUIParentGateDidCloseDelegate callback);
    /// The gate's answer: a passed gate opens the entry it was opened for.
    static void OnGateClosed(const std::vector<ItemInfo>& list, bool isLongPress);
    /// Opens the store page of entry `idx`; nothing when there is no such entry.
    static void GotoAppUrl(const std::vector<ItemInfo>& list, int idx);
    /// The store and its app's package for this build: on Android by the channel (huawei, xiaomi, taptap, else
    /// "appstore" with no package); "appstore" elsewhere.
    struct Store {
        std::string store;
        std::string marketPackage;
    };
    static Store StoreOfChannel();
    /// The scale that fits a picture of `size` into `box`, keeping its shape; 1 for an empty box or picture.
    static float FitScale(glm::vec2 size, glm::vec2 box);
    /// Gives a picture's object the picture's pixel size and scales it to fit its parent's rectangle.
    static void FitIntoParent(engine::GameObject& picture, glm::vec2 size);
};
