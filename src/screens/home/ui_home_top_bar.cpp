/*
 * Shows or hides a strip of plain engine buttons once, in Awake, and passes each click to the
 * shared screen or service behind it. The music and sound toggles use UIHomeBase's static
 * functions for both the change and the redraw, so they follow the same preferences as the other
 * home bars. Sharing takes two steps: a picker opens first, and its choice comes back to
 * OnUIShareDidClick, which does the sharing.
 */
#include "screens/home/ui_home_top_bar.h"

#include "app/config/app_gate.h"
#include "app/config/config.h"
#include "app/core/common.h"
#include "platform/ads/ad_kit_common.h"
#include "platform/app_center/more_view_controller.h"
#include "platform/share/share.h"
#include "screens/home/ui_home_base.h"
#include "screens/setting/setting_view_controller.h"
#include "screens/share/share_view_controller.h"

namespace {
// Switches the whole object on or off; a button that the template leaves out is skipped.
void Show(const engine::Ref<engine::Button>& btn, bool isShow) {
    if (btn) btn->object().SetActive(isShow);
}
}  // namespace

void UIHomeTopBar::Describe(engine::ClassBuilder<UIHomeTopBar>& c) {
    c.Base<UIView>();
    c.Field("btnShare", &UIHomeTopBar::btnShare);
    c.Field("btnSetting", &UIHomeTopBar::btnSetting);
    c.Field("btnMore", &UIHomeTopBar::btnMore);
    c.Field("btnAdVideo", &UIHomeTopBar::btnAdVideo);
    c.Field("btnMusic", &UIHomeTopBar::btnMusic);
    c.Field("btnSound", &UIHomeTopBar::btnSound);
    c.Field("btnLearn", &UIHomeTopBar::btnLearn);
    c.Handler("OnClickBtnMusic", &UIHomeTopBar::OnClickBtnMusic);
    c.Handler("OnClickBtnSound", &UIHomeTopBar::OnClickBtnSound);
    c.Handler("OnClickBtnAdVideo", &UIHomeTopBar::OnClickBtnAdVideo);
    c.Handler("OnClickBtnMore", &UIHomeTopBar::OnClickBtnMore);
    c.Handler("OnClickBtnLearn", &UIHomeTopBar::OnClickBtnLearn);
    c.Handler("OnClickBtnSetting", &UIHomeTopBar::OnClickBtnSetting);
    c.Handler("OnClickBtnShare", &UIHomeTopBar::OnClickBtnShare);
}

void UIHomeTopBar::Awake() {
    UIView::Awake();
    bool gateOpen = AppGate::appCheckHasFinished();
    std::string channel = Config::main().channel();
    bool android = Common::isAndroid();
    Show(btnShare, Config::main().isHaveShare());
    // With the gate open, Android on huawei hides More but keeps the ad button, and Android on gp
    // hides both. The editor shows More whatever the gate and the channel say.
    bool more = gateOpen && !(android && (channel == "huawei" || channel == "gp")) && !Common::isWinUWP();
    Show(btnMore, more || Common::isEditor());
    Show(btnAdVideo, gateOpen && !(android && channel == "gp"));
    UIHomeBase::UpdateBtnMusic(btnMusic.Get());
    UIHomeBase::UpdateBtnSound(btnSound.Get());
}

void UIHomeTopBar::Start() {
    UIView::Start();
    LayOut();
}

void UIHomeTopBar::UpdateBtnSound() {
    UIHomeBase::UpdateBtnSound(btnSound.Get());
}

void UIHomeTopBar::OnClickBtnMusic() {
    // Toggle first, then redraw: the button is drawn from the stored preference, so the other
    // order would show the old state.
    UIHomeBase::ToggleMusic();
    UIHomeBase::UpdateBtnMusic(btnMusic.Get());
}

void UIHomeTopBar::OnClickBtnSound() {
    UIHomeBase::ToggleSound();
    UIHomeBase::UpdateBtnSound(btnSound.Get());
}

void UIHomeTopBar::OnClickBtnAdVideo() {
    if (AdKitCommon* ads = AdKitCommon::main()) ads->ShowAdVideo();
}

void UIHomeTopBar::OnClickBtnSetting() {
    SettingViewController::main().Show(nullptr, nullptr);
}

void UIHomeTopBar::OnClickBtnShare() {
    ShareViewController::ShowPickerGated(OnUIShareDidClickDelegate(this, &UIHomeTopBar::OnUIShareDidClick));
}

// isLongPress carries the gate's result; when it is false, nothing opens.
void UIHomeTopBar::OnUIParentGateDidCloseShare(UIParentGate*, bool isLongPress) {
    if (isLongPress) ShowShare();
}

// Opens the picker with no gate in front, so a caller in a kids' app has to pass the gate first.
// OnClickBtnShare uses the gated call instead.
void UIHomeTopBar::ShowShare() {
    ShareViewController::ShowPicker(OnUIShareDidClickDelegate(this, &UIHomeTopBar::OnUIShareDidClick));
}

// Of the chosen item only its source is used, to tell the share service where to send the app.
void UIHomeTopBar::OnUIShareDidClick(const ItemInfo& item) {
    Share::main().ShareApp(item.source, "UIMAIN_SHARE_TITLE", "UIMAIN_SHARE_DETAIL");
}

void UIHomeTopBar::OnClickBtnMore() {
    MoreViewController::main().Show(nullptr, nullptr);
}
