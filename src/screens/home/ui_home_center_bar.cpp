/*
 * Sets which centre buttons show and sends their clicks on to the game, the learn mode or the ad
 * kit. Awake reads the channel, the platform and the review gate once; the ad button is decided
 * only there, while UpdateBtnVisibility can be called again to redo the choice between Play and
 * the Learn and Free pair. The play handlers reach the navigation stack through the view's
 * controller and push a shared controller on it.
 */
#include "screens/home/ui_home_center_bar.h"

#include "app/config/app_gate.h"
#include "app/config/config.h"
#include "app/core/common.h"
#include "engine/scene/log.h"
#include "games/frame/game_view_controller.h"
#include "games/learn/game_learn_view_controller.h"
#include "platform/ads/ad_kit_common.h"
#include "ui/view/navi_view_controller.h"
#include "ui/view/ui_view_controller.h"
#include "ui/widgets/ui_button.h"

using engine::Log;

namespace {
constexpr const char* kChannelGp = "gp";
constexpr const char* kChannelHuawei = "huawei";

void Show(const engine::Ref<UIButton>& btn, bool isShow) {
    if (btn) btn->SetVisible(isShow);
}
}  // namespace

// The field names are the keys that a template uses, as btnPlay in the header's example, so
// renaming one here means changing the templates too.
void UIHomeCenterBar::Describe(engine::ClassBuilder<UIHomeCenterBar>& c) {
    c.Base<UIView>();
    c.Field("btnPlay", &UIHomeCenterBar::btnPlay);
    c.Field("btnLearn", &UIHomeCenterBar::btnLearn);
    c.Field("btnFree", &UIHomeCenterBar::btnFree);
    c.Field("btnAdVideo", &UIHomeCenterBar::btnAdVideo);
    c.Field("btnAddLove", &UIHomeCenterBar::btnAddLove);
    c.Handler("OnClickBtnPlay", &UIHomeCenterBar::OnClickBtnPlay);
    c.Handler("OnClickBtnFree", &UIHomeCenterBar::OnClickBtnFree);
    c.Handler("OnClickBtnLearn", &UIHomeCenterBar::OnClickBtnLearn);
    c.Handler("OnClickBtnAddLove", &UIHomeCenterBar::OnClickBtnAddLove);
    c.Handler("OnClickBtnAdVideo", &UIHomeCenterBar::OnClickBtnAdVideo);
}

void UIHomeCenterBar::Awake() {
    UIView::Awake();
    if (btnAdVideo) {
        // The gp rule counts only on Android: the same channel name on another platform still gets
        // the ad button once the gate is open.
        bool isGp = Common::isAndroid() && Config::main().channel() == kChannelGp;
        btnAdVideo->SetVisible(AppGate::appCheckHasFinished() && !isGp);
    }
    if (btnLearn) btnLearn->SetKeyText(kKeyLearn);
    if (btnFree) btnFree->SetKeyText(kKeyFree);
    UpdateBtnVisibility();
}

// Play and the pair never show together. On huawei with the check finished, a device shows Play,
// but the editor still shows Learn and Free.
void UIHomeCenterBar::UpdateBtnVisibility() {
    // On the huawei channel the learn mode and the free climb stand in for Play while the store review runs.
    bool isReview =
        Config::main().channel() == kChannelHuawei && (!AppGate::appCheckHasFinished() || Common::isEditor());
    Show(btnPlay, !isReview);
    Show(btnLearn, isReview);
    Show(btnFree, isReview);
}

void UIHomeCenterBar::Start() {
    UIView::Start();
    LayOut();
}

void UIHomeCenterBar::OnClickBtnPlay() {
    Log::Debug("OnClickBtnPlay ");
    UIViewController* owner = controller();
    // Without a controller, or outside a navigation stack, there is nowhere to push the game, so
    // the click does nothing.
    if (!owner || !owner->naviController) return;
    Log::Debug("OnClickBtnPlay goto game");
    owner->naviController->Push(&GameViewController::main());
}

void UIHomeCenterBar::OnClickBtnFree() {
    OnClickBtnPlay();
}

void UIHomeCenterBar::OnClickBtnLearn() {
    UIViewController* owner = controller();
    if (owner && owner->naviController) owner->naviController->Push(&GameLearnViewController::main());
}

void UIHomeCenterBar::OnClickBtnAdVideo() {
    if (AdKitCommon* ads = AdKitCommon::main()) ads->ShowAdVideo();
}
