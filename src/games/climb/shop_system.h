#pragma once
/// The climb's shirt shop: a page-snapping row of shirt cards with the middle card enlarged, and the small apply menu
/// that dresses the left hand, the right hand or both. It builds its cards from `items` and the preferences on its
/// first frame, stores every unlock under the shirt's id and the worn shirts under "LeftShirt" and "RightShirt", and
/// dresses the hands with them at once.
///
/// Not the unlock by video (`ItemCard` asks `ADManager`) and not the opening of the panel (`UIFunctions.Shopfunc`
/// plays it; `GameManager2.Shoping` calls `DisplayShopPanel`).
///
///     shop->DisplayShopPanel();      // shows the current page again, enlarged
///     shop->ApplyForBoth();          // the selected shirt on both hands, stored

#include <string>
#include <vector>

#include "engine/canvas/page_scroll_view.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "games/climb/shop_item.h"
#include "ui/lists/cell_template.h"

class PlayerCustomize;
class GameManager2;
class UIText;

class ShopSystem : public engine::Component {
public:
    engine::Ref<engine::PageScrollView> scrollSnap;
    int currentPage = 0;
    engine::Ref<engine::GameObject> listItems;
    /// The card template, loaded with this one so that a wrong path fails the climb's template.
    CellTemplate itemPrefab;
    engine::Ref<engine::GameObject> applyMenu;
    engine::Ref<PlayerCustomize> customize;
    /// The shirt the apply menu acts on; its id is empty when none is selected.
    ShopItem selectedItem;
    engine::Ref<engine::GameObject> blockScroll;
    engine::Ref<GameManager2> gameManager;
    std::vector<ShopItem> items;
    /// Says under the middle card that a locked shirt is unlocked by a video; hidden for a shirt one may wear.
    engine::Ref<UIText> caption;
    /// The button that closes the shop; it steps aside while the apply menu is open, whose place is below the card.
    engine::Ref<engine::GameObject> doneButton;

    static constexpr const char* kKeyLeftShirt = "LeftShirt";
    static constexpr const char* kKeyRightShirt = "RightShirt";
    static constexpr float kEnlargedScale = 1.65f;
    static constexpr float kScaleTime = 0.2f;
    static constexpr float kMenuOpenTime = 0.2f;
    static constexpr float kMenuCloseTime = 0.15f;

    static void Describe(engine::ClassBuilder<ShopSystem>& c);
    void Start() override;
    void LateUpdate() override;

    void DisplayShopPanel();
    void DisplayApplyMenu(engine::GameObject* pos, const ShopItem& item);
    void HideApplyMenu();
    void ApplyForLeft();
    void ApplyForRight();
    void ApplyForBoth();
    void PageChanger(int page);
    void SpawnItems();
    void SetShirtFromData();
    void ScaleUpItem(engine::GameObject* item);
    void ScaleNormalItem(engine::GameObject* item);

private:
    /// The card shown at a page: the first child of the page's object.
    engine::GameObject* CardAt(int page) const;
    void CenterEndPages();
    void KeepMenuOnScreen();
    void ShowCaption();
    void PlayHighlite();
};
