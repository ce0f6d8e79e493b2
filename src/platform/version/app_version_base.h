#pragma once
/// The base of the store version checkers: what one check learns (is there an update, is the installed version still
/// under review, the store and review pages) and how every check ends (`ParseFinished`, which opens the review gate
/// when the installed version is live). A checker is a plain object made for one check; `AppVersion` chooses it.
///
///     auto checker = std::make_unique<AppVersionXiaomi>();
///     checker->callbackFinished = AppVersionBase::OnAppVersionBaseFinishedDelegate(this, &Me::OnFinished);
///     checker->Init();
///     checker->StartParseVersion();
///
/// Requests go through `StartRequest`, which ends a request that has no reply within `kRequestTimeoutSeconds` of
/// the run's unscaled clock as failed, so every check ends. The installed version that a check decides on is the
/// build's own (`AppInfo::kVersion`); the version that queries carry is the platform's (`Common::GetAppVersion`).
/// A failed check decides nothing and so opens the gate, except for a first release on the Apple and Huawei stores,
/// which counts as under review until the store lists it.
/// Not the review gate itself: that is `AppGate`.

#include <memory>
#include <string>
#include <string_view>

#include "app/net/http_request.h"
#include "engine/scene/delegate.h"
#include "engine/scene/handle.h"

/// Orders two versions: negative when `installed` is older than `store`, 0 when equal, positive when newer. Dotted
/// numbers ("1.10", "2.0.3") compare part by part as numbers, a missing part counting as 0; white space around either
/// is ignored. Anything else compares as text.
int CompareVersion(std::string_view installed, std::string_view store);

class AppVersionBase {
public:
    using OnAppVersionBaseFinishedDelegate = engine::Delegate<void(AppVersionBase& app)>;
    /// How long a checker's request may go unanswered, in seconds of the run's unscaled clock.
    static constexpr double kRequestTimeoutSeconds = 15;

    bool appNeedUpdate = false;
    bool isNetWorkOk = false;
    /// The installed version counts as under review.
    bool appCheckForAppstore = false;
    std::string strUrlComment;
    std::string strUrlAppstore;
    std::string strUpdateNote;
    /// Empty when the store gave none.
    std::string strVersionStore;
    /// The installed version is the app's first release.
    bool isFirstCreat = false;
    OnAppVersionBaseFinishedDelegate callbackFinished;

    AppVersionBase();
    virtual ~AppVersionBase();
    AppVersionBase(const AppVersionBase&) = delete;
    AppVersionBase& operator=(const AppVersionBase&) = delete;

    /// The base has nothing to ask: it reports success and its end at once, without `ParseFinished`.
    virtual void StartParseVersion();
    /// A successful reply's body.
    virtual void ParseData(const HttpRequest::Bytes& data);

    /// Clears the results of an earlier check.
    void Init();
    /// Compares, decides, opens the gate when live and calls `callbackFinished` with `app` (the checker itself).
    void ParseFinished(AppVersionBase& app);
    /// The end of every request of a checker.
    void OnHttpRequestFinished(HttpRequest* req, bool isSuccess, const HttpRequest::Bytes* data);

    const engine::LifeToken& Lifetime() const { return life_; }

protected:
    /// GETs `url`; its end (reply, failure or time-out) goes to `OnHttpRequestFinished`, once.
    void StartRequest(const std::string& url);
    /// The body as UTF-8 text, bytes that are not UTF-8 replaced by U+FFFD, with the white space around it cut off.
    static std::string BodyText(const HttpRequest::Bytes& data);

private:
    void OnRequestTimeout();

    std::unique_ptr<HttpRequest> req_;
    engine::LifeToken life_;
};
