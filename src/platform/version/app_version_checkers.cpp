#include "platform/version/app_version_checkers.h"

#include <nlohmann/json.hpp>

#include "app/config/app_gate.h"
#include "app/config/config.h"
#include "app/core/app_info.h"
#include "app/core/common.h"
#include "app/net/ip_info.h"
#include "engine/net/http_client.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "engine/storage/preferences.h"
#include "platform/version/store_hosts.h"
#include "platform/web/web_services.h"

namespace {

std::string XiaomiMarketPage() {
    return StoreHosts::Page(StoreHosts::KEY_XIAOMI_MARKET) +
           "/details?id=" + engine::EscapeUrl(Common::GetAppPackage());
}

std::string ApplePage(const std::string& region, const std::string& appId) {
    return StoreHosts::Page(StoreHosts::KEY_APPLE_PAGES) + "/" + region + "/app/id" + engine::EscapeUrl(appId);
}

// The text from where `marker` starts, plus `skip`; none when it is missing.
bool CutAt(std::string& text, std::string_view marker, size_t skip) {
    size_t at = text.find(marker);
    if (at == std::string::npos) return false;
    text.erase(0, std::min(text.size(), at + skip));
    return true;
}

std::string TextMember(const nlohmann::ordered_json& object, const char* key) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_string()) return {};
    return object[key].get<std::string>();
}

}  // namespace

// The maker's version server.

std::string AppVersionServerChecker::QueryAppId() const {
    return Config::main().appId();
}

void AppVersionServerChecker::SetPages() {
    strUrlAppstore = XiaomiMarketPage();
    strUrlComment = strUrlAppstore;
}

void AppVersionServerChecker::StartParseVersion() {
    SetPages();
    StartRequest(
        WebServices::VersionServerUrl(channel_, Common::GetAppVersion(), Common::GetAppPackage(), QueryAppId()));
}

void AppVersionServerChecker::ParseData(const HttpRequest::Bytes& data) {
    strVersionStore = BodyText(data);
    ParseFinished(*this);
}

std::string AppVersionTaptap::QueryAppId() const {
    return Config::main().GetAppId("taptap");
}

void AppVersionTaptap::SetPages() {
    strUrlAppstore = StoreHosts::Page(StoreHosts::KEY_TAPTAP) + "/app/" + engine::EscapeUrl(QueryAppId());
    strUrlComment = strUrlAppstore + "/review";
}

void AppVersionTaptap::ParseDataFromWeb(const std::string& page) {
    constexpr std::string_view kNoteMarker = "id=\"app-log\">";
    constexpr std::string_view kVersionKey = "softwareVersion";
    constexpr std::string_view kVersionMarker = "info-item-content\">";
    std::string text = page;
    if (CutAt(text, kNoteMarker, kNoteMarker.size())) strUpdateNote = text.substr(0, text.find("</div>"));
    text = page;
    if (CutAt(text, kVersionKey, 0) && CutAt(text, kVersionMarker, kVersionMarker.size())) {
        strVersionStore = text.substr(0, text.find("</span>"));
    }
    ParseFinished(*this);
}

// Google Play.

std::string AppVersionGP::ScrapeVersion(const std::string& page) {
    constexpr std::string_view kData = "AF_initDataCallback({key: 'ds:7'";
    constexpr std::string_view kFunction = "data:function()";
    std::string text = page;
    if (!CutAt(text, kData, 0) || !CutAt(text, kFunction, kFunction.size()) || !CutAt(text, ",\"", 2)) return {};
    size_t end = text.find('"');
    return end == std::string::npos ? std::string() : text.substr(0, end);
}

void AppVersionGP::StartParseVersion() {
    std::string path = "/store/apps/details?id=" + engine::EscapeUrl(Common::GetAppPackage());
    strUrlAppstore = StoreHosts::Page(StoreHosts::KEY_PLAY_STORE_PAGE) + path;
    strUrlComment = strUrlAppstore;
    StartRequest(StoreHosts::Base(StoreHosts::KEY_PLAY_STORE) + path);
}

void AppVersionGP::ParseData(const HttpRequest::Bytes& data) {
    strVersionStore = ScrapeVersion(std::string(data.begin(), data.end()));
    ParseFinished(*this);
}

// The maker's web-home service.

void AppVersionWebHome::StartParseVersion() {
    std::string url = WebServices::WebHomeVersionUrl(Common::GetAppPackage());
    strUrlAppstore = url;
    strUrlComment = url;
    StartRequest(url);
}

void AppVersionWebHome::ParseData(const HttpRequest::Bytes& data) {
    if (auto root = WebServices::AnswerObject(&data)) strVersionStore = TextMember(*root, "version");
    ParseFinished(*this);
}

// Apple.

void AppVersionAppstore::StartParseVersion() {
    std::string appId = Config::main().appId();
    strUrlComment = ApplePage("cn", appId);
    std::string version = AppInfo::kVersion;
    isFirstCreat = version == "1.0.0" || version == "1.0";
    StartRequest(StoreHosts::Base(StoreHosts::KEY_APPLE_LOOKUP) + "/cn/lookup?id=" + engine::EscapeUrl(appId));
}

void AppVersionAppstore::ParseData(const HttpRequest::Bytes& data) {
    auto root = WebServices::AnswerObject(&data);
    const nlohmann::ordered_json* results = nullptr;
    if (root && root->contains("results") && (*root)["results"].is_array()) results = &(*root)["results"];
    if (results && !results->empty()) {
        const auto& entry = results->front();
        strUrlAppstore = TextMember(entry, "trackViewUrl");
        strUrlComment = strUrlAppstore;
        if (IPInfo::isInChina()) strUrlComment = ApplePage("cn", Config::main().appId());
        std::string note = TextMember(entry, "releaseNotes");
        if (!note.empty()) strUpdateNote = note;
        strVersionStore = TextMember(entry, "version");
    } else if (results && isFirstCreat) {
        // Read, and nothing listed: a first release still in review.
        appCheckForAppstore = true;
    }
    ParseFinished(*this);
}

// The Windows store.

void AppVersionWin::StartParseVersion() {
    strUrlAppstore = StoreHosts::Page(StoreHosts::KEY_MICROSOFT_STORE) + "/store/apps/" +
                     engine::EscapeUrl(Config::main().GetAppIdOfStore("microsoft"));
    strUrlComment = strUrlAppstore;
    engine::Run::Current().prefs().SetInt(AppGate::STRING_KEY_APP_CHECK_FINISHED, 1);
    ParseFinished(*this);
}

void AppVersionWin::ParseData(const HttpRequest::Bytes& data) {
    strVersionStore = AppVersionGP::ScrapeVersion(std::string(data.begin(), data.end()));
    ParseFinished(*this);
}
