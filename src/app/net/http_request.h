#pragma once
/// The app's one way to fetch a resource by HTTP GET: one object, one listener. On Android, iOS and the Windows store
/// a successful reply is also kept in the cache folder under the MD5 of its URL, and a later GET of the same URL in
/// the same run is answered from that file, inside `Get`, without a request. The folder is emptied at every start,
/// so the cache never outlives a run. Not a download manager: no progress and no streaming (the resource pack streams
/// through the engine's client itself).
///
///     using Finished = HttpRequest::OnHttpRequestFinishedDelegate;
///     req = std::make_unique<HttpRequest>(Finished(this, &Panel::OnHttpRequestFinished));
///     req->Get(url);
///     // void Panel::OnHttpRequestFinished(HttpRequest* req, bool isSuccess, const HttpRequest::Bytes* data)
///
/// `data` is null when no reply came (no connection, a time-out, a dropped reply); a reply outside 200-299 and 304
/// calls back with false and its error body. A listener whose owner has gone is not called, and a request whose
/// `HttpRequest` has been destroyed ends silently. `Get` may be called from a worker thread with the cache switched
/// off (finding the cache folder asks the Android side, which answers on the main thread only); a network reply is
/// always delivered on the main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/scene/delegate.h"

class HttpRequest {
public:
    using Bytes = std::vector<uint8_t>;
    using OnHttpRequestFinishedDelegate = engine::Delegate<void(HttpRequest* req, bool isSuccess, const Bytes* data)>;

    /// True when the last `Get` was answered from the cache.
    bool isReadFromCatch = false;
    /// The caller's own tag; never read here.
    int index = 0;
    /// The request of the last `Get` that went to the network.
    engine::HttpRequestId reqHttp = 0;
    /// The URL of the last `Get`.
    std::string strUrl;
    /// Cleared before `Get`, the cache is neither read nor written.
    bool isEnableCache = true;
    /// Keeps the URL's query out of the debug log, for requests whose query carries credentials.
    bool isQuerySecret = false;

    explicit HttpRequest(OnHttpRequestFinishedDelegate callback);
    /// Cancels the request in flight; its listener is not called.
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    void Get(const std::string& url);
    /// `isEnableCache`, on Android, iOS or the Windows store.
    bool EnableReadFromCache() const;
    /// The cache folder + "/" + the MD5 of the URL's UTF-8 bytes in lowercase hexadecimal.
    static std::string GetCatchFilePathOfUrl(std::string_view url);
    /// The URL under which a packaged streaming asset is fetched with `Get`.
    static std::string GetWebUrlOfAsset(std::string_view filePath);
    /// The client's completion of the request for `url`: stores a successful body and calls the listener.
    void OnRequestFinished(std::string_view url, const engine::HttpResponse& response);

    OnHttpRequestFinishedDelegate& Callback() { return callback_; }
    void SetCallback(OnHttpRequestFinishedDelegate callback) { callback_ = std::move(callback); }

    /// The URL in its normalised absolute form (scheme and host in lower case, no default port, "/" for an empty
    /// path), under which a reply is stored.
    static std::string AbsoluteUri(std::string_view url);

private:
    bool AnswerFromCache(const std::string& url);
    void StoreInCache(std::string_view url, const engine::HttpResponse& response) const;

    OnHttpRequestFinishedDelegate callback_;
    // Lets a reply that arrives after this object has gone find out and drop itself.
    std::shared_ptr<HttpRequest*> self_;
};
