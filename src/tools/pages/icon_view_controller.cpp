/*
 * Sets up the two icon page views and decides when their HD badge shows. Both hide the board in
 * Awake and end Start by laying out and reporting OnUIDidFinish. UIIconController asks IsHdShot()
 * about the badge in Start, while UIIcon takes badge, background and size from the command job in
 * Awake and saves by a timer.
 */
#include "tools/pages/icon_view_controller.h"

#include "app/config/config.h"
#include "engine/canvas/canvas.h"
#include "tools/command/cmd_tool_data.h"
#include "ui/widgets/ui_image.h"

namespace {

void ShowImage(const engine::Ref<engine::Image>& image, bool show) {
    if (image) image->object().SetActive(show);
}

}  // namespace

void UIIconController::Describe(engine::ClassBuilder<UIIconController>& c) {
    c.Base<UIShotBase>();
    c.Field("imageBg", &UIIconController::imageBg);
    c.Field("imageHD", &UIIconController::imageHD);
    c.Field("imageBoard", &UIIconController::imageBoard);
}

void UIIconController::Awake() {
    UIShotBase::Awake();
    ShowImage(imageHD, false);
    ShowImage(imageBoard, false);
}

void UIIconController::Start() {
    UIShotBase::Start();
    // Awake has hidden the badge, so it only has to be switched on here; a target that is not HD
    // leaves it hidden.
    if (IsHdShot()) ShowImage(imageHD, true);
    LayOut();
    OnUIDidFinish();
}

void UIIcon::Describe(engine::ClassBuilder<UIIcon>& c) {
    c.Base<UIView>();
    c.Field("imageBg", &UIIcon::imageBg);
    c.Field("imageHD", &UIIcon::imageHD);
    c.Field("imageBoard", &UIIcon::imageBoard);
}

void UIIcon::Awake() {
    UIView::Awake();
    CmdToolData& job = CmdToolData::main();
    if (imageHD) imageHD->SetVisible(job.isHd);
    if (imageBoard) imageBoard->SetVisible(false);
    job.ShowBackground(imageBg.Get());
    CmdToolData::SetScreen(job.width, job.height);
}

void UIIcon::Start() {
    UIView::Start();
    LayOut();
    Invoke(&UIIcon::SaveScreen, CmdToolData::kSaveScreenDelay);
    OnUIDidFinish();
}

void UIIcon::SaveScreen() {
    CmdToolData::main().SaveScreenAndQuit();
}

std::string IconViewController::GetPrefabName() const {
    return "UIIcon" + Config::main().GameTypeName();
}
