#pragma once
/// The addresses of the maker's web services, built from their base URLs in the settings (scheme, host and port),
/// and the reading of their answers. The app only sends GETs and reads what comes back; a blank base makes an
/// address that fails on the next frame, so a service that is not deployed ends in the caller's failure path.
///
///     req->Get(WebServices::VersionServerUrl("xiaomi", Common::GetAppVersion(), Common::GetAppPackage(), appId));
///     std::optional<std::string> version = WebServices::AnswerText(data);   // none: no answer
///
/// Query values are percent-encoded. Not a client: fetching is HttpRequest's.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class WebServices {
public:
    using Json = nlohmann::ordered_json;
    using Bytes = std::vector<uint8_t>;

    // The settings that hold the base URLs and values.
    static constexpr const char* KEY_VERSION_SERVER = "version_server";
    static constexpr const char* KEY_VERSION_SERVER_HUAWEI = "version_server_huawei";
    static constexpr const char* KEY_WEB_HOME = "web_home";
    static constexpr const char* KEY_HOUSE_ADS = "house_ads";
    static constexpr const char* KEY_HOUSE_ADS_SIGN = "house_ads_sign";
    static constexpr const char* KEY_APP_CENTER = "app_center";
    static constexpr const char* KEY_CLOUD_RES = "cloud_res";
    /// The house-ad list's fixed "t" value.
    static constexpr const char* HOUSE_ADS_T = "3297015019";

    /// The base URL of a service without a trailing "/"; "" when the setting is blank or missing.
    static std::string Base(std::string_view key);

    /// The version server's "/AppVersion_<channel>" (xiaomi, oppo, vivo, taptap): its whole body is the version.
    static std::string VersionServerUrl(std::string_view channel, std::string_view curVersion, std::string_view package,
                                        std::string_view appid);
    /// The older Huawei version service: a JSON object with "version" and "update_note".
    static std::string HuaweiVersionUrl(std::string_view curVersion, std::string_view package, std::string_view appid);
    /// The web-home service's "/AppVersion": a JSON object whose "version" is the current version.
    static std::string WebHomeVersionUrl(std::string_view package);
    /// The house-ad list, an app-list JSON object.
    static std::string HouseAdListUrl();
    /// An app list on the maker's web host, by its path ("/quorvat/app_center/...").
    static std::string AppCenterUrl(std::string_view path);
    /// A cloud version file: "/AppVersion/<product>/<appType>/appversion.json".
    static std::string CloudAppVersionUrl(std::string_view product, std::string_view appType);
    /// The ad configuration's address, which is only written to the log.
    static std::string AdConfigUrl(std::string_view appType, std::string_view appKeyName, std::string_view fileName);

    /// The body as text; none when there is no body or it is not UTF-8.
    static std::optional<std::string> AnswerText(const Bytes* data);
    /// The body as a JSON object; none when it is anything else.
    static std::optional<Json> AnswerObject(const Bytes* data);
};
