#pragma once
/// The climb scene's adapter to the app's ad kit: it asks for a rewarded video for the shop card waiting for one,
/// and unlocks that card when the ad kit reports the video watched to the end. Every other result leaves the shirt
/// locked.
///
/// Not the ad kit (`AdKitCommon`, which waits for the review gate and reports once) and not the card (`ItemCard`).
///
///     adManager->itemToUnlock = card;
///     adManager->Display_RewardVideoAd();

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "platform/ads/ad_kit_common.h"

class ItemCard;

class ADManager : public engine::Component {
public:
    /// The card waiting for its video; it keeps the last card that asked until another one asks.
    engine::Ref<ItemCard> itemToUnlock;

    static void Describe(engine::ClassBuilder<ADManager>& c);

    void Display_RewardVideoAd();
    /// The climb shows no interstitial of its own.
    void Display_InterstitialAd() {}
    void OnAdKitAdVideoFinish(AdKitCommon::AdType type, AdKitCommon::AdStatus status, const std::string& text);
};

/// The scene's former ad adapter, kept so that older scene files still load; it does nothing.
class ADManagerOld : public engine::Component {};
