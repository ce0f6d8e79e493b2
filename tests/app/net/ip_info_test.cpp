/*
 * Drives the region look-up through a scripted server and checks what a good reply, a cut
 * connection, a silent server and a restart each leave behind. The tests share one order: the
 * server is told how to answer, the app starts with the fixture's options, a look-up begins on
 * IPInfo::main(), and Settle or Wait lets it proceed before the checks. Results are read from
 * three places: the stored preference, the static answers of IPInfo and the calls recorded for the
 * Android side.
 */
#include "app/net/ip_info.h"

#include <gtest/gtest.h>

#include "app/service_fixture.h"
#include "engine/storage/preferences.h"

namespace ladder::testing {
namespace {

// The default handed to GetInt is -1, so "nothing stored" stays distinct from a stored 0, which
// means outside China.
int StoredFlag(AppRun& app) {
    return app.run().prefs().GetInt(IPInfo::Key_IP_IN_CHINA, -1);
}

int SetIpInChinaCalls(AppRun& app) {
    int calls = 0;
    for (auto& call : app.Calls()) calls += call["method"] == "SetIpInChina";
    return calls;
}

// The expected flag and the expected city answer are separate fields because a reply can settle
// one without the other.
struct ReplyCase {
    const char* name;
    int status;
    std::string body;
    int stored;  // -1: nothing stored
    bool huaweiCheck;
};

// GoogleTest finds this by the argument's namespace and prints the case name in a failure instead
// of the struct's raw bytes.
void PrintTo(const ReplyCase& c, std::ostream* out) {
    *out << c.name;
}

// The instantiated suite is called Replies/RegionProbe, so the plain TEST cases below can use the
// bare name for a suite of their own.
class RegionProbe : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(RegionProbe, TheReplyDecidesTheStoredFlagAndTheReviewCity) {
    const ReplyCase& c = GetParam();
    ServiceFixture fixture;
    fixture.server.Reply("/json", c.status, c.body);
    AppRun app(fixture.Options());
    app.Calls();
    IPInfo& info = IPInfo::main();
    info.StartParserInfo();
    ASSERT_TRUE(app.Settle());
    EXPECT_TRUE(info.isHttpFinish);
    EXPECT_EQ(fixture.server.Hits("/json"), 1);
    EXPECT_EQ(StoredFlag(app), c.stored);
    // With nothing stored, -1 != 0 is true, so the run counts as in China; only a stored 0 turns
    // the answer to false.
    EXPECT_EQ(IPInfo::isInChina(), c.stored != 0) << "true until a reply says otherwise";
    EXPECT_EQ(info.IsHuaweiAppStoreCheck(), c.huaweiCheck);
    EXPECT_EQ(SetIpInChinaCalls(app), c.stored == -1 ? 0 : 1) << "the Android side is told what is stored";
    EXPECT_EQ(IPInfo::isParseFinished(), c.stored != -1);
    EXPECT_EQ(app.Stats()["errors"], 0);
}

// The rows with odd replies separate the rules. A country of 86 stores no flag, yet Dongguan still
// counts as a city. The 503 body names China, so its -1 shows that the status alone rejects it.
INSTANTIATE_TEST_SUITE_P(
    Replies, RegionProbe,
    ::testing::Values(ReplyCase{"China", 200, R"({"country": "China", "city": "Beijing"})", 1, false},
                      ReplyCase{"ChinaInCapitals", 200, R"({"country": "CHINA", "city": "ShenZhen"})", 1, true},
                      ReplyCase{"HongKong", 200, R"({"country": "Hong Kong", "city": "Hong Kong"})", 0, false},
                      ReplyCase{"Guangzhou", 200, R"({"country": "China", "city": "Guangzhou"})", 1, false},
                      ReplyCase{"CityWithoutCountry", 200, R"({"city": "Dongguan"})", -1, true},
                      ReplyCase{"CountryNotAText", 200, R"({"country": 86, "city": "Dongguan"})", -1, true},
                      ReplyCase{"NotJson", 200, "<html>busy</html>", -1, false},
                      ReplyCase{"NotAnObject", 200, R"(["China"])", -1, false},
                      ReplyCase{"ErrorStatus", 503, R"({"country": "China"})", -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegionProbe, ADroppedReplyOrABlankSettingEndsTheLookUpAndKeepsTheStoredFlag) {
    for (std::string setting : {"loopback", ""}) {
        SCOPED_TRACE("geo_ip=" + setting);
        ServiceFixture fixture({.geoIp = setting});
        fixture.server.CutShort("/json", 500, 20);
        AppRun app(fixture.Options());
        // Starting from 0 makes any change visible: a wrongly stored answer would read 1, and a
        // cleared key -1.
        app.run().prefs().SetInt(IPInfo::Key_IP_IN_CHINA, 0);
        engine::Task<std::string> probe = IPInfo::main().GetIpInfoAsync();
        ASSERT_TRUE(app.Settle());
        EXPECT_TRUE(probe.Done());
        EXPECT_EQ(probe.Result(), "");
        EXPECT_TRUE(IPInfo::main().isHttpFinish);
        EXPECT_EQ(StoredFlag(app), 0) << "a failure leaves the flag as it was";
        EXPECT_FALSE(IPInfo::main().IsHuaweiAppStoreCheck());
        // The blank setting sends no request at all, while the loopback one reaches the server
        // once and is cut off.
        EXPECT_EQ(fixture.server.Hits("/json"), setting.empty() ? 0 : 1);
    }
}

TEST(RegionProbe, AReplyThatNeverComesHoldsNothingUpAndTheRunCanEndMeanwhile) {
    ServiceFixture fixture;
    fixture.server.Slow("/json");
    AppRun app(fixture.Options());
    engine::Task<std::string> first = IPInfo::main().GetIpInfoAsync();
    app.Wait(2);
    EXPECT_FALSE(first.Done());
    EXPECT_TRUE(IPInfo::isInChina()) << "no network on a first run: counted as in China";
    // Ending the run while the worker waits must not wait for the reply.
    app.Restart();
    EXPECT_EQ(StoredFlag(app), -1);
}

TEST(RegionProbe, ALookUpAskedForWhileOneIsInFlightEndsWithTheFirst) {
    ServiceFixture fixture;
    fixture.server.Slow("/json");
    AppRun app(fixture.Options());
    IPInfo& info = IPInfo::main();
    engine::Task<std::string> first = info.GetIpInfoAsync();
    app.Wait(0.5);
    // Started before the first has ended, so both tasks are open when Release lets the server
    // answer.
    engine::Task<std::string> second = info.GetIpInfoAsync();
    app.Wait(0.5);
    EXPECT_FALSE(first.Done());
    EXPECT_FALSE(second.Done());
    fixture.server.Release();
    ASSERT_TRUE(app.Settle());
    EXPECT_TRUE(first.Done());
    EXPECT_TRUE(second.Done());
    EXPECT_EQ(fixture.server.Hits("/json"), 2) << "the second look-up sent a request of its own";
    EXPECT_EQ(StoredFlag(app), -1) << "the late reply is no JSON";
    // Once finished, asking again answers at once and sends nothing.
    int hits = fixture.server.Hits("/json");
    // Done is read with no Settle or Wait in between, so the task must be complete on return.
    EXPECT_TRUE(info.GetIpInfoAsync().Done());
    EXPECT_EQ(fixture.server.Hits("/json"), hits);
}

TEST(RegionProbe, TheFlagSurvivesARestartAndTheSecondReplyFormIsUnderstood) {
    ServiceFixture fixture;
    fixture.server.Reply("/json", 200, R"({"country": "Germany", "city": "Berlin", "region": "Berlin"})");
    AppRun app(fixture.Options());
    IPInfo::main().StartParserInfo();
    ASSERT_TRUE(app.Settle());
    // This reply calls the area "region" and the one below calls it "province"; both must end up
    // in province().
    EXPECT_EQ(IPInfo::province(), "Berlin");
    app.Restart();
    EXPECT_FALSE(IPInfo::isInChina());
    EXPECT_FALSE(IPInfo::country().has_value()) << "the place is per run";

    std::string sina = R"({"country": "中国", "city": "东莞", "province": "广东"})";
    HttpRequest::Bytes bytes(sina.begin(), sina.end());
    IPInfo::main().ParseDataSina(&bytes);
    EXPECT_TRUE(IPInfo::isInChina());
    EXPECT_EQ(IPInfo::province(), "广东");
    // The flag is 1 by now, so a null body that reset it would show here.
    IPInfo::main().ParseDataSina(nullptr);
    EXPECT_TRUE(IPInfo::isInChina());
}

}  // namespace
}  // namespace ladder::testing
