#pragma once
/// The client of AppGallery's publishing API: an OAuth token by the client-credentials grant, then the listed
/// version of an app and whether it is released. The credentials come from the store accounts (`AppStoreAcount`)
/// and are never written to the log, nor the token, nor a request body, nor a reply body: of the app information
/// only the release state and the version number are logged.
///
///     std::string version = co_await HuaweiAppGalleryApi::main().GetVersion(appId);   // "0.0.0" on any failure
///
/// The waits run on worker tasks and look at a field every 10 ms; the requests start and end on the main thread,
/// and a request with no reply within `kRequestTimeoutSeconds` of the run's unscaled clock counts as failed. That
/// time-out alone ends a wait, so a paused app (no frames) waits on and still gets a real answer; only the end of the
/// run ends a wait early. One token per run: a failed token request is not tried again.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "app/core/singleton.h"
#include "engine/net/http_client.h"
#include "engine/scene/tasks.h"

namespace engine {
class Run;
}

class HuaweiAppGalleryApi : public Singleton<HuaweiAppGalleryApi> {
public:
    static constexpr double kRequestTimeoutSeconds = 15;
    /// What `accessToken` becomes when the token request fails; it ends the wait, and the version request fails.
    static constexpr const char* kTokenPlaceholder = "access_token";
    static constexpr const char* kVersionUnknown = "0.0.0";

    std::string ClientId;
    std::string ClientSecret;

    HuaweiAppGalleryApi();
    ~HuaweiAppGalleryApi();
    /// Reads the credentials of the configured Huawei account.
    void Init();

    /// The listed version of the app, "0.0.0" when unreleased at the installed version or on any failure. Every
    /// call sends the request; once a version is known a call answers it at once, and the new reply replaces it.
    engine::Task<std::string> GetVersion(const std::string& appId);
    /// The access token of this run (the placeholder after a failure).
    engine::Task<std::string> GetTokenAsync();
    /// The token, on a worker that logs before it waits and after the token is there; nothing in the app calls it.
    engine::Task<std::string> GetToken();

    std::string accessToken() const;
    std::string appVersion() const;
    /// The token request in flight; 0 when none.
    engine::HttpRequestId reqHttpToken() const { return reqHttpToken_.load(); }

    // The request ends, on the main thread.
    void OnRequestFinishedToken(const engine::HttpResponse& response);
    void OnRequestFinishedVersion(const engine::HttpResponse& response);

private:
    struct Shared;
    std::string TokenUrl() const;
    std::string VersionUrl(const std::string& appId) const;
    void StartGetToken();
    void StartGetVersion(const std::string& appId);
    std::string WaitForToken();
    std::string WaitFor(std::string Shared::*field);

    std::shared_ptr<Shared> shared_;
    /// The run this client belongs to, for the workers, which must not ask for the current one.
    engine::Run* run_ = nullptr;
    std::atomic<engine::HttpRequestId> reqHttpToken_{0};
};
