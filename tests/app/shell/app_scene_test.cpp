/*
 * Plays whole apps on the test clock and reads back what the root component did: the defaults
 * stored by a first run, the count of resumes, the clearing of the main world and the moment the
 * canvas gets its size. Each test starts its own AppRun and lets time or frames pass before
 * looking, because part of that work comes after the start.
 */
#include <gtest/gtest.h>

#include "app/shell/app_scene_base.h"
#include "engine/storage/preferences.h"
#include "support/app_run.h"

namespace ladder::testing {
namespace {

TEST(AppScene, AFirstRunStoresItsDefaultsAndALaterRunKeepsWhatChanged) {
    AppRun app({.locale = "zh_CN"});
    app.Wait(0.5);
    auto prefs = app.Prefs();
    EXPECT_EQ(prefs["STR_KEY_NOT_FIRST_RUN"], 1);
    EXPECT_EQ(prefs["KEY_ENABLE_PLAYSOUND"], 1);
    EXPECT_EQ(prefs["KEY_BACKGROUND_MUSIC"], 1);
    EXPECT_EQ(prefs["KEY_GAME_GOLD"], 10);
    EXPECT_EQ(prefs["STR_KEY_LANGUAGE"], 6) << "the system's language: Chinese";
    // Both values differ from the defaults 6 and 10, so a restart that stored the defaults again
    // would show.
    app.run().prefs().SetInt("STR_KEY_LANGUAGE", 14);
    app.run().prefs().SetInt("KEY_GAME_GOLD", 3);
    app.Restart();
    app.Wait(0.5);
    EXPECT_EQ(app.Prefs()["STR_KEY_LANGUAGE"], 14) << "a later run keeps the chosen language";
    EXPECT_EQ(app.Prefs()["KEY_GAME_GOLD"], 3) << "and does not give the first run's coins again";
    EXPECT_EQ(app.Stats()["errors"], 0);
}

TEST(AppScene, ResumesAfterTheFirstAreCountedAndTheWorldClearsToItsBackground) {
    AppRun app;
    app.Wait(0.5);
    AppSceneBase* root = AppSceneBase::main();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(AppSceneBase::runCount(), 1) << "the engine reports one resume at start";
    app.Pause();
    app.Resume();
    EXPECT_EQ(AppSceneBase::runCount(), 2);
    engine::GameObject& thing = app.run().scene.Create("Thing");
    app.run().scene.Create("Part", &thing);
    root->AddObjToMainWorld(&thing);
    root->ClearMainWorld();
    EXPECT_EQ(root->objMainWorld->childCount(), 1);
    EXPECT_EQ(root->objMainWorld->GetChild(0), root->objSpriteBg.Get());
}

TEST(AppScene, TheFirstFrameComesAtOnceInLandscapeAndATenthOfASecondLaterInPortrait) {
    for (bool landscape : {true, false}) {
        AppRun app({.width = landscape ? 1920 : 1080, .height = landscape ? 1080 : 1920});
        app.Frame();
        app.Frame();
        AppSceneBase* root = AppSceneBase::main();
        // Two frames end before the portrait delay is over, so a positive width is expected in
        // landscape and none yet in portrait.
        EXPECT_EQ(root->sizeCanvas.x > 0, landscape) << "landscape " << landscape;
        app.Wait(0.2);
        EXPECT_GT(root->sizeCanvas.x, 0) << "landscape " << landscape;
    }
}

}  // namespace
}  // namespace ladder::testing
