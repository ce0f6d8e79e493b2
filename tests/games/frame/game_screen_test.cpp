// The game screen around the climb: a new game on replay, the 2D camera back after leaving, the banner's height and
// the interstitial cadence.

#include <gtest/gtest.h>

#include "app/shell/app_scene_base.h"
#include "games/climb/climb_fixture.h"
#include "games/frame/game_data.h"
#include "games/frame/game_manager.h"
#include "games/frame/game_view_controller.h"
#include "games/frame/ui_game_base.h"
#include "screens/level/level_manager.h"

namespace ladder::testing {
namespace {

bool MainCameraShown() {
    AppSceneBase* root = AppSceneBase::main();
    return root && root->mainCamera && root->mainCamera->object().activeInHierarchy();
}

TEST(GameScreen, PlayAgainBuildsAFreshClimbAndLeavingBringsBackTheHomeCamera) {
    ClimbGame game;
    EXPECT_FALSE(MainCameraShown()) << "the climb's own camera shows the ladder";
    game.Start();
    game.app.Key("space");
    game.app.Wait(2);
    GameManager2* first = GameManager2::main();
    ASSERT_GT(GameData::main().score, 0);

    GameManager::main().GotoPlayAgain();
    game.app.Wait(0.5);
    ASSERT_TRUE(GameManager2::main());
    EXPECT_NE(GameManager2::main(), first);
    EXPECT_EQ(GameData::main().score, 0);
    EXPECT_EQ(game.climber()->stepPassed, 2);
    EXPECT_FALSE(game.climber()->control) << "waits for the start tap again";

    game.app.Key("escape");
    game.app.Wait(1);
    EXPECT_FALSE(GameManager2::main());
    EXPECT_TRUE(MainCameraShown());
    EXPECT_EQ(game.app.Stats()["errors"], 0);
}

TEST(GameScreen, ABannerResultSetsTheBannerHeightOnly) {
    ClimbGame game;
    UIGameBase* view = GameViewController::gameBase();
    ASSERT_TRUE(view);
    GameManager& manager = GameManager::main();
    view->OnGameAdKitFinish(AdKitCommon::AdType::INSERT, AdKitCommon::AdStatus::SUCCESFULL, "0:100");
    EXPECT_FLOAT_EQ(manager.heightAdScreen, 0) << "not a banner";
    view->OnGameAdKitFinish(AdKitCommon::AdType::BANNER, AdKitCommon::AdStatus::SUCCESFULL, "0:100");
    EXPECT_FLOAT_EQ(manager.heightAdScreen, 125) << "1.25 times the reported height, with no system bar here";
    view->OnGameAdKitFinish(AdKitCommon::AdType::BANNER, AdKitCommon::AdStatus::SUCCESFULL, "wide:tall");
    EXPECT_FLOAT_EQ(manager.heightAdScreen, 0) << "a size that does not parse is 0";
}

TEST(GameScreen, InterstitialsComeEveryStepOfLevels) {
    ClimbGame game;
    UIGameBase* view = GameViewController::gameBase();
    ASSERT_TRUE(view);
    struct Cadence {
        int step, level;
        bool asked;
    };
    for (Cadence cadence :
         {Cadence{0, 5, true}, {1, 5, true}, {3, 0, true}, {3, 3, true}, {3, 6, true}, {3, 4, false}, {3, 7, false}}) {
        LevelManager::main().SetGameLevel(cadence.level);
        view->ShowAdInsert(cadence.step, false);
        EXPECT_EQ(GameManager::main().isShowGameAdInsert, cadence.asked)
            << "step " << cadence.step << ", level " << cadence.level;
    }
    LevelManager::main().SetGameLevel(7);
    view->ShowAdInsert(3, true);
    EXPECT_TRUE(GameManager::main().isShowGameAdInsert) << "always, when asked to";
}

}  // namespace
}  // namespace ladder::testing
