/*
 * Checks the Huawei store lookup, which needs two requests: one trades the client id and secret
 * for a token, the next asks for the app's listing with that token. Serve puts both endpoints on
 * the fixture's loopback server, to answer, fail or stay silent as a Gallery says, and Info builds
 * the listing. The tests follow the result through AppVersion to the update offer, the gate and
 * the links, and search the log for secrets. The table of store accounts is tested last.
 */
#include "platform/version/huawei_app_gallery_api.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/version/app_store_acount.h"
#include "platform/version/app_version.h"
#include "platform/version/app_version_huawei.h"
#include "platform/version/version_fixture.h"

namespace ladder::testing {
namespace {

constexpr const char* kTokenPath = "/api/oauth2/v1/token";
constexpr const char* kInfoPath = "/api/publish/v2/app-info";

// AppGallery's two endpoints, strict about what they are sent; a refusal repeats the request, as some servers do,
// so that a log of it would give the secret away.
struct Gallery {
    int tokenStatus = 200;  // 0: never answers
    int infoStatus = 200;   // 0: never answers
    std::string info;       // the app-info body
};

// Must run before the check starts asking. The handlers copy gallery, because it may be a
// temporary, as in the calls that pass a braced list.
void Serve(VersionFixture& fixture, const Gallery& gallery) {
    support::LoopbackServer& server = fixture.server;
    if (gallery.tokenStatus == 0) {
        server.Slow(kTokenPath);
    } else {
        server.Handle(kTokenPath, [gallery](const support::LoopbackRequest& request) {
            // Parsing without exceptions turns a bad body into a discarded value, so it ends in a
            // refusal. The is_object test comes before value, which throws on anything that is not
            // an object.
            auto body = nlohmann::json::parse(request.body, nullptr, false);
            bool good = request.method == "POST" && request.Header("Content-Type") == "application/json" &&
                        body.is_object() && body.value("grant_type", "") == "client_credentials" &&
                        body.value("client_id", "") == kClientId && body.value("client_secret", "") == kClientSecret;
            // Any status but 0 and 200 is sent as 400, so the client sees 400 in the row that sets
            // 500.
            if (!good || gallery.tokenStatus != 200) return support::LoopbackReply{.status = 400, .body = request.body};
            return support::LoopbackReply{
                .status = 200, .body = R"({"access_token": ")" + std::string(kToken) + R"(", "expires_in": 3600})"};
        });
    }
    if (gallery.infoStatus == 0) {
        server.Slow(kInfoPath);
    } else {
        server.Handle(kInfoPath, [gallery](const support::LoopbackRequest& request) {
            // The token served by the first endpoint is required here, so a listing can only come
            // back after the token was fetched and passed on.
            bool good = request.method == "GET" && request.Header("Authorization") == "Bearer " + std::string(kToken) &&
                        request.Header("client_id") == kClientId && request.Param("appId") == "104";
            if (!good) {
                return support::LoopbackReply{.status = 401,
                                              .body = request.Header("Authorization") + " " + kClientSecret};
            }
            return support::LoopbackReply{.status = gallery.infoStatus, .body = gallery.info};
        });
    }
}

// An empty version leaves versionNumber out altogether: Info(0, "") ends in an appInfo that holds
// just releaseState 0.
std::string Info(int releaseState, const std::string& version) {
    std::string number = version.empty() ? "" : R"(, "versionNumber": ")" + version + "\"";
    // The token in a reply must not reach the log either.
    return R"({"ret": {"code": 0, "msg": ")" + std::string(kToken) + R"("}, "appInfo": {"releaseState": )" +
           std::to_string(releaseState) + number + "}}";
}

TEST(HuaweiCheck, TheListedVersionAndItsReleaseDecideAndEveryFailureCountsAsUnderReview) {
    struct Case {
        const char* name;
        Gallery gallery;
        std::string store;
        bool update, gate;
    };
    // With 1.0.0 installed, a listing that cannot be had counts as 0.0.0, older than the build, so
    // no update is offered and the gate stays closed. Release state 0 is the released one: an
    // equal version in state 1 also becomes 0.0.0, while a newer 1.10.0 in state 3 is kept and
    // offered. A released listing without a number takes the installed 1.0.0.
    for (const Case& c : std::initializer_list<Case>{
             {"released, as installed", {.info = Info(0, "1.0.0")}, "1.0.0", false, true},
             {"listed but unreleased, as installed", {.info = Info(1, "1.0.0")}, "0.0.0", false, false},
             {"newer, unreleased", {.info = Info(3, "1.10.0")}, "1.10.0", true, true},
             {"older, released", {.info = Info(0, "0.9.0")}, "0.9.0", false, false},
             {"no version number, released", {.info = Info(0, "")}, "1.0.0", false, true},
             {"token refused", {.tokenStatus = 500, .info = Info(0, "1.0.0")}, "0.0.0", false, false},
             {"token never answered", {.tokenStatus = 0, .info = Info(0, "1.0.0")}, "0.0.0", false, false},
             {"info fails", {.infoStatus = 500, .info = Info(0, "1.0.0")}, "0.0.0", false, false},
             {"info never answered", {.infoStatus = 0}, "0.0.0", false, false},
             {"info not json", {.info = "<html>"}, "0.0.0", false, false},
             {"info without appInfo", {.info = R"({"ret": {"code": 0}})"}, "0.0.0", false, false},
         }) {
        SCOPED_TRACE(c.name);
        VersionFixture fixture({.channel = "huawei", .version = "1.0.0"});
        Serve(fixture, c.gallery);
        AppRun app(fixture.Options());
        LogCapture log;
        AppVersion& version = AppVersion::main();
        int finished = 0;
        version.callbackFinished = AppVersion::OnAppVersionFinishedDelegate::Unbound([&](AppVersion&) { ++finished; });
        version.StartParseVersion();
        // Long enough for both stepped time-outs.
        ASSERT_TRUE(VersionFixture::Until(
            app, [&] { return finished > 0; }, 4 * HuaweiAppGalleryApi::kRequestTimeoutSeconds));
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(AppVersionHuawei::main().strVersionStore, c.store);
        EXPECT_EQ(version.appNeedUpdate(), c.update);
        EXPECT_EQ(VersionFixture::GateStored(app), c.gate);
        EXPECT_EQ(version.strUrlAppstore(), "https://gallery.test/#/app/C104");
        EXPECT_EQ(version.strUrlComment(), "https://gallery.test/#/app/C104");

        // Asking again answers the kept version at once and asks again; one token per run.
        HuaweiAppGalleryApi& api = HuaweiAppGalleryApi::main();
        engine::Task<std::string> again = api.GetVersion("104");
        ASSERT_TRUE(again.Done());
        EXPECT_EQ(again.Result(), c.store);
        // Done at once even where the token was refused or timed out: a failed attempt is not
        // repeated, which the single token hit below confirms.
        ASSERT_TRUE(api.GetTokenAsync().Done());
        EXPECT_TRUE(VersionFixture::Until(
            app, [&] { return fixture.server.Hits(kInfoPath) == 2; }, 2))
            << "the version request follows even a failed token";
        app.Wait(0.5);
        EXPECT_EQ(fixture.server.Hits(kTokenPath), 1);
        EXPECT_EQ(api.appVersion(), c.store);
        // Comparing two truth values for inequality demands exactly one of the two lines, not both
        // and not neither.
        EXPECT_NE(log.Find("Task  HuaweiAppGalleryApi version=") >= 0,
                  log.Find("Task HuaweiAppGalleryApi OnRequestFinishedVersion fail") >= 0)
            << "the answer's line only after a readable reply";

        // Refusals echo the secret and listings the token, so a log line with a raw reply, header
        // or request body would be caught here.
        for (const std::string& line : log.Lines()) {
            for (const char* secret : {kClientSecret, kToken, "Bearer", "client_secret"}) {
                EXPECT_EQ(line.find(secret), std::string::npos) << "'" << secret << "' logged: " << line;
            }
        }
        EXPECT_EQ(app.Stats()["errors"], 0);
    }
}

TEST(HuaweiCheck, BehindAnOpenGateANoUpdateAnswerIsFollowedByTheTapTapCheck) {
    for (bool huaweiUpdate : {false, true}) {
        SCOPED_TRACE(huaweiUpdate);
        VersionFixture fixture({.channel = "huawei", .version = "1.0.0"});
        Serve(fixture, {.info = Info(0, huaweiUpdate ? "1.10.0" : "1.0.0")});
        // TapTap's 2.0.0 would be an update in both runs, so the offer itself does not tell who
        // answered; the hit count and the link do.
        fixture.server.Reply("/AppVersion_taptap", 200, "2.0.0");
        AppRun app(fixture.Options());
        // The follow-up depends on the gate being open already, so the flag has to be stored
        // before the check starts.
        app.run().prefs().SetInt("app_check_finished", 1);
        AppVersion& version = AppVersion::main();
        int finished = 0;
        version.callbackFinished = AppVersion::OnAppVersionFinishedDelegate::Unbound([&](AppVersion&) { ++finished; });
        version.StartParseVersion();
        ASSERT_TRUE(VersionFixture::Until(app, [&] { return finished > 0; }));
        app.Wait(0.5);
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(version.appNeedUpdate());
        EXPECT_EQ(fixture.server.Hits("/AppVersion_taptap"), huaweiUpdate ? 0 : 1);
        EXPECT_EQ(version.strUrlAppstore(),
                  huaweiUpdate ? "https://gallery.test/#/app/C104" : "https://tap.test/app/777");
    }
}

TEST(HuaweiCheck, GetTokenLogsItsEndOnceTheTokenIsThere) {
    VersionFixture fixture({.channel = "huawei", .version = "1.0.0"});
    Serve(fixture, {});
    AppRun app(fixture.Options());
    LogCapture log;
    engine::Task<std::string> token = HuaweiAppGalleryApi::main().GetToken();
    ASSERT_TRUE(VersionFixture::Until(app, [&] { return token.Done(); }));
    EXPECT_EQ(token.Result(), kToken);
    int before = log.Find("Task ExecuteAsync before");
    int asked = log.Find("HuaweiAppGalleryApi GetToken url=");
    // A missing line gives a negative position, which would pass the order check that follows. The
    // last comparison needs no such guard, since it fails by itself when the end line is missing.
    EXPECT_GE(before, 0);
    EXPECT_LT(before, asked);
    EXPECT_LT(asked, log.Find("Task ExecuteAsync end"));
}

TEST(StoreAccounts, AFieldOfTheNamedAccountOrNothing) {
    VersionFixture fixture;
    AppRun app(fixture.Options());
    AppStoreAcount& accounts = AppStoreAcount::main();
    EXPECT_EQ(accounts.GetAcountInfo("huawei", "quorvat", AppStoreAcount::Type_ClientId), kClientId);
    EXPECT_EQ(accounts.GetAcountInfo("huawei", "other", AppStoreAcount::Type_ClientId), "wrong");
    // The account "other" has an id but no secret: a missing field, account or store gives an
    // empty text instead of an error.
    EXPECT_EQ(accounts.GetAcountInfo("huawei", "other", AppStoreAcount::Type_ClientSecret), "");
    EXPECT_EQ(accounts.GetAcountInfo("huawei", "nobody", AppStoreAcount::Type_ClientId), "");
    EXPECT_EQ(accounts.GetAcountInfo("xiaomi", "quorvat", AppStoreAcount::Type_ClientId), "");
    // Contents that cannot be read, or have another shape, must also clear what an earlier Init
    // loaded; otherwise the old client id would still be found.
    for (const char* content : {"", "not json", R"(["huawei"])", R"({"huawei": {"name": "quorvat"}})"}) {
        fixture.overlay.Write("Resources/Test/accounts.json", content);
        accounts.Init("Test/accounts.json");
        EXPECT_EQ(accounts.GetAcountInfo("huawei", "quorvat", AppStoreAcount::Type_ClientId), "") << content;
    }
    EXPECT_EQ(app.Stats()["errors"], 0);
}

TEST(StoreAccounts, TheShippedFileHasTheShapeAndNoCredentials) {
    AppRun app;
    AppStoreAcount& accounts = AppStoreAcount::main();
    // Asserted first, because a file that failed to load would also give nothing for both lookups.
    ASSERT_TRUE(accounts.rootJson().contains("huawei"));
    std::string account = "quorvat";
    EXPECT_EQ(accounts.GetAcountInfo("huawei", account, AppStoreAcount::Type_ClientId), "");
    EXPECT_EQ(accounts.GetAcountInfo("huawei", account, AppStoreAcount::Type_ClientSecret), "");
}

}  // namespace
}  // namespace ladder::testing
