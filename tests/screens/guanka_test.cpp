/*
 * Plays the level list from the home screen and checks which levels are open, how cells are fitted
 * into rows and what the title says. Each test prepares an overlay folder and options first, then
 * hands them to LevelApp, which starts the app, gives consent and waits on the home. Play then
 * opens the list, and the results are read back as the controller's fields, the texts on screen
 * and the saved preferences. The overlay has to be filled before LevelApp is made, because the app
 * starts inside its constructor.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/language/language.h"
#include "app/language/system_language.h"
#include "engine/storage/preferences.h"
#include "games/frame/game_view_controller.h"
#include "screens/guanka/ui_guanka_controller.h"
#include "screens/level/level_manager.h"
#include "screens/twenty_levels.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"

namespace ladder::testing {
namespace {

using ::testing::Contains;
using ::testing::IsSupersetOf;
using ::testing::Not;

constexpr double kStarted = 1.0;
constexpr double kShown = 0.5;

/// The fallback home of an app with one place (so that Play opens its levels at once), consent given.
struct LevelApp {
    explicit LevelApp(const ScratchFolder& overlay, AppRunOptions options = {})
        : app(With(overlay, std::move(options))) {
        app.Wait(kStarted);
        app.Click("UIPrivacy.OnClickBtnYes");
        app.Wait(kStarted);
    }
    // Static because it runs in the initialiser of app, when there is no app yet; the one-place
    // setup is therefore done before the app starts.
    static AppRunOptions With(const ScratchFolder& overlay, AppRunOptions options) {
        UseOnePlace(overlay, options);
        return options;
    }
    void Play() {
        app.Click("UIHomeDefault.OnClickBtnPlay");
        app.Wait(kShown);
    }
    // Needs Play first: with no level screen open, at(0) throws instead of giving empty fields.
    nlohmann::json Levels() { return app.Find("UIGuankaController").at(0)["fields"]; }
    AppRun app;
};

TEST(LevelScreen, DoneLevelsShowTheirNumberAndOnlyOpenOnesStartTheGame) {
    ScratchFolder overlay;
    AppRunOptions options;
    UseTwentyLevels(overlay, options);
    LevelApp levels(overlay, std::move(options));
    // Written before Play so that the list opens with it. Levels count from 0: with 2 stored,
    // levels 0 to 2 are done and show "1" to "3", level 3 is the one being played, and level 4
    // onwards is locked.
    levels.app.run().prefs().SetInt("KEY_GAME_LEVEL_PLACE_FINISH0", 2);
    levels.Play();
    ASSERT_EQ(levels.app.Find("TwentyLevels").size(), 1u);
    // Six cells of 180 a row on the 1080-wide canvas: twenty levels take four rows.
    auto fields = levels.Levels();
    EXPECT_EQ(fields["oneCellNum"], 6);
    EXPECT_EQ(fields["heightCell"], 180);
    EXPECT_EQ(fields["numRows"], 4);
    auto texts = levels.app.Texts();
    EXPECT_THAT(texts, IsSupersetOf({"1", "2", "3"}));
    EXPECT_THAT(texts, Not(Contains("4"))) << "the level being played shows its picture alone";
    EXPECT_THAT(texts, Not(Contains("5"))) << "so does a locked one";
    EXPECT_THAT(texts, Not(Contains("No levels here yet")));

    // The index counts from 0, so 4 is the fifth level. The locked level is tried first because a
    // click on an open one leaves this screen and writes the preference checked here.
    levels.app.Click("UICellItemBase.OnItemClick", 4);
    levels.app.Wait(kShown);
    EXPECT_EQ(levels.app.Find("TwentyLevels").size(), 1u) << "a locked level takes no click";
    EXPECT_FALSE(levels.app.Prefs().contains("KEY_GAME_LEVEL_PLACE0"));

    levels.app.Click("UICellItemBase.OnItemClick", 3);
    levels.app.Wait(kShown);
    EXPECT_EQ(levels.app.Prefs()["KEY_GAME_LEVEL_PLACE0"], 3);
    EXPECT_EQ(levels.app.Find("TwentyLevels").size(), 0u);
    EXPECT_TRUE(GameViewController::main().objController) << "the game screen is shown";
}

TEST(LevelScreen, ANewWidthRegroupsTheCellsOfRowsAlreadyMade) {
    ScratchFolder overlay;
    AppRunOptions options;
    UseTwentyLevels(overlay, options);
    LevelApp levels(overlay, std::move(options));
    // The list has to be open before the resize, so that rows made for the narrow canvas are the
    // ones regrouped.
    levels.Play();
    levels.app.Resize(1920, 1080);
    levels.app.Wait(kShown);
    // Each pass fits again from the size the last one left (180, then 174) until the size divides the 1920 wide
    // canvas: twelve a row of 160.
    auto fields = levels.Levels();
    // 1920 / 180 is about 10.7, so 11 cells of 174; 1920 / 174 is just over 11, so 12 cells of
    // 160, which fill the width exactly. Twenty levels then need two rows.
    EXPECT_EQ(fields["oneCellNum"], 12);
    EXPECT_EQ(fields["heightCell"], 160);
    EXPECT_EQ(fields["numRows"], 2);
    int shown = 0, narrow = 0;
    for (const auto& cell : levels.app.Find("UIGuankaCellItem")) {
        if (!cell["active"]) continue;
        ++shown;
        // Adds 1 for a cell as high as the new row and narrower than 160; an old cell of 180 would
        // fail on its height.
        narrow += cell["rect"][2] < 160 && cell["rect"][3] == 160;
    }
    // Two full rows are counted, 24 cells for 20 levels, so the last row's four spare cells are
    // active too.
    EXPECT_EQ(shown, 2 * 12);
    EXPECT_EQ(narrow, shown) << "no row keeps its old cells";
}

TEST(LevelScreen, TheTitleIsThePlaceNameInTheLanguageShownWhenThePlaceTableExists) {
    struct Case {
        bool edition;
        const char* english;
        const char* chinese;
    };
    for (Case c : {Case{true, "Meadow", "草地"}, Case{false, "Levels", "关卡"}}) {
        SCOPED_TRACE(c.english);
        ScratchFolder overlay;
        AppRunOptions options;
        if (c.edition) {
            options.editions.push_back("default-home");
        } else {
            // An app type with no home template, and no place language table.
            overlay.Write("Resources/ConfigData/config/config_common.json",
                          Replaced(ReadSource("Assets/Resources/ConfigData/config/config_common.json"),
                                   R"("APP_TYPE": "Ladder")", R"("APP_TYPE": "Plain")"));
        }
        LevelApp levels(overlay, std::move(options));
        levels.Play();
        EXPECT_THAT(levels.app.Texts(), Contains(c.english));
        // The language changes while the list is open, so the title has to follow in place,
        // without the screen being opened again.
        Language::main().SetLanguage(SystemLanguage::Chinese, true);
        levels.app.Wait(kShown);
        EXPECT_THAT(levels.app.Texts(), Contains(c.chinese));
        EXPECT_EQ(levels.app.Stats()["errors"], 0);
    }
}

}  // namespace
}  // namespace ladder::testing
