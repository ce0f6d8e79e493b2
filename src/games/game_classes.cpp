/*
 * Gives the engine's registry a text name for each component class of the game, so that templates
 * can ask for a class by name. It covers the game views, the climb and tap-ladder scenes, the
 * learning screens and the pop-ups, and it holds no state of its own.
 */
#include "games/game_classes.h"

#include "engine/scene/registry.h"
#include "games/climb/audio_manager.h"
#include "games/climb/camera_controller.h"
#include "games/climb/cloud_field.h"
#include "games/climb/combo_sc.h"
#include "games/climb/game_ladder_climb.h"
#include "games/climb/game_manager2.h"
#include "games/climb/hand_movement.h"
#include "games/climb/ladder_generator.h"
#include "games/climb/player_movement.h"
#include "games/climb/score_sc.h"
#include "games/climb/skybox_controller.h"
#include "games/climb/step_sc.h"
#include "games/frame/game_base.h"
#include "games/frame/ui_game_base.h"
#include "games/frame/ui_game_finish_pop.h"
#include "games/frame/ui_game_ladder.h"
#include "games/frame/ui_pop_menu_game_option.h"
#include "games/frame/ui_ready.h"
#include "games/ladder/game_ladder.h"
#include "games/ladder/ui_hand.h"
#include "games/ladder/ui_ladder.h"
#include "games/learn/ui_game_item_list.h"
#include "games/learn/ui_game_learn.h"

// Each text equals the name of its C++ class, but the compiler does not check that the two agree.
// When a class is renamed, a template that still uses the old text needs changing along with it,
// or the text has to stay. A new component that templates should name needs its include above and
// a line here.
void RegisterGameClasses(engine::Registry& registry) {
    registry.Add<UIGameBase>("UIGameBase");
    registry.Add<UIGameLadder>("UIGameLadder");
    registry.Add<GameBase>("GameBase");
    registry.Add<GameLadderClimb>("GameLadderClimb");
    registry.Add<GameManager2>("GameManager2");
    registry.Add<CameraController>("CameraController");
    registry.Add<CameraFollow>("CameraFollow");
    registry.Add<SetUpdatePosition>("SetUpdatePosition");
    registry.Add<SetUpdateRotation>("SetUpdateRotation");
    registry.Add<PlayerMovement>("PlayerMovement");
    registry.Add<HandMovement>("HandMovement");
    registry.Add<LadderGenerator>("LadderGenerator");
    registry.Add<StepSc>("StepSc");
    registry.Add<ComboSc>("ComboSc");
    registry.Add<ScoreSc>("ScoreSc");
    registry.Add<SkyboxController>("SkyboxController");
    registry.Add<AudioManager>("AudioManager");
    registry.Add<CloudField>("CloudField");
    registry.Add<UIGameLearn>("UIGameLearn");
    registry.Add<UIGameItemList>("UIGameItemList");
    registry.Add<UIGameItemListTable>("UIGameItemListTable");
    registry.Add<UIGameItemListCell>("UIGameItemListCell");
    registry.Add<GameLadder>("GameLadder");
    // GameLadder also adds this one to the main camera in code when the camera has none.
    registry.Add<GameCameraControl>("GameCameraControl");
    registry.Add<UIHand>("UIHand");
    registry.Add<UIHandItem>("UIHandItem");
    registry.Add<UILadder>("UILadder");
    registry.Add<UILadderItem>("UILadderItem");
    registry.Add<UILadderSide>("UILadderSide");
    registry.Add<UIReady>("UIReady");
    registry.Add<UIPlay>("UIPlay");
    registry.Add<UIPopMenuGameOption>("UIPopMenuGameOption");
    // The shared base has a name of its own beside the win and the fail, whose Describe functions
    // build on its fields and its restart handler.
    registry.Add<UIGameFinishPop>("UIGameFinishPop");
    registry.Add<UIGameWin>("UIGameWin");
    registry.Add<UIGameFail>("UIGameFail");
}
