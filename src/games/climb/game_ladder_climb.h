#pragma once
/// The root view of the climb scene. While it lives the app's 2D main camera is hidden, so that the scene's own
/// camera shows the ladder; it comes back when the scene goes.
///
///     UIGameLadder places the "GameLadderClimb" template in the main world for every new game.

#include "app/core/singleton.h"
#include "games/frame/game_base.h"

class GameLadderClimb : public GameBase, public SceneMain<GameLadderClimb> {
public:
    static void Describe(engine::ClassBuilder<GameLadderClimb>& c);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LayOut() override { UIView::LayOut(); }
    void LoadPrefab() {}
};
