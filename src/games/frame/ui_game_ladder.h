#pragma once
/// The app's game view: the view the game screen instantiates. Each (re)start clears the main world and places a
/// fresh climb scene there, at the world origin.
///
/// Not the climb scene itself (games/climb/game_ladder_climb.h).
///
///     UIGameLadder::main()->OnClickBtnBack();   // leaves the game screen
///     GameManager::main().GotoPlayAgain();      // a new climb

#include <memory>

#include "app/core/singleton.h"
#include "engine/scene/handle.h"
#include "engine/scene/prefab.h"
#include "games/frame/ui_game_base.h"
#include "tools/clicker/auto_click.h"

class GameLadderClimb;

class UIGameLadder : public UIGameBase, public IAutoClickDelegate, public SceneMain<UIGameLadder> {
public:
    /// The tap-ladder game's on-screen control bar, when the template has one.
    engine::Ref<engine::GameObject> objControlBar;
    /// The store-screenshot tool's clicker and its interval.
    engine::Ref<AutoClick> autoClick;
    float autoClickTime = AutoClick::kDefaultTime;

    /// The climb scene's template and its live copy.
    std::shared_ptr<const engine::Prefab> gameTapClimbPrefab;
    engine::Ref<GameLadderClimb> gameTapClimb;

    static void Describe(engine::ClassBuilder<UIGameLadder>& c);

    void Awake() override;
    void Start() override;
    void LayOut() override;
    void UpdateLevel(int level) override;

    void LoadPrefabTapClimb();
    void UpdateMode();
    void UpdateStatus() {}
    /// In screenshot mode: the clicker that plays the climbing page. It runs on that page only, so that the
    /// start, game-over and shop pages stay as they are staged.
    void InitAutoClick();
    void OnAutoClickDidClick(AutoClick& /*click*/) override {}
    void OnAutoClickClickDown(AutoClick& click) override;
    /// A click-up of the screenshot tool: one climb in button control.
    void OnAutoClickClickUp(AutoClick& click) override;
};
