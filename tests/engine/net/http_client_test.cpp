#include "engine/net/http_client.h"

#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "support/loopback_server.h"

using engine::HttpClient;
using engine::HttpFailure;
using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;
using support::LoopbackReply;
using support::LoopbackRequest;
using support::LoopbackServer;

namespace {

constexpr int kPollLimit = 10000;  // frames of a millisecond each: a generous bound, not a timing

// Steps frames until `done` holds; false when the bound ran out first.
bool PollUntil(HttpClient& client, const std::function<bool()>& done) {
    for (int frame = 0; frame < kPollLimit; ++frame) {
        client.Poll();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

bool Settle(HttpClient& client) {
    return PollUntil(client, [&] { return client.InFlight() == 0; });
}

// Runs one request to its end and returns what its completion saw.
HttpResponse Fetch(HttpClient& client, HttpRequest request) {
    std::optional<HttpResponse> result;
    request.onComplete = [&](const HttpResponse& response) { result = response; };
    client.Start(std::move(request));
    EXPECT_TRUE(Settle(client));
    return result.value_or(HttpResponse{});
}

std::string Text(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST(HttpClient, GetAndPostCarryTheirHeadersAndBodies) {
    LoopbackServer server;
    server.Handle("/echo", [](const LoopbackRequest& request) {
        return LoopbackReply{
            200, request.method + "|" + request.body + "|" + request.Header("X-Test"), {{"X-Reply", "yes"}}};
    });
    struct Case {
        HttpMethod method;
        std::string body;
        std::string expected;
    };
    const Case cases[] = {
        {HttpMethod::Get, "", "GET||hello"},
        {HttpMethod::Post, R"({"grant_type": "client_credentials"})",
         R"(POST|{"grant_type": "client_credentials"}|hello)"},
        {HttpMethod::Post, std::string(100000, 'p'), "POST|" + std::string(100000, 'p') + "|hello"},
    };
    HttpClient client({.loopbackOnly = true});
    for (const Case& c : cases) {
        int headerCalls = 0;
        HttpRequest request{.url = server.Url("/echo"),
                            .method = c.method,
                            .body = c.body,
                            .headers = {{"X-Test", "hello"}, {"Content-Type", "application/json"}}};
        request.onHeaders = [&](const HttpResponse& response) {
            ++headerCalls;
            EXPECT_EQ(response.status, 200);
            EXPECT_TRUE(response.body.empty());
        };
        HttpResponse response = Fetch(client, std::move(request));
        EXPECT_EQ(headerCalls, 1);
        EXPECT_TRUE(response.Succeeded()) << response.error;
        EXPECT_EQ(response.reason, "OK");
        EXPECT_EQ(response.Header("x-reply"), "yes");
        EXPECT_EQ(response.contentLength, int64_t(c.expected.size()));
        EXPECT_EQ(Text(response.body), c.expected);
        EXPECT_EQ(response.finalUrl, server.Url("/echo"));
    }
}

TEST(HttpClient, EachWayARequestCanEnd) {
    LoopbackServer server;
    int closedPort = LoopbackServer().Port();
    server.Reply("/plain", 200, "fine");
    server.Reply("/broken", 500, "broken");
    server.Slow("/slow");
    server.CutShort("/cut", 1000, 10);
    server.Redirect("/hop", "/plain");
    server.Redirect("/loop", "/loop");
    server.Redirect("/to-ftp", "ftp://127.0.0.1/file");
    server.Redirect("/to-file", "file:///etc/passwd");
    server.Redirect("/to-outside", "http://example.com/");
    struct Case {
        std::string url;
        HttpFailure failure;
        int status;
        std::string body;
    };
    const Case cases[] = {
        {server.Url("/hop"), HttpFailure::None, 200, "fine"},
        {server.Url("/broken"), HttpFailure::None, 500, "broken"},
        {server.Url("/slow"), HttpFailure::Timeout, 0, ""},
        {server.Url("/cut"), HttpFailure::CutShort, 200, ""},
        {server.Url("/loop"), HttpFailure::TooManyRedirects, 0, ""},
        {server.Url("/to-ftp"), HttpFailure::BadUrl, 0, ""},
        {server.Url("/to-file"), HttpFailure::BadUrl, 0, ""},
        {server.Url("/to-outside"), HttpFailure::NotAllowed, 0, ""},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/", HttpFailure::Network, 0, ""},
    };
    HttpClient client({.loopbackOnly = true, .maxRedirects = 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        HttpResponse response = Fetch(client, {.url = c.url, .timeout = std::chrono::milliseconds(200)});
        EXPECT_EQ(response.failure, c.failure) << response.error;
        EXPECT_EQ(response.failure == HttpFailure::None, response.error.empty()) << response.error;
        EXPECT_EQ(response.status, c.status);
        if (c.failure != HttpFailure::CutShort) {
            EXPECT_EQ(Text(response.body), c.body);
        }
    }
    EXPECT_EQ(server.Hits("/loop"), 4);  // the first request and three redirects
    EXPECT_EQ(server.Hits("/plain"), 1);
}

TEST(HttpClient, BadUrlsAndOutsideHostsFailOnTheNextPollWithoutTraffic) {
    LoopbackServer server;
    server.Reply("/plain", 200, "fine");
    const std::string port = std::to_string(server.Port());
    struct Case {
        std::string url;
        HttpFailure failure;
    };
    const Case cases[] = {
        {"", HttpFailure::BadUrl},
        {"   ", HttpFailure::BadUrl},
        {"not a url", HttpFailure::BadUrl},
        {"ftp://127.0.0.1:" + port + "/plain", HttpFailure::BadUrl},
        {"file:///etc/passwd", HttpFailure::BadUrl},
        {"http://example.com/", HttpFailure::NotAllowed},
        {"https://10.0.0.1/", HttpFailure::NotAllowed},
        {"http://127.0.0.1.example.com:" + port + "/plain", HttpFailure::NotAllowed},
        {"http://127.0.0.1:" + port + "@example.com/", HttpFailure::NotAllowed},
        {"http://[::2]/", HttpFailure::NotAllowed},
    };
    HttpClient client({.loopbackOnly = true});
    for (const Case& c : cases) {
        std::optional<HttpResponse> result;
        client.Start({.url = c.url, .onComplete = [&](const HttpResponse& response) { result = response; }});
        EXPECT_FALSE(result.has_value()) << "called back inside Start: " << c.url;
        EXPECT_EQ(client.InFlight(), 1);
        client.Poll();
        ASSERT_TRUE(result.has_value()) << c.url;
        EXPECT_EQ(result->failure, c.failure) << c.url;
        EXPECT_FALSE(result->error.empty());
        EXPECT_EQ(client.InFlight(), 0);
    }
    EXPECT_EQ(server.Hits("/plain"), 0);
    // The loopback names themselves are allowed.
    for (std::string host : {"localhost", "127.0.0.1"}) {
        HttpResponse response = Fetch(client, {.url = "http://" + host + ":" + port + "/plain"});
        EXPECT_TRUE(response.Succeeded()) << host << ": " << response.error;
    }
    HttpResponse v6 = Fetch(client, {.url = "http://[::1]:" + port + "/plain"});
    EXPECT_NE(v6.failure, HttpFailure::NotAllowed) << v6.error;
}

TEST(HttpClient, AStreamedReplyArrivesInOrderWithItsProgress) {
    LoopbackServer server;
    const std::vector<std::string> chunks = {std::string(3000, 'a'), std::string(3000, 'b'), std::string(100, 'c')};
    server.Chunks("/pack.zip", chunks);
    HttpClient client({.loopbackOnly = true});
    std::string received;
    std::vector<int64_t> progress;
    int64_t announced = 0;
    bool headersFirst = false;
    std::optional<HttpResponse> result;
    client.Start({.url = server.Url("/pack.zip"),
                  .stream = true,
                  .onHeaders = [&](const HttpResponse&) { headersFirst = received.empty(); },
                  .onData =
                      [&](std::span<const uint8_t> chunk, int64_t soFar, int64_t total) {
                          received.append(chunk.begin(), chunk.end());
                          progress.push_back(soFar);
                          announced = total;
                          EXPECT_EQ(soFar, int64_t(received.size()));
                          server.Ack();
                      },
                  .onComplete = [&](const HttpResponse& response) { result = response; }});
    ASSERT_TRUE(Settle(client));
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->Succeeded()) << result->error;
    EXPECT_TRUE(result->body.empty());
    EXPECT_TRUE(headersFirst);
    EXPECT_EQ(received, chunks[0] + chunks[1] + chunks[2]);
    EXPECT_EQ(announced, 6100);
    EXPECT_GE(progress.size(), 3u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

TEST(HttpClient, ACancelledRequestNeverCallsBack) {
    LoopbackServer server;
    server.Slow("/slow");
    server.Chunks("/chunks", {"one", "two", "three"});
    server.Reply("/plain", 200, "fine");
    HttpClient client({.loopbackOnly = true});
    int calls = 0;
    auto count = [&](const HttpResponse&) { ++calls; };

    auto slow = client.Start({.url = server.Url("/slow"), .onHeaders = count, .onComplete = count});
    ASSERT_TRUE(PollUntil(client, [&] { return server.Hits("/slow") == 1; }));
    client.Cancel(slow);
    EXPECT_EQ(client.InFlight(), 0);

    // A stream that cancels itself from its first chunk gets nothing more.
    engine::HttpRequestId self = 0;
    int chunkCalls = 0;
    self = client.Start({.url = server.Url("/chunks"),
                         .stream = true,
                         .onData =
                             [&](std::span<const uint8_t>, int64_t, int64_t) {
                                 ++chunkCalls;
                                 client.Cancel(self);
                                 server.Ack();
                             },
                         .onComplete = count});
    ASSERT_TRUE(PollUntil(client, [&] { return chunkCalls > 0; }));

    // Owners: only the requests of the owner asked for go.
    int kept = 0;
    for (engine::HttpOwner owner : {7, 8, 7}) {
        client.Start({.url = server.Url("/plain"), .owner = owner, .onComplete = [&, owner](const HttpResponse&) {
                          ++(owner == 7 ? calls : kept);
                      }});
    }
    client.CancelOwner(7);
    EXPECT_EQ(client.InFlight(), 1);
    server.Release();
    ASSERT_TRUE(Settle(client));
    for (int frame = 0; frame < 50; ++frame) client.Poll();  // anything still on its way would arrive now
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(chunkCalls, 1);
    EXPECT_EQ(kept, 1);
}

TEST(HttpClient, DestroyingItWithRequestsInFlightNeitherHangsNorCallsBack) {
    LoopbackServer server;
    server.Slow("/slow");
    server.Chunks("/chunks", {"one", "two"});
    int calls = 0;
    {
        HttpClient client({.loopbackOnly = true});
        auto count = [&](const HttpResponse&) { ++calls; };
        for (int i = 0; i < 3; ++i) client.Start({.url = server.Url("/slow"), .onComplete = count});
        client.Start({.url = server.Url("/chunks"), .stream = true, .onComplete = count});
        ASSERT_TRUE(PollUntil(client, [&] { return server.Hits("/slow") == 3 && server.Hits("/chunks") == 1; }));
        EXPECT_EQ(client.InFlight(), 4);
    }
    EXPECT_EQ(calls, 0);
}

TEST(HttpClient, CredentialsAreNotCarriedToAnotherOrigin) {
    LoopbackServer here;
    LoopbackServer there;
    for (LoopbackServer* server : {&here, &there}) {
        server->Handle("/whoami", [](const LoopbackRequest& request) {
            return LoopbackReply{200, "auth=" + request.Header("Authorization")};
        });
    }
    here.Redirect("/same", "/whoami");
    here.Redirect("/other", there.Url("/whoami"));
    HttpClient client({.loopbackOnly = true});
    auto fetch = [&](const std::string& path) {
        return Text(Fetch(client, {.url = here.Url(path), .headers = {{"Authorization", "Bearer secret"}}}).body);
    };
    EXPECT_EQ(fetch("/same"), "auth=Bearer secret");
    EXPECT_EQ(fetch("/other"), "auth=");
}

TEST(HttpClient, ASelfSignedCertificateIsRefused) {
    LoopbackServer server(LoopbackServer::Security::SelfSigned);
    server.Reply("/plain", 200, "fine");
    HttpClient client({.loopbackOnly = true});
    HttpResponse response = Fetch(client, {.url = server.Url("/plain")});
    EXPECT_EQ(response.failure, HttpFailure::Certificate) << response.error;
    EXPECT_EQ(server.Hits("/plain"), 0);
}

TEST(HttpClient, EscapeUrlKeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(engine::EscapeUrl("a-b_c.d~e 1+2&x=/?"), "a-b_c.d~e%201%2B2%26x%3D%2F%3F");
    EXPECT_EQ(engine::EscapeUrl("梯"), "%E6%A2%AF");
}

}  // namespace
