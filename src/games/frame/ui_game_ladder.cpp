/*
 * Places the game scenes and takes a tap-ladder game from its ready panel to its result pop-up.
 * Awake loads the climb template and decides on the control bar, then Start has UpdateLevel reset
 * the game data and instantiate whichever scenes have a template. Both moves, from buttons or
 * gestures, first swap the panels and then go to the hands. At the end, OnGameFinish records a win
 * and opens the matching pop-up. In screenshot mode a clicker feeds its presses into the shared
 * game data.
 */
#include "games/frame/ui_game_ladder.h"

#include "app/core/device.h"
#include "app/resources/prefab_cache.h"
#include "app/shell/app_scene_base.h"
#include "app/sound/audio_play.h"
#include "engine/scene/log.h"
#include "games/climb/game_ladder_climb.h"
#include "games/climb/game_manager2.h"
#include "games/climb/player_movement.h"
#include "games/frame/game_data.h"
#include "games/frame/game_manager.h"
#include "games/frame/ui_game_finish_pop.h"
#include "games/frame/ui_ready.h"
#include "games/ladder/game_ladder.h"
#include "games/ladder/ui_hand.h"
#include "screens/level/level_manager.h"
#include "ui/popup/pop_up_manager.h"
#include "ui/view/ui_view_controller.h"

namespace {
constexpr const char* kTapLadderKey = "GameLadder";
constexpr const char* kFailKey = "UIGameFail";
constexpr const char* kWinKey = "UIGameWin";
constexpr const char* kPopUpSound = "AppCommon/Audio/PopUp/PopupOpen";
constexpr float kFinishFactor = 1.2f;

void PlayPopUpSound() {
    if (AudioPlay* audio = AudioPlay::main()) audio->PlayFile(kPopUpSound);
}

// Without a pop-up manager this does nothing. The callback keeps only the pointer to the log text,
// so callers must pass text that outlives the opening, as the string literals here do.
template <class T>
void OpenPopUp(const char* key, const char* openLog) {
    PopUpManager* popups = PopUpManager::main();
    if (!popups) return;
    popups->ShowByKey<T>(key, engine::Delegate<void(T*)>::Unbound([openLog](T*) { engine::Log::Debug(openLog); }));
}
}  // namespace

void UIGameLadder::Describe(engine::ClassBuilder<UIGameLadder>& c) {
    c.Base<UIGameBase>();
    c.Field("objControlBar", &UIGameLadder::objControlBar);
    c.Field("autoClickTime", &UIGameLadder::autoClickTime);
    c.Field("keyTapClimb", &UIGameLadder::keyTapClimb);
    c.Field("gamePrefab", &UIGameLadder::gamePrefab);
    c.Field("uiReady", &UIGameLadder::uiReady);
    c.Field("uiPlay", &UIGameLadder::uiPlay);
    c.Handler("OnClickBtnTap", &UIGameLadder::OnClickBtnTap);
    c.Handler("OnClickBtnSwitchHand", &UIGameLadder::OnClickBtnSwitchHand);
}

void UIGameLadder::Awake() {
    UIGameBase::Awake();
    LoadPrefabTapClimb();
    SetMain(this);
    // This must follow the load, which hides the bar: in button control with a tap-ladder template
    // the bar comes back here.
    UpdateMode();
}

void UIGameLadder::Start() {
    UIGameBase::Start();
    LayOut();
    UpdateLevel(LevelManager::main().gameLevel());
    InitAutoClick();
    // The wait is a fifth longer than the clicks take: 10 clicks at 0.5 seconds give 10 * 0.5 *
    // 1.2 = 6 seconds. It is passed on outside screenshot mode too.
    OnUIDidFinish(autoClickTime * static_cast<float>(GameData::main().autoClickCount) * kFinishFactor);
}

void UIGameLadder::LayOut() {
    UIGameBase::LayOut();
}

void UIGameLadder::LoadPrefabTapClimb() {
    // The climb needs none of the tap-ladder's controls, so they start hidden; PlaceTapLadder
    // brings the ready panel back when that scene is placed.
    if (objControlBar) objControlBar->SetActive(false);
    if (uiReady) uiReady->object().SetActive(false);
    if (uiPlay) uiPlay->object().SetActive(false);
    gameTapClimbPrefab = PrefabCache::main().LoadByKey<GameLadderClimb>(keyTapClimb);
}

void UIGameLadder::LoadPrefabTapLadder() {
    if (uiReady) uiReady->object().SetActive(true);
    if (uiPlay) uiPlay->object().SetActive(false);
    // Only the template is set here. The scene itself appears at the next UpdateLevel.
    gamePrefab.prefab = PrefabCache::main().LoadByKey<GameLadder>(kTapLadderKey);
}

void UIGameLadder::UpdateMode() {
    if (!objControlBar) return;
    // The bar is the only control in button mode, so it shows again when gesture mode is taken back.
    bool buttons = GameData::main().controlMode() == GameData::ControlMode::Button;
    objControlBar->SetActive(buttons && gamePrefab);
}

void UIGameLadder::UpdateLevel(int level) {
    UIGameBase::UpdateLevel(level);
    // The game data is reset before the scenes are made, so neither they nor the panels refreshed
    // at the end read the previous game's state.
    GameData::main().OnRest();
    if (gamePrefab) PlaceTapLadder();
    // The two scenes do not depend on each other: a view may place either, both or neither.
    if (gameTapClimbPrefab) {
        engine::GameObject& scene = gameTapClimbPrefab->Instantiate(nullptr);
        if (AppSceneBase* root = AppSceneBase::main()) root->AddObjToMainWorld(&scene);
        scene.SetPosition({0, 0, 0});
        UIViewController::ClonePrefabRectTransform(gameTapClimbPrefab, &scene);
        gameTapClimb = scene.GetComponent<GameLadderClimb>();
    }
    UpdateStatus();
}

void UIGameLadder::PlaceTapLadder() {
    engine::GameObject& scene = gamePrefab.prefab->Instantiate(nullptr);
    if (AppSceneBase* root = AppSceneBase::main()) root->AddObjToMainWorld(&scene);
    scene.SetPosition({0, 0, 0});
    UIViewController::ClonePrefabRectTransform(gamePrefab.prefab, &scene);
    game = scene.GetComponent<GameLadder>();
    if (uiReady) uiReady->object().SetActive(true);
    if (uiPlay) uiPlay->object().SetActive(false);
    // The tap-ladder template may have been loaded after Awake made its choice, so the bar is
    // decided again.
    UpdateMode();
}

void UIGameLadder::UpdateStatus() {
    if (uiReady) uiReady->UpdateStatus();
    if (uiPlay) uiPlay->UpdateStatus();
}

void UIGameLadder::OnGameFinish(bool isFail) {
    // While a game is loaded for a screenshot, its end shows no ad or pop-up and records no win.
    if (GameManager::main().isLoadGameScreenShot) return;
    if (isFail) {
        ShowAdInsert(1, false);
        PlayPopUpSound();
        OpenPopUp<UIGameFail>(kFailKey, "UIGameFail Open ");
        return;
    }
    PlayPopUpSound();
    engine::Log::Debug("  OnGameWin");
    // Winning level 3 records 3 as finished. A loss has returned above and leaves the record
    // alone.
    LevelManager::main().SetGameLevelFinish(LevelManager::main().gameLevel());
    OpenPopUp<UIGameWin>(kWinKey, "UIGameWin Open ");
}

void UIGameLadder::OnClickBtnTap() {
    // Repeating this on later taps is harmless, as it sets the same two panels to the same state.
    ShowPlayPanel();
    if (UIHand* hands = UIHand::main()) hands->OnTap();
}

void UIGameLadder::OnClickBtnSwitchHand() {
    // A swap is a move of the game as much as a climb: the first one starts the game too, or the best results
    // would stay over the ladder while the steps are counted.
    ShowPlayPanel();
    if (UIHand* hands = UIHand::main()) hands->OnSwitchHand();
}

void UIGameLadder::ShowPlayPanel() {
    if (uiReady) uiReady->object().SetActive(false);
    if (uiPlay) uiPlay->object().SetActive(true);
}

void UIGameLadder::InitAutoClick() {
    if (!Device::main().isScreenShot) return;
    GameData& data = GameData::main();
    data.isAutoClick = true;
    AutoClick& clicker = *object().AddComponent<AutoClick>();
    // The clicker sits on the view's own object, so the delegate it calls belongs to the same
    // object as itself.
    clicker.SetDelegate(this);
    clicker.autoClickTime = autoClickTime;
    clicker.autoClickCount = data.autoClickCount;
    autoClick = engine::Ref<AutoClick>(&clicker);
}

void UIGameLadder::OnAutoClickClickDown(AutoClick& /*click*/) {
    GameData::main().isMouseDown = true;
}

void UIGameLadder::OnAutoClickClickUp(AutoClick& /*click*/) {
    GameData::main().isMouseUp = true;
    GameManager2* manager = GameManager2::main();
    // In button control the player is tapped directly. In other cases the click leaves only the
    // mouse flags behind.
    if (manager && manager->buttonsControl && manager->plMovement) manager->plMovement->Tap();
}
