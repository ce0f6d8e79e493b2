/*
 * Builds service addresses from a base URL in the settings, and turns reply bytes into text or
 * JSON. The address methods join base and path through At, and most add their parameters through
 * Query. The two Answer methods report a missing or malformed body as nullopt, so callers need no
 * exception handling for bad input.
 */
#include "platform/web/web_services.h"

#include <nlohmann/json.hpp>

#include "app/config/services.h"
#include "app/core/common.h"
#include "engine/net/http_client.h"
#include "engine/text/utf8.h"

namespace {

// Pairs keep their order, and the growing string itself picks the separator: "?" while it is
// empty, "&" afterwards. Only values are escaped, so keys must be plain literals. An empty value
// still sends "key=".
std::string Query(std::initializer_list<std::pair<const char*, std::string_view>> values) {
    std::string query;
    for (auto& [key, value] : values) {
        query += query.empty() ? "?" : "&";
        query += key;
        query += "=";
        query += engine::EscapeUrl(value);
    }
    return query;
}

// Valid text survives decoding and encoding byte for byte, so a difference marks the input as
// malformed.
bool IsUtf8(const std::string& text) {
    std::string again;
    for (char32_t c : engine::DecodeUtf8(text)) engine::AppendUtf8(again, c);
    return again == text;
}

// A blank base gives a bare path, which the client refuses on the next frame.
std::string At(std::string_view key, std::string_view path) {
    // The base has lost its trailing "/", so the path must bring its own leading one.
    return WebServices::Base(key) + std::string(path);
}

}  // namespace

std::string WebServices::Base(std::string_view key) {
    std::string base = Services::main().Get(key);
    while (!base.empty() && base.back() == '/') base.pop_back();
    // Tested after the slashes are cut, so a setting of slashes alone also ends as "".
    return Common::isBlankString(base) ? std::string() : base;
}

std::string WebServices::VersionServerUrl(std::string_view channel, std::string_view curVersion,
                                          std::string_view package, std::string_view appid) {
    return At(KEY_VERSION_SERVER, "/AppVersion_" + engine::EscapeUrl(channel)) +
           Query({{"cur_version", curVersion}, {"package", package}, {"appid", appid}});
}

std::string WebServices::HuaweiVersionUrl(std::string_view curVersion, std::string_view package,
                                          std::string_view appid) {
    return At(KEY_VERSION_SERVER_HUAWEI, "/AppVersion_huawei") +
           Query({{"cur_version", curVersion}, {"package", package}, {"appid", appid}});
}

std::string WebServices::WebHomeVersionUrl(std::string_view package) {
    return At(KEY_WEB_HOME, "/AppVersion") + Query({{"package", package}});
}

std::string WebServices::HouseAdListUrl() {
    std::string sign = Services::main().Get(KEY_HOUSE_ADS_SIGN);
    return At(KEY_HOUSE_ADS, "/adbanner/ad_list.json") + Query({{"sign", sign}, {"t", HOUSE_ADS_T}});
}

// The path goes in as it is; the caller passes it already encoded and starting with "/".
std::string WebServices::AppCenterUrl(std::string_view path) {
    return At(KEY_APP_CENTER, path);
}

std::string WebServices::CloudAppVersionUrl(std::string_view product, std::string_view appType) {
    return At(KEY_CLOUD_RES,
              "/AppVersion/" + engine::EscapeUrl(product) + "/" + engine::EscapeUrl(appType) + "/appversion.json");
}

// Unlike CloudAppVersionUrl, the parts are not escaped here, so they must already be valid in a
// path.
std::string WebServices::AdConfigUrl(std::string_view appType, std::string_view appKeyName, std::string_view fileName) {
    return At(KEY_APP_CENTER, "/quorvat/brellow/" + std::string(appType) + "/" + std::string(appKeyName) +
                                  "/adconfig/" + std::string(fileName));
}

std::optional<std::string> WebServices::AnswerText(const Bytes* data) {
    if (!data) return std::nullopt;
    // An empty body passes the check and gives "", which differs from nullopt; callers that need
    // content must test for both.
    std::string text(data->begin(), data->end());
    if (!IsUtf8(text)) return std::nullopt;
    return text;
}

std::optional<WebServices::Json> WebServices::AnswerObject(const Bytes* data) {
    if (!data) return std::nullopt;
    // The last argument turns exceptions off: bad JSON, an empty body included, comes back as a
    // discarded value. A valid array or number parses but fails the object test.
    Json root = Json::parse(data->begin(), data->end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    return root;
}
