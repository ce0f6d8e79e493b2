/*
 * Gives each game its shared start, exit, sharing, sound and ad handling. UpdateLevel prepares a
 * start or restart and registers the view with the ad kit, whose banner reports then pass through
 * OnAdKitFinish to OnGameAdKitFinish, which stores the banner's heights in GameManager and lays
 * the view out again. OnDestroy removes that registration. The game mode is kept for the run
 * rather than in the view, so it outlasts a single game view.
 */
#include "games/frame/ui_game_base.h"

#include <charconv>

#include "app/config/config.h"
#include "app/core/app_constants.h"
#include "app/core/common.h"
#include "app/core/device.h"
#include "app/core/script_base.h"
#include "app/language/language.h"
#include "app/resources/prefab_cache.h"
#include "app/shell/app_scene_base.h"
#include "app/sound/audio_cache.h"
#include "app/util/item_info.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/log.h"
#include "games/frame/game_manager.h"
#include "platform/app_center/ui_app_center.h"
#include "platform/share/share.h"
#include "screens/home/ui_home_base.h"
#include "screens/level/level_manager.h"
#include "screens/parent_gate/parent_gate_view_controller.h"
#include "screens/share/share_view_controller.h"
#include "ui/alert/view_alert_manager.h"
#include "ui/view/back_key.h"
#include "ui/view/navi_view_controller.h"
#include "ui/view/ui_view_controller.h"

namespace {
struct GameViewState {
    int gameMode = 0;
};
GameViewState& State() {
    return engine::Run::Current().Main<GameViewState>();
}

// Text that does not start with a number, or a number too large for int, leaves the initial 0 in
// place. Parsing stops at the first other character, so "90px" gives 90, but a leading space gives
// 0.
int ParseInt(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

constexpr float kBannerHeightScale = 1.25f;
}  // namespace

bool UIGameBase::HasTheKeys() {
    engine::Component* top = BackKey::Topmost(engine::Run::Current());
    // The cast succeeds only when the topmost back-key handler is itself a game view; anything
    // else on top takes the keyboard away from the game.
    return !top || dynamic_cast<UIGameBase*>(top);
}

LanguageInternal* UIGameBase::languageGame() {
    return LanguageManager::main().languageGame.get();
}
int& UIGameBase::gameMode() {
    return State().gameMode;
}

void UIGameBase::Describe(engine::ClassBuilder<UIGameBase>& c) {
    c.Base<UIView>();
    c.Field("btnShare", &UIGameBase::btnShare);
    c.Field("btnMusic", &UIGameBase::btnMusic);
    c.Handler("OnClickBtnBack", &UIGameBase::OnClickBtnBack);
    c.Handler("OnClickBtnMusic", &UIGameBase::OnClickBtnMusic);
    c.Handler("OnClickBtnShare", &UIGameBase::OnClickBtnShare);
}

bool UIGameBase::OnKeyBack() {
    // Goes through the virtual method, so a game that overrides the back button changes the back
    // key with it.
    OnClickBtnBack();
    return true;
}

void UIGameBase::OnDestroy() {
    // UpdateLevel gave the ad kit a delegate into this view; dropping it here keeps a late ad
    // report from reaching a destroyed view.
    if (AdKitCommon* ads = AdKitCommon::main()) ads->callbackFinish = nullptr;
}

void UIGameBase::Init() {
    engine::Log::Debug("UIGameBase Init");
    if (btnShare) btnShare->object().SetActive(Config::main().isHaveShare());
}

void UIGameBase::OnUIShareDidClick(const ItemInfo& item) {
    Share::main().ShareApp(item.source, "UIGAME_SHARE_TITLE", "UIGAME_SHARE_DETAIL");
}

void UIGameBase::UpdateLevel(int /*level*/) {
    UpdateLanguageGame();
    if (AdKitCommon* ads = AdKitCommon::main()) {
        ads->callbackFinish = AdKitCommon::OnAdKitFinishDelegate(this, &UIGameBase::OnAdKitFinish);
    }
    // This empties the world, so an override must call the base method before it places its own
    // objects there.
    if (AppSceneBase* root = AppSceneBase::main()) root->ClearMainWorld();
}

void UIGameBase::OnClickBtnBack() {
    engine::Log::Debug("GameBase:OnClickBtnBack");
    // Leaving a paused or slowed game must not leave the rest of the app frozen.
    run().time.timeScale = 1;
    // A view without a controller or navigation stack has nothing to pop; only the time scale is
    // reset.
    UIViewController* owner = controller();
    if (owner && owner->naviController) owner->naviController->Pop();
}

void UIGameBase::OnGameAdKitFinish(AdKitCommon::AdType type, AdKitCommon::AdStatus status, const std::string& str) {
    // Reports for other ad types are dropped here. A banner report that is not a success keeps the
    // stored heights but still leads to a new layout.
    if (type != AdKitCommon::AdType::BANNER) return;
    if (status == AdKitCommon::AdStatus::SUCCESFULL) {
        // The text is expected as width, colon, height. "320:50" gives w 320 and h 50, which the
        // scale turns into 62.5 and the cast into 62. Without a colon the whole text is read as
        // the width and the height is 0.
        std::string_view text = str;
        size_t colon = text.find(':');
        int w = ParseInt(text.substr(0, colon));
        int h = colon == std::string_view::npos ? 0 : ParseInt(text.substr(colon + 1));
        h = static_cast<int>(h * kBannerHeightScale);
        engine::Log::Debug("OnGameAdKitFinish AdBannerDidReceiveAd::w=", w, " h=", h);
        GameManager& game = GameManager::main();
        // Only the screen height includes the system home bar; the world and canvas heights are
        // converted from the banner alone.
        game.heightAdScreen = static_cast<float>(h + Device::heightSystemHomeBar());
        if (engine::Camera* cam = mainCam()) game.heightAdWorld = Common::ScreenToWorldHeight(*cam, h);
        // Without a script root there is no canvas size to read, so 1080 by 1920 stands in for the
        // conversion.
        game.heightAdCanvas = Common::ScreenToCanvasHeigt(
            ScriptBase::Root() ? ScriptBase::Root()->sizeCanvas : glm::vec2(1080, 1920), static_cast<float>(h));
    }
    LayOut();
}

void UIGameBase::UpdateLanguageGame() {
    LevelManager& levels = LevelManager::main();
    ItemInfo* place = levels.GetPlaceItemInfo(levels.placeLevel);
    // With no current place, the language table loaded earlier stays in use.
    if (!place) return;
    LanguageManager::main().UpdateLanguage(*place);
}

void UIGameBase::ShowAdInsert(int step, bool isAlwasy) {
    // Cleared first, so that a level skipped by the cadence below leaves the flag false.
    GameManager::main().isShowGameAdInsert = false;
    if (!isAlwasy) {
        // A step below 2 becomes 1, which also keeps zero out of the remainder. With step 3,
        // levels 0, 3 and 6 go on to the ad and levels 1 and 2 return.
        int every = step < 2 ? 1 : step;
        if (LevelManager::main().gameLevel() % every != 0) return;
    }
    if (AdKitCommon* ads = AdKitCommon::main()) {
        ads->InitAdInsert();
        ads->ShowAdInsert(100);
    }
    // Set even when there is no ad kit: it records that the cadence called for an ad, not that one
    // appeared.
    GameManager::main().isShowGameAdInsert = true;
}

void UIGameBase::OnClickBtnMusic() {
    // Toggled first, so that the button refresh shows the new setting.
    UIHomeBase::ToggleMusic();
    UpdateBtnMusic();
}

void UIGameBase::UpdateBtnMusic() {
    UIHomeBase::UpdateBtnMusic(btnMusic.Get());
}

void UIGameBase::OnClickBtnShare() {
    engine::Log::Debug("gamebase showshare");
    ShareViewController::ShowPickerGated(ShareListener());
}

void UIGameBase::ShowShare() {
    engine::Log::Debug("gamebase showshare");
    ShareViewController::ShowPicker(ShareListener());
}

OnUIShareDidClickDelegate UIGameBase::ShareListener() {
    // The lambda calls the virtual OnUIShareDidClick, so a game's override receives the picked
    // item.
    return OnUIShareDidClickDelegate(this, [this](const ItemInfo& item) { OnUIShareDidClick(item); });
}

void UIGameBase::OnAdKitFinish(AdKitCommon::AdType type, AdKitCommon::AdStatus status, const std::string& str) {
    OnGameAdKitFinish(type, status, str);
}

void UIGameBase::ShowAdVideoFailAlert() {
    Language& language = Language::main();
    ViewAlertManager::main().ShowFull(language.GetString("STR_UIVIEWALERT_TITLE_ADVIDEO_FAIL"),
                                      language.GetString("STR_UIVIEWALERT_MSG_ADVIDEO_FAIL"),
                                      language.GetString("STR_UIVIEWALERT_YES_ADVIDEO_FAIL"), "no", false,
                                      STR_KEYNAME_VIEWALERT_ADVIDEO_FAIL, OnUIViewAlertFinishedDelegate());
}

void UIGameBase::LayoutChildBase() {
    if (AppSceneBase* root = AppSceneBase::main()) root->LayOut();
}

UIGameAppCenter* UIGameBase::ShowGameAppCenter() {
    auto prefab = PrefabCache::main().LoadByKey<UIGameAppCenter>(kKeyGameAppCenter);
    if (!prefab) return nullptr;
    engine::GameObject& instance = prefab->Instantiate(&object());
    auto* panel = instance.GetComponent<UIGameAppCenter>();
    // An instance without the panel component is still placed under this view, but the caller gets
    // null.
    if (panel) panel->SetParent(this);
    UIViewController::ClonePrefabRectTransform(prefab, &instance);
    return panel;
}

void UIGameBase::PlaySoundFromResource(const std::string& file) {
    // The player is looked up by its exact object name at each call. If the object, its audio
    // source or the clip is absent, the sound is skipped without a message.
    engine::GameObject* player = run().scene.FindObject("AudioPlayer");
    if (!player) return;
    auto* source = player->GetComponent<engine::AudioSource>();
    if (!source) return;
    if (auto clip = AudioCache::main().Load(file)) source->PlayOneShot(clip);
}

UIParentGate* UIGameBase::ShowParentGate(OnUIParentGateDidCloseDelegate callbackClose) {
    return ParentGateViewController::ShowParentGate(std::move(callbackClose));
}
