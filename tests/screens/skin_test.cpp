// The hand skins: the shipped list and its pictures and materials, the file's faults, the stored index, and the
// chooser's grid.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/config/key_tables.h"
#include "engine/render/material.h"
#include "engine/storage/preferences.h"
#include "screens/skin/skin_data.h"
#include "screens/skin/ui_skin.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"
#include "ui/popup/pop_up_manager.h"

namespace ladder::testing {
namespace {

// Relative to the root of an overlay folder, so a file written there takes the place of the game's
// own list.
constexpr const char* kSkinFile = "StreamingAssets/GameRes/CloudRes/Level/HandSkin.json";

TEST(HandSkins, EveryShippedSkinHasAPictureAndItsOwnMaterial) {
    AppRun app;
    SkinData& skins = SkinData::main();
    ASSERT_GE(skins.listItem.size(), 6u);
    // Every component is -1, which no ordinary colour has, so the first skin passes the
    // comparison.
    glm::vec4 previous{-1};
    for (int i = 0; i < static_cast<int>(skins.listItem.size()); ++i) {
        const SkinInfo& skin = skins.listItem[static_cast<size_t>(i)];
        EXPECT_FALSE(ImageRes::main().GetImage(skin.keyPic).empty()) << skin.id;
        std::shared_ptr<engine::Material> material = skins.MaterialAt(i);
        ASSERT_TRUE(material) << skin.matFilePath;
        // Each skin is compared with the one just before it in the list.
        EXPECT_NE(material->GetColor("_Color"), previous) << skin.id;
        previous = material->GetColor("_Color");
        // Compares the pointers: a second request must return the same material object, not an
        // equal copy.
        EXPECT_EQ(skins.MaterialAt(i), material) << "loaded once a run";
    }
    EXPECT_EQ(app.Stats()["errors"], 0);
}

TEST(HandSkins, FaultyFilesGiveAnEmptyListAndSpacesLeaveOnlyThePictureKey) {
    struct Case {
        const char* text;
        size_t count;
    };
    // The first text is well formed. Among the others, one breaks off in the middle, one has no
    // "items", and one has an object where the array belongs; none of them may leave a skin in the
    // list.
    const Case cases[] = {
        {R"({"items": [{"id": "Frog Green"}, {"id": "HandTan"}]})", 2},
        {R"({"items": [{"id": "HandTan"}, )", 0},
        {R"({"skins": []})", 0},
        {R"({"items": {"id": "HandTan"}})", 0},
        {"", 0},
    };
    AppRun app;
    for (const Case& each : cases) {
        SkinData& skins = SkinData::main();
        skins.ParseSkins(each.text, "test");
        // The list is not cleared between cases, so ParseSkins must do it: after the first case
        // leaves 2 skins, the broken second text must bring the size to 0.
        EXPECT_EQ(skins.listItem.size(), each.count) << each.text;
        // On an empty list, index 0 must give a null material rather than reach past the end.
        EXPECT_FALSE(skins.MaterialAt(0) && each.count == 0) << each.text;
    }
    // The last case left the list empty, and front() needs an entry.
    SkinData::main().ParseSkins(cases[0].text, "test");
    const SkinInfo& spaced = SkinData::main().listItem.front();
    EXPECT_EQ(spaced.keyPic, "FrogGreen");
    EXPECT_EQ(spaced.matFilePath, "AppCommon/Material/Frog Green");
    EXPECT_FALSE(SkinData::main().MaterialAt(0)) << "no material of that name";
}

TEST(HandSkins, ABlankFileLeavesTheChooserEmpty) {
    ScratchFolder overlay;
    // Written before the app is built, because AppRun reads the app's files in its constructor.
    overlay.Write(kSkinFile, "   ");
    AppRun app({.overlays = {overlay.path()}});
    app.Wait(1);
    app.Click("UIPrivacy.OnClickBtnYes");
    EXPECT_TRUE(SkinData::main().listItem.empty());
    // Opens the chooser by its key, without going through the buttons of the home screen.
    PopUpManager::main()->ShowByKey("UISkin");
    app.Wait(1);
    EXPECT_EQ(app.Find("UISkin").size(), 1u);
    EXPECT_TRUE(app.Find("UISkinCellItem").empty());
    app.Click("UISkin.OnClickBtnBack");
    app.Wait(1);
    EXPECT_TRUE(app.Find("UISkin").empty());
    EXPECT_EQ(app.Stats()["errors"], 0);
}

TEST(HandSkins, AStoredIndexOutsideTheListMeansTheFirstSkin) {
    AppRun app;
    SkinData& skins = SkinData::main();
    const int count = static_cast<int>(skins.listItem.size());
    // With 6 skins, for example, 3 and 5 are kept, while 6, 99 and -1 all read as 0. The pair with
    // 3 needs at least four skins.
    const int cases[][2] = {{3, 3}, {count - 1, count - 1}, {count, 0}, {99, 0}, {-1, 0}};
    for (const auto& [stored, read] : cases) {
        app.run().prefs().SetInt(SkinData::KEY_SKIN_HAND_LEFT, stored);
        EXPECT_EQ(skins.handLeft(), read) << stored;
        // SkinAt returns a pointer into listItem, so the addresses can be compared, as long as the
        // list is not parsed again in between.
        EXPECT_EQ(skins.SkinAt(stored), &skins.listItem[static_cast<size_t>(read)]) << stored;
    }
    skins.SetHandRight(count + 5);
    // The setter corrects the index before storing it, so count + 5 is stored as 0. The default of
    // -1 tells a stored 0 from nothing stored.
    EXPECT_EQ(app.run().prefs().GetInt(SkinData::KEY_SKIN_HAND_RIGHT, -1), 0);
}

TEST(SkinChooser, SquareCellsFillTheCanvasWidth) {
    struct Case {
        int width, height;
        int perRow;
    };
    // In landscape the list is lower than the target: cells fitted from its height show whole.
    for (const Case& each : {Case{1080, 1920, 2}, Case{1920, 1080, 3}}) {
        AppRun app({.width = each.width, .height = each.height});
        PopUpManager::main()->ShowByKey("UISkin");
        app.Wait(1);
        auto lists = app.Find("UISkinList");
        ASSERT_EQ(lists.size(), 1u);
        const auto& fields = lists[0]["fields"];
        EXPECT_EQ(fields["oneCellNum"], each.perRow) << each.width;
        // The cells are square, so the height equals the width of one column: 1080 / 2 = 540 in
        // portrait and 1920 / 3 = 640 in landscape.
        EXPECT_EQ(fields["heightCell"], each.width / each.perRow) << each.width;
        const int skins = static_cast<int>(SkinData::main().listItem.size());
        // Rounds up so that a part-filled last row counts: 7 skins make (7 + 1) / 2 = 4 rows of
        // two, or (7 + 2) / 3 = 3 rows of three.
        EXPECT_EQ(fields["numRows"], (skins + each.perRow - 1) / each.perRow);
        EXPECT_FALSE(app.Find("UISkinCellItem").empty());
        EXPECT_EQ(app.Stats()["errors"], 0);
    }
}

TEST(SkinChooser, MarksTheSkinsTheHandsWear) {
    AppRun app;
    // The two hands get different skins, so that a chooser marking only one hand's skin fails.
    app.run().prefs().SetInt(SkinData::KEY_SKIN_HAND_LEFT, 3);
    app.run().prefs().SetInt(SkinData::KEY_SKIN_HAND_RIGHT, 1);
    PopUpManager::main()->ShowByKey("UISkin");
    app.Wait(1);
    std::set<int> marked, cells;
    app.run().scene.Walk([&](engine::GameObject& object) {
        auto* cell = object.GetComponent<UISkinCellItem>();
        // Cells that are switched off are passed over, since only what the player sees counts.
        if (!cell || !object.activeInHierarchy()) return;
        cells.insert(cell->index);
        if (cell->objWorn && cell->objWorn->activeInHierarchy()) marked.insert(cell->index);
    });
    // At least four cells must show, so the exact comparison below also proves that some cells are
    // left unmarked.
    ASSERT_GT(cells.size(), 3u);
    EXPECT_EQ(marked, (std::set<int>{1, 3}));
}

}  // namespace
}  // namespace ladder::testing
