/*
 * Shows one shirt and turns a press into either the apply menu or a request for a rewarded video.
 * The card works on its own copy of the item, so Unlock has to update the stored preference, that
 * copy and the shop's list. SceneOne finds the shop and the ad manager for it.
 */
#include "games/climb/item_card.h"

#include "engine/scene/scene.h"
#include "games/climb/ad_manager.h"
#include "games/climb/audio_manager.h"
#include "games/climb/climb_prefs.h"
#include "games/climb/game_manager2.h"
#include "games/climb/shop_system.h"
#include "games/frame/game_manager.h"

using namespace engine;

void ItemCard::Describe(ClassBuilder<ItemCard>& c) {
    c.Field("shopItem", &ItemCard::shopItem);
    c.Field("imageContainer", &ItemCard::imageContainer);
    c.Field("button", &ItemCard::button);
    c.Field("lockObj", &ItemCard::lockObj);
    c.Field("applyPos", &ItemCard::applyPos);
    c.Handler("SetShirt", &ItemCard::SetShirt);
}

template <class T>
T* ItemCard::SceneOne() const {
    // The card's own climb first: while a scene is being replaced, the old one's parts are still in the tree.
    if (T* near = object().GetComponentInParent<T>()) return near;
    return run().scene.FindObjectOfType<T>();
}

void ItemCard::SetShopItem(const ShopItem& item) {
    shopItem = item;
    RefreshItemData();
}

void ItemCard::RefreshItemData() {
    // The lock also stays hidden while the game is loaded for a screenshot.
    if (lockObj) lockObj->SetActive(!shopItem.unlocked && !GameManager::main().isLoadGameScreenShot);
    if (imageContainer) imageContainer->SetSprite(shopItem.image);
}

void ItemCard::SetShirt() {
    if (!shopItem.unlocked) {
        WatchAdToUnlock();
        return;
    }
    if (auto* shop = SceneOne<ShopSystem>()) shop->DisplayApplyMenu(applyPos.Get(), shopItem);
    if (GameManager2* game = GameManager2::main(); game && game->audioManager) game->audioManager->PlayClick1();
}

void ItemCard::WatchAdToUnlock() {
    auto* ads = SceneOne<ADManager>();
    if (!ads) return;
    // Set before the video is requested, so that the manager already knows the card when it
    // starts.
    ads->itemToUnlock = Ref<ItemCard>(this);
    ads->Display_RewardVideoAd();
}

void ItemCard::Unlock() {
    // The item's id is itself the preference key.
    ClimbPrefs::SetBool(shopItem.id, true);
    shopItem.unlocked = true;
    if (auto* shop = SceneOne<ShopSystem>()) {
        for (ShopItem& item : shop->items) {
            if (item.id == shopItem.id) item.unlocked = true;
        }
    }
    RefreshItemData();
    // Must come after `unlocked` is set, or it would ask for another video instead of opening the
    // menu.
    SetShirt();
}
