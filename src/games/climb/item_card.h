#pragma once
/// A card of the shirt shop: the shirt's picture on a cream card, a lock mark while it is locked, and a button. A
/// free or unlocked shirt opens the apply menu; a locked one asks the scene's `ADManager` for a rewarded video.
///
/// Not the list (`ShopSystem` makes and pages the cards) and not the video itself (`ADManager`, the ad kit).
///
///     card->SetShopItem(item);   // shows the picture and the lock
///     card->Unlock();            // after a watched video: stored, lock gone, apply menu open

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "games/climb/shop_item.h"

class ItemCard : public engine::Component {
public:
    ShopItem shopItem;
    engine::Ref<engine::Image> imageContainer;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> applyPos;

    static void Describe(engine::ClassBuilder<ItemCard>& c);

    void SetShopItem(const ShopItem& item);
    void RefreshItemData();
    /// The card's button.
    void SetShirt();
    void WatchAdToUnlock();
    void Unlock();

private:
    /// The scene's one component of that class.
    template <class T>
    T* SceneOne() const;
};
