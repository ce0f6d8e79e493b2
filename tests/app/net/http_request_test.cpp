/*
 * Drives HttpRequest against the fixture's scripted server and checks what the listener hears and
 * what ends up in the cache folder; WholeFile, which writes whole files, is tested at the end. A
 * test scripts its replies, starts an AppRun from the fixture's options, and only then sends
 * requests. Get starts a request, and its outcome reaches the listener while Settle or Wait lets
 * the run go on. A successful body may be stored under a name made from the URL, and a later Get
 * can then be answered from there before it returns.
 */
#include "app/net/http_request.h"

#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "app/core/common.h"
#include "app/net/whole_file.h"
#include "app/service_fixture.h"
#include "app/util/util.h"

namespace ladder::testing {
namespace {

namespace fs = std::filesystem;

/// What a listener heard: how often it was called, and the last call's outcome.
struct Heard {
    int calls = 0;
    bool isSuccess = false;
    std::optional<std::string> body;  // none: called with null data
    bool fromCache = false;

    // The delegate holds a pointer to this object, so a Heard has to outlive its requests and must
    // not move. The tests declare it before the request, which is therefore destroyed first.
    HttpRequest::OnHttpRequestFinishedDelegate Listener() {
        return HttpRequest::OnHttpRequestFinishedDelegate::Unbound(
            [this](HttpRequest* req, bool ok, const HttpRequest::Bytes* data) {
                ++calls;
                isSuccess = ok;
                // Null data and an empty body are kept apart: the first becomes no value, the
                // second an empty string.
                body = data ? std::optional<std::string>(std::string(data->begin(), data->end())) : std::nullopt;
                fromCache = req->isReadFromCatch;
            });
    }
};

std::vector<fs::path> FilesIn(const std::string& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // With the error code given, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(folder, error)) files.push_back(entry.path());
    return files;
}

struct PlatformCase {
    engine::Platform platform;
    bool keepsCache;
};

// GoogleTest finds this printer through the parameter's namespace, so it has to stay beside
// PlatformCase.
void PrintTo(const PlatformCase& c, std::ostream* out) {
    *out << static_cast<int>(c.platform);
}

std::string PlatformName(const ::testing::TestParamInfo<PlatformCase>& info) {
    // Indexed by the enum's value, so the names must stand in the same order as engine::Platform;
    // otherwise cases would carry the wrong name.
    static const char* const names[] = {"Android", "Desktop", "IOS", "Web", "WindowsStore"};
    return names[static_cast<int>(info.param.platform)];
}

class HttpRequestOnPlatform : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(HttpRequestOnPlatform, ASecondGetOfTheSameUrlIsAnsweredFromTheCacheWhereThePlatformKeepsOne) {
    ServiceFixture fixture({.platform = GetParam().platform});
    fixture.server.Reply("/list.json", 200, R"({"app": []})");
    AppRun app(fixture.Options());
    std::string url = fixture.server.Url("/list.json");

    Heard first, second;
    HttpRequest one(first.Listener()), two(second.Listener());
    one.Get(url);
    EXPECT_EQ(first.calls, 0) << "a network reply comes on a later frame";
    // Stops the test if the run does not come to rest, as the checks below would then say nothing.
    ASSERT_TRUE(app.Settle());
    EXPECT_EQ(first.calls, 1);
    EXPECT_TRUE(first.isSuccess);
    EXPECT_EQ(first.body, R"({"app": []})");
    EXPECT_FALSE(first.fromCache);

    two.Get(url);
    if (GetParam().keepsCache) {
        EXPECT_EQ(second.calls, 1) << "answered inside Get";
        EXPECT_TRUE(second.fromCache);
        // Still 1 after two GETs: the second never reached the server. Without a cache the count
        // below is 2.
        EXPECT_EQ(fixture.server.Hits("/list.json"), 1);
        EXPECT_TRUE(fs::is_regular_file(HttpRequest::GetCatchFilePathOfUrl(url)));
    } else {
        ASSERT_TRUE(app.Settle());
        EXPECT_FALSE(second.fromCache);
        EXPECT_EQ(fixture.server.Hits("/list.json"), 2);
    }
    EXPECT_TRUE(second.isSuccess);
    EXPECT_EQ(second.body, first.body);
    EXPECT_EQ(app.Stats()["errors"], 0);
}

INSTANTIATE_TEST_SUITE_P(Platforms, HttpRequestOnPlatform,
                         ::testing::Values(PlatformCase{engine::Platform::Android, true},
                                           PlatformCase{engine::Platform::IOS, true},
                                           PlatformCase{engine::Platform::WindowsStore, true},
                                           PlatformCase{engine::Platform::Desktop, false},
                                           PlatformCase{engine::Platform::Web, false}),
                         PlatformName);

TEST(HttpRequest, FailuresReachTheListenerAndAreNeverStored) {
    ServiceFixture fixture;
    fixture.server.Reply("/missing", 404, "no such list");
    fixture.server.CutShort("/dropped", 1000, 10);
    fixture.server.Reply("/empty", 200, "");
    AppRun app(fixture.Options());

    struct Case {
        std::string url;
        bool isSuccess;
        std::optional<std::string> body;
    };
    // A 404 hands its body to the listener although it failed, but a broken-off reply gives no
    // data, not even the part that arrived. An empty 200 counts as a success, yet leaves no cache
    // file either.
    const Case cases[] = {
        {fixture.server.Url("/missing"), false, "no such list"},
        {fixture.server.Url("/dropped"), false, std::nullopt},
        {fixture.server.Url("/empty"), true, ""},
        {"", false, std::nullopt},
        {"http://", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Heard heard;
        HttpRequest req(heard.Listener());
        req.Get(c.url);
        ASSERT_TRUE(app.Settle());
        EXPECT_EQ(heard.calls, 1);
        EXPECT_EQ(heard.isSuccess, c.isSuccess);
        EXPECT_EQ(heard.body, c.body);
        EXPECT_FALSE(fs::exists(HttpRequest::GetCatchFilePathOfUrl(c.url)));
        // Nothing was kept, so the next GET asks again.
        req.Get(c.url);
        // Still one call straight after Get: neither a cached answer nor a bad URL's failure is
        // delivered inside the call. It also shows that one object can be used for a second
        // request.
        EXPECT_EQ(heard.calls, 1);
        ASSERT_TRUE(app.Settle());
        EXPECT_EQ(heard.calls, 2);
    }
    EXPECT_TRUE(FilesIn(Common::GetCachePath()).empty()) << "not even a half-written file";
    EXPECT_EQ(app.Stats()["errors"], 0);
}

TEST(HttpRequest, AReplyThatNeverComesKeepsTheListenerWaitingUntilItsRequestGoes) {
    ServiceFixture fixture;
    fixture.server.Slow("/slow");
    AppRun app(fixture.Options());
    Heard heard;
    // Held by pointer so that the test can destroy the request while the app goes on running.
    auto req = std::make_unique<HttpRequest>(heard.Listener());
    req->Get(fixture.server.Url("/slow"));
    // Wait rather than Settle, because this request stays in flight for as long as the server
    // holds it back.
    app.Wait(2);
    EXPECT_EQ(heard.calls, 0);
    EXPECT_EQ(app.run().InFlight(), 1);
    req.reset();
    EXPECT_EQ(app.run().InFlight(), 0) << "destroying the object cancels its request";
    // The server lets go only after the request is gone, and the wait that follows gives a late
    // reply time to show up. The listener must still hear nothing.
    fixture.server.Release();
    app.Wait(0.5);
    EXPECT_EQ(heard.calls, 0);
    EXPECT_EQ(app.Stats()["errors"], 0);
}

TEST(HttpRequest, WithTheCacheSwitchedOffNothingIsReadOrWritten) {
    ServiceFixture fixture;
    fixture.server.Reply("/version.json", 200, R"({"version": "1.0.1"})");
    AppRun app(fixture.Options());
    std::string url = fixture.server.Url("/version.json");
    // An entry from earlier in the run that must not answer.
    std::string stale = "stale";
    // Planted under the very name a GET of this URL would use, so a read from the cache would
    // return "stale".
    ASSERT_TRUE(WholeFile::Write(HttpRequest::GetCatchFilePathOfUrl(url),
                                 std::span(reinterpret_cast<const uint8_t*>(stale.data()), stale.size()), nullptr));

    Heard heard;
    HttpRequest req(heard.Listener());
    // Set before Get, which decides between cache and network when it is called.
    req.isEnableCache = false;
    EXPECT_FALSE(req.EnableReadFromCache());
    req.Get(url);
    ASSERT_TRUE(app.Settle());
    EXPECT_EQ(heard.body, R"({"version": "1.0.1"})");
    // The old content is still there, so the reply was not written to the cache either.
    EXPECT_EQ(engine::ReadFile(HttpRequest::GetCatchFilePathOfUrl(url)), "stale");
}

TEST(HttpRequest, TheCacheFileIsNamedAfterTheUrlsDigestAndHoldsTheBodyAlone) {
    ServiceFixture fixture;
    // The explicit length carries the body past its zero byte; taken as a plain C string it would
    // end after 8 bytes.
    std::string body("\x89PNG\r\n\x1a\n\0binary", 14);
    fixture.server.Reply("/icon.png", 200, body);
    AppRun app(fixture.Options());
    std::string url = fixture.server.Url("/icon.png");
    Heard heard;
    HttpRequest req(heard.Listener());
    req.Get(url);
    ASSERT_TRUE(app.Settle());
    EXPECT_EQ(HttpRequest::GetCatchFilePathOfUrl(url), Common::GetCachePath() + "/" + MD5::GetMD5(url));
    EXPECT_EQ(engine::ReadFile(HttpRequest::GetCatchFilePathOfUrl(url)), body);
    EXPECT_EQ(FilesIn(Common::GetCachePath()).size(), 1u) << "no temporary file is left beside it";
}

TEST(HttpRequest, AUrlIsStoredUnderItsNormalAbsoluteForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://127.0.0.1:8080/a?b=c", "http://127.0.0.1:8080/a?b=c"},
        {"HTTP://Example.ORG:80", "http://example.org/"},
        {"https://User@Host.org:443/P/Q", "https://User@host.org/P/Q"},
        {"http://host.org?q=1", "http://host.org/?q=1"},
    };
    // Scheme and host turn to lower case, the default ports 80 and 443 are dropped, and an empty
    // path becomes "/". Port 8080, the user name and the path keep their spelling, since changing
    // those could name something else.
    for (auto& [url, absolute] : cases) EXPECT_EQ(HttpRequest::AbsoluteUri(url), absolute) << url;
}

TEST(WholeFile, AFailedWriteLeavesWhatWasThereAndNoTemporaryFile) {
    ScratchFolder folder;
    fs::path target = folder.Write("cache/entry", "old");
    // A folder in the way of the rename: the write cannot finish.
    fs::path blocked = folder.path() / "cache" / "blocked";
    // The inner folder keeps the target from being empty, so a file cannot be renamed over it.
    fs::create_directories(blocked / "inside");
    std::string error;
    std::string fresh = "new";
    auto bytes = std::span(reinterpret_cast<const uint8_t*>(fresh.data()), fresh.size());
    EXPECT_FALSE(WholeFile::Write(blocked, bytes, &error));
    EXPECT_NE(error.find("blocked"), std::string::npos) << error;
    // The parent folder has to exist already; Write does not create it.
    EXPECT_FALSE(WholeFile::Write(folder.path() / "no-such-folder" / "entry", bytes, &error));
    EXPECT_TRUE(WholeFile::Write(target, bytes, &error)) << error;
    EXPECT_EQ(engine::ReadFile(target), "new");
    // A temporary file left by the failed write would make this 3.
    EXPECT_EQ(FilesIn((folder.path() / "cache").string()).size(), 2u) << "the entry and the folder in the way";
}

}  // namespace
}  // namespace ladder::testing
