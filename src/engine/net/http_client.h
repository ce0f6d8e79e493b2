#pragma once
/// HTTP and HTTPS requests, sent by a worker thread and answered on the main thread: every callback of a request runs
/// inside Poll(), which the frame loop calls once per frame. Not a browser: no cookies, no cache, no other schemes.
///
///     HttpClient http;
///     http.Start({.url = "https://example.org/version.json",
///                 .owner = OwnerOf(this),
///                 .onComplete = [](const HttpResponse& reply) { if (reply.Succeeded()) Use(reply.body); }});
///     ...
///     http.Poll();  // once per frame
///
/// Only http and https are fetched, also after a redirect, and certificates are checked (peer and host name).
/// Redirects are followed up to Options::maxRedirects; credentials ("Authorization", "Cookie") are not carried to
/// another origin. With Options::loopbackOnly a request to any host but 127.0.0.0/8, localhost or [::1] fails on the
/// next Poll() without any traffic, also when a redirect points away. A blank or malformed URL fails the same way.
///
/// Start() and the Cancel calls may come from any thread. Cancel() on the main thread guarantees that no callback of
/// that request runs after it returns, also when called from inside one of its own callbacks.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using HttpRequestId = uint64_t;  // 0 means none
using HttpOwner = uint64_t;      // chosen by the caller; 0 means none

enum class HttpMethod { Get, Post };

/// Why a request ended without a reply that can be used. A reply of any status (404, 500) is HttpFailure::None.
enum class HttpFailure {
    None,
    BadUrl,            // blank, malformed, or a scheme other than http and https (also as a redirect's target)
    NotAllowed,        // a host outside loopback while loopbackOnly is set
    ConnectTimeout,    // no connection within connectTimeout
    Timeout,           // the request took longer than its timeout, or received nothing for stallTimeout
    CutShort,          // the connection ended before the reply was complete
    TooManyRedirects,  // more than Options::maxRedirects
    Certificate,       // the server's certificate could not be verified
    TooLarge,          // a body beyond Options::maxBodyBytes (streamed replies have no limit)
    Network,           // name lookup, connection or another transfer error
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse {
    HttpRequestId id = 0;
    int status = 0;              // 0 when no reply arrived
    std::string reason;          // the status line's text, "Not Found"; empty over HTTP/2
    HttpHeaders headers;         // of the final reply, in the order they came
    std::vector<uint8_t> body;   // empty for a streamed request: its bytes went to onData
    int64_t contentLength = -1;  // as announced; -1 when not
    HttpFailure failure = HttpFailure::None;
    std::string error;     // why it failed; empty when a reply arrived
    std::string finalUrl;  // after redirects

    /// The value of a header, the name in any case; empty when there is none.
    std::string_view Header(std::string_view name) const;
    /// A reply with status 200 to 299, or 304.
    bool Succeeded() const;
};

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::string body;  // sent with a POST
    HttpHeaders headers;
    std::chrono::milliseconds timeout{30000};  // for the whole request; 0 for none (long downloads)
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds stallTimeout{30000};  // fails a reply that sends nothing for this long; 0 for none
    /// The reply's bytes go to onData as they arrive instead of into the body, and caches on the way are asked not to
    /// answer.
    bool stream = false;
    HttpOwner owner = 0;

    /// The final reply's status and headers, once, before any of its body.
    std::function<void(const HttpResponse&)> onHeaders;
    /// A streamed request's bytes, in order: the bytes that came since the last Poll(), all received so far, and the
    /// announced length or -1.
    std::function<void(std::span<const uint8_t> chunk, int64_t received, int64_t total)> onData;
    /// The end, once, whatever happened, unless the request was cancelled.
    std::function<void(const HttpResponse&)> onComplete;
};

class HttpClient {
public:
    struct Options {
        bool loopbackOnly = false;
        int maxRedirects = 5;
        size_t maxBodyBytes = size_t{64} << 20;
        std::string userAgent = "SkyLadder/1.0";
    };

    HttpClient();
    explicit HttpClient(Options options);
    /// Cancels every request and joins the worker at once; no callback runs after.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpRequestId Start(HttpRequest request);
    void Cancel(HttpRequestId id);
    void CancelOwner(HttpOwner owner);
    void CancelAll();

    /// Runs the callbacks of everything that happened since the last call. Main thread only; a call from inside a
    /// callback does nothing.
    void Poll();
    /// Requests started and neither completed (through Poll) nor cancelled.
    int InFlight() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

/// The text percent-encoded for a URL's query or path: everything but letters, digits and "-._~", as UTF-8 bytes.
std::string EscapeUrl(std::string_view text);

/// An owner token made from an object's address, for callers that have no id of their own.
inline HttpOwner OwnerOf(const void* object) {
    return reinterpret_cast<uintptr_t>(object);
}

}  // namespace engine
