#pragma once
/// The app's game view: the view the game screen instantiates. Each (re)start clears the main world and places a
/// fresh climb scene there, at the world origin, and the tap-ladder scene beside or instead of it when the view's
/// template names one (`gamePrefab`; `keyTapClimb` blank leaves the climb out). For the tap-ladder game it also
/// holds the ready and play panels, the control bar, and the fail and win pop-ups at the end of a game.
///
/// Not the scenes themselves (games/climb/game_ladder_climb.h, games/ladder/game_ladder.h).
///
///     UIGameLadder::main()->OnClickBtnBack();   // leaves the game screen
///     GameManager::main().GotoPlayAgain();      // a new game
///     UIGameLadder::main()->OnClickBtnTap();    // the tap-ladder's next hand climbs

#include <memory>
#include <string>

#include "app/core/singleton.h"
#include "engine/scene/handle.h"
#include "engine/scene/prefab.h"
#include "games/frame/ui_game_base.h"
#include "tools/clicker/auto_click.h"
#include "ui/lists/cell_template.h"

class GameLadder;
class GameLadderClimb;
class UIReady;
class UIPlay;

class UIGameLadder : public UIGameBase, public IAutoClickDelegate, public SceneMain<UIGameLadder> {
public:
    /// The tap-ladder game's on-screen control bar, when the template has one.
    engine::Ref<engine::GameObject> objControlBar;
    /// The store-screenshot tool's clicker and its interval.
    engine::Ref<AutoClick> autoClick;
    float autoClickTime = AutoClick::kDefaultTime;

    /// The template key of the climb scene; blank, and no climb is placed.
    std::string keyTapClimb = "GameLadderClimb";
    /// The climb scene's template and its live copy.
    std::shared_ptr<const engine::Prefab> gameTapClimbPrefab;
    engine::Ref<GameLadderClimb> gameTapClimb;
    /// The tap-ladder scene's template (set only by the view's template) and its live copy.
    CellTemplate gamePrefab;
    engine::Ref<GameLadder> game;
    /// The tap-ladder game's panels: best results before the first tap, score and steps while it is played.
    engine::Ref<UIReady> uiReady;
    engine::Ref<UIPlay> uiPlay;

    static void Describe(engine::ClassBuilder<UIGameLadder>& c);

    void Awake() override;
    void Start() override;
    void LayOut() override;
    void UpdateLevel(int level) override;

    void LoadPrefabTapClimb();
    void LoadPrefab() { LoadPrefabTapClimb(); }
    /// Loads the tap-ladder scene of template key "GameLadder".
    void LoadPrefabTapLadder();
    /// The control bar shows in button control while the tap-ladder game runs, and hides in gesture control.
    void UpdateMode();
    /// Refreshes the tap-ladder panels.
    void UpdateStatus();
    /// The end of a tap-ladder game: the fail pop-up (or the win pop-up).
    void OnGameFinish(bool isFail);
    /// The tap-ladder's two moves, from the control bar and from the gestures.
    void OnClickBtnTap();
    void OnClickBtnSwitchHand();
    /// In screenshot mode: installs the clicker, ready to play the game. Nothing starts it: taps that cannot see
    /// the ladder soon miss a side-only rung and fall, which would turn the climbing page into a second game over.
    void InitAutoClick();
    void OnAutoClickDidClick(AutoClick& /*click*/) override {}
    void OnAutoClickClickDown(AutoClick& click) override;
    /// A click-up of the screenshot tool: one climb in button control.
    void OnAutoClickClickUp(AutoClick& click) override;

private:
    void PlaceTapLadder();
    /// The game has started: the play panel takes the ready panel's place.
    void ShowPlayPanel();
};
