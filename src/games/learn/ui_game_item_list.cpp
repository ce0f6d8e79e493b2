/*
 * Shows the learning cards as a one-column pop-up list and lets a tap choose the current one. The
 * table takes its rows from `GameLearnData`, each cell draws its card, and a tap travels from the
 * table to the enclosing `UIGameItemList`, which stores the index and closes. `indexItem` in
 * `GameLearnData` is the shared state: it selects the highlighted row, the scroll position and the
 * chosen card.
 */
#include "games/learn/ui_game_item_list.h"

#include <algorithm>

#include "app/language/language.h"
#include "app/resources/prefab_cache.h"
#include "app/util/item_info.h"
#include "engine/scene/log.h"
#include "games/learn/game_learn_data.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_text.h"

void UIGameItemListCell::Describe(engine::ClassBuilder<UIGameItemListCell>& c) {
    c.Base<UICellItemBase>();
    c.Field("textTitle", &UIGameItemListCell::textTitle);
    c.Field("imageBg", &UIGameItemListCell::imageBg);
    c.Field("imageItem", &UIGameItemListCell::imageItem);
}

// An index without a card leaves the cell as it is. The title's size is half the cell's height cut
// to a whole number, so a height of 45 gives 22.
void UIGameItemListCell::UpdateItem(const UIListItems& list) {
    const ItemInfo* card = ListRecord<ItemInfo>(list, index);
    if (!card) return;
    bool isCurrent = index == GameLearnData::main().indexItem;
    if (imageItem) imageItem->UpdateImage(card->pic, card->id);
    if (imageBg) imageBg->UpdateImageByKey(isCurrent ? kKeyBgCurrent : kKeyBg);
    if (textTitle) {
        textTitle->SetFontSize(static_cast<float>(static_cast<int>(height / 2)));
        textTitle->SetText(Language::main().GetString(card->id));
        textTitle->SetColor(engine::Color::Hex(isCurrent ? kColorTitleCurrent : kColorTitle));
    }
    LayOut();
}

// Copies `listItem` directly, which does not trigger parsing, so the cards must have been read
// before this wakes. The row height is settled before `UpdateTable` uses it; a template without a
// height gives the default.
void UIGameItemListTable::Awake() {
    UITableViewControllerBase::Awake();
    if (!cellItemPrefab) cellItemPrefab = {kKeyCell, PrefabCache::main().LoadByKey(kKeyCell)};
    float templateHeight = GetItemTemplateCellHeight();
    heightCell = templateHeight > 0 ? static_cast<int>(templateHeight) : kHeightCellDefault;
    listItem.clear();
    for (const auto& card : GameLearnData::main().listItem) listItem.emplace_back(card);
    UpdateTable(false);
}

// With one column a card's index is also its row, which `ShowCurrent` relies on.
void UIGameItemListTable::UpdateTable(bool isLoad) {
    oneCellNum = 1;
    engine::Log::Debug("uiguanka total:", ItemCount(), " oneCellNum=", oneCellNum, " heightCell=", heightCell);
    SetGrid(1, heightCell);
    ReloadGrid(isLoad);
}

void UIGameItemListTable::ShowCurrent() {
    if (!tableView) return;
    int current = GameLearnData::main().indexItem;
    float visible = frame().height;
    float top = tableView->RowTop(current);
    // The current row in the middle of the list where it can be, never past either end.
    float most = std::max(0.0f, static_cast<float>(numRows * heightCell) - visible);
    tableView->SetScrollY(std::clamp(top - (visible - static_cast<float>(heightCell)) / 2, 0.0f, most));
}

// A table outside a `UIGameItemList` ignores the tap.
void UIGameItemListTable::OnCellItemDidClick(UICellItemBase* item) {
    if (auto* list = object().GetComponentInParent<UIGameItemList>()) list->OnCellItemDidClick(item);
}

void UIGameItemList::Describe(engine::ClassBuilder<UIGameItemList>& c) {
    c.Base<UIViewPop>();
    c.Field("btnBack", &UIGameItemList::btnBack);
    c.Field("textTitle", &UIGameItemList::textTitle);
    c.Field("imageBar", &UIGameItemList::imageBar);
    c.Field("objContent", &UIGameItemList::objContent);
    c.Field("tableView", &UIGameItemList::tableView);
    c.Handler("OnClickBtnBack", &UIGameItemList::OnClickBtnBack);
}

void UIGameItemList::Start() {
    UIViewPop::Start();
    LayOut();
    OnUIDidFinish(0);
}

// The content is sized before the table inside is laid out, and the table is rebuilt before
// scrolling, because the scroll range depends on its rows and visible height.
void UIGameItemList::LayOut() {
    UIViewPop::LayOut();
    if (objContent) {
        engine::Rect view = object().localRect();
        // A share of the view's width, capped so that the list does not grow too broad on wide
        // screens.
        float width = std::min(kContentShareX * view.width, kContentMaxWidth);
        objContent->SetSizeDelta({width, kContentShareY * view.height});
    }
    if (!tableView) return;
    UIView::LayOutObj(&tableView->object());
    tableView->UpdateTable(true);
    tableView->ShowCurrent();
}

void UIGameItemList::GotoGame(int idx) {
    GameLearnData::main().indexItem = idx;
    Close();
}

void UIGameItemList::OnCellItemDidClick(UICellItemBase* item) {
    // A second tap while the list is closing must not change the card already chosen.
    if (!item || isClosing()) return;
    GotoGame(item->index);
}

void UIGameItemList::OnClickBtnBack() {
    Close();
}
