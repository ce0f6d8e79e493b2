/*
 * Ties the main 2D camera's visibility to this view's Awake and OnDestroy, and lays the view out
 * once the base class has started.
 */
#include "games/climb/game_ladder_climb.h"

#include "app/shell/app_scene_base.h"

void GameLadderClimb::Describe(engine::ClassBuilder<GameLadderClimb>& c) {
    c.Base<GameBase>();
}

void GameLadderClimb::Awake() {
    GameBase::Awake();
    SetMain(this);
    if (AppSceneBase* root = AppSceneBase::main()) root->ShowMainCamera2D(false);
}

void GameLadderClimb::Start() {
    GameBase::Start();
    LayOut();
}

void GameLadderClimb::OnDestroy() {
    if (AppSceneBase* root = AppSceneBase::main()) root->ShowMainCamera2D(true);
}
