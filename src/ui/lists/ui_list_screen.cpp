#include "ui/lists/ui_list_screen.h"

#include <algorithm>

#include "ui/view/pop_view_controller.h"
#include "ui/view/ui_root.h"
#include "ui/view/view_fit.h"

void UIListScreen::Describe(engine::ClassBuilder<UIListScreen>& c) {
    c.Base<UITableViewControllerBase>();
    c.Field("imageBg", &UIListScreen::imageBg);
    c.Field("imageBar", &UIListScreen::imageBar);
    c.Field("textTitle", &UIListScreen::textTitle);
    c.Field("objCard", &UIListScreen::objCard);
    c.Handler("OnClickBtnBack", &UIListScreen::OnClickBtnBack);
}

void UIListScreen::Start() {
    UITableViewControllerBase::Start();
    FitTitleBar();
    LayOut();
}

void UIListScreen::Update() {
    if (UIRoot::SizeCanvas() != laidOutCanvas_) LayOut();
}

void UIListScreen::LayOut() {
    UITableViewControllerBase::LayOut();
    laidOutCanvas_ = UIRoot::SizeCanvas();
    // Rows made for another width would keep it.
    float tableWidth = tableView ? tableView->object().localRect().width : 0;
    if (tableWidth != laidOutTableWidth_ && numRows > 0) {
        laidOutTableWidth_ = tableWidth;
        ReloadGrid(true);
    }
    FitCardToRows();
    if (imageBg) {
        // The picture's own rectangle, centred in the template, is what the scale stretches.
        engine::Rect shown = imageBg->object().localRect();
        CoverCanvas(imageBg->object(), {shown.width, shown.height});
    }
}

void UIListScreen::FitCardToRows() {
    if (!objCard || !tableView || !objCard->parent()) return;
    engine::GameObject& card = *objCard;
    float parentHeight = card.parent()->localRect().height;
    // What the card keeps around its list, and how far down from the top it starts.
    float padding = card.localRect().height - tableView->object().localRect().height;
    float top = -card.offsetMax().y;
    float needed = static_cast<float>(numRows) * static_cast<float>(heightCell) + padding;
    float bottom = std::max(kCardBottom, parentHeight - top - needed);
    card.SetOffsetMin({card.offsetMin().x, bottom});
}

void UIListScreen::UpdateLanguage() {
    UITableViewControllerBase::UpdateLanguage();
    FitTitleBar();
}

void UIListScreen::FitTitleBar() {
    if (!imageBar || !textTitle) return;
    ::FitTitlePlate(imageBar->object(), *textTitle);
    // A long title in a narrow portrait canvas shrinks into the room between the Back button and the edge.
    engine::GameObject& plate = imageBar->object();
    float room = UIRoot::SizeCanvas().x - 2 * kTitleSideRoom;
    if (room > 0 && plate.isRect() && plate.rect()->sizeDelta.x > room)
        plate.SetSizeDelta({room, plate.rect()->sizeDelta.y});
}

bool UIListScreen::OnKeyBack() {
    OnClickBtnBack();
    return true;
}

void UIListScreen::OnClickBtnBack() {
    if (auto* pop = dynamic_cast<PopViewController*>(controller())) pop->Close();
}
