/*
 * Runs the shirt row and its apply menu around two pieces of state, `currentPage` and
 * `selectedItem`. Page changes reported by the scroll view move the enlargement from the old card
 * to the new one and refresh the caption. Opening the menu copies a shirt into `selectedItem`; the
 * apply methods dress and store that copy, then close the menu, which clears it. The worn shirts
 * are restored at start through the same apply methods.
 */
#include "games/climb/shop_system.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/canvas/layout_group.h"
#include "engine/scene/log.h"
#include "engine/scene/prefab.h"
#include "engine/storage/preferences.h"
#include "games/climb/audio_manager.h"
#include "games/climb/climb_prefs.h"
#include "games/climb/game_manager2.h"
#include "games/climb/item_card.h"
#include "games/climb/player_customize.h"
#include "ui/widgets/ui_text.h"

using namespace engine;

void ShopSystem::Describe(ClassBuilder<ShopSystem>& c) {
    c.Field("scrollSnap", &ShopSystem::scrollSnap);
    c.Field("currentPage", &ShopSystem::currentPage);
    c.Field("listItems", &ShopSystem::listItems);
    c.Field("itemPrefab", &ShopSystem::itemPrefab);
    c.Field("applyMenu", &ShopSystem::applyMenu);
    c.Field("customize", &ShopSystem::customize);
    c.Field("blockScroll", &ShopSystem::blockScroll);
    c.Field("gameManager", &ShopSystem::gameManager);
    c.Field("items", &ShopSystem::items);
    c.Field("caption", &ShopSystem::caption);
    c.Field("doneButton", &ShopSystem::doneButton);
    c.Handler("DisplayShopPanel", &ShopSystem::DisplayShopPanel);
    c.Handler("HideApplyMenu", &ShopSystem::HideApplyMenu);
    c.Handler("ApplyForLeft", &ShopSystem::ApplyForLeft);
    c.Handler("ApplyForRight", &ShopSystem::ApplyForRight);
    c.Handler("ApplyForBoth", &ShopSystem::ApplyForBoth);
}

// The cards come first: spawning settles which shirts are unlocked, which the caption reads, and
// gives the centring a card to measure.
void ShopSystem::Start() {
    if (scrollSnap) scrollSnap->onPageChanged.AddListener(this, [this](int page) { PageChanger(page); });
    SpawnItems();
    SetShirtFromData();
    CenterEndPages();
    ShowCaption();
}

void ShopSystem::LateUpdate() {
    CenterEndPages();
}

void ShopSystem::CenterEndPages() {
    // The first and the last card can only rest in the middle when the row has half a viewport free at each end.
    if (!scrollSnap || !listItems || listItems->childCount() == 0) return;
    auto* row = listItems->GetComponent<LayoutGroup>();
    GameObject* view = scrollSnap->viewport ? scrollSnap->viewport.Get() : &scrollSnap->object();
    GameObject* page = listItems->GetChild(0);
    if (!row || !view->isRect() || !page->isRect()) return;
    // A viewport 1000 wide with cards 300 wide needs 350 on each side; a card wider than the
    // viewport gets 0.
    float side = std::max(0.0f, (view->localRect().width - page->localRect().width) / 2);
    // This runs every frame, so it stops here unless a width has changed.
    if (row->padding.left == side && row->padding.right == side) return;
    row->padding.left = side;
    row->padding.right = side;
    // New padding moves the cards, so the row is laid out again before the view returns to its
    // page.
    RefreshLayout(*listItems);
    scrollSnap->ChangePage(scrollSnap->currentPage(), false);
}

void ShopSystem::SpawnItems() {
    if (!listItems) return;
    while (listItems->childCount() > 0) Destroy(listItems->GetChild(listItems->childCount() - 1));
    if (!itemPrefab) {
        Log::Error("ShopSystem SpawnItems: no card template");
        return;
    }
    const Prefab& card = *itemPrefab.prefab;
    for (ShopItem& item : items) {
        GameObject& made = card.Instantiate(listItems.Get());
        // A shirt given free once stays unlocked, even if a later template asks a video for it.
        if (item.unlocked) {
            ClimbPrefs::SetBool(item.id, true);
        } else {
            // `item` is a reference into `items`, so the stored unlock also reaches ShowCaption,
            // which looks there.
            item.unlocked = ClimbPrefs::GetBool(item.id);
        }
        if (auto* itemCard = made.GetComponent<ItemCard>()) itemCard->SetShopItem(item);
    }
}

void ShopSystem::SetShirtFromData() {
    std::string left = run().prefs().GetString(kKeyLeftShirt);
    std::string right = run().prefs().GetString(kKeyRightShirt);
    for (const ShopItem& item : items) {
        if (item.id == left) {
            selectedItem = item;
            ApplyForLeft();
        }
        if (item.id == right) {
            // Selected again because ApplyForLeft ends by clearing the selection; with one shirt
            // on both arms, the right hand would otherwise get nothing.
            selectedItem = item;
            ApplyForRight();
        }
    }
    selectedItem = {};
}

// The old card must shrink before currentPage changes, as CardAt finds it by that number. A
// repeated report of the same page does nothing, so no sound plays twice.
void ShopSystem::PageChanger(int page) {
    if (page == currentPage) return;
    ScaleNormalItem(CardAt(currentPage));
    currentPage = page;
    ScaleUpItem(CardAt(currentPage));
    PlayHighlite();
    ShowCaption();
}

void ShopSystem::ShowCaption() {
    if (!caption) return;
    // The range is tested before the index, so an empty shop or a page without a shirt just hides
    // the caption.
    bool locked = currentPage >= 0 && currentPage < static_cast<int>(items.size()) && !items[currentPage].unlocked;
    caption->object().SetActive(locked);
}

// PageChanger ignores the page it already holds, so the card is enlarged by stepping to a
// neighbour and back: from page 2 to 3, then 3 - 1 = 2.
void ShopSystem::DisplayShopPanel() {
    if (!scrollSnap) return;
    CenterEndPages();
    // Each accepted change reports at once, so the second request reads the page the first one chose.
    scrollSnap->ChangePage(currentPage + 1);
    scrollSnap->ChangePage(currentPage - 1);
}

void ShopSystem::DisplayApplyMenu(GameObject* pos, const ShopItem& item) {
    if (!applyMenu) return;
    if (pos) applyMenu->SetPosition(pos->position());
    // Corrects the position just set, so it has to follow SetPosition and come before the menu
    // grows into view.
    KeepMenuOnScreen();
    Tweens::Scale(*this, *applyMenu, 1.0f, kMenuOpenTime);
    if (blockScroll) blockScroll->SetActive(true);
    if (doneButton) doneButton->SetActive(false);
    selectedItem = item;
    ShowCaption();
}

void ShopSystem::KeepMenuOnScreen() {
    // The menu opens under its card, hanging from its top edge; a card near the screen's edge would push it off.
    GameObject* area = applyMenu->parent();
    if (!area || !area->isRect() || !applyMenu->isRect()) return;
    Rect room = area->localRect();
    Rect menu = applyMenu->localRect();
    glm::vec3 at = applyMenu->localPosition();
    // std::clamp needs low <= high. A menu larger than its area would reverse them, so high is
    // raised to low and the menu lines up with the area's lower bound.
    auto keepIn = [](float value, float low, float high) { return std::clamp(value, low, std::max(low, high)); };
    // The rect's own offset is taken out because the limits apply to the menu's origin. An area
    // from -500 to 500 and a menu from -200 to 200 allow -300 to 300, so 420 becomes 300.
    at.x = keepIn(at.x, room.x - menu.x, room.x + room.width - menu.x - menu.width);
    at.y = keepIn(at.y, room.y - menu.y, room.y + room.height - menu.y - menu.height);
    applyMenu->SetLocalPosition(at);
}

void ShopSystem::HideApplyMenu() {
    ShowCaption();
    if (applyMenu) Tweens::Scale(*this, *applyMenu, 0.0f, kMenuCloseTime);
    // With an empty id, a later apply call changes no shirt and only closes the menu again.
    selectedItem = {};
    if (blockScroll) blockScroll->SetActive(false);
    if (doneButton) doneButton->SetActive(true);
}

void ShopSystem::ApplyForLeft() {
    if (!selectedItem.id.empty()) {
        if (customize) customize->SetShirtToLeftHand(selectedItem.material);
        run().prefs().SetString(kKeyLeftShirt, selectedItem.id);
    }
    HideApplyMenu();
}

void ShopSystem::ApplyForRight() {
    if (!selectedItem.id.empty()) {
        if (customize) customize->SetShirtToRightHand(selectedItem.material);
        run().prefs().SetString(kKeyRightShirt, selectedItem.id);
    }
    HideApplyMenu();
}

// Writes both keys itself: calling ApplyForLeft and then ApplyForRight would lose the selection
// after the first.
void ShopSystem::ApplyForBoth() {
    if (!selectedItem.id.empty()) {
        if (customize) customize->SetShirtToBothHands(selectedItem.material);
        run().prefs().SetString(kKeyLeftShirt, selectedItem.id);
        run().prefs().SetString(kKeyRightShirt, selectedItem.id);
    }
    HideApplyMenu();
}

void ShopSystem::ScaleUpItem(GameObject* item) {
    if (item) Tweens::Scale(*this, *item, kEnlargedScale, kScaleTime);
}

void ShopSystem::ScaleNormalItem(GameObject* item) {
    if (item) Tweens::Scale(*this, *item, 1.0f, kScaleTime);
}

// The inner child is scaled rather than the page object, whose width CenterEndPages measures. A
// page out of range gives nullptr, which both scale methods accept.
GameObject* ShopSystem::CardAt(int page) const {
    if (!listItems || page < 0 || page >= listItems->childCount()) return nullptr;
    GameObject* card = listItems->GetChild(page);
    return card && card->childCount() > 0 ? card->GetChild(0) : nullptr;
}

void ShopSystem::PlayHighlite() {
    GameManager2* game = gameManager ? gameManager.Get() : GameManager2::main();
    if (game && game->audioManager) game->audioManager->PlayHighlite();
}
