#pragma once
/// The home screen: loads the home view template of the app type once, builds the view each time the screen is
/// shown, raises the privacy notice the first time in a run, and asks for the start and resume interstitials, but
/// only once privacy is finished.
///
/// Not the home view's buttons and backdrop (ui_home_base.h, ui_home_ladder.h).
///
///     navi.Push(&HomeViewController::main());
///     HomeViewController::main().ShowAd();   // on a resume

#include <memory>
#include <string>

#include "app/core/singleton.h"
#include "engine/scene/handle.h"
#include "engine/scene/prefab.h"
#include "platform/ads/ad_kit_common.h"
#include "ui/view/ui_view_controller.h"

class UIHomeBase;

class HomeViewController : public UIViewController, public Singleton<HomeViewController> {
public:
    static constexpr const char* kKeyHome = "UIHome";
    static constexpr const char* kPathAppCommon = "AppCommon/Prefab/Home/";
    static constexpr const char* kPathDefault = "Common/Prefab/Home/UIHomeDefault";
    static constexpr const char* kKeyPrivacy = "UIPrivacy";
    static constexpr const char* kKeyPrivacyDataGuide = "UIPrivacyDataGuide";

    /// The home view template, loaded once.
    std::shared_ptr<const engine::Prefab> uiHomePrefab;
    /// The live home view; null while the screen is not shown.
    engine::Ref<UIHomeBase> uiHome;

    /// Set by a successful rewarded video.
    static bool& isAdVideoHasFinish();
    /// How many times the home view has been made in this run.
    static int& runCount();

    void Init();
    void ViewDidLoad() override;
    void ViewDidUnLoad() override;
    void LayOutView() override;

    void CreateUI();
    void ShowPrivacy();
    void ShowPrivacyDataGuide();
    /// Asks for the start or resume interstitial; nothing until privacy is finished (or was accepted earlier).
    void ShowAd();
    void TestIPInfo();

    void OnAdKitCallBack(AdKitCommon::AdType type, AdKitCommon::AdStatus status, const std::string& str);
    void OnAdKitAdVideoFinish(AdKitCommon::AdType type, AdKitCommon::AdStatus status, const std::string& str);

private:
    void ShowAdInternal();
    void ShowAdInsert();
};
