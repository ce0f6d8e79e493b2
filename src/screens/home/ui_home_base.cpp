/*
 * Gives home views their shared behaviour: optional bars, music and sound toggles, the update and
 * exit alerts, and the ways into settings, sharing and video ads. HomeViewController calls Init
 * after creating the view, and Init loads the app centre and decides whether it and the video
 * button are shown. The toggles keep no state of their own: a click changes the stored setting,
 * and the button is then redrawn from it. Both alerts report to one handler, which tells them
 * apart by key name.
 */
#include "screens/home/ui_home_base.h"

#include <algorithm>

#include "app/config/app_gate.h"
#include "app/config/config.h"
#include "app/config/key_tables.h"
#include "app/core/app_constants.h"
#include "app/core/common.h"
#include "app/core/device.h"
#include "app/language/language.h"
#include "app/resources/prefab_cache.h"
#include "app/sound/music_bg_play.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/log.h"
#include "platform/ads/ad_kit_common.h"
#include "platform/app_center/more_view_controller.h"
#include "platform/share/share.h"
#include "platform/version/app_version.h"
#include "platform/version/url_opener.h"
#include "screens/home/ui_home_center_bar.h"
#include "screens/home/ui_home_side_bar.h"
#include "screens/level/level_manager.h"
#include "screens/parent_gate/parent_gate_view_controller.h"
#include "screens/setting/setting_view_controller.h"
#include "screens/share/share_view_controller.h"
#include "ui/alert/view_alert_manager.h"
#include "ui/view/ui_root.h"
#include "ui/view/ui_view_controller.h"
#include "ui/view/view_fit.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_image_text.h"
#include "ui/widgets/ui_text.h"

using engine::Log;

namespace {
constexpr const char* kChannelGp = "gp";
constexpr const char* kChannelXiaomi = "xiaomi";

/// A toggle's background shows its state.
void DrawToggleBackground(UIButton* ui, bool on) {
    if (!ui || !ui->imageBg) return;
    // The key is copied before the update, so the argument does not refer to a member of the image
    // being changed. Passing it back keeps the same key across both states.
    std::string bgKey = ui->imageBg->keyImage;
    ui->imageBg->UpdateImage(ImageRes::main().GetImage(on ? "BtnBg" : "BtnBgGrey"), bgKey);
}

/// A toggle's icon is the same whatever its state; it takes its border from the background's key.
void DrawToggleIcon(UIButton* ui, const char* iconKey, bool isSound) {
    if (!ui || !ui->imageIcon) return;
    std::string icon = ImageRes::main().GetImage(iconKey);
    if (isSound) Log::Debug(" UIHomeBase UpdateBtnSound  imageIcon.UpdateImage pic=", icon);
    ui->imageIcon->UpdateImage(icon, ui->imageBg ? ui->imageBg->keyImage : std::string());
}
}  // namespace

void UIHomeBase::Describe(engine::ClassBuilder<UIHomeBase>& c) {
    c.Base<UIView>();
    c.Field("imageBg", &UIHomeBase::imageBg);
    c.Field("imageBgName", &UIHomeBase::imageBgName);
    c.Field("imageBg2", &UIHomeBase::imageBg2);
    c.Field("imageBgName2", &UIHomeBase::imageBgName2);
    c.Field("TextName", &UIHomeBase::TextName);
    c.Field("textTitle", &UIHomeBase::textTitle);
    c.Field("uiPlay", &UIHomeBase::uiPlay);
    c.Field("btnMusic", &UIHomeBase::btnMusic);
    c.Field("btnSound", &UIHomeBase::btnSound);
    c.Field("btnAdVideo", &UIHomeBase::btnAdVideo);
    c.Field("topBarHeight", &UIHomeBase::topBarHeight);
    c.Handler("OnClickBtnMusic", &UIHomeBase::OnClickBtnMusic);
    c.Handler("OnClickBtnSound", &UIHomeBase::OnClickBtnSound);
    c.Handler("OnClickBtnAdVideo", &UIHomeBase::OnClickBtnAdVideo);
    c.Handler("OnClickBtnMore", &UIHomeBase::OnClickBtnMore);
    c.Handler("OnClickBtnSetting", &UIHomeBase::OnClickBtnSetting);
    c.Handler("OnClickBtnShare", &UIHomeBase::OnClickBtnShare);
}

void UIHomeBase::Awake() {
    UIView::Awake();
    Log::Debug(" UIHomeBase Awake");
    // The buttons are drawn from the stored settings right away, so they do not show the
    // template's look until the first click.
    UpdateBtnMusic(btnMusic.Get());
    UpdateBtnSound(btnSound.Get());
}

void UIHomeBase::Start() {
    UIView::Start();
    Common::KorrunStartUpFinish();
    CheckAppVersion();
    if (auto* graphics = engine::Run::Current().FindSystem<engine::Graphics>())
        graphics->LogWhenDrawn("UIHomeBase first frame drawn");
}

void UIHomeBase::Init() {
    Log::Debug("UIMainBase Init");
    // The place list is parsed here, before the player can leave the home view for a screen that
    // depends on a place.
    LevelManager::main().ParsePlaceList();
    LoadAppCenter();
    bool gateOpen = AppGate::appCheckHasFinished();
    // The channel name counts on Android alone. There "gp" hides the app centre and the video
    // button even with the gate open; on other platforms the gate decides by itself.
    bool isGp = Common::isAndroid() && Config::main().channel() == kChannelGp;
    if (uiHomeAppCenter) uiHomeAppCenter->object().SetActive(gateOpen && !isGp);
    if (btnAdVideo) btnAdVideo->object().SetActive(gateOpen && !isGp);
}

// Makes a bar from the template under the key, as a child of this view. The result is null when
// there is no template, which is not logged, or when the root holds no view that isWanted accepts,
// which is. isWanted is a plain function pointer, so the lambdas passed to it cannot capture.
UIView* UIHomeBase::LoadBar(const std::string& key, bool (*isWanted)(UIView*)) {
    auto prefab = PrefabCache::main().LoadByKey(key);
    if (!prefab) return nullptr;
    engine::GameObject& instance = prefab->Instantiate(&object());
    auto* view = instance.GetComponent<UIView>();
    if (!view || !isWanted(view)) {
        Log::Error(prefab->file(), ": its root has no view that the home view can use as ", key);
        // The instance is already in the scene by now, so a rejected one has to be destroyed or it
        // would stay under the home view.
        instance.scene().Destroy(&instance);
        return nullptr;
    }
    view->SetParent(this);
    UIViewController::ClonePrefabRectTransform(prefab, &instance);
    return view;
}

void UIHomeBase::LoadSideBar() {
    // Repeated calls keep the existing bar. After a failed load the pointer is still null, so the
    // next call tries again.
    if (uiHomeSideBar) return;
    uiHomeSideBar = dynamic_cast<UIHomeSideBar*>(
        LoadBar(kKeySideBar, [](UIView* view) { return dynamic_cast<UIHomeSideBar*>(view) != nullptr; }));
}

void UIHomeBase::LoadCenterBar() {
    if (uiHomeCenterBar) return;
    uiHomeCenterBar = dynamic_cast<UIHomeCenterBar*>(
        LoadBar(kKeyCenterBar, [](UIView* view) { return dynamic_cast<UIHomeCenterBar*>(view) != nullptr; }));
}

void UIHomeBase::LoadAppCenter() {
    if (uiHomeAppCenter) return;
    // Any view will do here, since the home view uses the app centre only through UIView, while
    // the side and centre bars need their own types.
    uiHomeAppCenter = LoadBar(kKeyAppCenter, [](UIView*) { return true; });
    // Screenshots hide it through visibility, because Init sets the active flag right after this
    // call.
    if (uiHomeAppCenter && Device::main().isScreenShot) uiHomeAppCenter->SetVisible(false);
}

void UIHomeBase::LayOut() {
    UIView::LayOut();
    if (imageBg) {
        const auto& texture = imageBg->texture;
        // Without a texture the size passed on is 0 by 0.
        float w = texture ? static_cast<float>(texture->width()) : 0;
        float h = texture ? static_cast<float>(texture->height()) : 0;
        Log::Debug("imageBg size:w=", w, " h=", h);
        CoverCanvas(imageBg->object(), {w, h});
    }
    if (uiHomeAppCenter) uiHomeAppCenter->LayOut();
}

// Toggles.

void UIHomeBase::UpdateBtnMusic(engine::Button* btn) {
    bool on = Common::GetBool(AppString::STR_KEY_BACKGROUND_MUSIC);
    if (!btn) return;
    auto* ui = btn->object().GetComponent<UIButton>();
    DrawToggleBackground(ui, on);
    Log::Debug("UpdateBtnMusic ret=", on);
    DrawToggleIcon(ui, "BtnIconMusic", false);
}

void UIHomeBase::UpdateBtnSound(engine::Button* btn) {
    bool on = Common::GetBool(AppString::KEY_ENABLE_PLAYSOUND);
    Log::Debug(" UIHomeBase UpdateBtnSound ret=", on);
    if (!btn) {
        Log::Debug(" UIHomeBase btn is null ");
        return;
    }
    auto* ui = btn->object().GetComponent<UIButton>();
    DrawToggleBackground(ui, on);
    DrawToggleIcon(ui, "BtnIconSound", true);
}

void UIHomeBase::ToggleMusic() {
    // The old value is read once and drives both the stored setting and the player, so the two
    // move together. The setting is stored even when there is no player. Redrawing the button is
    // left to the caller.
    bool wasOn = Common::GetBool(AppString::STR_KEY_BACKGROUND_MUSIC);
    Common::SetBool(AppString::STR_KEY_BACKGROUND_MUSIC, !wasOn);
    if (MusicBgPlay* music = MusicBgPlay::main()) {
        if (wasOn) {
            music->Stop();
        } else {
            music->PlayMusicBg();
        }
    }
}

void UIHomeBase::ToggleSound() {
    // Only the setting flips; unlike music, no player is started or stopped here.
    Common::SetBool(AppString::KEY_ENABLE_PLAYSOUND, !Common::GetBool(AppString::KEY_ENABLE_PLAYSOUND));
}

void UIHomeBase::UpdateBtns() {
    UpdateBtnMusic(btnMusic.Get());
    UpdateBtnSound(btnSound.Get());
}

void UIHomeBase::UpdateBase() {
    // This polls for the release of the key, so it notices one only in a frame in which it is
    // called. OnKeyBack leads to the same exit alert.
    if (run().system<engine::Input>().GetKeyUp(BackKey::kKey)) OnAppExit();
}

void UIHomeBase::OnClickBtnMusic() {
    ToggleMusic();
    UpdateBtnMusic(btnMusic.Get());
}

void UIHomeBase::OnClickBtnSound() {
    ToggleSound();
    UpdateBtnSound(btnSound.Get());
}

void UIHomeBase::OnClickBtnAdVideo() {
    if (AdKitCommon* ads = AdKitCommon::main()) ads->ShowAdVideo();
}

void UIHomeBase::OnClickBtnMore() {
    MoreViewController::main().Show(nullptr, nullptr);
}

void UIHomeBase::DoClickBtnSetting() {
    // Passing this view lets OnPopViewControllerDidClose run when settings close.
    SettingViewController::main().Show(nullptr, this);
}

void UIHomeBase::OnPopViewControllerDidClose(PopViewController*) {
    // Settings may have changed the same stored flags, so both toggles are read and drawn again.
    UpdateBtns();
}

// Alerts.

void UIHomeBase::CheckAppVersion() {
    Log::Debug("UIHomeBase CheckAppVersion");
    // On Android's "xiaomi" channel the update alert is held back until the day index of use
    // reaches kXiaomiUpdateDay. Other channels and platforms go straight to the version check.
    if (Common::isAndroid() && Config::main().channel() == kChannelXiaomi &&
        Common::GetDayIndexOfUse() < kXiaomiUpdateDay)
        return;
    Log::Debug("UIHomeBase CheckAppVersion 1");
    if (!AppVersion::main().appNeedUpdate()) return;
    Log::Debug("UIHomeBase CheckAppVersion 2");
    const Language& lang = Language::main();
    // The key name passed here is what AnswerAlert later uses to recognise this alert; the exit
    // alert passes a different one to the same handler.
    ViewAlertManager::main().ShowFull(lang.GetString("STR_UIVIEWALERT_TITLE_UPDATE_VERSION"),
                                      AppVersion::main().strUpdateNote(), lang.GetString("STR_UIVIEWALERT_YES"),
                                      lang.GetString("STR_UIVIEWALERT_NO"), false, STR_KEYNAME_VIEWALERT_UPDATE_VERSION,
                                      OnUIViewAlertFinishedDelegate(this, &UIHomeBase::OnUIViewAlertFinished));
}

void UIHomeBase::OnAppExit() {
    const Language& lang = Language::main();
    ViewAlertManager::main().ShowFull(
        lang.GetString("STR_UIVIEWALERT_TITLE_APP_EXIT"), lang.GetString("STR_UIVIEWALERT_MSG_APP_EXIT"),
        lang.GetString("STR_UIVIEWALERT_YES"), lang.GetString("STR_UIVIEWALERT_NO"), true,
        STR_KEYNAME_VIEWALERT_EXIT_APP, OnUIViewAlertFinishedDelegate(this, &UIHomeBase::OnUIViewAlertFinished));
}

bool UIHomeBase::OnKeyBack() {
    OnAppExit();
    return true;
}

void UIHomeBase::OnUIViewAlertFinished(UIViewAlert* alert, bool isYes) {
    AnswerAlert(alert, isYes);
}

void UIHomeBase::AnswerAlert(UIViewAlert* alert, bool isYes) {
    // Answering no changes nothing for either alert, and an alert with an unknown key name is
    // ignored.
    if (!alert) return;
    if (alert->keyName == STR_KEYNAME_VIEWALERT_EXIT_APP) {
        Log::Debug("OnUIViewAlertFinished 1");
        if (isYes) engine::Run::Current().Quit();
    }
    Log::Debug("OnUIViewAlertFinished 2");
    if (alert->keyName == STR_KEYNAME_VIEWALERT_UPDATE_VERSION) {
        Log::Debug("OnUIViewAlertFinished 3");
        AppVersion& version = AppVersion::main();
        // The answer comes some time after the alert was raised, so the need for an update is
        // checked again, and a blank store address opens nothing. The address is captured by value
        // because the parental gate may run the callback after this method has returned.
        if (isYes && version.appNeedUpdate() && !Common::isBlankString(version.strUrlAppstore()))
            ParentGateViewController::RunGated([url = version.strUrlAppstore()] { OpenUrl(url); });
    }
}

void UIHomeBase::OnClickBtnShare() {
    // The parental gate comes first, then the picker, and the chosen item arrives in
    // OnUIShareDidClick.
    ShareViewController::ShowPickerGated(OnUIShareDidClickDelegate(this, &UIHomeBase::OnUIShareDidClick));
}

void UIHomeBase::OnUIShareDidClick(const ItemInfo& item) {
    // The title and detail are handed over as string keys, not as text already looked up in the
    // current language.
    Share::main().ShareApp(item.source, "UIMAIN_SHARE_TITLE", "UIMAIN_SHARE_DETAIL");
}
