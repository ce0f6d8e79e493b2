/*
 * Drives a running app from the home screen through the place grid to the level list, and checks
 * what the player would see. A test builds a DefaultHome, which answers the privacy notice, then
 * calls Play and reads component snapshots, on-screen texts or recorded calls. Screen changes need
 * time, so a Wait stands between a click and the reads that depend on it. Some checks go to the
 * live controllers through their main() singletons. Overlay folders swap in other place lists and
 * have to be written before the app is built.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/config/app_gate.h"
#include "app/config/key_tables.h"
#include "app/language/language.h"
#include "app/language/system_language.h"
#include "app/resources/texture_cache.h"
#include "engine/storage/preferences.h"
#include "platform/version/version_fixture.h"
#include "screens/guanka/ui_guanka_controller.h"
#include "screens/level/level_manager.h"
#include "screens/level/level_screens.h"
#include "screens/place/ui_place_controller.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_text.h"

namespace ladder::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

constexpr double kStarted = 1.0;
constexpr double kShown = 0.5;
constexpr const char* kEdition = "default-home";
// Compared as it stands with the method names of the recorded calls, so the spelling has to match
// what the app sends; with another one the review test would find no request.
constexpr const char* kAskInterstitial = "adIndsert_setAd";

/// The fallback home of the default-home edition, consent given and Play arrived.
struct DefaultHome {
    explicit DefaultHome(AppRunOptions options = {}) : app(WithEdition(std::move(options))) {
        Start();
        app.Click("UIPrivacy.OnClickBtnYes");
        app.Wait(kStarted);
    }
    /// The store check of some channels runs on a worker; the app comes once it has ended.
    void Start() {
        // The wait after Settle gives the app time to come up once the worker is done. A restarted
        // app goes through this again, but without the click on the notice.
        app.Wait(kStarted);
        app.Settle();
        app.Wait(kStarted);
    }
    // Static because the initializer list calls it before app exists. It appends, so an edition a
    // test passed in stays ahead of this one.
    static AppRunOptions WithEdition(AppRunOptions options) {
        options.editions.push_back(kEdition);
        return options;
    }
    // Does not check where it lands: usually the place grid, but the level list when the place
    // list holds one place or cannot be parsed.
    void Play() {
        app.Click("UIHomeDefault.OnClickBtnPlay");
        app.Wait(kShown);
    }
    nlohmann::json Places() { return app.Find("UIPlaceController").at(0)["fields"]; }
    AppRun app;
};

// Gives the first match in the order of Find, or a null json. Reading a key of that null gives
// null again, so a missing object shows up as a failed comparison rather than an exception.
nlohmann::json FindNamed(AppRun& app, const std::string& className, const std::string& object) {
    for (const auto& found : app.Find(className)) {
        if (found["object"] == object) return found;
    }
    return nullptr;
}

/// The live place cells, in the order of their places.
std::vector<UIPlaceCellItem*> PlaceCells(AppRun& app) {
    // A grid row can hold more cells than there are places left: with four places, cells of index
    // 4 and 5 are skipped. Walk need not meet the cells in place order, hence the sort. The
    // pointers belong to the scene, so the list is taken anew after the grid is refitted.
    std::vector<UIPlaceCellItem*> cells;
    app.run().scene.Walk([&](engine::GameObject& object) {
        auto* cell = object.GetComponent<UIPlaceCellItem>();
        bool shown = cell && object.activeInHierarchy() && cell->index < cell->totalItem;
        if (shown) cells.push_back(cell);
    });
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->index < b->index; });
    return cells;
}

// Compares texture identity, not pixels, which relies on the cache handing out one texture for one
// path. A null image or a blank picture that fails to load gives false, so two missing textures do
// not count as a match.
bool ShowsTheBlankPicture(const UIImage* image) {
    auto blank = TextureCache::main().Load(ImageRes::main().GetImage(LevelScreens::kKeyPlaceBlank));
    return image && blank && image->texture == blank;
}

/// What a grid shows: its fit and the rectangles of its cells.
struct GridShown {
    // Plain json copies, so a GridShown stays valid after its home is gone; the fresh views of the
    // turning test rely on that.
    nlohmann::json fit;
    std::vector<nlohmann::json> cells;
    explicit GridShown(DefaultHome& home) {
        auto fields = home.Places();
        fit = {fields["oneCellNum"], fields["heightCell"], fields["numRows"]};
        for (const auto& cell : home.app.Find("UIPlaceCellItem")) {
            if (cell["active"]) cells.push_back(cell["rect"]);
        }
        // Find may list rebuilt cells in another order, so the rectangles are sorted before they
        // are compared.
        std::sort(cells.begin(), cells.end());
    }
    bool operator==(const GridShown&) const = default;
};

TEST(PlaceScreen, PlayShowsThePlacesAndAPlaceOpensItsLevelsUnderItsName) {
    DefaultHome home;
    home.Play();
    ASSERT_EQ(home.app.Find("UIPlaceController").size(), 1u);
    EXPECT_THAT(home.app.Texts(), Contains("Worlds"));
    // Six places, three to a row of the 1080-wide canvas.
    EXPECT_EQ(home.Places()["totalItem"], 6);
    EXPECT_EQ(home.app.Find("UIPlaceCellItem").size(), 6u);
    EXPECT_THAT(home.app.Texts(), Not(Contains("Meadow"))) << "the pictures speak for themselves";

    home.app.Click("UICellItemBase.OnItemClick", 2);
    home.app.Wait(kShown);
    EXPECT_EQ(LevelManager::main().placeLevel, 2);
    ASSERT_EQ(home.app.Find("UIGuankaController").size(), 1u);
    EXPECT_THAT(home.app.Texts(), Contains("Beach"));
    EXPECT_EQ(home.app.Find("UIGuankaController").at(0)["fields"]["numRows"], 0) << "this game's places have no levels";
    EXPECT_THAT(home.app.Texts(), Contains("No levels here yet"));

    home.app.Key("escape");
    home.app.Wait(kShown);
    EXPECT_EQ(home.app.Find("UIPlaceController").size(), 1u);
    home.app.Click("UIPlaceController.OnClickBtnBack");
    home.app.Wait(kShown);
    EXPECT_EQ(home.app.Find("UIHomeDefault").size(), 1u);
    EXPECT_EQ(home.app.Stats()["errors"], 0);
}

TEST(PlaceScreen, TheGridFitsTheCanvasWidthFromTheTargetSize) {
    // The cells fill the width: 1080 / 3 = 360, 1024 / 2 = 512, 1920 / 4 = 480. Rows are the six
    // places divided by perRow and rounded up, so 6 / 4 gives 2.
    struct Case {
        int width, height;
        int perRow, size, rows;
    };
    for (Case c : {Case{1080, 1920, 3, 360, 2}, Case{1024, 1920, 2, 512, 3}, Case{1920, 1080, 4, 480, 2}}) {
        SCOPED_TRACE(c.width);
        DefaultHome home({.width = c.width, .height = c.height});
        home.Play();
        auto fields = home.Places();
        EXPECT_EQ(fields["oneCellNum"], c.perRow);
        EXPECT_EQ(fields["heightCell"], c.size);
        EXPECT_EQ(fields["numRows"], c.rows);
    }
}

TEST(PlaceScreen, TurningTheScreenRefitsTheGridAsAFreshViewWould) {
    auto fresh = [](int width, int height) {
        DefaultHome home({.width = width, .height = height});
        home.Play();
        return GridShown(home);
    };
    GridShown portrait = fresh(1080, 1920);
    GridShown landscape = fresh(1920, 1080);
    // If both shapes gave the same grid, the comparisons after each turn would prove nothing.
    ASSERT_NE(portrait.fit, landscape.fit);

    DefaultHome home;
    home.Play();
    auto picturesShown = [&] {
        int shown = 0;
        for (auto* cell : PlaceCells(home.app))
            shown += cell->imageBg->texture && !ShowsTheBlankPicture(cell->imageBg.Get());
        return shown;
    };
    // Turned there and back, so the second refit starts from a grid that was itself refitted. Fit
    // and cells are compared apart to show which of them differs.
    home.app.Resize(1920, 1080);
    home.app.Wait(kShown);
    EXPECT_EQ(GridShown(home).fit, landscape.fit);
    EXPECT_EQ(GridShown(home).cells, landscape.cells);
    EXPECT_EQ(picturesShown(), 6) << "cells made again for the new grid show their places";
    home.app.Resize(1080, 1920);
    home.app.Wait(kShown);
    EXPECT_EQ(GridShown(home).fit, portrait.fit);
    EXPECT_EQ(GridShown(home).cells, portrait.cells);
    EXPECT_EQ(picturesShown(), 6);
    EXPECT_EQ(home.app.Stats()["errors"], 0);
}

TEST(PlaceScreen, APlaceWithoutPictureOrNameShowsTheBlankPictureAndTheTemplateTitleAndStillOpens) {
    ScratchFolder overlay;
    // Two good places around an unknown id and an entry that is not even an object. Both odd ones
    // keep their slot, so there are four cells and the blank pictures stand at index 1 and 2.
    overlay.Write("StreamingAssets/GameRes/place/place_list.json",
                  R"({"places": [{"id": "meadow"}, {"id": "nosuch"}, 42, {"id": "forest"}]})");
    DefaultHome home({.overlays = {overlay.path()}});
    home.Play();
    std::vector<UIPlaceCellItem*> cells = PlaceCells(home.app);
    ASSERT_EQ(cells.size(), 4u);
    std::vector<bool> blank;
    for (auto* cell : cells) blank.push_back(ShowsTheBlankPicture(cell->imageBg.Get()));
    EXPECT_EQ(blank, (std::vector<bool>{false, true, true, false}));
    // A cell reused for a place without a picture does not keep the picture of the place it showed before.
    const UIListItems& places = PlaceViewController::main().ui->listItem;
    // Sets the index by hand to imitate reuse: index 1 is the unknown id and must bring the blank
    // picture, index 0 is the meadow and must bring its own back.
    cells[0]->index = 1;
    cells[0]->UpdateItem(places);
    EXPECT_TRUE(ShowsTheBlankPicture(cells[0]->imageBg.Get()));
    cells[0]->index = 0;
    cells[0]->UpdateItem(places);
    EXPECT_FALSE(ShowsTheBlankPicture(cells[0]->imageBg.Get()));

    home.app.Click("UICellItemBase.OnItemClick", 1);
    home.app.Wait(kShown);
    ASSERT_EQ(home.app.Find("UIGuankaController").size(), 1u);
    auto* levels = dynamic_cast<UIGuankaController*>(GuankaViewController::main().uiGuanka.Get());
    ASSERT_NE(levels, nullptr);
    EXPECT_TRUE(ShowsTheBlankPicture(levels->imagePlace.Get()));
    EXPECT_EQ(levels->textTitle->text(), "Levels") << "the place table does not name this place";
    Language::main().SetLanguage(SystemLanguage::Chinese, true);
    home.app.Wait(kShown);
    EXPECT_EQ(levels->textTitle->text(), "关卡");
    for (const std::string& text : home.app.Texts()) EXPECT_EQ(text.find(LTLocalization::kNoDefine), std::string::npos);
    EXPECT_EQ(home.app.Stats()["errors"], 0);
}

TEST(PlaceScreen, ABrokenPlaceListOpensTheLevelsWithTheBlankPictureAndIsWarnedAboutOnce) {
    ScratchFolder overlay;
    // The text stops inside the array, so the whole list fails to parse and not even the meadow
    // survives.
    overlay.Write("StreamingAssets/GameRes/place/place_list.json", R"({"places": [{"id": "meadow"},)");
    // Created before the app so that a warning given during the start is counted as well.
    LogCapture log;
    DefaultHome home({.overlays = {overlay.path()}});
    // Two visits, one warning: the second opening must not complain again. Escape leads straight
    // home since no place grid was opened on the way.
    for (int visit = 0; visit < 2; ++visit) {
        home.Play();
        auto* levels = dynamic_cast<UIGuankaController*>(GuankaViewController::main().uiGuanka.Get());
        ASSERT_NE(levels, nullptr);
        EXPECT_TRUE(ShowsTheBlankPicture(levels->imagePlace.Get()));
        EXPECT_THAT(home.app.Texts(), Contains("No levels here yet"));
        home.app.Key("escape");
        home.app.Wait(kShown);
        ASSERT_EQ(home.app.Find("UIHomeDefault").size(), 1u);
    }
    EXPECT_EQ(log.Count("place_list.json: not valid JSON"), 1);
    EXPECT_EQ(home.app.Stats()["errors"], 0);
}

TEST(PlaceScreen, ALanguageChangeShowsAtOnceOnTheOpenPlaceScreen) {
    DefaultHome home;
    home.Play();
    ASSERT_THAT(home.app.Texts(), Contains("Worlds"));
    Language::main().SetLanguage(SystemLanguage::Chinese, true);
    home.app.Wait(kShown);
    EXPECT_THAT(home.app.Texts(), Contains("世界"));
    EXPECT_THAT(home.app.Texts(), Not(Contains("Worlds")));
    home.app.Click("UICellItemBase.OnItemClick", 0);
    home.app.Wait(kShown);
    EXPECT_THAT(home.app.Texts(), Contains("草地")) << "the level screen opened after it speaks the new language too";
}

TEST(PlaceScreen, AVideoPlaceWearsABadgeAndAsksForAnInterstitialOnTheWayInOnceTheReviewHasEnded) {
    for (bool reviewEnded : {false, true}) {
        SCOPED_TRACE(reviewEnded);
        // On the huawei channel the review gate stays as it was stored when the app starts.
        DefaultHome home({.editions = {"huawei"}});
        // Preferences outlive the restart, so the restarted app finds the value at its start.
        // Start alone follows, as the notice was answered before.
        home.app.run().prefs().SetInt(AppGate::STRING_KEY_APP_CHECK_FINISHED, reviewEnded ? 1 : 0);
        home.app.Restart();
        home.Start();
        home.Play();
        // The sixth place, space, asks for a video; the game ships no video key, so an interstitial stands in.
        EXPECT_EQ(FindNamed(home.app, "UIImage", "Badge")["active"], false) << "the first place has none";
        int badges = 0;
        for (const auto& image : home.app.Find("UIImage")) badges += image["object"] == "Badge" && image["active"];
        EXPECT_EQ(badges, reviewEnded ? 1 : 0);
        // Sets aside the calls made so far; the loop below should see just those of the click. It
        // reads them before the wait, so the request has to go out within the click itself.
        home.app.Calls();
        home.app.Click("UICellItemBase.OnItemClick", 5);
        bool asked = false;
        for (const auto& call : home.app.Calls()) asked = asked || call["method"] == kAskInterstitial;
        EXPECT_EQ(asked, reviewEnded);
        home.app.Wait(kShown);
        EXPECT_EQ(home.app.Find("UIGuankaController").size(), 1u) << "the level list does not wait for the ad";
    }
}

TEST(PlaceScreen, WithOnePlacePlayOpensItsLevelsAtOnce) {
    ScratchFolder overlay;
    overlay.Write("StreamingAssets/GameRes/place/place_list.json", R"({"places": [{"id": "meadow"}]})");
    DefaultHome home({.overlays = {overlay.path()}});
    home.Play();
    EXPECT_EQ(home.app.Find("UIPlaceController").size(), 0u);
    ASSERT_EQ(home.app.Find("UIGuankaController").size(), 1u);
    EXPECT_THAT(home.app.Texts(), Contains("Meadow"));
}

TEST(PlaceScreen, BothScreensCanStandTheParentalGateBeforeThemAndBackLeavesThemAsTheyWere) {
    DefaultHome home;
    home.Play();
    // Generic in the view because the two controllers are of different types. A failed ASSERT
    // leaves just this lambda, not the test.
    auto gateCloses = [&](auto* view, const char* screen) {
        SCOPED_TRACE(screen);
        ASSERT_NE(view, nullptr);
        view->ShowParentGate();
        home.app.Wait(kShown);
        EXPECT_EQ(home.app.Find("UIParentGate").size(), 1u);
        home.app.Key("escape");
        home.app.Wait(kShown);
        EXPECT_EQ(home.app.Find("UIParentGate").size(), 0u);
        EXPECT_EQ(home.app.Find(screen).size(), 1u);
    };
    gateCloses(dynamic_cast<UIPlaceController*>(PlaceViewController::main().ui.Get()), "UIPlaceController");
    home.app.Click("UICellItemBase.OnItemClick", 0);
    home.app.Wait(kShown);
    gateCloses(dynamic_cast<UIGuankaController*>(GuankaViewController::main().uiGuanka.Get()), "UIGuankaController");
}

}  // namespace
}  // namespace ladder::testing
