#pragma once
/// The stores' own addresses, from the settings (services.json): the hosts a check asks and the hosts of the pages a
/// click opens. Request hosts ship blank, so nothing is asked until a build sets them; page hosts ship with the
/// stores' public addresses, since they are only opened in a browser.
///
///     std::string url = StoreHosts::Page(StoreHosts::KEY_XIAOMI_MARKET) + "/details?id=" + package;
///
/// Not the maker's services: those are in platform/web/web_services.h.

#include <string>
#include <string_view>

class StoreHosts {
public:
    // Request hosts.
    static constexpr const char* KEY_APPLE_LOOKUP = "apple_lookup";
    static constexpr const char* KEY_PLAY_STORE = "play_store";
    static constexpr const char* KEY_HUAWEI_API = "huawei_api";
    // Page hosts.
    static constexpr const char* KEY_APPLE_PAGES = "apple_pages";
    static constexpr const char* KEY_PLAY_STORE_PAGE = "play_store_page";
    static constexpr const char* KEY_APPGALLERY_PAGE = "appgallery_page";
    static constexpr const char* KEY_HUAWEI_PAGE = "huawei_page";
    static constexpr const char* KEY_XIAOMI_MARKET = "xiaomi_market";
    static constexpr const char* KEY_TAPTAP = "taptap_page";
    static constexpr const char* KEY_MICROSOFT_STORE = "microsoft_store";

    /// The base URL without a trailing "/"; "" when blank.
    static std::string Base(std::string_view key);
    static std::string Page(std::string_view key) { return Base(key); }
};
