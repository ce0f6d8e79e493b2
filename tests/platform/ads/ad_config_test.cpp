/*
 * Checks how ad settings are read, merged and used. Each test writes its JSON files into an app
 * fixture first and then calls AdConfig::main(), which reads them and registers the sources with
 * the Java side; the fixture's recorded calls and warnings show the result. The parser tests at
 * the end need no app: they fill a priority list by hand and step through the sources to fall back
 * on.
 */
#include "platform/ads/ad_config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/config/config.h"

namespace ladder::testing {
namespace {

using Quorvat::AdKit::AdConfig;
using Quorvat::AdKit::AdConfigParser;
using Quorvat::AdKit::AdInfo;
using ::testing::HasSubstr;

constexpr const char* kCommonAd = "com.quorvat.common.CommonAd";
// The app's own file is put among the streaming files, the two common ones among the resources;
// the tests must write each to the right place for it to be found.
constexpr const char* kAppFile = "GameData/adconfig/ad_config_android.json";
constexpr const char* kCommonFile = "ConfigDataCommon/adconfig/cn/ad_config_common_android.json";
constexpr const char* kPriorityFile = "ConfigDataCommon/adconfig/cn/ad_config_priority_android.json";

struct AdConfigApp : AppFixture {
    AdConfigApp() {
        Resource("ConfigData/config/services.json", "{}");
        // These methods get an empty answer prepared before AdConfig first calls them.
        for (const char* method : {"InitPlatform", "SetNoAdDay", "SetEnableAdSplash"})
            android->Answer(kCommonAd, method, engine::NativeValue());
    }
    /// The (source, type, appid, key) of every registration, in order.
    std::vector<std::string> Registrations() const {
        std::vector<std::string> out;
        for (const engine::NativeCall& call : android->calls()) {
            if (call.className != kCommonAd || call.member != "InitPlatform") continue;
            // Argument 3 is left out of the text, so a change to it would not show in these tests.
            out.push_back(call.args[0].AsString() + " " + std::to_string(call.args[1].Get<int32_t>()) + " " +
                          call.args[2].AsString() + " " + call.args[4].AsString());
        }
        return out;
    }
    // Both parts must be in the same line, which ties a complaint to the file it is about.
    bool Warned(std::string_view part1, std::string_view part2) const {
        for (const std::string& line : warnings) {
            if (line.find(part1) != std::string::npos && line.find(part2) != std::string::npos) return true;
        }
        return false;
    }
};

TEST(AdConfig, TheAppFileWinsAndEverySourceIsRegisteredForEachKindInTheAndroidSidesOrder) {
    AdConfigApp app;
    app.Streaming(kAppFile, R"({"platform": [
        {"source": "admob", "appid": "app-id", "key_banner": "b", "key_insert": "i", "key_video": "v"}]})");
    app.Resource(kCommonFile, R"({"ad_source": {"source_splash": "gdt", "source_splash_insert": "gdt",
                                  "source_insert": "gdt", "source_banner": "admob", "source_video": "vungle"},
        "platform": [
        {"source": "admob", "appid": "common-id", "key_banner": "x", "key_insert": "x"},
        {"source": "gdt", "appid": "7", "key_banner": "gb", "key_insert": "gi", "key_splash": "gs"}]})");
    AdConfig& config = AdConfig::main();

    // The app's admob entry replaces the common one whole: app-id appears and common-id nowhere.
    // Each source is registered seven times, in the order 1, 2, 3, 0, 4, 5, 6, and a kind without
    // a key is sent as "0". So gdt's splash key gs turns up at type 0, in fourth place.
    EXPECT_THAT(app.Registrations(),
                ::testing::ElementsAre("admob 1 app-id b", "admob 2 app-id i", "admob 3 app-id 0", "admob 0 app-id 0",
                                       "admob 4 app-id 0", "admob 5 app-id v", "admob 6 app-id 0", "gdt 1 7 gb",
                                       "gdt 2 7 gi", "gdt 3 7 0", "gdt 0 7 gs", "gdt 4 7 0", "gdt 5 7 0", "gdt 6 7 0"));
    EXPECT_EQ(app.android->Count(kCommonAd, "SetNoAdDay"), 1);
    ASSERT_EQ(app.android->Count(kCommonAd, "SetEnableAdSplash"), 1);
    // Reads the last call made, so this also needs the splash switch to be sent after the
    // registrations.
    EXPECT_TRUE(app.android->calls().back().args[0].AsBool());
    EXPECT_EQ(config.GetAdSource(AdConfigParser::SOURCE_TYPE_INSERT), "gdt");
    // The source comes from ad_source alone: vungle is returned although no platform entry
    // describes it.
    EXPECT_EQ(config.GetAdSource(AdConfigParser::SOURCE_TYPE_VIDEO), "vungle");
    EXPECT_EQ(config.GetAdSource(AdConfigParser::SOURCE_TYPE_NATIVE), "gdt") << "the default where the file is silent";
    EXPECT_EQ(config.GetAdSource(AdConfigParser::SOURCE_TYPE_INSERT_VIDEO), "admob") << "the banner's source";
}

TEST(AdConfig, AnEntryWithoutARequiredKeyIsSkippedAndAFileThatIsNotJsonReadsAsEmpty) {
    AdConfigApp app;
    // Cut short on purpose. The app file then contributes nothing, and the common file's entries
    // are used.
    app.Streaming(kAppFile, "{\"platform\": [");
    app.Resource(kCommonFile, R"({"ad_source": {"source_banner": "admob"}, "platform": [
        {"source": "admob", "appid": "1", "key_banner": "b"},
        {"source": "gdt", "appid": "2", "key_banner": "b", "key_insert": "i"}]})");
    app.Resource(kPriorityFile, R"({"priority_video": [{"source": "gdt"}, {"name": "vungle"}, {"source": "admob"}]})");
    AdConfig& config = AdConfig::main();

    // The admob entry lacks key_insert and is dropped as a whole, its banner key too, leaving
    // gdt's seven registrations. Entries are numbered from 0 in the warnings, so the priority
    // entry without a source is entry 1.
    EXPECT_THAT(app.Registrations(), ::testing::Each(::testing::StartsWith("gdt ")));
    EXPECT_EQ(app.Registrations().size(), 7u);
    EXPECT_TRUE(app.Warned("ad_config_android.json", "not JSON"));
    EXPECT_TRUE(app.Warned("ad_config_common_android.json", "entry 0 (source admob) has no \"key_insert\""));
    EXPECT_TRUE(app.Warned("ad_config_priority_android.json", "priority_video entry 1"));
    EXPECT_EQ(config.adConfigParser->listPriorityVideo.size(), 2u);
    EXPECT_TRUE(config.adConfigParser->listPriorityBanner.empty());
}

TEST(AdConfig, TheChannelPicksTheAppFileAndInmobiServesEveryKind) {
    struct Case {
        const char* channel;
        bool taptapFile;
        const char* appFile;
        const char* videoSource;
    };
    // The taptap file is chosen only when the channel is taptap and the file exists: xiaomi
    // ignores it, and taptap without it falls back to the general name. With no source settings
    // written, video falls to korrun, except on inmobi.
    const Case cases[] = {
        {"xiaomi", true, "GameData/adconfig/ad_config_android.json", "korrun"},
        {"taptap", false, "GameData/adconfig/ad_config_android.json", "korrun"},
        {"taptap", true, "GameData/adconfig/ad_config_android_taptap.json", "korrun"},
        {"inmobi", false, "GameData/adconfig/ad_config_android.json", "inmobi"},
    };
    for (const Case& c : cases) {
        AdConfigApp app;
        // The channel has to be in place before AdConfig::main() below. The cases also need main()
        // to start afresh with each new AdConfigApp, or the first channel's sources would stay.
        app.WriteConfig("", c.channel);
        if (c.taptapFile) app.Streaming("GameData/adconfig/ad_config_android_taptap.json", R"({"platform": []})");
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(AdConfigParser::AppFileName(), c.appFile);
        EXPECT_EQ(AdConfig::main().GetAdSource(AdConfigParser::SOURCE_TYPE_VIDEO), c.videoSource);
        if (std::string(c.channel) != "inmobi") continue;
        for (int type = AdConfigParser::SOURCE_TYPE_SPLASH; type <= AdConfigParser::SOURCE_TYPE_INSERT_VIDEO; ++type) {
            EXPECT_EQ(AdConfig::main().GetAdSource(type), "inmobi");
        }
    }
}

AdConfigParser ParserWithVideoList(std::initializer_list<const char*> sources) {
    AdConfigParser parser;
    for (const char* source : sources) parser.listPriorityVideo.push_back(AdInfo{.source = source});
    return parser;
}

// Turns a missing source into the word "none", so that the end of a list can stand in a table of
// expected names.
std::string NextSource(std::optional<AdInfo> next) {
    return next ? next->source : "none";
}

TEST(AdConfigParser, TheFallbackPositionFollowsTheLoadedSource) {
    constexpr int kVideo = AdConfigParser::SOURCE_TYPE_VIDEO;
    struct Case {
        const char* loaded;
        int position;
        std::vector<std::string> nexts;
    };
    // GetNextPriority moves on first and reads second. From A at 0 it gives B, then nothing twice,
    // and the position still ends at 0 + 3 = 3, past the end of the list. An unlisted C leaves the
    // position at 0, so A is passed over and B comes first.
    const Case cases[] = {
        {"A", 0, {"B", "none", "none"}},
        {"B", 1, {"none"}},
        {"C", 0, {"B", "none"}},  // not listed: the position stays where it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loaded);
        AdConfigParser parser = ParserWithVideoList({"A", "B"});
        parser.InitPriority(c.loaded, kVideo);
        EXPECT_EQ(parser.indexPriorityVideo, c.position);
        for (const std::string& expected : c.nexts) EXPECT_EQ(NextSource(parser.GetNextPriority(kVideo)), expected);
        EXPECT_EQ(parser.indexPriorityVideo, c.position + static_cast<int>(c.nexts.size())) << "one step a call";
    }
    AdConfigParser parser;
    EXPECT_EQ(NextSource(parser.GetNextPriority(kVideo)), "none") << "an empty list fails at once";
    EXPECT_EQ(NextSource(parser.GetNextPriority(AdConfigParser::SOURCE_TYPE_INSERT_VIDEO)), "none");
}

TEST(AdConfigParser, AWalkOverAListThatNamesASourceTwiceTriesEachSourceOnce) {
    constexpr int kVideo = AdConfigParser::SOURCE_TYPE_VIDEO;
    // A is listed twice, so a walk by position alone would return to it: after B at 1 comes A at
    // 2, and loading A sets the position back to 0. The walk must skip the second A and go on to
    // C.
    AdConfigParser parser = ParserWithVideoList({"A", "B", "A", "C"});
    parser.InitPriority("A", kVideo);
    std::vector<std::string> walked;
    while (std::optional<AdInfo> next = parser.GetNextUntriedPriority(kVideo)) {
        walked.push_back(next->source);
        parser.InitPriority(next->source, kVideo);  // what the bridge does when it loads it
        // Stops a walk that never ends, which would otherwise hang the test instead of failing it.
        ASSERT_LT(walked.size(), 10u) << "the walk goes round";
    }
    EXPECT_THAT(walked, ::testing::ElementsAre("B", "C"));

    // InitPriority plays two parts: given the source just handed out, it lets the walk go on;
    // given A once the walk is over, it forgets what was tried, and B is offered again.
    parser.InitPriority("A", kVideo);
    EXPECT_EQ(NextSource(parser.GetNextUntriedPriority(kVideo)), "B") << "a new request walks again";
}

}  // namespace
}  // namespace ladder::testing
