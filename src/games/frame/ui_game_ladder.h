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

class GameLadderClimb;

class UIGameLadder : public UIGameBase, public SceneMain<UIGameLadder> {
public:
    /// The tap-ladder game's on-screen control bar, when the template has one.
    engine::Ref<engine::GameObject> objControlBar;
    float autoClickTime = 0.6f;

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
    /// A click-up of the screenshot tool: one climb in button control.
    void OnAutoClickClickUp();
    void OnAutoClickClickDown();
};
