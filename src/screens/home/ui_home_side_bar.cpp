/*
 * Runs the home screen's side buttons: it decides which show, tints them by state, sizes the bar
 * to fit them and handles their clicks. The music and sound tints are read back from the stored
 * preferences each time, so the bar keeps no toggle state of its own. That is why a redraw must
 * follow whatever changes a preference, be it a click here or the settings screen closing.
 * Toggling itself is left to UIHomeBase, which the other home bars share.
 */
#include "screens/home/ui_home_side_bar.h"

#include "app/config/app_gate.h"
#include "app/config/config.h"
#include "app/core/app_constants.h"
#include "app/core/common.h"
#include "app/core/device.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/log.h"
#include "platform/ads/ad_kit_common.h"
#include "platform/app_center/more_view_controller.h"
#include "platform/share/share.h"
#include "screens/home/ui_home_base.h"
#include "screens/setting/setting_view_controller.h"
#include "screens/share/share_view_controller.h"
#include "ui/layout/lay_out_grid.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_image.h"

using engine::Log;

void UIHomeSideBar::Describe(engine::ClassBuilder<UIHomeSideBar>& c) {
    c.Base<UIView>();
    c.Field("btnMusic", &UIHomeSideBar::btnMusic);
    c.Field("btnSound", &UIHomeSideBar::btnSound);
    c.Field("btnSetting", &UIHomeSideBar::btnSetting);
    c.Field("btnMore", &UIHomeSideBar::btnMore);
    c.Field("btnShare", &UIHomeSideBar::btnShare);
    c.Field("layoutBtnSide", &UIHomeSideBar::layoutBtnSide);
    c.Field("colorNormal", &UIHomeSideBar::colorNormal);
    c.Field("colorGrey", &UIHomeSideBar::colorGrey);
    c.Handler("OnClickBtnMusic", &UIHomeSideBar::OnClickBtnMusic);
    c.Handler("OnClickBtnSound", &UIHomeSideBar::OnClickBtnSound);
    c.Handler("OnClickBtnAdVideo", &UIHomeSideBar::OnClickBtnAdVideo);
    c.Handler("OnClickBtnMore", &UIHomeSideBar::OnClickBtnMore);
    c.Handler("OnClickBtnSetting", &UIHomeSideBar::OnClickBtnSetting);
    c.Handler("OnClickBtnShare", &UIHomeSideBar::OnClickBtnShare);
}

void UIHomeSideBar::Awake() {
    UIView::Awake();
    if (btnMore) {
        std::string channel = Config::main().channel();
        // Only Android builds of these two channels hide More; elsewhere the gate alone decides.
        bool hiddenChannel = Common::isAndroid() && (channel == "huawei" || channel == "gp");
        btnMore->SetVisible(AppGate::appCheckHasFinished() && !hiddenChannel);
    }
    if (btnShare) btnShare->SetVisible(Config::main().isHaveShare());
    // Gives each button the normal colour first. Start then greys music or sound if its preference
    // is off, so this has to come before it. Buttons missing from the template are skipped inside
    // Tint.
    for (auto* btn : {&btnMusic, &btnSound, &btnSetting, &btnMore, &btnShare}) Tint(btn->Get(), colorNormal);
}

void UIHomeSideBar::Start() {
    UIView::Start();
    UpdateBtnMusic();
    UpdateBtnSound();
    LayOut();
}

// The base layout goes first, so the size worked out from the button count is the one that stays.
void UIHomeSideBar::LayOut() {
    UIView::LayOut();
    UpdateLayoutBtnSide();
}

// Colours the image inside the button's own background widget when there is one, and otherwise the
// Image component on the button's object. A button with neither is left as it is.
void UIHomeSideBar::Tint(UIButton* btn, engine::Color color) {
    if (!btn) return;
    engine::Image* image =
        btn->imageBg && btn->imageBg->image ? btn->imageBg->image.Get() : btn->object().GetComponent<engine::Image>();
    if (image) image->color = color;
}

// Reads the preference anew, so it is right after any change, wherever it was made.
void UIHomeSideBar::UpdateBtnMusic() {
    bool on = Common::GetBool(AppString::STR_KEY_BACKGROUND_MUSIC);
    Log::Debug("UpdateBtnMusic ret=", on);
    Tint(btnMusic.Get(), on ? colorNormal : colorGrey);
}

void UIHomeSideBar::UpdateBtnSound() {
    bool on = Common::GetBool(AppString::KEY_ENABLE_PLAYSOUND);
    Log::Debug(" UIHomeBase UpdateBtnSound ret=", on);
    Tint(btnSound.Get(), on ? colorNormal : colorGrey);
}

void UIHomeSideBar::UpdateBtns() {
    UpdateBtnMusic();
    UpdateBtnSound();
}

// Fits the bar to the buttons that show, in one line. With four of five visible, portrait gives 4
// rows and 1 column, a bar of 168 × 672; landscape gives 1 row and 4 columns, 672 × 168. Without a
// grid the bar keeps its size.
void UIHomeSideBar::UpdateLayoutBtnSide() {
    LayOutGrid* grid = layoutBtnSide.Get();
    if (!grid) return;
    // Hidden buttons must take no cell, in step with the count below that leaves them out;
    // otherwise the grid would need more cells than it is given.
    grid->enableHide = false;
    int n = grid->GetChildCount(false);
    bool landscape = Device::isLandscape();
    grid->row = landscape ? 1 : n;
    grid->col = landscape ? n : 1;
    object().SetSizeDelta({grid->col * kCellSize, grid->row * kCellSize});
    grid->LayOut();
}

void UIHomeSideBar::OnClickBtnMusic() {
    // The preference has to flip before the redraw, which reads it back.
    UIHomeBase::ToggleMusic();
    UpdateBtnMusic();
}

void UIHomeSideBar::OnClickBtnSound() {
    UIHomeBase::ToggleSound();
    UpdateBtnSound();
}

void UIHomeSideBar::OnClickBtnAdVideo() {
    if (AdKitCommon* ads = AdKitCommon::main()) ads->ShowAdVideo();
}

void UIHomeSideBar::OnClickBtnMore() {
    MoreViewController::main().Show(nullptr, nullptr);
}

void UIHomeSideBar::DoClickBtnSetting() {
    // Passing this view as the delegate is what brings the call to OnPopViewControllerDidClose,
    // where the toggles are redrawn.
    SettingViewController::main().Show(nullptr, this);
}

void UIHomeSideBar::OnPopViewControllerDidClose(PopViewController*) {
    UpdateBtns();
}

void UIHomeSideBar::OnClickBtnShare() {
    ShareViewController::ShowPickerGated(OnUIShareDidClickDelegate(this, &UIHomeSideBar::OnUIShareDidClick));
}

void UIHomeSideBar::OnUIShareDidClick(const ItemInfo& item) {
    Share::main().ShareApp(item.source, "UIMAIN_SHARE_TITLE", "UIMAIN_SHARE_DETAIL");
}

void UIHomeSideBar::OnUIViewAlertFinished(UIViewAlert* alert, bool isYes) {
    UIHomeBase::AnswerAlert(alert, isYes);
}
