/*
 * Opens the share picker in a running app from the side bar, the coin shop and the climb, and
 * checks its layout, its texts and what a pick sends out. ToHome brings a new app past the privacy
 * notice; OpenPicker then clicks share and passes the parental gate. Picks are judged by the
 * recorded calls, which CountCalls and FindCall search by class and method. Tests that need
 * another configuration write it to a scratch folder before the app is built.
 */
#include <fstream>
#include <functional>
#include <initializer_list>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/language/language.h"
#include "support/app_run.h"
#include "support/drive_screens.h"
#include "support/scratch_folder.h"

namespace ladder::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

constexpr double kStarted = 1.0;
constexpr const char* kShareClass = "com.quorvat.common.Share";
/// The engine's number for English.
constexpr int kEnglish = 10;

// platforms is the inside of a JSON array: objects parted by commas, without the brackets, which
// are added here.
std::string PlatformFile(const std::string& platforms) {
    return R"({"APPID": {"xiaomi": "0", "huawei": "0", "gp": "0", "taptap": "0"},
               "SHARE": {"HAVE_SHARE": true, "platform": [)" +
           platforms + R"(]}, "HAVE_INTRODUCE": false, "APPTONGJI_ID": "0"})";
}

void ToHome(AppRun& app) {
    app.Wait(kStarted);
    app.Click("UIPrivacy.OnClickBtnYes");
    app.Wait(kStarted);
}

/// The side bar's share, through the parental gate that a kids' app puts first.
void OpenPicker(AppRun& app) {
    // Expects the gate to come up between the two waits, so the test with the kids setting off
    // clicks share itself.
    app.Click("UIHomeSideBar.OnClickBtnShare");
    app.Wait(kStarted);
    app.PassParentGate();
    app.Wait(kStarted);
}

int CountCalls(const nlohmann::json& calls, const std::string& className, const std::string& method) {
    int count = 0;
    for (const auto& call : calls) count += call["class"] == className && call["method"] == method;
    return count;
}

// Gives the first match, or null. The pointer leads into calls, so the caller must keep that json
// in a variable for as long as it uses the result.
const nlohmann::json* FindCall(const nlohmann::json& calls, const std::string& className, const std::string& method) {
    for (const auto& call : calls) {
        if (call["class"] == className && call["method"] == method) return &call;
    }
    return nullptr;
}

TEST(SharePicker, ListsTheConfiguredPlatformsFourToARow) {
    ScratchFolder overlay;
    // weixin brings weixinfriend; email and sms always come last: five platforms, two rows.
    overlay.Write("Resources/ConfigData/config/config_android.json",
                  PlatformFile(R"({"source": "weixin", "id": "wx1", "key": "k"},
                                 {"source": "weibo", "id": "wb1", "key": "k"})"));
    AppRun app({.overlays = {overlay.path()}});
    ToHome(app);
    OpenPicker(app);
    auto texts = app.Texts();
    for (const char* text : {"Share", "WeChat", "WeChat Moments", "Weibo", "E-mail", "Message"})
        EXPECT_THAT(texts, Contains(text));
    // Two rows of four places: the second row shows sms alone.
    EXPECT_EQ(app.Find("UICellBase").size(), 2u);
    EXPECT_EQ(app.Find("UIShareCellItem").size(), 8u);
    EXPECT_EQ(app.Stats()["errors"], 0);
}

TEST(SharePicker, AShortRowStandsInTheMiddleAtTheSizeOfAFullOne) {
    for (auto [width, height] : {std::pair{1080, 1920}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(width);
        AppRun app({.width = width, .height = height});
        ToHome(app);
        OpenPicker(app);
        // The shipped game shares by e-mail and message alone.
        auto items = app.Find("UIShareCellItem");
        ASSERT_EQ(items.size(), 2u);
        // The left edge of the first item and the right edge of the last: their middle should be
        // that of the screen, 540 for a width of 1080.
        float left = items[0]["rect"][0].get<float>();
        float right = items[1]["rect"][0].get<float>() + items[1]["rect"][2].get<float>();
        EXPECT_NEAR((left + right) / 2, width / 2.0f, 2);
        // The insets add up to 80 and three gaps of 10 part four items: (1080 - 80 - 30) / 4 =
        // 242.5, and 452.5 for 1920.
        float fullRowItem = (static_cast<float>(width) - 80 - 3 * 10) / 4;  // the list's insets and gaps
        EXPECT_NEAR(items[0]["rect"][2].get<float>(), fullRowItem, 2);
    }
}

TEST(SharePicker, APickSharesTheAppsLinkAndLeavesThePickerOpen) {
    AppRun app;
    ToHome(app);
    // Sets aside the calls of the start, so that the counts below begin with the opening of the
    // picker.
    app.Calls();
    OpenPicker(app);
    // email is the first of the two platforms that every build has.
    app.Click("UICellItemBase.OnItemClick", 0);
    app.Wait(0.1);
    // Works only while the picker is still open after the first pick, which is half of what is
    // tested.
    app.Click("UICellItemBase.OnItemClick", 1);
    app.Wait(0.1);
    auto calls = app.Calls();
    EXPECT_EQ(CountCalls(calls, kShareClass, "ShareInit"), 1);
    EXPECT_EQ(CountCalls(calls, kShareClass, "ShareWeb"), 2);
    const nlohmann::json* share = FindCall(calls, kShareClass, "ShareWeb");
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->at("args")[0], "email");
    EXPECT_EQ(share->at("args")[1], "Sky Ladder: climb up to the clouds!");
    EXPECT_FALSE(app.Find("UIShare").empty());

    // On the desktop, e-mail opens a mail address and the others copy the texts.
    const nlohmann::json* mail = FindCall(calls, "url", "open");
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->at("args")[0].get<std::string>().rfind("mailto:?subject=Sky%20Ladder", 0), 0u);
    const nlohmann::json* copy = FindCall(calls, "clipboard", "set");
    ASSERT_NE(copy, nullptr);
    // The second pick copies title and text joined by a line break; rfind at position 0 checks
    // just the beginning.
    EXPECT_EQ(copy->at("args")[0].get<std::string>().rfind("Sky Ladder: climb up to the clouds!\nA cheerful", 0), 0u);
    EXPECT_THAT(app.Texts(), Contains("Copied: paste it to share"));
    EXPECT_EQ(app.Stats()["errors"], 0);

    app.Wait(3);
    EXPECT_THAT(app.Texts(), Not(Contains("Copied: paste it to share")));
}

TEST(SharePicker, BackAndEscapeCloseItAndGoNoFurther) {
    for (bool byKey : {false, true}) {
        AppRun app;
        ToHome(app);
        OpenPicker(app);
        ASSERT_FALSE(app.Find("UIShare").empty());
        if (byKey) {
            app.Key("escape");
        } else {
            app.Click("UIShare.OnClickBtnBack");
        }
        app.Wait(kStarted);
        EXPECT_TRUE(app.Find("UIShare").empty()) << byKey;
        EXPECT_TRUE(app.Find("UIViewAlert").empty()) << byKey;
    }
}

TEST(SharePicker, SpeaksTheLanguageOfTheAppAndFollowsAChangeAtOnce) {
    AppRun app({.locale = "zh_CN"});
    ToHome(app);
    OpenPicker(app);
    auto texts = app.Texts();
    for (const char* text : {"分享", "邮件", "短信"}) EXPECT_THAT(texts, Contains(text));

    Language::main().SetLanguage(kEnglish, true);
    // One frame instead of a wait: the open picker must change its texts right away.
    app.Frame();
    texts = app.Texts();
    for (const char* text : {"Share", "E-mail", "Message"}) EXPECT_THAT(texts, Contains(text));
    EXPECT_THAT(texts, Not(Contains("分享")));
}

TEST(SharePicker, InAKidsAppTheHomeAndShopShareWaitForTheGate) {
    struct Case {
        const char* name;
        std::function<void(AppRun&)> share;
    };
    for (const Case& c :
         std::initializer_list<Case>{{"home side bar", [](AppRun& app) { app.Click("UIHomeSideBar.OnClickBtnShare"); }},
                                     {"coin shop", [](AppRun& app) {
                                          // A failed ASSERT returns from this lambda only; the
                                          // test would go on and fail at the gate check.
                                          ASSERT_TRUE(ShowScreen("shop"));
                                          app.Wait(kStarted);
                                          app.Click("UICellItemBase.OnItemClick", 2);  // video, rating, share
                                      }}}) {
        SCOPED_TRACE(c.name);
        AppRun app;
        ToHome(app);
        app.Calls();
        c.share(app);
        app.Wait(kStarted);
        EXPECT_EQ(app.Find("UIParentGate").size(), 1u);
        EXPECT_TRUE(app.Find("UIShare").empty()) << "no picker before the gate is passed";
        app.Key("escape");
        app.Wait(kStarted);
        EXPECT_TRUE(app.Find("UIParentGate").empty());
        EXPECT_TRUE(app.Find("UIShare").empty()) << "a closed gate opens nothing";

        // Asked twice on purpose: the first request ended with the closed gate, and this one has
        // to start afresh.
        c.share(app);
        app.Wait(kStarted);
        app.PassParentGate();
        app.Wait(kStarted);
        ASSERT_EQ(app.Find("UIShare").size(), 1u) << "the picker opens once the product is typed";
        EXPECT_EQ(CountCalls(app.Calls(), kShareClass, "ShareWeb"), 0) << "nothing is shared before a pick";
        EXPECT_EQ(app.Stats()["errors"], 0);
    }
}

TEST(SharePicker, OutsideAKidsAppTheHomeShareOpensThePickerAtOnce) {
    // Takes the shipped configuration and changes one key, so the missing gate can come from that
    // key alone. A file that cannot be read makes parse throw.
    std::ifstream shipped(std::string(LADDER_SOURCE_DIR) + "/Assets/Resources/ConfigData/config/config_common.json");
    nlohmann::ordered_json config = nlohmann::ordered_json::parse(shipped);
    config["APP_FOR_KIDS"] = false;
    ScratchFolder overlay;
    overlay.Write("Resources/ConfigData/config/config_common.json", config.dump());
    AppRun app({.overlays = {overlay.path()}});
    ToHome(app);
    app.Click("UIHomeSideBar.OnClickBtnShare");
    app.Wait(kStarted);
    EXPECT_TRUE(app.Find("UIParentGate").empty());
    EXPECT_EQ(app.Find("UIShare").size(), 1u);
}

TEST(SharePicker, TheClimbSharesItsOwnWordsBehindTheGateBeforeItBegins) {
    AppRun app;
    ToHome(app);
    app.Click("UIHomeCenterBar.OnClickBtnPlay");
    app.Wait(kStarted);
    // A kids' app: the gate stands first, and the picker opens once its product is typed.
    app.Click("UIFunctions.OnClickBtnShare");
    app.Wait(kStarted);
    EXPECT_TRUE(app.Find("UIShare").empty());
    app.PassParentGate();
    app.Wait(1);
    // Leaves out the calls made while the picker opened, so the share found below is the one of
    // the pick.
    app.Calls();
    // The picker shows over the climb: its items are not covered.
    app.Click("UICellItemBase.OnItemClick", 1);
    auto calls = app.Calls();
    const nlohmann::json* share = FindCall(calls, kShareClass, "ShareWeb");
    ASSERT_NE(share, nullptr);
    // Index 1 of args is the text shared: here the climb's own words, where the home shares the
    // app's line.
    EXPECT_EQ(share->at("args")[1], "I'm climbing in Sky Ladder!");
    // Space over the picker is not the climb's start tap.
    app.Key("space");
    // Escape closes the picker alone: the climb's own screen is still there below.
    app.Key("escape");
    app.Wait(0.5);
    EXPECT_TRUE(app.Find("UIShare").empty());
    // The climb has not begun under the picker: its start overlay still waits for the first tap.
    EXPECT_FALSE(app.Find("UIFunctions").empty());
    EXPECT_THAT(app.Texts(), Contains("Tap to start!"));
    EXPECT_EQ(app.Stats()["errors"], 0);
}

}  // namespace
}  // namespace ladder::testing
