/*
 * Runs the whole app against recorded platform calls and checks how the ad kit gates, loads, shows
 * and reports its ads. AdKitRun writes its overlay files, starts the app on them and then hooks
 * the kit's two finish callbacks. A test calls the kit directly or sends a message as the platform
 * would, then checks the native calls recorded per ad class and the reports gathered in finish and
 * video. Tests that share one run between cases clear the recorded calls or reports before each
 * case, while the others start a new app.
 */
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/core/app_constants.h"
#include "app/core/common.h"
#include "app/shell/app_scene_base.h"
#include "app/sound/audio_cache.h"
#include "app/sound/audio_play.h"
#include "app/sound/music_bg_play.h"
#include "engine/audio/audio.h"
#include "engine/native/native.h"
#include "engine/storage/preferences.h"
#include "games/frame/game_manager.h"
#include "platform/ads/ad_kit_common.h"
#include "screens/level/level_manager.h"
#include "support/app_run.h"
#include "support/loopback_server.h"
#include "support/scratch_folder.h"
#include "ui/layout/lay_out_relation.h"

namespace ladder::testing {
namespace {

using ::testing::ElementsAre;
using Status = AdKitCommon::AdStatus;
using Type = AdKitCommon::AdType;

// Sources and Count match these class names exactly. A misspelt one would read as no calls at all,
// and a check that expects zero would still pass.
constexpr const char* kAdInsert = "com.quorvat.common.AdInsertCommon";
constexpr const char* kAdBanner = "com.quorvat.common.AdBannerCommon";
constexpr const char* kAdVideo = "com.quorvat.common.AdVideoCommon";
constexpr int kSecondsPerDay = 24 * 60 * 60;
/// The app measures its canvas and sets up its screens on its first frames.
constexpr double kStarted = 0.5;

// A case names just the fields it changes; the defaults give an open gate on xiaomi. The channel,
// noAdDay and city are pasted between JSON quotes without escaping, so they must hold no quote or
// backslash, while priority is a whole JSON document.
struct AdKitOptions {
    std::string channel = "xiaomi";
    /// The configured ad-free days; empty keeps the shipped configuration.
    std::string noAdDay;
    // False stores nothing and leaves the decision to the app's own store check, so it needs a
    // channel whose check keeps the gate shut, as the cases here do with huawei.
    bool gateOpen = true;
    /// The city that the geo-IP service names; empty: no service.
    std::string city;
    /// A priority file of the form {"priority_insert": [...], ...}; empty keeps the shipped one.
    std::string priority;
};

/// The app on the desktop's answers, with the ad kit's two listeners writing down what they hear.
class AdKitRun {
public:
    // The files come first because AppRun is handed the overlay folder when it is built, and the
    // gate flag goes in before the first Settle so that the opening frames already see it. The
    // callbacks are set last, so finish and video hold nothing from those frames.
    explicit AdKitRun(AdKitOptions options = {}) {
        overlay.Write("StreamingAssets/GameData/common/channel.json",
                      R"({"channel_android": ")" + options.channel + R"("})");
        if (!options.noAdDay.empty()) {
            overlay.Write("Resources/ConfigData/config/config_common.json",
                          R"({"APP_TYPE": "Ladder", "SHARE_APP_URL": "", "NO_AD_DAY": ")" + options.noAdDay + R"("})");
        }
        // The configured address is the server's base and the reply sits at /json below it, so the
        // two have to change together.
        if (!options.city.empty()) {
            server.Reply("/json", 200, R"({"country": "China", "city": ")" + options.city + R"("})");
            overlay.Write("Resources/ConfigData/config/services.json", R"({"geo_ip": ")" + server.Url("") + R"("})");
        }
        if (!options.priority.empty()) {
            overlay.Write("Resources/ConfigDataCommon/adconfig/cn/ad_config_priority_android.json", options.priority);
        }
        app = std::make_unique<AppRun>(AppRunOptions{.overlays = {overlay.path()}});
        if (options.gateOpen) app->run().prefs().SetInt("app_check_finished", 1);
        app->Settle();
        app->Wait(kStarted);
        // A case that expects no ads would prove nothing if the gate had opened during the start,
        // so the run stops with an exception instead.
        if (!options.gateOpen && app->Prefs().value("app_check_finished", 0) != 0)
            throw std::runtime_error("the store check opened the review gate");
        // Both lambdas hold this, so an AdKitRun has to stay where it was built for as long as the
        // app can call them.
        kit().callbackFinish =
            AdKitCommon::OnAdKitFinishDelegate::Unbound([this](Type type, Status status, const std::string& text) {
                finish.push_back(Report(type, status, text));
            });
        kit().callbackAdVideoFinish = AdKitCommon::OnAdKitFinishDelegate::Unbound(
            [this](Type type, Status status, const std::string& text) { video.push_back(Report(type, status, text)); });
    }

    AdKitCommon& kit() {
        AdKitCommon* kit = AdKitCommon::main();
        if (!kit) throw std::runtime_error("no ad kit on the root scene object");
        return *kit;
    }
    /// Day d of use: the first use was d - 1 days ago.
    void SetDayOfUse(int day) {
        // Day 4 stores a first use 3 * 86400 + 1 = 259201 seconds ago, and day 1 stores one second
        // ago. The extra second puts the start just past a whole number of days, clear of the
        // boundary. Both keys end in the app version, so the values count for that version.
        std::string version = Common::GetAppVersion();
        auto& prefs = app->run().prefs();
        prefs.SetInt("key_app_first_use_" + version, 1);
        int64_t first = Common::GetCurrentTimeSecond() - static_cast<int64_t>(day - 1) * kSecondsPerDay - 1;
        prefs.SetString("key_app_first_use_second_" + version, std::to_string(first));
    }
    /// The first text argument of every call of that method so far.
    std::vector<std::string> Sources(const char* className, const char* method) const {
        // Call order and repeats are kept, which is how the priority test notices a source that is
        // loaded twice. A matching call without arguments makes at(0) throw.
        std::vector<std::string> out;
        for (const engine::NativeCall& call : app->android().calls()) {
            if (call.className == className && call.member == method) out.push_back(call.args.at(0).AsString());
        }
        return out;
    }
    int Count(const char* className, const char* method) const { return app->android().Count(className, method); }

    static std::string Report(Type type, Status status, const std::string& text) {
        // Both tables are indexed by the enum's numeric value, so they must stay in enum order and
        // a new enumerator needs an entry. A finished video with the text advideo gives "VIDEO
        // SUCCESFULL advideo"; an empty text adds no trailing space.
        constexpr const char* kTypes[] = {"BANNER", "INSERT", "NATIVE", "VIDEO", "Splash"};
        constexpr const char* kStatuses[] = {"FAIL", "SUCCESFULL", "START", "CLOSE"};
        return std::string(kTypes[static_cast<int>(type)]) + " " + kStatuses[static_cast<int>(status)] +
               (text.empty() ? "" : " " + text);
    }

    // Members are destroyed in reverse order, so the app goes before the folder it was started on
    // and the server it talks to. Keep app declared after both.
    support::LoopbackServer server;
    ScratchFolder overlay;
    std::unique_ptr<AppRun> app;
    std::vector<std::string> finish, video;
};

// Loading and showing are judged apart: the ad-free days on oppo let an interstitial load but not
// show, while a closed gate, or a review city on the first day, stops both.
TEST(AdKit, InterstitialsWaitForTheReviewGateTheAdFreeDaysAndAReviewCity) {
    struct Case {
        const char* what;
        AdKitOptions options;
        int day;
        bool loaded, shown;
    };
    // With a setting of 3, day 3 is the last day held back and day 4 the first to show, so both
    // sides of the limit are covered.
    const Case cases[] = {
        {"gate closed", {.channel = "huawei", .gateOpen = false}, 5, false, false},
        {"gate open", {}, 1, true, true},
        {"N 3, day 1", {.channel = "oppo", .noAdDay = "3"}, 1, true, false},
        {"N 3, day 3", {.channel = "oppo", .noAdDay = "3"}, 3, true, false},
        {"N 3, day 4", {.channel = "oppo", .noAdDay = "3"}, 4, true, true},
        {"open gate on xiaomi: no ad-free days", {.noAdDay = "3"}, 1, true, true},
        {"huawei, review city, day 1", {.channel = "huawei", .city = "Shenzhen"}, 1, false, false},
        {"huawei, review city, day 2", {.channel = "huawei", .city = "dongguan"}, 2, true, true},
        {"huawei, elsewhere, day 1", {.channel = "huawei", .city = "Beijing"}, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdKitRun ads(c.options);
        ads.SetDayOfUse(c.day);
        ads.kit().GetIPInfo();
        // The city arrives in an HTTP reply, so the app has to settle before the load; otherwise
        // the kit would decide without knowing the city.
        ads.app->Settle();
        ads.kit().InitAdInsert();
        ads.kit().ShowAdInsert(100);
        EXPECT_EQ(ads.Count(kAdInsert, "adIndsert_setAd") > 0, c.loaded);
        EXPECT_EQ(ads.Count(kAdInsert, "adIndsert_show") > 0, c.shown);
        bool reviewCity = c.options.city == "Shenzhen" || c.options.city == "dongguan";
        // The lookup sets this field whatever the day: the dongguan case on day 2 still expects
        // INSERT_NOAD_DAY although its ad shows.
        EXPECT_EQ(ads.kit().adinsertNoadDay, reviewCity ? AdKitCommon::INSERT_NOAD_DAY : 0);
    }
}

TEST(AdKit, TheRateIsAPercentageAndTheSwitchStopsInterstitials) {
    AdKitRun ads;
    // At about one show in a hundred, 1000 calls give around 10, well under the bound of 1000 / 25
    // = 40. No show at all has a chance of 0.99 to the power 1000, roughly 1 in 23,000, so a much
    // smaller number of calls would make this check fail at random.
    constexpr int kCalls = 1000;
    for (int i = 0; i < kCalls; ++i) ads.kit().ShowAdInsert(0);
    int shown = ads.Count(kAdInsert, "adIndsert_show");
    EXPECT_GT(shown, 0) << "0 still shows once in about a hundred";
    EXPECT_LT(shown, kCalls / 25);
    ads.app->Wait(0.5);
    // TakeCalls empties the record; without it the shows of the loop above would still be counted
    // below.
    ads.app->android().TakeCalls();
    ads.kit().enableInsert = false;
    // A rate of 100 rules out chance, so a count of 0 comes from the switch.
    ads.kit().ShowAdInsert(100);
    EXPECT_EQ(ads.Count(kAdInsert, "adIndsert_show"), 0);
}

TEST(AdKit, TheLevelCadenceShowsOnEveryStepthLevelButTheFirst) {
    struct Case {
        int level, step;
        bool always, shown;
    };
    // Level 0 is a multiple of 3 yet shows only when always is set. A step of 0 has to show just
    // as a step of 1 does, so it must not reach a division unchecked.
    const Case cases[] = {{0, 3, false, false}, {3, 3, false, true}, {4, 3, false, false},
                          {5, 1, false, true},  {5, 0, false, true}, {0, 3, true, true}};
    AdKitRun ads;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " every " + std::to_string(c.step));
        // The cases share one app, so whatever the case before set going gets time to finish
        // before its calls are dropped.
        ads.app->Wait(0.5);
        ads.app->android().TakeCalls();
        LevelManager::main().SetGameLevel(c.level);
        ads.kit().ShowAdInsertWithStep(c.step, c.always);
        EXPECT_EQ(ads.Count(kAdInsert, "adIndsert_show") > 0, c.shown);
        // The flag has to be written on both outcomes: level 3 leaves it true, and level 4 then
        // expects it to be false.
        EXPECT_EQ(GameManager::main().isShowGameAdInsert, c.shown);
    }
}

TEST(AdKit, AFailedAdWalksThePriorityListAndEndsInOneFailure) {
    struct Case {
        const char* what;
        const char* kind;
        std::string list;
        std::vector<std::string> loads;
    };
    // An empty second argument gives the key with an empty array, not a file without the key.
    auto list = [](const char* key, const char* sources) {
        return std::string(R"({")") + key + R"(": [)" + sources + "]}";
    };
    // A source already tried is not loaded again, so gdt, admob, gdt loads two and then fails. The
    // interstitial starts at gdt even when the file lists admob first: with admob, gdt it is
    // already at the end of the list and loads nothing more. An empty list still loads gdt once.
    const Case cases[] = {
        {"interstitial A, B",
         "insert",
         list("priority_insert", R"({"source": "gdt"}, {"source": "admob"})"),
         {"gdt", "admob"}},
        {"interstitial named twice",
         "insert",
         list("priority_insert", R"({"source": "gdt"}, {"source": "admob"}, {"source": "gdt"})"),
         {"gdt", "admob"}},
        {"interstitial, empty list", "insert", list("priority_insert", ""), {"gdt"}},
        {"interstitial loaded at B",
         "insert",
         list("priority_insert", R"({"source": "admob"}, {"source": "gdt"})"),
         {"gdt"}},
        {"banner named twice",
         "banner",
         list("priority_banner", R"({"source": "gdt"}, {"source": "admob"}, {"source": "gdt"})"),
         {"gdt", "admob"}},
        {"video, every source fails",
         "video",
         list("priority_video", R"({"source": "admob"}, {"source": "vungle"}, {"source": "admob"})"),
         {"admob", "vungle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdKitRun ads({.priority = c.list});
        std::string kind = c.kind;
        if (kind == "insert") {
            ads.kit().InitAdInsert();
            ads.kit().ShowAdInsert(100);
        } else if (kind == "banner") {
            ads.kit().enableBanner = true;  // the home screen turns it off when the app starts
            ads.kit().InitAdBanner();
        } else {
            // A network that cannot play: every show reports its failure.
            engine::Native& native = ads.app->run().system<engine::Native>();
            ads.app->android().Handle(kAdVideo, "show", [&native](const engine::NativeCall&) {
                native.Post("AppScene", "AdVideoDidFail", "");
                return engine::NativeValue();
            });
            ads.kit().ShowAdVideo();
        }
        // Each failure leads to the next load through the app's messages, so the chain needs
        // frames to reach its end before anything is counted.
        ads.app->Wait(0.5);
        const char* className = kind == "insert" ? kAdInsert : kind == "banner" ? kAdBanner : kAdVideo;
        const char* load = kind == "insert" ? "adIndsert_setAd" : kind == "banner" ? "adBanner_setAd" : "setAd";
        EXPECT_EQ(ads.Sources(className, load), c.loads);
        std::string type = kind == "insert" ? "INSERT" : kind == "banner" ? "BANNER" : "VIDEO";
        std::vector<std::string> reports;
        // Videos report to their own callback. The other list can hold reports of several ad
        // types, so they are filtered by prefix; rfind with position 0 matches only at the start.
        for (const std::string& report : kind == "video" ? ads.video : ads.finish) {
            if (report.rfind(type, 0) == 0) reports.push_back(report);
        }
        // Failures along the way stay inside the kit: when gdt and admob both fail, the listener
        // hears one FAIL, not two.
        EXPECT_THAT(reports, ElementsAre(type + " FAIL"));
    }
}

TEST(AdKit, TheBannerSizeTextSetsTheHeightsAndRelaysOut) {
    struct Case {
        const char* text;
        bool reported;
        float h;
    };
    // A float cannot hold 2147483647 and rounds it to 2147483648. The height is compared exactly
    // below, so the expected value has to go through the same rounding.
    constexpr float kMaxHeight = static_cast<float>(std::numeric_limits<int>::max());
    // Only the part after the colon counts, and a plus sign or spaces around the number are
    // accepted. The text 5O ends in a letter and reads as 0, not as 5. Without a colon the message
    // is dropped whole. A height of 50 comes out as 62, so it is scaled up, and 2000000000, itself
    // below the int maximum, is held at that maximum.
    const Case cases[] = {{"320:50", true, 62},
                          {"0:0", true, 0},
                          {"320x50", false, 0},
                          {"wide:50", true, 62},
                          {"320: +50 ", true, 62},
                          {"320:5O", true, 0},
                          {"0:2000000000", true, kMaxHeight}};
    AdKitRun ads;
    AppSceneBase* root = AppSceneBase::main();
    ASSERT_TRUE(root && root->mainCamera && root->objMainWorld);
    ASSERT_GT(root->sizeCanvas.y, 0);
    // A rule that leaves room for the banner moves only when the app lays out again.
    engine::GameObject& room = ads.app->run().scene.Create("BannerRoom", root->objMainWorld.Get());
    room.MakeRect();
    auto* rule = room.AddComponent<LayOutRelation>();
    // With type NONE the banner offset alone places the object, so after a layout its y equals
    // heightAdCanvas.
    rule->type = LayOutRelation::Type::NONE;
    rule->enableOffsetAdBanner = true;
    auto roomY = [&room] { return room.rect()->anchoredPosition.y; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No case expects -7, so a dropped message can be told from one that sets the heights to
        // 0.
        constexpr float kUntouched = -7;
        ads.kit().heightAdScreen = ads.kit().heightAdWorld = ads.kit().heightAdCanvas = kUntouched;
        ads.finish.clear();
        float before = roomY();
        ads.app->Message("AdBannerDidReceiveAd", c.text);
        if (!c.reported) {
            EXPECT_TRUE(ads.finish.empty());
            EXPECT_EQ(ads.kit().heightAdScreen, kUntouched);
            EXPECT_EQ(roomY(), before) << "no new layout";
            continue;
        }
        EXPECT_THAT(ads.finish, ElementsAre(std::string("BANNER SUCCESFULL ") + c.text)) << "unscaled";
        EXPECT_EQ(ads.kit().heightAdScreen, c.h) << "with the desktop's navigation bar of 0";
        EXPECT_FLOAT_EQ(ads.kit().heightAdWorld, Common::ScreenToWorldHeight(*root->mainCamera, c.h));
        EXPECT_FLOAT_EQ(ads.kit().heightAdCanvas, Common::ScreenToCanvasHeigt(root->sizeCanvas, c.h));
        EXPECT_FLOAT_EQ(roomY(), ads.kit().heightAdCanvas) << "laid out again with the new height";
    }
    EXPECT_EQ(ads.app->Stats()["errors"], 0);
}

TEST(AdKit, TheSetUpAfterPrivacyRegistersThenWarmsUpRewardedVideosThenLooksUpTheRegion) {
    AdKitRun ads({.channel = "huawei", .city = "Shenzhen"});
    // Still 0 after the start, so the value checked at the end comes from the lookup that
    // OnPrivacyFinish sets going.
    ASSERT_EQ(ads.kit().adinsertNoadDay, 0);
    ads.app->android().TakeCalls();
    AppSceneBase::main()->OnPrivacyFinish();
    ads.app->Settle();
    std::vector<std::string> steps;
    for (const engine::NativeCall& call : ads.app->android().calls()) {
        std::string step = call.member;
        if (call.member == "PreLoad") step += " " + call.args.at(0).AsString();
        // A step that repeats straight after itself is folded into one, so the check pins the
        // order and not the number of calls. PreLoad carries its source name, which keeps the four
        // warm-ups apart. The region lookup is an HTTP request and leaves no step here.
        bool setUp = call.className == "com.quorvat.common.CommonAd" || call.className == kAdVideo;
        if (setUp && (steps.empty() || steps.back() != step)) steps.push_back(step);
    }
    EXPECT_THAT(steps, ElementsAre("InitPlatform", "SetNoAdDay", "SetEnableAdSplash", "setType", "PreLoad korrun",
                                   "PreLoad mobvista", "PreLoad vungle", "PreLoad admob"));
    EXPECT_EQ(ads.kit().adinsertNoadDay, AdKitCommon::INSERT_NOAD_DAY) << "the region lookup, started last";
    EXPECT_EQ(ads.app->Stats()["errors"], 0);
}

TEST(AdKit, AVideosStartPausesTheEffectsAndItsEndResumesTheMusicWhenItIsOn) {
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        AdKitRun ads;
        AudioPlay* effects = AudioPlay::main();
        MusicBgPlay* music = MusicBgPlay::main();
        ASSERT_TRUE(effects && music);
        // A long clip, so that it is still playing when the video starts.
        effects->audioSource->clip = AudioCache::main().Load(AppRes::AUDIO_BG);
        ASSERT_TRUE(effects->audioSource->clip);
        effects->Play();
        ASSERT_FALSE(effects->isPaused());
        ads.app->Message("AdVideoDidStart", "");
        EXPECT_THAT(ads.video, ElementsAre("VIDEO START"));
        EXPECT_TRUE(effects->isPaused());

        // The switch is stored after the video has started, so the kit has to read it when the
        // video ends. Stopping the music first means that any playing afterwards is the resume.
        Common::SetBool(AppString::STR_KEY_BACKGROUND_MUSIC, musicOn);
        music->Stop();
        // The report is held until the next frame. Its text advideo comes from the kit, as the
        // argument here is empty.
        ads.kit().AdVideoDidFinish("");
        EXPECT_THAT(ads.video, ElementsAre("VIDEO START")) << "not from inside the message";
        ads.app->Frame();
        EXPECT_THAT(ads.video, ElementsAre("VIDEO START", "VIDEO SUCCESFULL advideo"));
        EXPECT_EQ(music->isPlaying(), musicOn);
    }
}

TEST(AdKit, AVideosEndLeavesATuneThatIsStillPlayingOnTheMusicChannel) {
    AdKitRun ads;
    // With the home music switched on, the busy channel is the one reason left for it to stay
    // silent.
    Common::SetBool(AppString::STR_KEY_BACKGROUND_MUSIC, true);
    MusicBgPlay* music = MusicBgPlay::main();
    ASSERT_TRUE(music);
    music->Stop();
    // A game's own looped tune, as the climb plays it, with the game's sound switched off.
    engine::AudioDevice& audio = ads.app->run().EnsureSystem<engine::Audio>().device;
    engine::Voice tune = audio.PlayMusic(AudioCache::main().Load(AppRes::AUDIO_BG), 0.5f, true);
    // A muted voice still counts as playing, so the kit has to ask whether the channel is in use,
    // not whether it can be heard.
    audio.SetMuted(tune, true);
    ads.app->Message("AdVideoDidStart", "");
    ads.kit().AdVideoDidFinish("");
    ads.app->Frame();
    EXPECT_THAT(ads.video, ElementsAre("VIDEO START", "VIDEO SUCCESFULL advideo"));
    EXPECT_TRUE(audio.IsPlaying(tune)) << "the game's tune goes on";
    EXPECT_FALSE(music->isPlaying()) << "the home tune does not take its place";
    EXPECT_EQ(audio.HeardVolume(audio.Music()), 0.0f);
}

TEST(AdKit, AMobvistaBannerClickAsksForAnInterstitialUnderItsGates) {
    struct Case {
        const char* what;
        const char* source;
        AdKitOptions options;
        bool insertOn, shown;
    };
    // The first case meets every condition, and each of the others takes one away: the source, the
    // switch or the gate.
    const Case cases[] = {
        {"mobvista", "mobvista", {}, true, true},
        {"another source", "admob", {}, true, false},
        {"interstitials off", "mobvista", {}, false, false},
        {"review gate closed", "mobvista", {.channel = "huawei", .gateOpen = false}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdKitRun ads(c.options);
        ads.kit().enableInsert = c.insertOn;
        ads.app->android().TakeCalls();
        ads.app->Message("AdBannerDidClick", c.source);
        EXPECT_EQ(ads.Count(kAdInsert, "adIndsert_show"), c.shown ? 1 : 0);
    }
}

}  // namespace
}  // namespace ladder::testing
