#include "games/climb/ad_manager.h"

#include "games/climb/item_card.h"

using namespace engine;

void ADManager::Describe(ClassBuilder<ADManager>& c) {
    c.Field("itemToUnlock", &ADManager::itemToUnlock);
    c.Handler("Display_RewardVideoAd", &ADManager::Display_RewardVideoAd);
    c.Handler("Display_InterstitialAd", &ADManager::Display_InterstitialAd);
}

void ADManager::Display_RewardVideoAd() {
    AdKitCommon* kit = AdKitCommon::main();
    if (!kit) return;
    kit->callbackAdVideoFinish = AdKitCommon::OnAdKitFinishDelegate(this, &ADManager::OnAdKitAdVideoFinish);
    kit->ShowAdVideo();
}

void ADManager::OnAdKitAdVideoFinish(AdKitCommon::AdType type, AdKitCommon::AdStatus status, const std::string&) {
    if (type != AdKitCommon::AdType::VIDEO || status != AdKitCommon::AdStatus::SUCCESFULL) return;
    // The card may have gone with its scene, or none may be waiting: then the video unlocks nothing.
    if (ItemCard* card = itemToUnlock.Get()) card->Unlock();
}
