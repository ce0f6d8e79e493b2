// The house-ad banner against a loopback house-ad service: what its list lets through, when it shows, what a click
// opens, and that nothing it is sent can harm the game.

#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/resources/prefab_cache.h"
#include "engine/render/bitmap.h"
#include "engine/storage/image_io.h"
#include "games/frame/game_view_controller.h"
#include "platform/ads/ad_kit_common.h"
#include "platform/ads/ui_ad_banner.h"
#include "platform/version/version_fixture.h"
#include "support/app_run.h"
#include "support/loopback_server.h"
#include "support/scratch_folder.h"
#include "ui/view/ui_root.h"

namespace ladder::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Seconds of run time given to the app after a step that starts something, such as a launch, a tap
// or a new banner.
constexpr double kStarted = 1.0;
// Written into services.json and later searched for in the log, so both places must use this one
// constant.
constexpr const char* kSign = "0123456789abcdef0123456789abcdef";

// Makes a real, decodable picture with all four channels of each pixel at 200. The cast widens the
// product before it is multiplied out; 640 by 100 needs 256000 bytes.
std::string Png(int width, int height) {
    engine::Bitmap image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<size_t>(width) * height * 4, 200);
    std::vector<uint8_t> png = engine::EncodePng(image);
    return std::string(png.begin(), png.end());
}

/// One app of the list, with its pictures on the server.
std::string App(const std::string& name, const std::string& host) {
    // The name is pasted in unescaped, so it must hold no quote or backslash. "puzzle" becomes the
    // title, the end of the package com.quorvat.puzzle, the end of the link, and part of both
    // picture paths, which ServeApps must match.
    return R"({"title": ")" + name + R"(", "detail": "Fun with )" + name + R"(", "pic": ")" + host + "/pic_" + name +
           R"(.png", "icon": ")" + host + "/icon_" + name + R"(.png", "PACKAGE": {"android": "com.quorvat.)" + name +
           R"("}, "URL": {"android": "https://apps.test/)" + name + R"("}})";
}

HttpRequest::Bytes Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

/// The app with its house-ad service on loopback, past the privacy notice.
class BannerRun {
public:
    // The overlay's files are written before the app is created from them, and the server's own
    // address goes into services.json because it is known only at run time. Routes can still be
    // added afterwards, as long as that happens before a banner asks for its list.
    explicit BannerRun(bool kids = false, bool editor = false) {
        // The shipped game is for kids; most cases here look at the banner without the gate in front of it.
        std::ifstream shipped(std::string(LADDER_SOURCE_DIR) +
                              "/Assets/Resources/ConfigData/config/config_common.json");
        // The whole shipped file is read and one value replaced, so the other settings stay as the
        // game has them.
        nlohmann::ordered_json config = nlohmann::ordered_json::parse(shipped);
        config["APP_FOR_KIDS"] = kids;
        overlay.Write("Resources/ConfigData/config/config_common.json", config.dump());
        std::string host = server.Url("");
        overlay.Write("Resources/ConfigData/config/services.json",
                      R"({"house_ads": ")" + host + R"(", "house_ads_sign": ")" + kSign + R"("})");
        app = std::make_unique<AppRun>(AppRunOptions{.overlays = {overlay.path()}, .editor = editor});
        app->Wait(kStarted);
        // The notice is answered here so that later clicks and screens in a test start from the
        // home screen.
        app->Click("UIPrivacy.OnClickBtnYes");
        app->Wait(kStarted);
    }

    /// The list of the named apps, each with its pictures on this server.
    void ServeApps(std::initializer_list<const char*> names) {
        std::string list = R"({"app": [)";
        for (const char* name : names) {
            // The last character tells whether a comma is due: after "[" none, after the "}" of an
            // earlier app one. Two names therefore give [app,app], and no names give an empty
            // list.
            list += (list.back() == '[' ? "" : ",") + App(name, server.Url(""));
            server.Reply(std::string("/pic_") + name + ".png", 200, Png(640, 100));
            server.Reply(std::string("/icon_") + name + ".png", 200, Png(64, 64));
        }
        server.Reply("/adbanner/ad_list.json", 200, list + "]}");
    }

    // Creates the banner directly, without the game screen, and returns after its requests have
    // had time to finish, so a test can check the outcome at once. ServeApps or the replies must
    // be set up first.
    UIAdBanner* Show() {
        UIAdBanner* banner =
            UIAdBanner::CreateOver(*UIRoot::MainCanvas(), PrefabCache::main().Load(UIAdBanner::PREFAB_UIAdBanner));
        app->Settle();
        app->Wait(kStarted);
        return banner;
    }

    // False both for a banner that exists but is inactive and for no banner at all. Tests that
    // care about the difference check Show's result or Find themselves.
    bool Shown() {
        auto found = app->Find("UIAdBanner");
        return !found.empty() && found.at(0)["active"];
    }

    // The tests count on each call giving just the links opened since the last one, which is why
    // some call it and drop the result before the click they mean to check.
    std::vector<std::string> Opened() {
        std::vector<std::string> urls;
        for (const auto& call : app->Calls()) {
            if (call["class"] == "url" && call["method"] == "open") urls.push_back(call["args"].at(0));
        }
        return urls;
    }

    // Members are destroyed in reverse order, so the app goes first, while its server and overlay
    // folder still exist. Keep the app last.
    support::LoopbackServer server;
    ScratchFolder overlay;
    std::unique_ptr<AppRun> app;
};

TEST(HouseAdList, KeepsOtherAppsWithALinkAndReadsNothingFromGarbage) {
    AppRun app;
    struct Case {
        const char* what;
        std::string data;
        std::vector<std::string> titles;
    };
    const std::string host = "http://127.0.0.1:1";
    // A match on either the title or the package is enough to drop this app from its own list:
    // "Sky Ladder" goes despite a foreign package, and the pad package goes despite a foreign
    // title. The malformed replies must give an empty list without an exception, which would fail
    // the test.
    const Case cases[] = {
        {"two apps", R"({"app": [)" + App("puzzle", host) + "," + App("paint", host) + "]}", {"puzzle", "paint"}},
        {"this app by its name",
         R"({"app": [{"title": "Sky Ladder", "PACKAGE": {"android": "x.y"}, "URL": {"android": "https://a.test"}}]})",
         {}},
        {"its pad edition by package",
         R"({"app": [{"title": "Other", "PACKAGE": {"android": "com.quorvat.ladder.pad"}, "URL": {"android": "https://a.test"}}]})",
         {}},
        {"no link for this platform",
         R"({"app": [{"title": "Other", "PACKAGE": {"android": "a.b"}, "URL": {"ios": "https://a.test"}}]})",
         {}},
        {"not JSON", "<html>502</html>", {}},
        {"a list, not an object", "[1, 2, 3]", {}},
        {"app is not a list", R"({"app": {"title": "x"}})", {}},
        {"entries of the wrong kinds", R"({"app": [1, "two", null, {"title": 5, "URL": [1]}]})", {}},
        {"cut short", R"({"app": [{"title": "puz)", {}},
    };
    for (const Case& c : cases) {
        // A new list for each case, so that a title left from an earlier reply can't be mistaken
        // for this one's.
        std::vector<ItemInfo> list;
        UIAdBanner::parserJson(Bytes(c.data), list);
        std::vector<std::string> titles;
        for (const ItemInfo& item : list) titles.push_back(item.title);
        EXPECT_EQ(titles, c.titles) << c.what;
    }
    std::vector<ItemInfo> list;
    UIAdBanner::parserJson(Bytes(R"({"app": [)" + App("puzzle", host) + "]}"), list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].id, "com.quorvat.puzzle");
    EXPECT_EQ(list[0].url, "https://apps.test/puzzle");
    EXPECT_EQ(list[0].description, "Fun with puzzle");
    EXPECT_EQ(list[0].pic, host + "/pic_puzzle.png");
}

TEST(HouseAdBanner, ShowsOnceBothPicturesAreInAndAClickOpensTheShownApp) {
    BannerRun run;
    run.ServeApps({"puzzle", "paint"});
    // Capturing starts before Show, since the request for the list, which carries the signature,
    // is made there.
    LogCapture log;
    UIAdBanner* banner = run.Show();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(run.Shown());
    EXPECT_EQ(run.server.Hits("/pic_puzzle.png"), 1);
    EXPECT_EQ(log.Find(kSign), -1) << "the list's signature stays out of the log";
    run.Opened();
    run.app->Click("UIAdBanner.OnClickAd");
    EXPECT_THAT(run.Opened(), ElementsAre("https://apps.test/puzzle"));
    // Thirty seconds on, the second app; thirty more, the first again (its pictures now from this run's cache).
    run.app->Wait(UIAdBanner::kTimeUpdate);
    run.app->Settle();
    run.app->Click("UIAdBanner.OnClickAd");
    EXPECT_THAT(run.Opened(), ElementsAre("https://apps.test/paint"));
    EXPECT_THAT(run.app->Texts(), Contains("Fun with paint"));
    run.app->Wait(UIAdBanner::kTimeUpdate);
    run.app->Settle();
    run.app->Click("UIAdBanner.OnClickAd");
    EXPECT_THAT(run.Opened(), ElementsAre("https://apps.test/puzzle"));
    EXPECT_TRUE(run.Shown());
    EXPECT_EQ(run.app->Stats()["errors"], 0);
}

TEST(HouseAdBanner, InAKidsAppTheLinkOpensOnlyOnceTheGatesProductIsTyped) {
    BannerRun run(true);
    run.ServeApps({"puzzle"});
    run.Show();
    run.Opened();
    run.app->Click("UIAdBanner.OnClickAd");
    run.app->Wait(kStarted);
    ASSERT_EQ(run.app->Find("UIParentGate").size(), 1u);
    EXPECT_TRUE(run.Opened().empty()) << "not before the gate";
    // The factors are random, so the test reads them from the gate. They are read once, and the
    // right answer after the wrong one relies on the gate keeping the same sum.
    auto fields = run.app->Find("UIParentGate").at(0)["fields"];
    int product = fields["randomNum0"].get<int>() * fields["randomNum1"].get<int>();
    // The keys run 1 to 9, then 0; a wrong answer first, which opens nothing.
    auto key = [](int digit) { return (digit + 9) % 10; };
    // Both answers are typed as two digits, a leading zero included, which suits products below
    // 100. For 42 the wrong answer is 43, typed with keys 3 and 2; for 99 it wraps to 00, typed
    // with key 9 twice.
    int wrong = (product + 1) % 100;
    run.app->Click("UIParentGate.OnClickImageNum", key(wrong / 10));
    run.app->Click("UIParentGate.OnClickImageNum", key(wrong % 10));
    run.app->Wait(2);
    EXPECT_TRUE(run.Opened().empty());
    run.app->Click("UIParentGate.OnClickImageNum", key(product / 10));
    run.app->Click("UIParentGate.OnClickImageNum", key(product % 10));
    run.app->Wait(kStarted);
    EXPECT_THAT(run.Opened(), ElementsAre("https://apps.test/puzzle"));
    EXPECT_EQ(run.app->Stats()["errors"], 0);
}

TEST(HouseAdBanner, StaysHiddenWhenTheListOrItsPicturesGoWrong) {
    struct Case {
        const char* what;
        int listStatus;
        std::string list;
        std::string picture;
    };
    // An empty list means the good one from ServeApps, and an empty picture means the good
    // picture. In the last case the list and the icon are fine, so one undecodable picture alone
    // must keep the banner hidden.
    const Case cases[] = {
        {"the service fails", 500, "oops", ""},
        {"every app is this one", 200,
         R"({"app": [{"title": "Sky Ladder", "pic": "/p", "URL": {"android": "https://a.test"}}]})", ""},
        {"garbage for a list", 200, "\x01\x02 not json", ""},
        {"a picture that is no picture", 200, "", "GIF89a nonsense"},
    };
    for (const Case& c : cases) {
        BannerRun run;
        // A route set first wins, so the broken picture goes in before the good ones.
        if (!c.picture.empty()) run.server.Reply("/pic_puzzle.png", 200, c.picture);
        if (c.list.empty()) {
            run.ServeApps({"puzzle"});
        } else {
            run.server.Reply("/adbanner/ad_list.json", c.listStatus, c.list);
        }
        // The banner object has to be created even when its service fails; otherwise the check
        // that it isn't shown would pass for the wrong reason.
        ASSERT_NE(run.Show(), nullptr) << c.what;
        EXPECT_FALSE(run.Shown()) << c.what;
        EXPECT_EQ(run.app->Stats()["errors"], 0) << c.what;
    }
}

TEST(HouseAdBanner, CloseGivesTheBannerRoomBack) {
    BannerRun run;
    run.ServeApps({"puzzle"});
    run.Show();
    AdKitCommon* ads = AdKitCommon::main();
    ASSERT_NE(ads, nullptr);
    // Checked to be above zero first, so that the zero after closing shows room given back, not
    // room that was never taken.
    EXPECT_GT(ads->heightAdCanvas, 0) << "the banner told the ad kit its size";
    run.app->Click("UIAdBanner.OnClickBtnClose");
    EXPECT_EQ(ads->heightAdCanvas, 0);
}

TEST(HouseAdBanner, TheGameScreenPlacesItOnlyWhereBannersAreOnAndTakesItAway) {
    for (bool editor : {false, true}) {
        BannerRun run(false, editor);
        run.ServeApps({"puzzle"});
        // The navigation root switches banners off; an editor that switches them on again sees the house ad.
        if (editor) AdKitCommon::main()->enableBanner = true;
        // The game screen creates the banner itself here, so banners must be switched on before
        // Play is clicked.
        run.app->Click("UIHomeCenterBar.OnClickBtnPlay");
        run.app->Settle();
        run.app->Wait(kStarted);
        EXPECT_EQ(run.Shown(), editor) << (editor ? "editor" : "android");
        run.app->Key("escape");
        run.app->Wait(kStarted);
        // Looks for the object itself, since Shown would also be false for a banner merely hidden
        // and left behind.
        EXPECT_TRUE(run.app->Find("UIAdBanner").empty()) << "gone with the game screen";
        EXPECT_EQ(run.app->Stats()["errors"], 0);
    }
}

}  // namespace
}  // namespace ladder::testing
