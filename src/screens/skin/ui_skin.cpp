/*
 * Shows the skins as a grid in a pop-up and passes the tapped cell's index on to the hands. The
 * grid hands a click to the chooser above it, which closes and then updates the left hand, the
 * right or both. Cells, hands and stored choices share one index, the position in SkinData's list.
 * Sizes follow the canvas: the chooser refits the grid when the canvas changes, and a cell sizes
 * its square parts from its own width and height.
 */
#include "screens/skin/ui_skin.h"

#include <algorithm>

#include "app/config/key_tables.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/log.h"
#include "games/ladder/ui_hand.h"
#include "screens/skin/skin_data.h"
#include "ui/layout/lay_out_util.h"
#include "ui/view/ui_view_controller.h"
#include "ui/view/view_fit.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_text.h"

namespace {
/// The plate's and the picture's sides against the smaller side of their cell.
constexpr float kPlateShare = 0.9f;
constexpr float kPictureShare = 0.8f;
}  // namespace

// The grid.

void UISkinList::Awake() {
    UITableViewControllerBase::Awake();
    // A prefab that is already set is kept; the configured one only fills a gap.
    if (!cellItemPrefab) cellItemPrefab = CellTemplate::Load(ConfigPrefab::main().GetPrefab(kItemTemplateKey));
}

int UISkinList::ItemCount() const {
    return static_cast<int>(SkinData::main().listItem.size());
}

void UISkinList::FitToCanvas() {
    // A cell taller than the list could never be seen whole, as on a landscape canvas: the target then shrinks to
    // the list's height, which gives more and smaller cells a row.
    float shown = tableView ? tableView->object().localRect().height : 0;
    // A list 1500 high keeps the target of 1024, and one 700 high lowers it to 700. A list without
    // a height yet also gets 1024.
    int target = shown > 0 ? std::min(kCellTarget, static_cast<int>(shown)) : kCellTarget;
    FitToCanvasWidth(target);
    ReloadGrid(true);
}

void UISkinList::OnCellItemDidClick(UICellItemBase* item) {
    if (auto* chooser = object().GetComponentInParent<UISkin>()) chooser->OnCellItemDidClick(item);
}

// The chooser.

void UISkin::Describe(engine::ClassBuilder<UISkin>& c) {
    c.Base<UIViewPop>();
    c.Field("list", &UISkin::list);
    c.Field("textTitle", &UISkin::textTitle);
    c.Field("imageBar", &UISkin::imageBar);
    c.Field("btnBack", &UISkin::btnBack);
    c.Field("objBg", &UISkin::objBg);
    c.Handler("OnClickBtnBack", &UISkin::OnClickBtnBack);
}

void UISkin::Awake() {
    UIViewPop::Awake();
    UpdateItem();
    if (list) list->FitToCanvas();
}

void UISkin::Start() {
    UIViewPop::Start();
    UIViewController* owner = controller();
    // Under a navigation controller the chooser's own back button is hidden.
    if (btnBack && owner && owner->naviController) btnBack->object().SetActive(false);
    LayOut();
    OnUIDidFinish(0.5f);
}

void UISkin::Update() {
    // A turned device gives the grid another width: the cells are fitted again.
    if (LayOutUtil::CanvasSize() != laidOutCanvas_) LayOut();
}

void UISkin::LayOut() {
    UIViewPop::LayOut();
    glm::vec2 canvas = LayOutUtil::CanvasSize();
    if (canvas != laidOutCanvas_) {
        // Recorded so that Update stops asking for a layout once the new size is handled. It
        // starts at zero, so the first pass with a real canvas fits the grid.
        laidOutCanvas_ = canvas;
        if (list) list->FitToCanvas();
    }
    if (objBg) {
        engine::Rect shown = objBg->localRect();
        CoverCanvas(*objBg, {shown.width, shown.height});
    }
    // Kept outside the size check because a language change lays out again on an unchanged canvas,
    // and the plate must still fit the new title.
    if (imageBar && textTitle && textTitle->title) FitTitlePlate(imageBar->object(), *textTitle->title);
}

void UISkin::UpdateLanguage() {
    UIViewPop::UpdateLanguage();
    LayOut();
}

void UISkin::OnCellItemDidClick(UICellItemBase* item) {
    // Further taps while the chooser is closing are ignored, so one opening gives one pick.
    if (!item || isClosing()) return;
    // Read before Close, so that nothing below needs the cell once closing has begun.
    int idx = item->index;
    Close();
    UIHand* hands = UIHand::main();
    // Without hands the pick only closes the chooser.
    if (!hands) return;
    switch (SkinData::main().type) {
        case SkinData::Type::Left:
            hands->UpdateSkinLeft(idx);
            break;
        case SkinData::Type::Right:
            hands->UpdateSkinRight(idx);
            break;
        case SkinData::Type::Both:
            hands->UpdateSkinLeft(idx);
            hands->UpdateSkinRight(idx);
            break;
    }
}

void UISkin::OnClickBtnBack() {
    Close();
}

// A cell.

void UISkinCellItem::Describe(engine::ClassBuilder<UISkinCellItem>& c) {
    c.Base<UICellItemBase>();
    c.Field("imageBg", &UISkinCellItem::imageBg);
    c.Field("imageItem", &UISkinCellItem::imageItem);
    c.Field("objWorn", &UISkinCellItem::objWorn);
    c.Handler("CellSwitchDidClick", &UISkinCellItem::CellSwitchDidClick);
}

void UISkinCellItem::Start() {
    UICellItemBase::Start();
    LayOut();
    Invoke(&UISkinCellItem::LayOut, kSecondLayOut);
}

void UISkinCellItem::UpdateItem(const UIListItems&) {
    const SkinData& skins = SkinData::main();
    bool listed = index < static_cast<int>(skins.listItem.size());
    // The `listed` test also guards the mark: with an empty list both hands read as 0, which would
    // otherwise match a cell at index 0.
    if (listed && imageItem) imageItem->UpdateImageByKey(skins.listItem[static_cast<size_t>(index)].keyPic);
    // Either hand's skin is marked, so a child who comes back sees what is on now.
    bool worn = listed && (index == skins.handLeft() || index == skins.handRight());
    if (objWorn) objWorn->SetActive(worn);
    LayOut();
}

void UISkinCellItem::LayOut() {
    UICellItemBase::LayOut();
    // The smaller side keeps the parts square and inside the cell: a 540 by 540 cell gets a plate
    // of 486 and a picture of 432. A cell without a size yet leaves them as they are.
    float side = std::min(width, height);
    if (side <= 0) return;
    if (imageBg) imageBg->object().SetSizeDelta({kPlateShare * side, kPlateShare * side});
    if (imageItem) imageItem->object().SetSizeDelta({kPictureShare * side, kPictureShare * side});
    if (objWorn) objWorn->SetSizeDelta({kPictureShare * side, kPictureShare * side});
}

void UISkinCellItem::CellSwitchDidClick() {
    engine::Log::Debug("CellSwitchDidClick");
}
