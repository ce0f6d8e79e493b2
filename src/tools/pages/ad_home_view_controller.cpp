/*
 * Fills in and arranges two versions of a wide title banner. UIAdHomeController sets the app's
 * name in Awake, then lays the page out in Start and reports it finished. UIAdHome takes its
 * content from the shared CmdToolData job: Awake sets the background, screen size and title style,
 * and Start lays out and schedules SaveScreen, which ends the run. The controllers at the end log
 * each layout, and the first also builds its prefab's name from the game type.
 */
#include "tools/pages/ad_home_view_controller.h"

#include "app/config/config.h"
#include "app/core/common.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/log.h"
#include "tools/command/cmd_tool_data.h"
#include "ui/view/view_fit.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_text.h"

namespace {

/// The two content boxes stand a quarter of the page's width either side of its centre.
constexpr float kBoxOffset = 0.25f;

glm::vec2 SizeOf(const engine::GameObject& obj) {
    engine::Rect rc = UIView::GetFrame(&obj);
    return {rc.width, rc.height};
}

}  // namespace

void UIAdHomeController::Describe(engine::ClassBuilder<UIAdHomeController>& c) {
    c.Base<UIShotBase>();
    c.Field("imageBg", &UIAdHomeController::imageBg);
    c.Field("objGameBox", &UIAdHomeController::objGameBox);
    c.Field("objMath", &UIAdHomeController::objMath);
    c.Field("imageTitle", &UIAdHomeController::imageTitle);
    c.Field("textTitle", &UIAdHomeController::textTitle);
}

void UIAdHomeController::Awake() {
    UIShotBase::Awake();
    if (textTitle) textTitle->text = Common::GetAppNameDisplay();
}

void UIAdHomeController::Start() {
    UIShotBase::Start();
    // The layout comes first, so the page is in place when it is reported as finished.
    LayOut();
    OnUIDidFinish();
}

void UIAdHomeController::LayOut() {
    UIShotBase::LayOut();
    glm::vec2 view = SizeOf(object());
    if (imageBg && imageBg->sprite) CoverCanvas(imageBg->object(), {imageBg->sprite->width, imageBg->sprite->height});
    // With a view 2000 wide the game box goes to x = -500 and the other two to 500. There objMath
    // is offset by plus its own height and the title by minus its own, which puts them on opposite
    // sides of y = 0.
    if (objGameBox) objGameBox->SetAnchoredPosition({-kBoxOffset * view.x, 0});
    if (objMath) objMath->SetAnchoredPosition({kBoxOffset * view.x, SizeOf(*objMath).y});
    if (imageTitle) imageTitle->object().SetAnchoredPosition({kBoxOffset * view.x, -SizeOf(imageTitle->object()).y});
}

void UIAdHome::Describe(engine::ClassBuilder<UIAdHome>& c) {
    c.Base<UIView>();
    c.Field("imageBg", &UIAdHome::imageBg);
    c.Field("textTitle", &UIAdHome::textTitle);
}

void UIAdHome::Awake() {
    UIView::Awake();
    CmdToolData& job = CmdToolData::main();
    job.ShowBackground(imageBg.Get());
    CmdToolData::SetScreen(job.width, job.height);
    if (textTitle) {
        textTitle->SetText(job.apptitle);
        textTitle->SetFontSize(static_cast<float>(job.fontSize));
        textTitle->SetColor(job.color);
    }
}

void UIAdHome::Start() {
    UIView::Start();
    LayOut();
    // The capture is scheduled rather than made here, because the title has just been positioned
    // and has yet to be drawn.
    Invoke(&UIAdHome::SaveScreen, CmdToolData::kSaveScreenDelay);
}

void UIAdHome::LayOut() {
    UIView::LayOut();
    if (!textTitle) return;
    const CmdToolData& job = CmdToolData::main();
    engine::GameObject& title = textTitle->object();
    // The job's position and text box are used as given, without scaling to the view.
    title.SetAnchoredPosition({static_cast<float>(job.x), static_cast<float>(job.y)});
    title.SetSizeDelta({static_cast<float>(job.widthText), static_cast<float>(job.heightText)});
}

void UIAdHome::SaveScreen() {
    CmdToolData::main().SaveScreenAndQuit();
}

void AdHomeViewController::LayOutView() {
    engine::Log::Debug("AdHomeViewController LayOutView ");
    ShotPageController::LayOutView();
}

std::string AdHomeViewController::GetPrefabName() const {
    return "UIAdHome" + Config::main().GameTypeName();
}

void AdHomeViewControllerCmd::LayOutView() {
    engine::Log::Debug("AdHomeViewControllerCmd LayOutView ");
    CmdPageController::LayOutView();
}
