#include "platform/version/huawei_app_gallery_api.h"

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/config/config.h"
#include "app/core/common.h"
#include "engine/net/web.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "platform/version/app_store_acount.h"
#include "platform/version/app_version_base.h"
#include "platform/version/store_hosts.h"

using engine::Log;

namespace {
constexpr std::chrono::milliseconds kPollInterval{10};
constexpr const char* kStore = "huawei";

engine::Task<std::string> Answered(std::string value) {
    auto state = std::make_shared<engine::Task<std::string>::State>();
    state->done = true;
    state->value = std::move(value);
    return engine::Task<std::string>(state);
}

}  // namespace

/// What the workers read and the main thread writes, kept apart from the object so that a worker never touches it.
struct HuaweiAppGalleryApi::Shared {
    mutable std::mutex mutex;
    std::string accessToken;
    std::string appVersion;
    bool tokenRequested = false;
    engine::HttpRequestId reqVersion = 0;
};

HuaweiAppGalleryApi::HuaweiAppGalleryApi() : shared_(std::make_shared<Shared>()) {}

HuaweiAppGalleryApi::~HuaweiAppGalleryApi() {
    if (!engine::Run::HasCurrent()) return;
    engine::Run& run = engine::Run::Current();
    run.scheduler.Cancel(nullptr, &shared_->accessToken);
    run.scheduler.Cancel(nullptr, &shared_->appVersion);
    if (auto* web = run.FindSystem<engine::Web>()) {
        web->Cancel(reqHttpToken_.load());
        web->Cancel(shared_->reqVersion);
    }
}

void HuaweiAppGalleryApi::Init() {
    run_ = &engine::Run::Current();
    std::string acount = Config::main().GetAppStoreAcount(kStore);
    AppStoreAcount& accounts = AppStoreAcount::main();
    ClientId = accounts.GetAcountInfo(kStore, acount, AppStoreAcount::Type_ClientId);
    ClientSecret = accounts.GetAcountInfo(kStore, acount, AppStoreAcount::Type_ClientSecret);
}

std::string HuaweiAppGalleryApi::accessToken() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->accessToken;
}

std::string HuaweiAppGalleryApi::appVersion() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->appVersion;
}

std::string HuaweiAppGalleryApi::TokenUrl() const {
    return StoreHosts::Base(StoreHosts::KEY_HUAWEI_API) + "/api/oauth2/v1/token";
}

std::string HuaweiAppGalleryApi::VersionUrl(const std::string& appId) const {
    return StoreHosts::Base(StoreHosts::KEY_HUAWEI_API) + "/api/publish/v2/app-info?appId=" + engine::EscapeUrl(appId);
}

std::string HuaweiAppGalleryApi::WaitFor(std::string Shared::*field) {
    // Runs on a worker: it reads the shared fields only. The requests' stepped time-outs end the wait; the run's end
    // is the only other way out, so that a paused app (no frames for a while) still gets its real answer.
    std::shared_ptr<Shared> shared = shared_;
    engine::TaskPool& tasks = run_->tasks;
    while (!tasks.StopRequested()) {
        {
            std::lock_guard lock(shared->mutex);
            if (!((*shared).*field).empty()) return (*shared).*field;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return {};
}

std::string HuaweiAppGalleryApi::WaitForToken() {
    bool start = false;
    {
        std::lock_guard lock(shared_->mutex);
        if (!shared_->accessToken.empty()) return shared_->accessToken;
        start = !std::exchange(shared_->tokenRequested, true);
    }
    if (start) {
        run_->mainThread.Post([] { HuaweiAppGalleryApi::main().StartGetToken(); });
    }
    std::string token = WaitFor(&Shared::accessToken);
    return token.empty() ? std::string(kTokenPlaceholder) : token;
}

engine::Task<std::string> HuaweiAppGalleryApi::GetTokenAsync() {
    if (std::string token = accessToken(); !token.empty()) return Answered(token);
    return engine::Run::Current().tasks.Start([this] { return WaitForToken(); });
}

engine::Task<std::string> HuaweiAppGalleryApi::GetToken() {
    // The worker does GetTokenAsync's work between the two lines, so that "end" follows the token.
    return engine::Run::Current().tasks.Start([this] {
        Log::Debug("Task ExecuteAsync before");
        std::string token = WaitForToken();
        Log::Debug("Task ExecuteAsync end");
        return token;
    });
}

engine::Task<std::string> HuaweiAppGalleryApi::GetVersion(const std::string& appId) {
    if (std::string version = appVersion(); !version.empty()) {
        // A version implies a token. The request goes out again and its answer replaces the kept one, which is the
        // answer of this call.
        StartGetVersion(appId);
        return Answered(version);
    }
    if (StoreHosts::Base(StoreHosts::KEY_HUAWEI_API).empty()) {
        // Nothing to ask: both requests would fail on the next frame, so the answer is known now.
        if (accessToken().empty()) OnRequestFinishedToken(engine::HttpResponse{.failure = engine::HttpFailure::BadUrl});
        OnRequestFinishedVersion(engine::HttpResponse{.failure = engine::HttpFailure::BadUrl});
        return Answered(appVersion());
    }
    return engine::Run::Current().tasks.Start([this, appId] {
        WaitForToken();
        run_->mainThread.Post([appId] { HuaweiAppGalleryApi::main().StartGetVersion(appId); });
        std::string version = WaitFor(&Shared::appVersion);
        return version.empty() ? std::string(kVersionUnknown) : version;
    });
}

void HuaweiAppGalleryApi::StartGetToken() {
    std::string url = TokenUrl();
    Log::Debug("HuaweiAppGalleryApi GetToken url=", url);
    nlohmann::ordered_json body = {
        {"grant_type", "client_credentials"}, {"client_id", ClientId}, {"client_secret", ClientSecret}};
    engine::HttpRequest request{.url = url,
                                .method = engine::HttpMethod::Post,
                                .body = body.dump(),
                                .headers = {{"Content-Type", "application/json"}},
                                .onComplete = [](const engine::HttpResponse& response) {
                                    HuaweiAppGalleryApi::main().OnRequestFinishedToken(response);
                                }};
    engine::Run& run = engine::Run::Current();
    reqHttpToken_ = run.system<engine::Web>().Start(nullptr, std::move(request));
    run.scheduler.Call(nullptr, &shared_->accessToken, kRequestTimeoutSeconds, 0, true, [] {
        HuaweiAppGalleryApi& api = HuaweiAppGalleryApi::main();
        Log::Debug("HuaweiAppGalleryApi token request time-out");
        engine::Run::Current().system<engine::Web>().Cancel(api.reqHttpToken_.exchange(0));
        api.OnRequestFinishedToken(engine::HttpResponse{.failure = engine::HttpFailure::Timeout});
    });
}

void HuaweiAppGalleryApi::OnRequestFinishedToken(const engine::HttpResponse& response) {
    engine::Run::Current().scheduler.Cancel(nullptr, &shared_->accessToken);
    reqHttpToken_ = 0;
    std::string token;
    if (response.failure == engine::HttpFailure::None && response.Succeeded()) {
        auto root = nlohmann::ordered_json::parse(response.body.begin(), response.body.end(), nullptr, false);
        if (root.is_object() && root.contains("access_token") && root["access_token"].is_string()) {
            token = root["access_token"].get<std::string>();
        }
    }
    if (token.empty()) {
        // Nothing of the reply: a failed reply's body or error text may repeat what was sent.
        Log::Debug("HuaweiAppGalleryApi OnRequestFinishedToken fail");
        token = kTokenPlaceholder;
    }
    std::lock_guard lock(shared_->mutex);
    shared_->accessToken = token;
}

void HuaweiAppGalleryApi::StartGetVersion(const std::string& appId) {
    engine::Run& run = engine::Run::Current();
    // One version request at a time: a newer one stands for the one in flight, whose callers wait for its answer.
    if (shared_->reqVersion != 0) {
        run.scheduler.Cancel(nullptr, &shared_->appVersion);
        run.system<engine::Web>().Cancel(shared_->reqVersion);
    }
    engine::HttpRequest request{.url = VersionUrl(appId),
                                .headers = {{"Content-Type", "application/json"},
                                            {"client_id", ClientId},
                                            {"Authorization", "Bearer " + accessToken()}},
                                .onComplete = [](const engine::HttpResponse& response) {
                                    HuaweiAppGalleryApi::main().OnRequestFinishedVersion(response);
                                }};
    shared_->reqVersion = run.system<engine::Web>().Start(nullptr, std::move(request));
    run.scheduler.Call(nullptr, &shared_->appVersion, kRequestTimeoutSeconds, 0, true, [] {
        HuaweiAppGalleryApi& api = HuaweiAppGalleryApi::main();
        Log::Debug("HuaweiAppGalleryApi version request time-out");
        engine::Run::Current().system<engine::Web>().Cancel(std::exchange(api.shared_->reqVersion, 0));
        api.OnRequestFinishedVersion(engine::HttpResponse{.failure = engine::HttpFailure::Timeout});
    });
}

void HuaweiAppGalleryApi::OnRequestFinishedVersion(const engine::HttpResponse& response) {
    engine::Run::Current().scheduler.Cancel(nullptr, &shared_->appVersion);
    shared_->reqVersion = 0;
    Log::Debug("Task HuaweiAppGalleryApi OnRequestFinishedVersion");
    nlohmann::ordered_json root;
    if (response.failure == engine::HttpFailure::None && response.Succeeded()) {
        root = nlohmann::ordered_json::parse(response.body.begin(), response.body.end(), nullptr, false);
    }
    std::string answer = kVersionUnknown;
    if (root.is_object() && root.contains("appInfo") && root["appInfo"].is_object()) {
        const auto& info = root["appInfo"];
        int releaseState = info.contains("releaseState") && info["releaseState"].is_number_integer()
                               ? info["releaseState"].get<int>()
                               : 0;
        std::string listed = "1.0.0";
        if (info.contains("versionNumber") && info["versionNumber"].is_string()) {
            listed = info["versionNumber"].get<std::string>();
        }
        // What was read, not the body: a peer may echo the token or the secret anywhere in it, in any escaping.
        Log::Debug("Task HuaweiAppGalleryApi version str=releaseState=", releaseState, " versionNumber=", listed);
        Log::Debug("  HuaweiAppGalleryApi version releaseState=", releaseState);
        bool unreleased = CompareVersion(Common::GetAppVersion(), listed) == 0 && releaseState != 0;
        answer = unreleased ? kVersionUnknown : listed;
        Log::Debug("Task  HuaweiAppGalleryApi version=", answer);
    } else {
        Log::Debug("Task HuaweiAppGalleryApi OnRequestFinishedVersion fail");
    }
    std::lock_guard lock(shared_->mutex);
    shared_->appVersion = answer;
}
