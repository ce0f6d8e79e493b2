#pragma once
/// The hand-skin chooser: a pop-up grid of square skin pictures. A tap closes it and dresses the hands that
/// `SkinData::type` names (both, unless a caller says otherwise) in that skin, which the hands store.
///
/// Not the skin list and its preferences (skin_data.h), nor the hands (the tap-ladder's UIHand).
///
///     PopUpManager::main()->ShowByKey<UISkin>("UISkin");
///
/// The grid fits square cells to the canvas width from a target of 1024: two cells of 540 on a 1080-wide canvas. On
/// a landscape canvas the target is the list's height instead, so that a whole cell shows.

#include "engine/scene/handle.h"
#include "ui/lists/ui_cell_item_base.h"
#include "ui/lists/ui_table_view_controller_base.h"
#include "ui/popup/ui_view_pop.h"

class UIButton;
class UIImage;
class UIText;

/// The chooser's grid; its items read the skin list themselves, and their clicks go to the chooser above.
class UISkinList : public UITableViewControllerBase {
public:
    static constexpr const char* kItemTemplateKey = "UISkinCellItem";
    /// The target cell size that the grid fits to the canvas width.
    static constexpr int kCellTarget = 1024;

    static void Describe(engine::ClassBuilder<UISkinList>& c) { c.Base<UITableViewControllerBase>(); }
    void Awake() override;
    int ItemCount() const override;
    void OnCellItemDidClick(UICellItemBase* item) override;

    /// Fits the cells to the canvas width and reloads the grid; the target is never taller than the list.
    void FitToCanvas();
};

class UISkin : public UIViewPop {
public:
    engine::Ref<UISkinList> list;
    engine::Ref<UIText> textTitle;
    engine::Ref<UIImage> imageBar;
    engine::Ref<UIButton> btnBack;
    /// The full-screen background; it covers the canvas.
    engine::Ref<engine::GameObject> objBg;

    static void Describe(engine::ClassBuilder<UISkin>& c);
    void Awake() override;
    void Start() override;
    void Update() override;
    void LayOut() override;
    void UpdateLanguage() override;
    /// A hook for templates that add items; empty here.
    virtual void UpdateItem() {}

    /// Closes the chooser, then dresses the hands of `SkinData::type` in the picked skin.
    void OnCellItemDidClick(UICellItemBase* item);
    void OnClickBtnBack();

private:
    glm::vec2 laidOutCanvas_{0, 0};
};

/// One skin's picture, marked when a hand wears that skin.
class UISkinCellItem : public UICellItemBase {
public:
    /// Seconds until the second layout pass, once the picture has its size.
    static constexpr float kSecondLayOut = 0.1f;

    engine::Ref<UIImage> imageBg;
    engine::Ref<UIImage> imageItem;
    /// The mark of the skin a hand wears now, laid over the picture at its size.
    engine::Ref<engine::GameObject> objWorn;

    static void Describe(engine::ClassBuilder<UISkinCellItem>& c);
    void Start() override;
    /// The picture and its plate are squares that fill most of the cell.
    void LayOut() override;
    /// Shows the picture of the skin at `index`, marked when a hand wears it; the list is not read (the cell reads
    /// `SkinData`).
    void UpdateItem(const UIListItems& list) override;
    void CellSwitchDidClick();
};
