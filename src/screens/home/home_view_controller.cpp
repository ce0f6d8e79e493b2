/*
 * Drives the home screen from template to ads. Init picks the view template, ViewDidLoad builds
 * the view from it, and the first build in a run goes on to the privacy notice. An ad request
 * follows once that notice is settled, either at once or from the popup's close callback. ShowAd
 * checks acceptance itself, while ShowAdInternal does not and relies on its callers. The run
 * counter and the video flag live in the current run's state rather than in the controller.
 */
#include "screens/home/home_view_controller.h"

#include "app/config/key_tables.h"
#include "app/core/common.h"
#include "app/core/device.h"
#include "app/net/ip_info.h"
#include "app/resources/prefab_cache.h"
#include "engine/scene/log.h"
#include "platform/ads/ad_bridges.h"
#include "platform/ads/ad_kit_common.h"
#include "platform/version/app_version_huawei.h"
#include "screens/home/ui_home_base.h"
#include "screens/privacy/ui_privacy.h"
#include "ui/popup/pop_up_manager.h"
#include "ui/view/navi_view_controller.h"

using engine::Log;

namespace {
constexpr int kInsertRate = 100;

struct HomeState {
    bool isAdVideoHasFinish = false;
    int runCount = 0;
};
HomeState& State() {
    return engine::Run::Current().Main<HomeState>();
}

/// Whether the player has accepted the privacy notice, in this run or an earlier one.
bool PrivacyAccepted() {
    return Common::isPrivacyFinish() || Common::GetBool(UIPrivacy::KEY_DISABLE_UIPRIVACY);
}
}  // namespace

bool& HomeViewController::isAdVideoHasFinish() {
    return State().isAdVideoHasFinish;
}
int& HomeViewController::runCount() {
    return State().runCount;
}

void HomeViewController::Init() {
    // The app type is appended to the key: "drosk" gives "UIHomedrosk", looked up by key first,
    // then as "AppCommon/Prefab/Home/UIHomedrosk", and last comes the default template.
    std::string key = kKeyHome + Common::appType();
    name = key;
    Log::Debug("home key =", key);
    uiHomePrefab = PrefabCache::main().LoadByKey<UIHomeBase>(key);
    if (!uiHomePrefab) uiHomePrefab = PrefabCache::main().Load<UIHomeBase>(kPathAppCommon + key);
    if (!uiHomePrefab) uiHomePrefab = PrefabCache::main().Load<UIHomeBase>(kPathDefault);
}

void HomeViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    CreateUI();
    Log::Debug("HomeViewCon)troller ViewDidLoad");
    if (Common::isEditor()) AppVersionHuawei::main().StartParseVersion();
    // Counted after CreateUI, which raises the privacy notice only while the count is 0. Counting
    // first would mean the notice never appears.
    ++runCount();
}

void HomeViewController::CreateUI() {
    uiHome = CreateView<UIHomeBase>(uiHomePrefab);
    // The view is initialised before the notice, whose close delegate is bound to it.
    if (uiHome) uiHome->Init();
    if (runCount() == 0) ShowPrivacy();
}

void HomeViewController::ViewDidUnLoad() {
    UIViewController::ViewDidUnLoad();
    Log::Debug("HomeViewController ViewDidUnLoad");
    // Once this is cleared, LayOutView and TestIPInfo skip their work until the next ViewDidLoad.
    uiHome = nullptr;
}

void HomeViewController::LayOutView() {
    UIViewController::LayOutView();
    Log::Debug("HomeViewController LayOutView ");
    if (uiHome) uiHome->LayOut();
}

// Privacy.

void HomeViewController::ShowPrivacy() {
    if (Device::main().isScreenShot) return;
    // With no notice to show, privacy is finished on the spot and the ad is requested directly.
    if (Common::isiOS() || Common::GetBool(UIPrivacy::KEY_DISABLE_UIPRIVACY)) {
        Common::OnPrivacyFinish();
        ShowAdInternal();
        return;
    }
    PopUpManager* manager = PopUpManager::main();
    if (!manager) return;
    std::string path = ConfigPrefab::main().GetPrefab(kKeyPrivacy);
    Log::Debug("ShowPrivacy strPrefab=", path);
    // The ad waits for the answer; a declined notice (the app quits) and a notice still open ask for none.
    auto onClose = [](UIViewPop* pop) {
        // The cast ignores a close reported for any other kind of popup. The callback captures
        // nothing and goes through the singleton, so it also works when there is no home view to
        // bind it to.
        if (dynamic_cast<UIPrivacy*>(pop)) HomeViewController::main().ShowAd();
    };
    manager->Show<UIPrivacy>(
        path, engine::Delegate<void(UIPrivacy*)>::Unbound([](UIPrivacy*) { Log::Debug("UIViewAlert Open "); }),
        uiHome ? OnPopUpCloseDelegate(uiHome.Get(), onClose) : OnPopUpCloseDelegate::Unbound(onClose));
}

void HomeViewController::ShowPrivacyDataGuide() {
    // Unlike ShowPrivacy, iOS returns here without finishing privacy or asking for an ad.
    if (Device::main().isScreenShot || Common::isiOS()) return;
    if (Common::GetBool(UIPrivacyDataGuide::KEY_DISABLE_UIPrivacyDataGuide)) {
        Common::OnPrivacyFinish();
        ShowAdInternal();
        return;
    }
    PopUpManager* manager = PopUpManager::main();
    if (!manager) return;
    std::string path = ConfigPrefab::main().GetPrefab(kKeyPrivacyDataGuide);
    Log::Debug("ShowPrivacy strPrefab=", path);
    // Yes stores the acceptance before the close but finishes privacy only after it, so the close asks for the ad
    // itself once the notice was accepted; a declined one (the app quits) asks for none.
    auto onClose = [](UIViewPop* pop) {
        if (dynamic_cast<UIPrivacyDataGuide*>(pop) &&
            Common::GetBool(UIPrivacyDataGuide::KEY_DISABLE_UIPrivacyDataGuide))
            HomeViewController::main().ShowAdInternal();
    };
    manager->Show<UIPrivacyDataGuide>(path,
                                      engine::Delegate<void(UIPrivacyDataGuide*)>::Unbound(
                                          [](UIPrivacyDataGuide*) { Log::Debug("UIViewAlert Open "); }),
                                      OnPopUpCloseDelegate::Unbound(onClose));
}

// Ads.

void HomeViewController::ShowAd() {
    if (!PrivacyAccepted()) return;
    ShowAdInternal();
}

void HomeViewController::ShowAdInternal() {
    AdKitCommon* ads = AdKitCommon::main();
    if (!ads) return;
    // Set before any ad is requested, so that a splash failure reaches OnAdKitCallBack.
    ads->callbackFinish = AdKitCommon::OnAdKitFinishDelegate::Unbound(
        [](AdKitCommon::AdType type, AdKitCommon::AdStatus status, const std::string& str) {
            HomeViewController::main().OnAdKitCallBack(type, status, str);
        });
    if (Common::isiOS()) {
        ads->ShowAdSplash("admob");
        return;
    }
    ShowAdInsert();
}

void HomeViewController::ShowAdInsert() {
    AdKitCommon* ads = AdKitCommon::main();
    // Checked again here because OnAdKitCallBack also calls this method, without going through
    // ShowAdInternal.
    if (!ads) return;
    Quorvat::AdKit::AdInsert::InitAd(Common::isiOS() ? "admob" : "gdt");
    ads->ShowAdInsert(kInsertRate);
}

void HomeViewController::OnAdKitCallBack(AdKitCommon::AdType type, AdKitCommon::AdStatus status, const std::string&) {
    // An interstitial is the fallback for a failed splash. Its own failure has another type and is
    // not retried, so this cannot loop.
    if (type == AdKitCommon::AdType::Splash && status == AdKitCommon::AdStatus::FAIL) ShowAdInsert();
}

void HomeViewController::OnAdKitAdVideoFinish(AdKitCommon::AdType, AdKitCommon::AdStatus status, const std::string&) {
    if (status == AdKitCommon::AdStatus::SUCCESFULL) isAdVideoHasFinish() = true;
}

void HomeViewController::TestIPInfo() {
    if (!uiHome) return;
    // The lambda is a temporary that is gone while the coroutine still waits, so it must capture
    // nothing; a capture would dangle after the co_await.
    uiHome->StartSequence([]() -> engine::Sequence {
        co_await IPInfo::main().GetIpInfoAsync();
        Log::Debug(IPInfo::main().IsHuaweiAppStoreCheck() ? 1 : 0);
    }());
}
