#include "games/frame/ui_game_ladder.h"

#include "app/core/device.h"
#include "app/resources/prefab_cache.h"
#include "app/shell/app_scene_base.h"
#include "games/climb/game_ladder_climb.h"
#include "games/climb/game_manager2.h"
#include "games/climb/player_movement.h"
#include "games/frame/game_data.h"
#include "games/frame/game_manager.h"
#include "screens/level/level_manager.h"
#include "ui/view/ui_view_controller.h"

namespace {
constexpr const char* kClimbKey = "GameLadderClimb";
constexpr float kFinishFactor = 1.2f;
/// The store-screenshot tool's page that shows the climb under way.
constexpr int kClimbingPage = 1;
}  // namespace

void UIGameLadder::Describe(engine::ClassBuilder<UIGameLadder>& c) {
    c.Base<UIGameBase>();
    c.Field("objControlBar", &UIGameLadder::objControlBar);
    c.Field("autoClickTime", &UIGameLadder::autoClickTime);
}

void UIGameLadder::Awake() {
    UIGameBase::Awake();
    LoadPrefabTapClimb();
    SetMain(this);
    UpdateMode();
}

void UIGameLadder::Start() {
    UIGameBase::Start();
    LayOut();
    UpdateLevel(LevelManager::main().gameLevel());
    InitAutoClick();
    OnUIDidFinish(autoClickTime * static_cast<float>(GameData::main().autoClickCount) * kFinishFactor);
}

void UIGameLadder::LayOut() {
    UIGameBase::LayOut();
}

void UIGameLadder::LoadPrefabTapClimb() {
    if (objControlBar) objControlBar->SetActive(false);
    gameTapClimbPrefab = PrefabCache::main().LoadByKey<GameLadderClimb>(kClimbKey);
}

void UIGameLadder::UpdateMode() {
    if (objControlBar && GameData::main().controlMode() == GameData::ControlMode::Gesture) {
        objControlBar->SetActive(false);
    }
}

void UIGameLadder::UpdateLevel(int level) {
    UIGameBase::UpdateLevel(level);
    GameData::main().OnRest();
    if (gameTapClimbPrefab) {
        engine::GameObject& scene = gameTapClimbPrefab->Instantiate(nullptr);
        if (AppSceneBase* root = AppSceneBase::main()) root->AddObjToMainWorld(&scene);
        scene.SetPosition({0, 0, 0});
        UIViewController::ClonePrefabRectTransform(gameTapClimbPrefab, &scene);
        gameTapClimb = scene.GetComponent<GameLadderClimb>();
    }
    UpdateStatus();
}

void UIGameLadder::InitAutoClick() {
    if (!Device::main().isScreenShot) return;
    GameData& data = GameData::main();
    data.isAutoClick = true;
    AutoClick& clicker = *object().AddComponent<AutoClick>();
    clicker.SetDelegate(this);
    clicker.autoClickTime = autoClickTime;
    clicker.autoClickCount = data.autoClickCount;
    autoClick = engine::Ref<AutoClick>(&clicker);
    if (GameManager::main().indexScreenshot == kClimbingPage) clicker.RunAuto();
}

void UIGameLadder::OnAutoClickClickDown(AutoClick& /*click*/) {
    GameData::main().isMouseDown = true;
}

void UIGameLadder::OnAutoClickClickUp(AutoClick& /*click*/) {
    GameData::main().isMouseUp = true;
    GameManager2* manager = GameManager2::main();
    if (manager && manager->buttonsControl && manager->plMovement) manager->plMovement->Tap();
}
