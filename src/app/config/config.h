#pragma once
/// The app's read-only configuration: which app of the maker's family this is, its store channel, 2D or 3D, the days
/// without ads, the kids flag, the game-resource pack's addresses, the app ids per store, store accounts and the share
/// platforms. Read once, on first use, from three files that ship with the app:
///
///   - common:   the packaged "ConfigData/config/config_common.json"
///   - channel:  the streaming asset "GameData/common/channel.json" ("channel_android")
///   - platform: the packaged "ConfigData/config/config_android.json" ("config_android_hd.json" for the pad edition)
///
/// A file that is missing, is not JSON, lacks a required member or holds a value of the wrong type ends the start
/// with a FatalConfigError naming the file and the fault. Nothing is written back.
///
///     if (Config::main().Is3D()) ...;
///     std::string key = "UIGame" + Config::main().GameTypeName();

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/config/share_platform_info.h"
#include "app/core/singleton.h"
#include "app/util/item_info.h"

class Config : public Singleton<Config> {
public:
    using Json = nlohmann::ordered_json;

    static constexpr const char* FILE_COMMON = "ConfigData/config/config_common.json";
    static constexpr const char* FILE_CHANNEL = "/common/channel.json";
    static constexpr const char* osDefault = "android";
    /// The store account when the common file names none.
    static constexpr const char* kDefaultStoreAccount = "quorvat";

    Config();
    ~Config();

    /// Reads the three files; called once, after the configuration is stored.
    void Init();
    void ParseJsonCommon();
    void ParseJsonChannel();
    void ParseJson(bool ishd);
    /// Reads the platform file again; the lists keep what they had and grow.
    void ReParseJson(bool ishd);

    std::vector<SharePlatformInfo> listSharePlatform;
    std::vector<ItemInfo> listAppStore;
    const Json& rootJson() const;
    const Json& rootJsonCommon() const;
    const Json& rootJsonChannel() const;
    const Json& rootJsonAppname() const;
    const Json& jsonShare() const;

    static std::string GetStringJson(const Json& json, std::string_view key, std::string_view def);
    static bool GetBoolJson(const Json& json, std::string_view key);
    std::string GetStringCommon(std::string_view key, std::string_view def) const;
    std::string GetString(std::string_view key, std::string_view def) const;
    bool GetBoolKeyCommon(std::string_view key, bool v) const;
    bool GetBoolKey(std::string_view key, bool v) const;
    bool IsHaveKey(std::string_view key) const;

    std::string appKeyName() const;
    std::string appKeyType() const;
    std::string appKeySubType() const;
    std::string appProjectName() const;
    std::string GameTypeName() const;
    std::string GameName() const;
    std::string channel() const;
    int NO_AD_DAY() const;
    bool APP_FOR_KIDS() const;
    bool Is3D() const;
    bool isNoIDFASDK() const;
    std::string urlGameRes() const;
    std::string urlVersionGameRes() const;
    bool isHaveShare() const;
    bool isHaveShop() const;
    bool isHaveIntroduce() const;
    bool isiOS() const { return false; }
    std::string appId() const;
    std::string GetAppId(std::string_view channel) const;
    std::string GetAppIdOfStore(std::string_view store) const;
    std::string shareAppUrl() const;
    std::string GetAppStoreAcount(std::string_view store) const;
    std::string PrivacyPolicy() const;
    std::string PrivacyDataGuide() const;
    std::string GetShareAppId(std::string_view source) const;
    std::string GetShareAppKey(std::string_view source) const;
    std::string GetShareIdorKey(std::string_view source, std::string_view key) const;
    void AddShareBrother(std::string source, std::string appid, std::string appkey);
    /// The tools' name of the app from the product's "appname" file; app type + "_" + key name without one.
    std::string GetAppNameJson(bool ishd);

    /// The platform file's path for this build.
    static std::string PlatformFile(bool ishd);

private:
    void ParseJsonAppname(bool ishd);
    std::unique_ptr<Json> rootJson_, rootJsonCommon_, rootJsonChannel_, rootJsonAppname_;
};

/// A switch of the editor's resource layout; never set in the app.
class ConfigSellMyApp : public Singleton<ConfigSellMyApp> {
public:
    bool isSellMyApp = false;
};
