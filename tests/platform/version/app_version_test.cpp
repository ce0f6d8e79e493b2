/*
 * Runs the app's version check against a loopback server and compares the update offer, the stored
 * review gate, the links and the note with what the store's answer should lead to. A
 * VersionFixture names the channel and platform and holds the server; its Options build the
 * AppRun, and StartParseVersion then starts the check, which reports through callbackFinished. The
 * callback is set before the check, since a check can finish inside the call. Version ordering,
 * the reading of the gate and the page scrapers are tested apart from that path.
 */
#include "platform/version/app_version.h"

#include <gtest/gtest.h>

#include "app/core/app_info.h"
#include "app/language/language.h"
#include "app/net/ip_info.h"
#include "engine/scene/log.h"
#include "platform/version/app_version_base.h"
#include "platform/version/app_version_checkers.h"
#include "platform/version/version_fixture.h"

namespace ladder::testing {
namespace {

constexpr int kEnglish = 10;

TEST(VersionOrder, DottedNumbersCompareByTheirNumbersAndOtherTextsAsText) {
    struct Case {
        const char* installed;
        const char* store;
        int order;
    };
    // Parts compare as numbers, so 1.9 is below 1.10 and 1.02 equals 1.2; a missing part counts as
    // 0 and outer white space is dropped. Parts too large for a signed 64-bit integer must still
    // order by value. In the beta row the third characters, 2 against 1, decide.
    for (const Case& c : std::initializer_list<Case>{
             {"1.9", "1.10", -1},
             {"1.10", "1.9", 1},
             {"1.2.0", "1.3.0", -1},
             {"1.3.0", "1.2.0", 1},
             {"1.2.0", "1.2.0", 0},
             {"1.2", "1.2.0", 0},
             {"1.02", "1.2", 0},
             {" 1.2.0\n", "1.2.0", 0},
             {"1.2.0", "\t1.2.0 \r\n", 0},
             {"2", "10", -1},
             {"1.99999999999999999999", "1.100000000000000000000", -1},
             {"1.0.0", "0.0.0", 1},
             {"1.2.0", "", 1},
             {"1.2.0-beta", "1.10.0", 1},  // not dotted numbers: text order
             {"abc", "abd", -1},
             {"1..2", "1.10", -1},
         }) {
        int order = CompareVersion(c.installed, c.store);
        // Only the sign counts, so it is reduced to -1, 0 or 1: a result of -5 gives 0 - 1 = -1.
        EXPECT_EQ((order > 0) - (order < 0), c.order) << "'" << c.installed << "' against '" << c.store << "'";
    }
}

// What a channel's store answers for a version, and its unreadable answer.
struct Channel {
    std::string channel;
    std::string path;
    // Wraps a bare version in the body this store would send, so one set of versions serves all
    // channels.
    std::function<std::string(const std::string&)> answer;
    std::string garbage;
    // An empty storeUrl stands for the loopback server's own address for the package, and an empty
    // commentUrl for the store link.
    std::string storeUrl, commentUrl;
    std::string appIdAsked;  // "" for stores asked without one
    // True where an answer older than the build opens the gate instead of keeping it closed.
    bool reviewOpensGate = false;
    bool garbageOffersUpdate = false;  // the body is the version: bad bytes become U+FFFD, which sorts after digits
};

// GoogleTest finds this by argument-dependent lookup and prints the channel's name in failures;
// otherwise it would print the object's bytes.
void PrintTo(const Channel& channel, std::ostream* out) {
    *out << channel.channel;
}

// The ds:5 block comes first, with 9.9.9 as a decoy. A scraper that took the first version on the
// page would offer an update in the Live case, where the ds:7 block says 1.0.0.
std::string PlayPage(const std::string& version) {
    return "<html><script>AF_initDataCallback({key: 'ds:5', data:function(){return [\"9.9.9\"]}});"
           "AF_initDataCallback({key: 'ds:7', hash: '3', data:function(){return [[[null,\"" +
           version + "\"]]]}});</script></html>";
}

// For channels that answer with the bare version as the body. The spaces and the line feed around
// it mean that a Live answer equals 1.0.0 only if they are trimmed. The xiaomi argument fills
// reviewOpensGate, and the closing true is garbageOffersUpdate.
Channel Server(const std::string& name, std::string store, std::string comment, std::string appId, bool xiaomi) {
    return {name,
            "/AppVersion_" + name,
            [](const std::string& v) { return "  " + v + "\n"; },
            "\xff\xfe\xfd",
            std::move(store),
            std::move(comment),
            std::move(appId),
            xiaomi,
            true};
}

const std::vector<Channel>& Channels() {
    static const std::vector<Channel> channels = {
        Server("xiaomi", "http://mi.test/details?id=com.quorvat.ladder", "http://mi.test/details?id=com.quorvat.ladder",
               "2882", true),
        Server("oppo", "http://mi.test/details?id=com.quorvat.ladder", "http://mi.test/details?id=com.quorvat.ladder",
               "0", false),
        Server("vivo", "http://mi.test/details?id=com.quorvat.ladder", "http://mi.test/details?id=com.quorvat.ladder",
               "0", false),
        Server("taptap", "https://tap.test/app/777", "https://tap.test/app/777/review", "777", false),
        {"gp", "/store/apps/details", PlayPage, "<html>no markers here</html>",
         "https://play.test/store/apps/details?id=com.quorvat.ladder",
         "https://play.test/store/apps/details?id=com.quorvat.ladder", ""},
        {"inmobi", "/AppVersion", [](const std::string& v) { return R"({"version": ")" + v + R"("})"; }, "not json", "",
         "", ""},
    };
    return channels;
}

// Live equals the build's 1.0.0, Review is older and Update newer. Error, Garbage and Silent are
// the failures: a bad status, an unreadable body and no reply in time.
enum class Outcome { Live, Review, Update, Error, Garbage, Silent };

class ChannelCheck : public ::testing::TestWithParam<Channel> {};

TEST_P(ChannelCheck, TheStoreAnswerDecidesUpdateAndGateAndEveryCheckEnds) {
    const Channel& channel = GetParam();
    struct Case {
        Outcome outcome;
        bool update;
        bool gate;
    };
    // A failed check still opens the gate and offers no update, apart from garbage that is read as
    // a version. Only an older answer can keep the gate closed, and not on a channel with
    // reviewOpensGate.
    for (const Case& c : std::initializer_list<Case>{{Outcome::Live, false, true},
                                                     {Outcome::Review, false, channel.reviewOpensGate},
                                                     {Outcome::Update, true, true},
                                                     {Outcome::Error, false, true},
                                                     {Outcome::Garbage, channel.garbageOffersUpdate, true},
                                                     {Outcome::Silent, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // The platform reports 1.9.0, which the query carries; the build's own 1.0.0 is what is compared.
        VersionFixture fixture({.channel = channel.channel, .version = "1.9.0"});
        support::LoopbackRequest asked;
        auto reply = [&](std::string body, int status = 200) {
            // The body and status are copied into the handler, because it runs after this lambda
            // has returned; the request goes out by reference for the checks below.
            fixture.server.Handle(channel.path, [&asked, body, status](const support::LoopbackRequest& request) {
                asked = request;
                return support::LoopbackReply{.status = status, .body = body};
            });
        };
        switch (c.outcome) {
            case Outcome::Live:
                reply(channel.answer("1.0.0"));
                break;
            case Outcome::Review:
                reply(channel.answer("0.9.12"));
                break;
            case Outcome::Update:
                reply(channel.answer("1.5.0"));
                break;
            case Outcome::Error:
                // The body names a newer version, so an update offer here would mean that the
                // status was ignored.
                reply(channel.answer("2.0.0"), 500);
                break;
            case Outcome::Garbage:
                reply(channel.garbage);
                break;
            case Outcome::Silent:
                fixture.server.Slow(channel.path);
                break;
        }
        AppRun app(fixture.Options());
        Language::main().SetLanguage(kEnglish);
        AppVersion& version = AppVersion::main();
        int finished = 0;
        version.callbackFinished = AppVersion::OnAppVersionFinishedDelegate::Unbound([&](AppVersion&) { ++finished; });
        version.StartParseVersion();
        if (c.outcome == Outcome::Silent) {
            // The wait for the time-out starts once the request has arrived, with half a second to
            // spare.
            ASSERT_TRUE(fixture.UntilAsked(app, channel.path));
            app.Wait(AppVersionBase::kRequestTimeoutSeconds + 0.5);
        } else {
            ASSERT_TRUE(VersionFixture::Until(app, [&] { return finished > 0; }));
        }
        // Gives a late second callback the time to show up before the count is compared.
        app.Wait(0.5);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(version.appNeedUpdate(), c.update);
        EXPECT_EQ(VersionFixture::GateStored(app), c.gate);
        EXPECT_EQ(version.strUpdateNote(), "A new version is ready. Update now?") << "no store gives a note";
        std::string url =
            channel.storeUrl.empty() ? fixture.server.Url("/AppVersion?package=com.quorvat.ladder") : channel.storeUrl;
        EXPECT_EQ(version.strUrlAppstore(), url);
        EXPECT_EQ(version.strUrlComment(), channel.commentUrl.empty() ? url : channel.commentUrl);
        EXPECT_EQ(fixture.server.Hits(channel.path), 1);
        if (channel.path.starts_with("/AppVersion_") && c.outcome != Outcome::Silent) {
            EXPECT_EQ(asked.Param("cur_version"), "1.9.0");
            EXPECT_EQ(asked.Param("package"), kPackage);
            EXPECT_EQ(asked.Param("appid"), channel.appIdAsked);
        }
        if (channel.channel == "xiaomi") {
            EXPECT_EQ(AppVersion::appCheckForXiaomi(), c.outcome == Outcome::Review);
        }
        EXPECT_EQ(app.Stats()["errors"], 0);
    }
}

// The channel name becomes part of the test name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Channels, ChannelCheck, ::testing::ValuesIn(Channels()),
                         [](const auto& info) { return info.param.channel; });

TEST(AppleCheck, TheLookUpGivesPageNoteAndVersionAndAFirstReleaseWithNoListingIsUnderReview) {
    struct Case {
        std::string installed, reply;
        bool china, update, gate;
        std::string storeUrl, commentUrl, note;
        int status = 200;
    };
    const std::string listed =
        R"({"results": [{"trackViewUrl": "https://apple.test/us/app/sky/id1500", "version": "1.10", "releaseNotes": "Higher ladders"}]})";
    // The version a check decides on is the build's own, a first release.
    ASSERT_EQ(AppInfo::kVersion, std::string("1.0.0"));
    // "1.0" counts as equal to 1.0.0, and without releaseNotes the default note remains.
    const std::string equal =
        R"({"results": [{"trackViewUrl": "https://apple.test/us/app/sky/id1500", "version": "1.0"}]})";
    const std::string note = "A new version is ready. Update now?";
    // The China flag changes only the comment link, from the listed page to the cn one. With no
    // listing the store link stays empty, and the comment link is the cn one even with the flag
    // off.
    for (const Case& c : std::initializer_list<Case>{
             {"1.0.0", listed, false, true, true, "https://apple.test/us/app/sky/id1500",
              "https://apple.test/us/app/sky/id1500", "Higher ladders"},
             {"1.0.0", listed, true, true, true, "https://apple.test/us/app/sky/id1500",
              "https://apple.test/cn/app/id1500", "Higher ladders"},
             {"1.0.0", equal, false, false, true, "https://apple.test/us/app/sky/id1500",
              "https://apple.test/us/app/sky/id1500", note},
             {"1.0.0", R"({"results": []})", false, false, false, "", "https://apple.test/cn/app/id1500", note},
             // A first release whose lookup fails keeps the gate closed, as one not yet listed does.
             {"1.0.0", "not json", false, false, false, "", "https://apple.test/cn/app/id1500", note},
             {"1.0.0", R"({"results": []})", false, false, false, "", "https://apple.test/cn/app/id1500", note, 500},
         }) {
        SCOPED_TRACE(c.installed + " " + c.reply);
        VersionFixture fixture({.channel = "appstore", .version = c.installed, .platform = engine::Platform::IOS});
        // An unexpected id gets a 404, so the rows with a listing pass only if the request carried
        // id 1500.
        fixture.server.Handle("/cn/lookup", [&](const support::LoopbackRequest& request) {
            return support::LoopbackReply{.status = request.Param("id") == "1500" ? c.status : 404, .body = c.reply};
        });
        AppRun app(fixture.Options());
        app.run().prefs().SetInt(IPInfo::Key_IP_IN_CHINA, c.china ? 1 : 0);
        Language::main().SetLanguage(kEnglish);
        AppVersion& version = AppVersion::main();
        int finished = 0;
        version.callbackFinished = AppVersion::OnAppVersionFinishedDelegate::Unbound([&](AppVersion&) { ++finished; });
        version.StartParseVersion();
        ASSERT_TRUE(VersionFixture::Until(app, [&] { return finished > 0; }));
        EXPECT_EQ(version.appNeedUpdate(), c.update);
        EXPECT_EQ(VersionFixture::GateStored(app), c.gate);
        EXPECT_EQ(version.strUrlAppstore(), c.storeUrl);
        EXPECT_EQ(version.strUrlComment(), c.commentUrl);
        EXPECT_EQ(version.strUpdateNote(), c.note);
    }
}

TEST(XiaomiCheck, UnderReviewOpensTheGateOnlyOnceTheAdFreeDaysAreOver) {
    // The first day of use is day 1.
    for (int noAdDays : {0, 1, 3}) {
        SCOPED_TRACE(noAdDays);
        VersionFixture fixture({.channel = "xiaomi", .noAdDays = noAdDays});
        fixture.server.Reply("/AppVersion_xiaomi", 200, "0.9.0");
        AppRun app(fixture.Options());
        int finished = 0;
        AppVersion::main().callbackFinished =
            AppVersion::OnAppVersionFinishedDelegate::Unbound([&](AppVersion&) { ++finished; });
        AppVersion::main().StartParseVersion();
        ASSERT_TRUE(VersionFixture::Until(app, [&] { return finished > 0; }));
        EXPECT_TRUE(AppVersion::appCheckForXiaomi());
        // On day 1 the gate opens for 0 ad-free days but stays closed for 1 or 3, since day 1 is
        // not past either.
        EXPECT_EQ(VersionFixture::GateStored(app), noAdDays == 0);
    }
}

TEST(ReviewGate, OpenInTheEditorAndOnTapTapClosedOnTheDesktopPlayerElseTheStoredFlag) {
    struct Case {
        engine::Platform platform;
        bool editor;
        std::string channel;
        int stored;
        bool open;
    };
    // The editor wins over a stored 0, the desktop player over a stored 1 and TapTap over a stored
    // 0. The other rows follow the stored flag.
    for (const Case& c : std::initializer_list<Case>{
             {engine::Platform::Desktop, true, "xiaomi", 0, true},
             {engine::Platform::Desktop, false, "xiaomi", 1, false},
             {engine::Platform::Android, false, "taptap", 0, true},
             {engine::Platform::Android, false, "xiaomi", 0, false},
             {engine::Platform::Android, false, "huawei", 1, true},
             {engine::Platform::IOS, false, "appstore", 0, false},
         }) {
        SCOPED_TRACE(c.channel + " editor=" + std::to_string(c.editor) + " stored=" + std::to_string(c.stored));
        VersionFixture fixture({.channel = c.channel, .platform = c.platform});
        AppRunOptions options = fixture.Options();
        options.editor = c.editor;
        AppRun app(options);
        // Written straight to the preferences, so the gate is read without running a check.
        app.run().prefs().SetInt("app_check_finished", c.stored);
        EXPECT_EQ(AppVersion::appCheckHasFinished(), c.open);
    }
}

TEST(WindowsStoreCheck, AsksNothingAndOpensTheGate) {
    VersionFixture fixture({.platform = engine::Platform::WindowsStore});
    AppRun app(fixture.Options());
    int finished = 0;
    AppVersion::main().callbackFinished =
        AppVersion::OnAppVersionFinishedDelegate::Unbound([&](AppVersion&) { ++finished; });
    AppVersion::main().StartParseVersion();
    // There is no waiting: the callback has to come within StartParseVersion itself.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(VersionFixture::GateStored(app));
    EXPECT_EQ(AppVersion::main().strUrlAppstore(), "https://ms.test/store/apps/9NB");
}

}  // namespace
}  // namespace ladder::testing

namespace ladder::testing {
namespace {

TEST(PageScrapes, PlayAndTapTapPagesGiveTheirVersionOrNothing) {
    struct Case {
        std::string page, version;
    };
    // The version counts only between the ds:7 block's data marker and a closing quote. Each
    // failing row lacks one of these: the quote, the data or the ds:7 key.
    for (const Case& c : std::vector<Case>{
             {PlayPage("2.3.1"), "2.3.1"},
             {"AF_initDataCallback({key: 'ds:7', data:function(){return [[[null,\"2.3.1", ""},  // no closing quote
             {"AF_initDataCallback({key: 'ds:7', hash: '1'});", ""},
             {"data:function(){return [[[null,\"2.3.1\"]]]}", ""},
         }) {
        EXPECT_EQ(AppVersionGP::ScrapeVersion(c.page), c.version) << c.page;
    }
    VersionFixture fixture({.channel = "taptap"});
    AppRun app(fixture.Options());
    AppVersionTaptap taptap;
    // Parses a page directly, with no request. The note and the version come from separate
    // elements, and 1.10.0 against the build's 1.0.0 sets the update flag within the call.
    taptap.ParseDataFromWeb(R"(<div id="app-log">Faster hands</div><span itemprop="softwareVersion">)"
                            R"(<div class="info-item-content">1.10.0</span></div>)");
    EXPECT_EQ(taptap.strUpdateNote, "Faster hands");
    EXPECT_EQ(taptap.strVersionStore, "1.10.0");
    EXPECT_TRUE(taptap.appNeedUpdate);
}

}  // namespace
}  // namespace ladder::testing
