/*
 * Fetches one URL with GET and hands the reply to the listener, either at once from a cache file
 * or later through the engine's web client. Get tries AnswerFromCache first; failing that, it
 * starts a request whose completion runs OnRequestFinished, which stores a good body and then
 * calls the listener. The completion holds self_ weakly, so destroying the object silences a reply
 * still on its way. A cache file that cannot be read or written costs a repeated request, not the
 * reply.
 */
#include "app/net/http_request.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "app/core/common.h"
#include "app/net/whole_file.h"
#include "app/util/util.h"
#include "engine/net/url_text.h"
#include "engine/net/web.h"
#include "engine/scene/assets.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for negative values other than EOF, hence the unsigned char: a UTF-8
    // byte such as 0xC3 would be negative as a signed char.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// The authority's host part is case-free; a user name before '@' is not.
std::string LowerHost(std::string_view authority) {
    size_t at = authority.rfind('@');
    size_t hostStart = at == std::string_view::npos ? 0 : at + 1;
    return std::string(authority.substr(0, hostStart)) + Lower(authority.substr(hostStart));
}

// Under http, "host:80" becomes "host", while "host:8080" stays; under https only ":443" goes. An
// authority that is nothing but the port is left alone, so the result is not emptied.
std::string WithoutDefaultPort(std::string authority, std::string_view scheme) {
    std::string_view port = scheme == "http" ? ":80" : scheme == "https" ? ":443" : "";
    if (!port.empty() && authority.size() > port.size() && authority.ends_with(port)) {
        authority.resize(authority.size() - port.size());
    }
    return authority;
}

}  // namespace

HttpRequest::HttpRequest(OnHttpRequestFinishedDelegate callback)
    : callback_(std::move(callback)), self_(std::make_shared<HttpRequest*>(this)) {}

HttpRequest::~HttpRequest() {
    // Id 0 means that no request was started; without a current run there is no client to cancel
    // it at.
    if (reqHttp == 0 || !engine::Run::HasCurrent()) return;
    if (auto* web = engine::Run::Current().FindSystem<engine::Web>()) web->Cancel(reqHttp);
}

bool HttpRequest::EnableReadFromCache() const {
    return isEnableCache && (Common::isAndroid() || Common::isiOS() || Common::isWinUWP());
}

std::string HttpRequest::GetCatchFilePathOfUrl(std::string_view url) {
    return Common::GetCachePath() + "/" + MD5::GetMD5(url);
}

std::string HttpRequest::GetWebUrlOfAsset(std::string_view filePath) {
    // With overlays there are several roots: the one that has the file, else the first.
    engine::Assets& assets = engine::Run::Current().assets;
    if (auto found = assets.FindStreaming(filePath)) return found->string();
    const auto& roots = assets.roots().streaming;
    std::string root = roots.empty() ? std::string("StreamingAssets") : roots.front().string();
    return root + "/" + std::string(filePath);
}

std::string HttpRequest::AbsoluteUri(std::string_view url) {
    size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return std::string(url);
    std::string scheme = Lower(url.substr(0, schemeEnd));
    std::string_view rest = url.substr(schemeEnd + 3);
    size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
    std::string authority = WithoutDefaultPort(LowerHost(rest.substr(0, authorityEnd)), scheme);
    std::string_view tail = rest.substr(authorityEnd);
    std::string path = tail.empty() || tail.front() != '/' ? "/" + std::string(tail) : std::string(tail);
    return scheme + "://" + authority + path;
}

void HttpRequest::Get(const std::string& url) {
    engine::Log::Debug("HttpRequest Get start");
    strUrl = url;
    isReadFromCatch = false;
    if (EnableReadFromCache()) {
        engine::Log::Debug("HttpRequest Get EnableReadFromCache");
        if (AnswerFromCache(url)) return;
    }
    engine::Log::Debug("HttpRequest Get:url=", isQuerySecret ? engine::UrlWithoutQuery(url) : url);
    // The completion keeps its own copy of url, so a reply is stored under the URL it was asked
    // for even if strUrl has changed by then.
    std::weak_ptr<HttpRequest*> self = self_;
    engine::HttpRequest request{.url = url, .onComplete = [self, url](const engine::HttpResponse& response) {
                                    if (auto alive = self.lock()) (*alive)->OnRequestFinished(url, response);
                                }};
    reqHttp = engine::Run::Current().system<engine::Web>().Start(nullptr, std::move(request));
}

bool HttpRequest::AnswerFromCache(const std::string& url) {
    std::error_code error;
    std::filesystem::path file = GetCatchFilePathOfUrl(url);
    // file_size reports a failure as the largest value, not as 0, so error has to be tested after
    // it. An empty file counts as a miss.
    if (!std::filesystem::is_regular_file(file, error) || std::filesystem::file_size(file, error) == 0 || error) {
        return false;
    }
    std::optional<std::string> content = engine::ReadFile(file);
    if (!content || content->empty()) return false;
    Bytes data(content->begin(), content->end());
    // Set before the call so that the listener can already read it. The bytes are a local here:
    // the listener must copy what it wants to keep.
    isReadFromCatch = true;
    callback_(this, true, &data);
    return true;
}

void HttpRequest::OnRequestFinished(std::string_view url, const engine::HttpResponse& response) {
    engine::Log::Debug("HttpRequest OnRequestFinished 1");
    if (response.failure != engine::HttpFailure::None) {
        callback_(this, false, nullptr);
        return;
    }
    bool isSuccess = response.Succeeded();
    // A reply such as 304 succeeds without a body; storing it would replace a usable file with an
    // empty one.
    if (isSuccess && EnableReadFromCache() && !response.body.empty()) StoreInCache(url, response);
    callback_(this, isSuccess, &response.body);
}

void HttpRequest::StoreInCache(std::string_view url, const engine::HttpResponse& response) const {
    std::string folder = Common::GetCachePath();
    // With a blank folder the name would become "/" plus the MD5, a file at the root of the file
    // system.
    if (Common::isBlankString(folder)) return;
    std::filesystem::path file = folder + "/" + MD5::GetMD5(AbsoluteUri(url));
    std::string error;
    if (!WholeFile::Write(file, response.body, &error)) engine::Log::Warn("HttpRequest cache: ", error);
}
