/*
 * Starts the app with changed home templates, configuration or channel and checks the bars of the
 * home and the way its name and Play button slide in. Overlay files are written before the app
 * starts. The tests then click handlers by name and read the outcome back as JSON: rects, active
 * flags and fields of the objects found by class, and saved preferences. Such a result is a
 * snapshot, so it is fetched again after every change that matters.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/config/app_gate.h"
#include "app/core/app_constants.h"
#include "engine/storage/preferences.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"

namespace ladder::testing {
namespace {

constexpr double kStarted = 1.0;

/// A side bar of five buttons whose more button hides on the huawei channel: four take a cell.
constexpr const char* kFiveButtonBar = R"({
  "name": "UIHomeSideBar", "rect": {"anchor": "top-right", "pivot": [1, 1], "size": [168, 168], "pos": [-24, -24]},
  "LayOutGrid": {},
  "UIHomeSideBar": {"btnMusic": "@BtnMusic", "btnSound": "@BtnSound", "btnSetting": "@BtnSetting",
                    "btnMore": "@BtnMore", "layoutBtnSide": "@"},
  "children": [
    {"prefab": "Common/Prefab/UIKit/UIButton/UIButtonIcon", "name": "BtnMusic",
     "Button": {"onClick": "UIHomeSideBar.OnClickBtnMusic"}},
    {"prefab": "Common/Prefab/UIKit/UIButton/UIButtonIcon", "name": "BtnSound",
     "Button": {"onClick": "UIHomeSideBar.OnClickBtnSound"}},
    {"prefab": "Common/Prefab/UIKit/UIButton/UIButtonIcon", "name": "BtnSetting"},
    {"prefab": "Common/Prefab/UIKit/UIButton/UIButtonIcon", "name": "BtnMore"},
    {"prefab": "Common/Prefab/UIKit/UIButton/UIButtonIcon", "name": "BtnShare"}
  ]
})";

// A file that cannot be opened gives an empty string and no error, so callers have to notice it:
// the slide-in test asserts that its search text is there, and the JSON parse in TopBarHome throws
// on empty input.
std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::string(LADDER_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns the first object of that name, or null JSON when there is none. Testing a field of the
// null result as true or false throws, so a missing button cannot pass for a hidden one.
nlohmann::json FindNamed(AppRun& app, const std::string& className, const std::string& object) {
    for (const auto& found : app.Find(className)) {
        if (found["object"] == object) return found;
    }
    return nullptr;
}

TEST(HomeSideBar, VisibleButtonsMakeAColumnInPortraitAndARowInLandscape) {
    ScratchFolder overlay;
    overlay.Write("Resources/App/Prefab/Home/UIHomeSideBar.prefab", kFiveButtonBar);
    AppRun app({.editions = {"huawei"}, .overlays = {overlay.path()}});
    app.Wait(kStarted);
    app.Settle();
    app.Wait(kStarted);
    app.Click("UIPrivacy.OnClickBtnYes");
    app.Wait(kStarted);
    // The screen is 1080 x 1920 and then 1920 x 1080: one canvas unit a pixel either way.
    auto bar = app.Find("UIHomeSideBar").at(0)["rect"];
    EXPECT_EQ(bar[2], 168);
    // Four shown buttons of 168 make 672; a cell kept for the hidden fifth would make 840.
    EXPECT_EQ(bar[3], 672);
    // A hidden button is still found; only its active flag tells that it is not shown.
    EXPECT_FALSE(FindNamed(app, "UIButton", "BtnMore")["active"]);

    app.Resize(1920, 1080);
    app.Wait(kStarted);
    // The earlier rect is a copy from before the resize, so it has to be read again.
    bar = app.Find("UIHomeSideBar").at(0)["rect"];
    EXPECT_EQ(bar[2], 672);
    EXPECT_EQ(bar[3], 168);
}

TEST(HomeSideBar, MusicAndSoundButtonsFlipTheirPreferenceAndTint) {
    AppRun app;
    app.Wait(kStarted);
    app.Click("UIPrivacy.OnClickBtnYes");
    app.Wait(kStarted);
    // (20, 149, 180, 190) when on, (52, 52, 52, 190) when off, whatever the template says.
    const std::string on = "#1495B4BE", off = "#343434BE";
    struct Case {
        const char* handler;
        const char* button;
        const char* key;
    };
    for (Case c : {Case{"UIHomeSideBar.OnClickBtnMusic", "BtnMusic", AppString::STR_KEY_BACKGROUND_MUSIC},
                   Case{"UIHomeSideBar.OnClickBtnSound", "BtnSound", AppString::KEY_ENABLE_PLAYSOUND}}) {
        SCOPED_TRACE(c.button);
        // Both settings start on, so the first click has to store 0 and the second bring back 1.
        // No Wait follows the click: preference and tint must have changed by the time it returns.
        for (int expected : {0, 1}) {
            app.Click(c.handler);
            EXPECT_EQ(app.Prefs()[c.key], expected);
            EXPECT_EQ(FindNamed(app, "Image", c.button)["fields"]["color"], expected ? on : off);
        }
    }
}

TEST(HomeSideBar, ABarTemplateWithoutTheRightViewLeavesNothingBehind) {
    struct Case {
        // Serves both as the template's file name and as the class that must not be found
        // afterwards.
        const char* file;
        const char* root;  // the root's view, or none
    };
    // The two ways to be wrong: a root with no view at all, and a root with a plain UIView instead
    // of the bar's own class. The second text ends in a comma because it is pasted between two
    // keys of the JSON below.
    for (Case c : {Case{"UIHomeSideBar", ""}, Case{"UIHomeCenterBar", R"("UIView": {},)"}}) {
        SCOPED_TRACE(c.file);
        ScratchFolder overlay;
        overlay.Write(std::string("Resources/App/Prefab/Home/") + c.file + ".prefab",
                      std::string(R"({"name": "Stray", "rect": {"size": [168, 168]}, )") + c.root +
                          R"( "children": [{"name": "StrayPlate", "rect": {"size": [168, 168]}, "Image": {}}]})");
        AppRun app({.overlays = {overlay.path()}});
        app.Wait(kStarted);
        app.Click("UIPrivacy.OnClickBtnYes");
        app.Wait(kStarted);
        // The plate is a child of the stray root, so finding it would show that the rejected
        // template had been left in the scene.
        EXPECT_TRUE(FindNamed(app, "Image", "StrayPlate").is_null());
        EXPECT_EQ(app.Find(c.file).size(), 0u);
        EXPECT_EQ(app.Find("UIHomeLadder").size(), 1u) << "the home view comes without that bar";
    }
}

TEST(HomeDefault, NameAndPlaySlideInAndPlayIsArmedOnlyWhenItHasArrived) {
    ScratchFolder overlay;
    std::string config = ReadSource("Assets/Resources/ConfigData/config/config_common.json");
    std::string ladder = R"("APP_TYPE": "Ladder")";
    // Without this check a changed configuration file would make the replace below throw on npos
    // instead of failing with a clear message.
    ASSERT_NE(config.find(ladder), std::string::npos);
    config.replace(config.find(ladder), ladder.size(), R"("APP_TYPE": "Plain")");
    overlay.Write("Resources/ConfigData/config/config_common.json", config);
    AppRun app({.overlays = {overlay.path()}});
    // Goes frame by frame, 60 at most, because a Wait as long as in the other tests would outlast
    // the slide, and its start could not be seen.
    for (int frame = 0; frame < 60 && app.Find("UIHomeDefault").empty(); ++frame) app.Frame();
    app.Frame();
    auto home = app.Find("UIHomeDefault").at(0);
    EXPECT_FALSE(home["fields"]["isActionFinish"]);
    auto play = FindNamed(app, "Button", "BtnPlay")["rect"];
    // A rect is x, y, width, height with y counted up from the bottom edge, so y plus height is
    // the button's top.
    EXPECT_LT(play[1].get<double>() + play[3].get<double>(), 0) << "Play starts below the screen";

    app.Wait(0.4);
    EXPECT_TRUE(app.Find("UIHomeDefault").at(0)["fields"]["isActionFinish"]);
    // The view is 1920 high: the name plate sits halfway between the top bar (160) and the middle; its height is
    // two font sizes in portrait, and Play halfway between the plate and the bottom edge, give or take its bob.
    auto plate = FindNamed(app, "Image", "NamePlate")["rect"];
    double plateCentre = plate[1].get<double>() + plate[3].get<double>() / 2;
    // The middle is at 960 and the top bar's lower edge 800 above it, so the plate's centre is at
    // 1360.
    EXPECT_NEAR(plateCentre, 960 + (960 - 160) / 2.0, 1);
    EXPECT_NEAR(plate[3].get<double>(), 2 * 110, 1);
    // Measured from the middle of the view: the plate's lower edge is at 400 - 110 = 290 and the
    // view's at -960, so Play rests halfway, at -335, which is 625 from the bottom.
    double playY = (400 - plate[3].get<double>() / 2 - 960) / 2;
    play = FindNamed(app, "Button", "BtnPlay")["rect"];
    double playCentre = play[1].get<double>() + play[3].get<double>() / 2;
    // The bob keeps moving the button, hence a tolerance of a tenth of its height plus one unit.
    EXPECT_NEAR(playCentre, 960 + playY, play[3].get<double>() / 10 + 1);
    EXPECT_GT(app.Stats()["tweens"], 0) << "the bob goes on";
}

/// The fallback home of the default-home edition with the framework's top bar in place of its own two toggles.
struct TopBarHome {
    explicit TopBarHome(AppRunOptions options = {}) : app(With(overlay, std::move(options))) { Start(); }
    static AppRunOptions With(const ScratchFolder& overlay, AppRunOptions options) {
        auto home =
            nlohmann::ordered_json::parse(ReadSource("Assets/Resources/Common/Prefab/Home/UIHomeDefault.prefab"));
        // The view's references to the two toggles go together with the bar removed below, so that
        // none is left naming a missing object.
        home["UIHomeDefault"].erase("btnMusic");
        home["UIHomeDefault"].erase("btnSound");
        auto& children = home["children"];
        for (auto it = children.begin(); it != children.end(); ++it) {
            if ((*it)["name"] == "TopBar") {
                // Erasing makes the iterator invalid, so the loop has to end here.
                children.erase(it);
                break;
            }
        }
        children.push_back({{"prefab", "Common/Prefab/Home/UIHomeTopBar"}, {"name", "TopBar"}});
        overlay.Write("Resources/Common/Prefab/Home/UIHomeDefault.prefab", home.dump());
        options.editions.push_back("default-home");
        options.overlays.push_back(overlay.path());
        return options;
    }
    // Used by the constructor and again after a restart. Consent is clicked only when it is asked
    // for, since a later start may not show the question.
    void Start() {
        app.Wait(kStarted);
        app.Settle();
        app.Wait(kStarted);
        if (!app.Find("UIPrivacy").empty()) app.Click("UIPrivacy.OnClickBtnYes");
        app.Wait(kStarted);
    }
    // Has to stay declared above app: members are made in this order, and app's initialiser
    // already writes into this folder.
    ScratchFolder overlay;
    AppRun app;
};

TEST(HomeTopBar, TogglesFlipTheirPreferenceAndSettingsOpenOverTheHome) {
    TopBarHome home;
    for (const char* key : {AppString::STR_KEY_BACKGROUND_MUSIC, AppString::KEY_ENABLE_PLAYSOUND}) {
        SCOPED_TRACE(key);
        // One side is made a std::string so that the characters are compared, not the addresses of
        // two literals.
        const std::string handler = key == std::string(AppString::STR_KEY_BACKGROUND_MUSIC)
                                        ? "UIHomeTopBar.OnClickBtnMusic"
                                        : "UIHomeTopBar.OnClickBtnSound";
        for (int expected : {0, 1}) {
            home.app.Click(handler);
            EXPECT_EQ(home.app.Prefs()[key], expected);
        }
    }
    home.app.Click("UIHomeTopBar.OnClickBtnSetting");
    home.app.Wait(kStarted);
    EXPECT_EQ(home.app.Find("UISettingControllerBase").size(), 1u);
    EXPECT_EQ(home.app.Find("UIHomeDefault").size(), 1u) << "the settings open over the home";
    EXPECT_EQ(home.app.Stats()["errors"], 0);
}

TEST(HomeTopBar, InAKidsAppShareWaitsForTheGateAndBackOnItSharesNothing) {
    TopBarHome home;
    home.app.Click("UIHomeTopBar.OnClickBtnShare");
    home.app.Wait(kStarted);
    EXPECT_EQ(home.app.Find("UIParentGate").size(), 1u);
    EXPECT_EQ(home.app.Find("UIShare").size(), 0u) << "no picker before the gate is passed";
    // Backs out of the gate, which must close without opening the picker; the second half then
    // needs a fresh click on Share.
    home.app.Key("escape");
    home.app.Wait(kStarted);
    EXPECT_EQ(home.app.Find("UIParentGate").size(), 0u);
    EXPECT_EQ(home.app.Find("UIShare").size(), 0u);
    EXPECT_EQ(home.app.Find("UIHomeDefault").size(), 1u);

    home.app.Click("UIHomeTopBar.OnClickBtnShare");
    home.app.Wait(kStarted);
    home.app.PassParentGate();
    home.app.Wait(kStarted);
    EXPECT_EQ(home.app.Find("UIShare").size(), 1u) << "the picker opens once the product is typed";
}

// Both buttons need the review to have ended. After it, the ad video shows on huawei and xiaomi
// but not on gp, and More on xiaomi alone.
TEST(HomeTopBar, TheAdVideoAndMoreButtonsWaitForTheReviewAndKeepToTheirChannels) {
    struct Case {
        std::vector<std::string> channel;  // none: the shipped xiaomi channel
        bool reviewEnded;
        bool adVideo, more;
    };
    for (const Case& c : {Case{{"huawei"}, false, false, false}, Case{{"huawei"}, true, true, false},
                          Case{{"gp"}, true, false, false}, Case{{}, true, true, true}}) {
        SCOPED_TRACE((c.channel.empty() ? "xiaomi" : c.channel[0]) +
                     (c.reviewEnded ? " after the review" : " in review"));
        TopBarHome home({.editions = c.channel});
        // The preference is stored first and the app restarted after it, so that the home under
        // test is built with the new value. The restart brings the app back to its beginning, so
        // Start has to be run once more.
        home.app.run().prefs().SetInt(AppGate::STRING_KEY_APP_CHECK_FINISHED, c.reviewEnded ? 1 : 0);
        home.app.Restart();
        home.Start();
        EXPECT_EQ(FindNamed(home.app, "UIButton", "BtnAdVideo")["active"], c.adVideo);
        EXPECT_EQ(FindNamed(home.app, "UIButton", "BtnMore")["active"], c.more);
    }
}

}  // namespace
}  // namespace ladder::testing
