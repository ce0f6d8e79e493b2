/*
 * Turns published JSON into lists of ItemInfo and downloads the more-apps list. ReadEntry builds
 * each entry or throws BadEntry, IsListed drops what does not belong in this build, and parserJson
 * hands over the result only when the whole array was read. A download runs from
 * startParserAppList through OnRequestFinished to parserAppList, which fills listApp and calls the
 * callback.
 */
#include "platform/app_center/more_app_parser.h"

#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/config/config.h"
#include "app/core/common.h"
#include "engine/net/web.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "platform/web/web_services.h"

using engine::Log;
using Json = nlohmann::json;

namespace {
constexpr const char* kPathHomeKids = "/quorvat/app_center/applist_home_kids.json";
constexpr const char* kPathHomeFamily = "/quorvat/app_center/applist_home_tollix.json";
constexpr const char* kPathMoreKids = "/quorvat/app_center/applist_moreapp_kids.json";
constexpr const char* kPathMoreFamily = "/quorvat/app_center/applist_moreapp_tollix.json";
constexpr const char* kPathGame = "/quorvat/app_center/app_game_page.json";
constexpr const char* kPadSuffix = ".pad";

/// A list entry that lacks what every entry must have.
struct BadEntry : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const Json& Member(const Json& object, const char* key, size_t entry) {
    // Reading a missing key from a const JSON value with [] is undefined, so the key is checked
    // first. The message names the entry by its position, counted from 0.
    if (!object.is_object() || !object.contains(key))
        throw BadEntry("app " + std::to_string(entry) + " has no \"" + key + "\"");
    return object[key];
}

std::string RequiredText(const Json& object, const char* key, size_t entry) {
    const Json& value = Member(object, key, entry);
    if (!value.is_string()) throw BadEntry("app " + std::to_string(entry) + ": \"" + key + "\" is not a text");
    return value.get<std::string>();
}

std::optional<std::string> OptionalText(const Json& object, const std::string& key) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_string()) return std::nullopt;
    return object[key].get<std::string>();
}

/// The platform's key of "PACKAGE" and "URL".
const char* PlatformKey() {
    return Common::isAndroid() ? "android" : "ios";
}

ItemInfo ReadEntry(const Json& element, size_t entry) {
    ItemInfo info;
    info.pic = RequiredText(element, "pic", entry);
    if (auto detail = OptionalText(element, "detail")) info.description = *detail;
    info.title = RequiredText(element, "title", entry);
    info.artist = info.title;
    info.id = RequiredText(Member(element, "PACKAGE", entry), PlatformKey(), entry);
    const Json& appids = Member(element, "APPID", entry);
    // OptionalText would treat a wrong type as a missing id and lose just this entry; the check
    // rejects the whole list instead.
    if (!appids.is_object()) throw BadEntry("app " + std::to_string(entry) + ": \"APPID\" is not an object");
    std::string store = Common::isAndroid() ? Config::main().channel() : "appstore";
    // A store without an id is no fault: the id stays "" and IsListed drops the entry. On Android
    // the channel is the key, so "huawei" reads the "huawei" member.
    info.appid = OptionalText(appids, store).value_or("");
    info.url = RequiredText(Member(element, "URL", entry), PlatformKey(), entry);
    return info;
}

/// Whether an entry belongs in this build's lists.
bool IsListed(const ItemInfo& info) {
    if (Common::isBlankString(info.appid)) return false;
    if (Common::isBlankString(info.url)) return false;
    // Also drops an entry with an empty title or package.
    if (Common::GetAppName().find(info.title) != std::string::npos) return false;
    // For com.quorvat.paint the text searched is com.quorvat.paint.pad, which contains the id of
    // either edition.
    if ((Common::GetAppPackage() + kPadSuffix).find(info.id) != std::string::npos) return false;
    return true;
}
}  // namespace

// Addresses.

AppCenterData& AppCenterData::main() {
    return engine::Run::Current().Main<AppCenterData>();
}

std::string AppCenterData::urlHomeGame() const {
    return WebServices::AppCenterUrl(Config::main().APP_FOR_KIDS() ? kPathHomeKids : kPathHomeFamily);
}

std::string AppCenterData::urlMoreGame() const {
    return WebServices::AppCenterUrl(Config::main().APP_FOR_KIDS() ? kPathMoreKids : kPathMoreFamily);
}

std::string AppCenterData::urlGame() const {
    return WebServices::AppCenterUrl(kPathGame);
}

// Reading.

bool MoreAppParser::parserJson(const Bytes* data, std::vector<ItemInfo>& list, std::string_view source) {
    // Missing data becomes a JSON null and broken text a discarded value; neither throws, and both
    // fail the check below.
    Json root = data ? Json::parse(data->begin(), data->end(), nullptr, false) : Json();
    if (root.is_discarded() || !root.is_object() || !root.contains("app") || !root["app"].is_array()) {
        Log::Warn(source, ": not an app list (a JSON object with an array \"app\")");
        return false;
    }
    const Json& apps = root["app"];
    Log::Debug("MoreAppParser appList.Count=", apps.size());
    // Collected apart, so that `list` is untouched when a later entry is faulty: a fault in entry
    // 3 also discards entries 0 to 2.
    std::vector<ItemInfo> kept;
    try {
        for (size_t i = 0; i < apps.size(); ++i) {
            ItemInfo info = ReadEntry(apps[i], i);
            if (IsListed(info)) kept.push_back(std::move(info));
        }
    } catch (const BadEntry& fault) {
        Log::Warn(source, ": ", fault.what(), "; the list is not shown");
        return false;
    }
    list.insert(list.end(), kept.begin(), kept.end());
    return true;
}

// The more-apps download.

MoreAppParser::MoreAppParser() : self_(std::make_shared<MoreAppParser*>(this)) {}

MoreAppParser::~MoreAppParser() {
    if (reqHttp == 0) return;
    // Unlike the start of a download, this accepts that there is no web system, and then has
    // nothing to cancel.
    if (auto* web = engine::Run::Current().FindSystem<engine::Web>()) web->Cancel(reqHttp);
}

void MoreAppParser::startParserAppList(const std::string& url) {
    // Emptied at the start, because parserJson appends; until the reply comes the list is empty.
    listApp.clear();
    url_ = url;
    // The request holds only a weak pointer. Capturing self_ itself would keep it alive, and
    // lock() would then hand out the address of a destroyed parser.
    std::weak_ptr<MoreAppParser*> self = self_;
    engine::HttpRequest request{.url = url,
                                .headers = {{"User-Agent", kUserAgent}},
                                .onComplete = [self](const engine::HttpResponse& response) {
                                    if (auto alive = self.lock()) (*alive)->OnRequestFinished(response);
                                }};
    reqHttp = engine::Run::Current().system<engine::Web>().Start(nullptr, std::move(request));
}

void MoreAppParser::OnRequestFinished(const engine::HttpResponse& response) {
    // Reset before the callback can run: a callback that starts another download stores a new id,
    // which a later reset would wipe out.
    reqHttp = 0;
    bool isSuccess = response.Succeeded();
    Log::Debug("MoreAppParser OnRequestFinished isSuccess=", isSuccess);
    if (isSuccess) parserAppList(response.body);
}

void MoreAppParser::OnHttpRequestFinished(HttpRequest*, bool isSuccess, const Bytes* data) {
    Log::Debug("MoreAppParser OnHttpRequestFinished isSuccess=", isSuccess);
    if (isSuccess && data) parserAppList(*data);
}

void MoreAppParser::parserAppList(const Bytes& data) {
    // An unreadable list still leads to the callback, with listApp as it was, which is empty after
    // startParserAppList. Without a stored address the warning uses a general name.
    parserJson(&data, listApp, url_.empty() ? std::string_view("app list") : std::string_view(url_));
    callback(this, listApp);
}

std::string MoreAppParser::GetAppIdCur() const {
    return Config::main().appId();
}
