/*
 * Loads the game view's template in Init, then instantiates it when the screen is shown, with the
 * banner and the rate prompt after it. Init must run first: GotoGame builds from the loaded
 * template and stops with a warning when there is none. The new view is recorded in run-wide
 * state, which is where gameBase() finds it. ViewDidUnLoad resets what the game shares with the
 * other screens: time scale, main world and banners.
 */
#include "games/frame/game_view_controller.h"

#include "app/config/config.h"
#include "app/config/key_tables.h"
#include "app/core/app_constants.h"
#include "app/core/common.h"
#include "app/core/device.h"
#include "app/language/language.h"
#include "app/resources/prefab_cache.h"
#include "app/shell/app_scene_base.h"
#include "engine/scene/log.h"
#include "engine/storage/preferences.h"
#include "games/frame/ui_game_base.h"
#include "platform/ads/ad_kit_common.h"
#include "platform/ads/ui_ad_banner.h"
#include "platform/version/app_version.h"
#include "platform/version/url_opener.h"
#include "screens/parent_gate/parent_gate_view_controller.h"
#include "ui/alert/view_alert_manager.h"
#include "ui/view/navi_view_controller.h"

namespace {
constexpr const char* kKeyCommentPrefix = "key_comment_";
constexpr const char* kKeyCommentLastTime = "key_comment_last_time";

struct GameScreenState {
    bool isShowComment = false;
    // A handle rather than an owner: the view belongs to the scene, and Get() gives null once it
    // has gone.
    engine::Ref<UIGameBase> live;
};
GameScreenState& State() {
    return engine::Run::Current().Main<GameScreenState>();
}
}  // namespace

bool& GameViewController::isShowComment() {
    return State().isShowComment;
}

std::string GameViewController::gameType() {
    return Common::appType();
}

UIGameBase* GameViewController::gameBase() {
    return State().live.Get();
}

void GameViewController::Init() {
    LoadGame();
    LoadUIAdBanner();
}

std::string GameViewController::GetGamePrefabName() {
    // The result is the key for both the prefab table and the cache, so a type name of "Ladder"
    // needs a template registered as "UIGameLadder".
    std::string name = "UIGame" + Config::main().GameTypeName();
    engine::Log::Debug("GetGamePrefabName name=", name);
    return name;
}

void GameViewController::LoadGame() {
    std::string key = GetGamePrefabName();
    engine::Log::Debug("LoadGame filepath=", ConfigPrefab::main().GetPrefab(key));
    // A failed load leaves the pointer null; GotoGame and LayOutView both test it.
    gameBasePrefab = PrefabCache::main().LoadByKey<UIGameBase>(key);
    if (!gameBasePrefab) engine::Log::Debug("LoadGame obj is null");
}

bool GameViewController::EnableUIAdBanner() const {
    if (Device::main().isScreenShot) return false;
    AdKitCommon* ads = AdKitCommon::main();
    if (!ads || !ads->enableBanner) return false;
    if (Common::isEditor()) return true;
    return Common::isiOS() && !AppVersion::appCheckHasFinished();
}

void GameViewController::LoadUIAdBanner() {
    if (EnableUIAdBanner()) uiAdBannerPrefab = PrefabCache::main().Load<UIAdBanner>(UIAdBanner::PREFAB_UIAdBanner);
}

void GameViewController::DestroyUIAdBanner() {
    if (!EnableUIAdBanner() || !uiAdBanner) return;
    engine::GameObject& banner = uiAdBanner->object();
    banner.scene().Destroy(&banner);
    uiAdBanner = nullptr;
}

void GameViewController::ShowUIAdBanner() {
    AppSceneBase* root = AppSceneBase::main();
    // The banner is placed over the main canvas, so nothing is shown until the scene root and that
    // canvas exist.
    if (!EnableUIAdBanner() || !root || !root->canvasMain) return;
    // The switches may have changed since the screen was made.
    if (!uiAdBannerPrefab) LoadUIAdBanner();
    // The handle holds one banner, so DestroyUIAdBanner has to run between two calls, or the first
    // banner could no longer be reached from here.
    uiAdBanner = UIAdBanner::CreateOver(root->canvasMain->object(), uiAdBannerPrefab);
}

void GameViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    engine::Log::Debug("UIGameController.ViewDidLoad");
    if (naviController) naviController->HideNavibar(true);
    GotoGame(gameType());
}

// The name is only logged; which view opens was settled when LoadGame chose the template.
void GameViewController::GotoGame(const std::string& name) {
    engine::Log::Debug("GotoGame:", name);
    if (!gameBasePrefab) {
        // Nothing to show: the screen stays empty over the one below rather than failing later.
        engine::Log::Warn("GameViewController: no game view template for ", GetGamePrefabName());
        return;
    }
    UIGameBase* game = CreateView<UIGameBase>(gameBasePrefab, false);
    if (!game) return;
    // Recorded before Init, so code reached from there on already finds this view through
    // gameBase().
    State().live = game;
    game->Init();
    if (AppSceneBase* root = AppSceneBase::main()) root->UpdateMainWorldRect(0);
    if (AdKitCommon* ads = AdKitCommon::main()) ads->InitAdBanner();
    ShowUIAdBanner();
    ShowUserComment();
}

void GameViewController::LayOutView() {
    PopViewController::LayOutView();
    engine::Log::Debug("GameViewController LayOutView");
    UIGameBase* game = gameBase();
    // A layout pass can come before the view exists. The template's rectangle is copied back onto
    // the live view first, so that the game's own LayOut starts from the designed frame.
    if (gameBasePrefab && game) {
        ClonePrefabRectTransform(gameBasePrefab, &game->object());
        game->LayOut();
    }
}

void GameViewController::ViewDidUnLoad() {
    PopViewController::ViewDidUnLoad();
    engine::Log::Debug("UIGameController.ViewDidUnLoad");
    // A game left paused or in slow motion must not freeze the screen it returns to.
    engine::Run::Current().time.timeScale = 1;
    // The main world hangs on the scene root, not on this screen, so popping the screen would not
    // by itself remove what the game placed there.
    if (AppSceneBase* root = AppSceneBase::main()) root->ClearMainWorld();
    if (AdKitCommon* ads = AdKitCommon::main()) ads->ShowAdBanner(false);
    DestroyUIAdBanner();
}

// Each test can veto the prompt: the editor, an unfinished app check, a store visit in this run, a
// mark for this version, or too few days since the last visit.
void GameViewController::ShowUserComment() {
    if (Common::isEditor() || !AppVersion::appCheckHasFinished() || isShowComment()) return;
    // The version is part of the key, so version 1.2.0 reads "key_comment_1.2.0" and an update
    // starts without a mark.
    if (Common::GetBool(kKeyCommentPrefix + Common::GetAppVersion())) return;
    int last = engine::Run::Current().prefs().GetInt(kKeyCommentLastTime, 0);
    // With a step of 3 and a last visit on day 5, day 7 gives 2 and returns, while day 8 gives 3
    // and asks. With nothing stored the last day counts as 0, so the first prompt waits until the
    // day index reaches the step. The absolute value lets the prompt return if the index has
    // dropped well below the stored day.
    if (std::abs(Common::GetDayIndexOfUse() - last) < AppCommon::USER_COMMENT_DAY_STEP()) return;
    Language& language = Language::main();
    ViewAlertManager::main().ShowFull(
        language.GetString("STR_UIVIEWALERT_TITLE_USERCOMMENT"), language.GetString("STR_UIVIEWALERT_MSG_USERCOMMENT"),
        language.GetString("STR_UIVIEWALERT_YES_USERCOMMENT"), language.GetString("STR_UIVIEWALERT_NO_USERCOMMENT"),
        true, STR_KEYNAME_VIEWALERT_COMMENT,
        OnUIViewAlertFinishedDelegate::Unbound(
            [this](UIViewAlert* alert, bool isYes) { OnUIViewAlertFinished(alert, isYes); }));
}

void GameViewController::OnUIViewAlertFinished(UIViewAlert* alert, bool isYes) {
    // The key name keeps answers to other alerts from being taken for this one.
    if (!alert || alert->keyName != STR_KEYNAME_VIEWALERT_COMMENT || !isYes) return;
    std::string url = AppVersion::main().strUrlComment();
    // A store page whose host is not set comes out blank or as a bare path: nothing to open, so the player is
    // asked again another day rather than thanked for a page that never came.
    if (!IsOpenableUrl(url)) {
        engine::Log::Debug("GameViewController: no store page to rate in");
        return;
    }
    // The marks are written inside the callback, just before the page opens, so an answer that
    // never gets through the gate leaves them unset. The address is captured by value because the
    // callback may run after this method has returned.
    ParentGateViewController::RunGated([url] {
        isShowComment() = true;
        Common::SetBool(kKeyCommentPrefix + Common::GetAppVersion(), true);
        engine::Run::Current().prefs().SetInt(kKeyCommentLastTime, Common::GetDayIndexOfUse());
        OpenUrl(url);
    });
}
