/*
 * Checks the tables that turn keys into prefab, image and audio paths, and the cache that loads
 * prefabs. Tables are layered: an app entry goes before the framework's, a blank path counts as no
 * entry, and paths from the cloud pack come out under the pack's folder. They are read when the
 * table's main() is first called in a run, so files are written before it. A fault in a shipped
 * table throws, while one in the pack's table only leaves a warning.
 */
#include "app/config/key_tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/core/fatal_error.h"
#include "app/resources/prefab_cache.h"
#include "games/frame/ui_game_base.h"
#include "screens/privacy/ui_privacy.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"

using ladder::testing::AppFixture;
using ladder::testing::AppRun;
using ladder::testing::ScratchFolder;
using ::testing::HasSubstr;

namespace {

TEST(ConfigPrefab, TheFirstTableWithANonBlankPathWins) {
    AppFixture app;
    app.Resource("ConfigData/Prefab/ConfigPrefabApp.json",
                 R"({"UIHome": "App/Prefab/Home/UIHome.prefab", "UIEmpty": ""})");
    app.Resource("Common/Prefab/ConfigPrefab.json",
                 R"({"UIHome": "Common/Prefab/Home/UIHome.prefab", "UIEmpty": "Common/Prefab/UIEmpty.prefab"})");
    ConfigPrefab& table = ConfigPrefab::main();
    EXPECT_EQ(table.GetPrefab("UIHome"), "App/Prefab/Home/UIHome.prefab");
    // The app's table has this key too, but with an empty path, which must not hide the
    // framework's entry.
    EXPECT_EQ(table.GetPrefab("UIEmpty"), "Common/Prefab/UIEmpty.prefab");
    EXPECT_EQ(table.GetPrefab("UINowhere"), "");
    EXPECT_EQ(table.GetPrefab(" "), "");
    EXPECT_EQ(table.countLoad, 3);
    // A key without a path yields a null template, not an exception.
    EXPECT_EQ(PrefabCache::main().LoadByKey("UINowhere"), nullptr);
}

TEST(PrefabCache, APathWithOrWithoutItsEndingIsOneEntry) {
    AppFixture app;
    app.Resource("Common/Prefab/Card.prefab", R"({"name": "Card"})");
    auto first = PrefabCache::main().Load("Common/Prefab/Card.prefab");
    auto second = PrefabCache::main().Load("Common/Prefab/Card");
    ASSERT_NE(first, nullptr);
    // These are pointers, so equality means that both spellings share one loaded template. The
    // size below shows that no second entry was made for the shorter path.
    EXPECT_EQ(first, second);
    EXPECT_EQ(PrefabCache::main().dicItem.size(), 1u);
    EXPECT_EQ(PrefabCache::main().Load("Common/Prefab/Missing"), nullptr);
}

TEST(PrefabCache, ATemplateRenamingAnotherCarriesItsRootClassesAndALoopOfThemEnds) {
    ScratchFolder overlay;
    // First refers to Second and Second back to First, so following the references never reaches a
    // template of its own. Renamed leads to UIGamePlain, which is itself a rename, so its class is
    // found only by following more than one step.
    overlay.Write("Resources/Loop/First.prefab", R"({"prefab": "Loop/Second", "name": "First"})");
    overlay.Write("Resources/Loop/Second.prefab", R"({"prefab": "Loop/First", "name": "Second"})");
    overlay.Write("Resources/Loop/Renamed.prefab", R"({"prefab": "App/Prefab/Game/UIGamePlain", "name": "Renamed"})");
    AppRun app({.overlays = {overlay.path()}});
    PrefabCache& cache = PrefabCache::main();
    EXPECT_TRUE(cache.Load<UIGameBase>("App/Prefab/Game/UIGamePlain")) << "the Plain app type plays the ladder's game";
    EXPECT_TRUE(cache.Load<UIGameBase>("Loop/Renamed")) << "a rename of a rename";
    EXPECT_FALSE(cache.Load<UIPrivacy>("App/Prefab/Game/UIGamePlain")) << "nor does it carry every class";
    // The result matters less than getting one: a search that did not notice the loop would never
    // return.
    EXPECT_FALSE(cache.Load<UIGameBase>("Loop/First"));
}

class ImageResTest : public ::testing::Test {
protected:
    // Each key stands for one situation: "btn" is in both the app's and the framework's table,
    // "blank" has an empty path in the app's, "icon" is in the app's alone and has no border, and
    // "cloudy" is in the pack's alone.
    ImageResTest() {
        app.Resource(
            "ConfigData/Image/ImageResApp.json",
            R"({"btn": {"path": "App/UI/btn.png"}, "blank": {"path": ""}, "icon": {"path": "App/UI/icon.png"}})");
        app.Resource("Common/UI/ImageResDefault.json",
                     R"({"btn": {"path": "Common/UI/btn.png", "board": "10,10,10,10"},
                         "blank": {"path": "Common/UI/blank.png"}})");
        app.Resource("GameRes/CloudRes/ImageResCloudRes.json", R"({"cloudy": {"path": "sky/cloudy.png"}})");
    }
    // Members are constructed before the constructor's body runs, so the folder exists by the time
    // the tables are written there.
    AppFixture app;
};

TEST_F(ImageResTest, PathsFallThroughTheLayers) {
    ImageRes& images = ImageRes::main();
    EXPECT_EQ(images.GetImage("btn"), "App/UI/btn.png");
    EXPECT_EQ(images.GetImage("blank"), "Common/UI/blank.png");
    // The pack's table gives paths relative to the pack, so "sky/cloudy.png" gets the pack's
    // folder put in front.
    EXPECT_EQ(images.GetImage("cloudy"), "GameRes/CloudRes/sky/cloudy.png");
    EXPECT_EQ(images.GetImage("nowhere"), "");
    EXPECT_TRUE(images.IsContainsKey("cloudy"));
    EXPECT_FALSE(images.IsContainsKey(""));
}

TEST_F(ImageResTest, AnAppEntryWithoutBorderTakesTheFrameworkBorder) {
    ImageRes& images = ImageRes::main();
    // Path and border are looked up separately: for this key the path comes from the app's table
    // and the border from the framework's.
    EXPECT_EQ(images.GetImageBoard("btn"), glm::vec4(10, 10, 10, 10));
    EXPECT_EQ(images.GetImageBoardString("btn"), "10,10,10,10");
    EXPECT_TRUE(images.IsHasBoard("btn"));
    // Without a border in any table the answer is four zeros; IsHasBoard tells whether one was
    // given.
    EXPECT_EQ(images.GetImageBoard("icon"), glm::vec4(0));
    EXPECT_FALSE(images.IsHasBoard("icon"));
}

TEST_F(ImageResTest, FindKeyByPathComparesThePath) {
    EXPECT_EQ(ImageRes::main().imageResDefault->FindKeyByPath("Common/UI/btn.png"), "btn");
    // This text is the border of "btn", so a search through all values of an entry would wrongly
    // find it.
    EXPECT_EQ(ImageRes::main().imageResDefault->FindKeyByPath("10,10,10,10"), "");
}

TEST(ConfigAudio, TheCloudTableAnswersUnderThePackFolder) {
    AppFixture app;
    app.Resource("ConfigData/Audio/ConfigAudioAppCommon.json", R"({"BtnClick": "Common/Audio/click.wav"})");
    app.Resource("GameRes/CloudRes/AudioCloudRes.json", R"({"word": "audio/word.ogg"})");
    EXPECT_EQ(ConfigAudio::main().GetAudio("BtnClick"), "Common/Audio/click.wav");
    EXPECT_EQ(ConfigAudio::main().GetAudio("word"), "GameRes/CloudRes/audio/word.ogg");
    EXPECT_EQ(ConfigAudio::main().GetAudio("none"), "");
}

TEST(KeyTables, APackEntryThatPointsOutsideThePackIsPassedOver) {
    AppFixture app;
    // Joined to GameRes/CloudRes, "../../secret.wav" would climb two folders and land beside
    // GameRes, and the second path is absolute. Both answer as if the key were absent, while the
    // sound entry in the same table still works: entries are passed over one by one.
    app.Resource("GameRes/CloudRes/AudioCloudRes.json",
                 R"({"up": "../../secret.wav", "root": "/etc/passwd", "fine": "audio/word.ogg"})");
    app.Resource("GameRes/CloudRes/ImageResCloudRes.json", R"({"up": {"path": "../x.png"}})");
    EXPECT_EQ(ConfigAudio::main().GetAudio("up"), "");
    EXPECT_EQ(ConfigAudio::main().GetAudio("root"), "");
    EXPECT_EQ(ConfigAudio::main().GetAudio("fine"), "GameRes/CloudRes/audio/word.ogg");
    EXPECT_EQ(ImageRes::main().GetImage("up"), "");
}

TEST(KeyTables, AMalformedShippedTableEndsTheStartAPackTableIsPassedOver) {
    struct Case {
        const char* file;
        const char* text;
        const char* message;
    };
    // The cases go from broken syntax through an entry of the wrong kind and a border with two
    // numbers to a file whose top level is a list.
    for (Case c :
         {Case{"ConfigData/Image/ImageResApp.json", "{\"btn\": ", "ConfigData/Image/ImageResApp.json: not valid JSON"},
          Case{"ConfigData/Image/ImageResApp.json", R"({"btn": "App/UI/btn.png"})",
               "ConfigData/Image/ImageResApp.json: \"btn\": must be an object with \"path\", not a text"},
          Case{"Common/UI/ImageResDefault.json", R"({"btn": {"path": "a.png", "board": "1,2"}})",
               "\"board\" must be four whole numbers"},
          Case{"ConfigData/Image/ImageResApp.json", "[1, 2]", "must hold one JSON object, not a list"}}) {
        AppFixture app;
        app.Resource(c.file, c.text);
        try {
            ImageRes::main();
            ADD_FAILURE() << c.text;
        } catch (const FatalConfigError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
    // Built after the loop because the log has one sink: a fixture that ended later would clear
    // it, and the warning checked below would not be kept.
    AppFixture app;
    app.Resource("GameRes/CloudRes/ImageResCloudRes.json", "{oops");
    app.Resource("ConfigData/Image/ImageResApp.json", R"({"btn": {"path": "App/UI/btn.png"}})");
    EXPECT_EQ(ImageRes::main().GetImage("btn"), "App/UI/btn.png");
    EXPECT_THAT(::testing::PrintToString(app.warnings), HasSubstr("ImageResCloudRes.json: not valid JSON"));
}

}  // namespace
