#pragma once
/// A small HTTP server on 127.0.0.1 at a free port, for tests of everything that makes requests. Routes are set by
/// the test; a few canned ones cover the replies that go wrong in the field: slow, cut short, redirected, failing.
/// Not a general web server: one listener, plain HTTP or HTTPS with a self-signed certificate.
///
///     LoopbackServer server;
///     server.Reply("/version.json", 200, R"({"version": "1.0.1"})");
///     client.Start({.url = server.Url("/version.json"), ...});

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace support {

struct LoopbackRequest {
    std::string method;
    std::string path;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    /// The query's values, decoded.
    std::vector<std::pair<std::string, std::string>> params;

    /// The value of a header, the name in any case; empty when there is none.
    std::string Header(std::string_view name) const;
    /// The value of a query parameter; empty when there is none.
    std::string Param(std::string_view name) const;
};

struct LoopbackReply {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string contentType = "text/plain";
};

class LoopbackServer {
public:
    enum class Security { Plain, SelfSigned };

    explicit LoopbackServer(Security security = Security::Plain);
    /// Lets held replies go, stops listening and joins the server's threads.
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const;
    /// "http://127.0.0.1:PORT" + path ("https://" for a secure server).
    std::string Url(std::string_view path) const;

    /// Any reply the test builds, for GET and POST.
    void Handle(const std::string& path, std::function<LoopbackReply(const LoopbackRequest&)> handler);
    /// The same reply every time: plain text, an error status, extra headers.
    void Reply(const std::string& path, int status, std::string body,
               std::vector<std::pair<std::string, std::string>> headers = {});
    /// A reply held back until Release() or the server's end.
    void Slow(const std::string& path);
    /// Announces `announced` bytes, sends `sent` of them and drops the connection.
    void CutShort(const std::string& path, size_t announced, size_t sent);
    /// A redirect to any location, other schemes included.
    void Redirect(const std::string& path, std::string location, int status = 302);
    /// The chunks one by one with the whole length announced; each after the client acknowledged the one before it
    /// with Ack(), so that they arrive apart.
    void Chunks(const std::string& path, std::vector<std::string> chunks);

    void Ack();
    void Release();
    /// Requests that reached the path so far, held ones included.
    int Hits(const std::string& path) const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace support
