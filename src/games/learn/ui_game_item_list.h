#pragma once
/// The learn screen's list of every card, one row a card with its picture and name, the card shown now in blue. A
/// tap on a row makes that card the current one and closes the list; Back or the back key closes it as it is. The
/// learn screen shows the chosen card when the list has closed.
///
/// Not the learn screen (ui_game_learn.h). Opened by template key:
///
///     PopUpManager::main()->ShowByKey<UIGameItemList>("UIGameItemList", {}, OnPopUpCloseDelegate(...));

#include "engine/scene/handle.h"
#include "ui/lists/ui_table_view_controller_base.h"
#include "ui/popup/ui_view_pop.h"

namespace engine {
class Image;
}
class UIImage;
class UIText;
class UIGameItemList;

/// One card's row.
class UIGameItemListCell : public UICellItemBase {
public:
    static constexpr const char* kColorTitle = "#FFFFFF";
    static constexpr const char* kColorTitleCurrent = "#1495B4";
    static constexpr const char* kKeyBg = "LearnCellBg";
    static constexpr const char* kKeyBgCurrent = "LearnCellBgCurrent";

    engine::Ref<UIText> textTitle;
    engine::Ref<UIImage> imageBg;
    engine::Ref<UIImage> imageItem;

    static void Describe(engine::ClassBuilder<UIGameItemListCell>& c);
    void UpdateItem(const UIListItems& list) override;
    bool IsLock() override { return false; }
};

/// The list inside the pop-up; its rows' clicks go to the pop-up above it.
class UIGameItemListTable : public UITableViewControllerBase {
public:
    static constexpr const char* kKeyCell = "UIGameItemListCell";
    static constexpr int kHeightCellDefault = 192;

    static void Describe(engine::ClassBuilder<UIGameItemListTable>& c) { c.Base<UITableViewControllerBase>(); }
    void Awake() override;
    void OnCellItemDidClick(UICellItemBase* item) override;
    /// Counts the cards again, one a row; with `isLoad` the table reloads.
    void UpdateTable(bool isLoad);
    /// Scrolls so that the current card's row is in view.
    void ShowCurrent();
};

class UIGameItemList : public UIViewPop {
public:
    /// The card's share of the view's width and height.
    static constexpr float kContentShareX = 0.86f;
    static constexpr float kContentShareY = 0.84f;
    static constexpr float kContentMaxWidth = 1100;

    engine::Ref<engine::GameObject> btnBack;
    engine::Ref<UIText> textTitle;
    engine::Ref<engine::Image> imageBar;
    /// The card that holds the title and the list.
    engine::Ref<engine::GameObject> objContent;
    engine::Ref<UIGameItemListTable> tableView;

    static void Describe(engine::ClassBuilder<UIGameItemList>& c);
    void Start() override;
    void LayOut() override;

    /// Makes the card at `idx` the current one and closes.
    void GotoGame(int idx);
    void OnCellItemDidClick(UICellItemBase* item);
    void OnClickBtnBack();
};
