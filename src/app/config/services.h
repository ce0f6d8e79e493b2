#pragma once
/// The hosts and credentials of the outside services, from "ConfigData/config/services.json": each key is a base URL
/// (version_server, web_home, app_center, house_ads, geo_ip, play_store, apple_lookup, huawei_api, speech_token,
/// speech_audio) or a credential (speech_client_id, speech_client_secret); speech_user_id names the app to the speech
/// service. They ship blank, that name aside, and a blank setting makes its request fail at once: the game contacts
/// nobody until someone deploys it. The hosts of store pages that a click opens in the browser (apple_pages,
/// play_store_page, appgallery_page, huawei_page, xiaomi_market, taptap_page, microsoft_store) ship with the stores'
/// public addresses. A missing or malformed file ends the start.
///
///     std::string host = Services::main().Get("geo_ip");
///     if (host.empty()) failOnNextFrame();

#include <map>
#include <string>
#include <string_view>

#include "app/core/singleton.h"

class Services : public Singleton<Services> {
public:
    static constexpr const char* FILE_SERVICES = "ConfigData/config/services.json";

    void Init();
    /// The setting, "" when blank or absent.
    std::string Get(std::string_view key) const;
    bool IsSet(std::string_view key) const { return !Get(key).empty(); }

private:
    std::map<std::string, std::string, std::less<>> settings_;
};
