#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/config/app_gate.h"
#include "engine/storage/preferences.h"
#include "screens/guanka/ui_guanka_controller.h"
#include "screens/level/level_manager.h"
#include "screens/place/ui_place_controller.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"

namespace ladder::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

constexpr double kStarted = 1.0;
constexpr double kShown = 0.5;
constexpr const char* kEdition = "default-home";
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
        app.Wait(kStarted);
        app.Settle();
        app.Wait(kStarted);
    }
    static AppRunOptions WithEdition(AppRunOptions options) {
        options.editions.push_back(kEdition);
        return options;
    }
    void Play() {
        app.Click("UIHomeDefault.OnClickBtnPlay");
        app.Wait(kShown);
    }
    nlohmann::json Places() { return app.Find("UIPlaceController").at(0)["fields"]; }
    AppRun app;
};

nlohmann::json FindNamed(AppRun& app, const std::string& className, const std::string& object) {
    for (const auto& found : app.Find(className)) {
        if (found["object"] == object) return found;
    }
    return nullptr;
}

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

TEST(PlaceScreen, AVideoPlaceWearsABadgeAndAsksForAnInterstitialOnTheWayInOnceTheReviewHasEnded) {
    for (bool reviewEnded : {false, true}) {
        SCOPED_TRACE(reviewEnded);
        // On the huawei channel the review gate stays as it was stored when the app starts.
        DefaultHome home({.editions = {"huawei"}});
        home.app.run().prefs().SetInt(AppGate::STRING_KEY_APP_CHECK_FINISHED, reviewEnded ? 1 : 0);
        home.app.Restart();
        home.Start();
        home.Play();
        // The sixth place, space, asks for a video; the game ships no video key, so an interstitial stands in.
        EXPECT_EQ(FindNamed(home.app, "UIImage", "Badge")["active"], false) << "the first place has none";
        int badges = 0;
        for (const auto& image : home.app.Find("UIImage")) badges += image["object"] == "Badge" && image["active"];
        EXPECT_EQ(badges, reviewEnded ? 1 : 0);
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
