/*
 * Loads the common, channel and platform files, checks them against tables of expected members and
 * answers questions about the app from the parsed JSON. Init must run first: it fills the JSON
 * roots and the store and share lists that the getters read. A fault in one of these files throws,
 * while a root that is not loaded reads as JSON null, so getters fall back to their defaults.
 * Several answers also depend on the platform, the language, the screen or the store-review gate
 * and are worked out on each call.
 */
#include "app/config/config.h"

#include <span>

#include <nlohmann/json.hpp>

#include "app/config/app_gate.h"
#include "app/core/common.h"
#include "app/core/device.h"
#include "app/core/fatal_error.h"
#include "app/language/language.h"
#include "app/resources/file_util.h"
#include "app/resources/res_manager.h"
#include "app/util/json_util.h"
#include "engine/scene/log.h"
#include "platform/web/web_services.h"

namespace {

using Json = Config::Json;
// A JSON null that lives as long as the program, so the root getters can return a reference even
// when nothing is loaded.
const Json kNone;

enum class Kind { Text, Bool, Object, TextMap, List };

// `required` governs absence only: an optional member that is present must still have the right
// kind.
struct Member {
    const char* key;
    Kind kind;
    bool required;
};

// NO_AD_DAY is a text holding a number, so a bare 3 in the file is refused.
constexpr Member kCommonMembers[] = {
    {"APP_NAME_KEYWORD", Kind::Text, false},
    {"APP_NAME", Kind::Text, false},
    {"APP_TYPE", Kind::Text, false},
    {"APP_SUBTYPE", Kind::Text, false},
    {"ProjectNameResource", Kind::Text, false},
    {"NO_AD_DAY", Kind::Text, false},
    {"APP_FOR_KIDS", Kind::Bool, false},
    {"3D", Kind::Bool, false},
    {"CloudRes", Kind::TextMap, false},
    {"NoIDFASDK", Kind::Bool, false},
    {"appstore_acount", Kind::TextMap, false},
    {"appstore_acount_hd", Kind::TextMap, false},
    {"HAVE_SHOP", Kind::Bool, false},
    {"SHARE_APP_URL", Kind::Text, true},
};
constexpr Member kChannelMembers[] = {{"channel_android", Kind::Text, false}};
// A member that code reads without a default, such as APPID or SHARE, has to be required here.
constexpr Member kPlatformMembers[] = {
    {"APPID", Kind::TextMap, true},
    {"SHARE", Kind::Object, true},
    {"HAVE_INTRODUCE", Kind::Bool, false},
    {"APPTONGJI_ID", Kind::Text, false},
};
constexpr Member kShareMembers[] = {{"HAVE_SHARE", Kind::Bool, false}, {"platform", Kind::List, true}};
constexpr Member kSharePlatformMembers[] = {
    {"source", Kind::Text, true}, {"id", Kind::Text, true}, {"key", Kind::Text, true}};

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Text:
            return "a text";
        case Kind::Bool:
            return "true or false";
        case Kind::Object:
            return "an object";
        case Kind::TextMap:
            return "an object of texts";
        case Kind::List:
            return "a list";
    }
    return "";
}

bool HasKind(const Json& value, Kind kind) {
    switch (kind) {
        case Kind::Text:
            return value.is_string();
        case Kind::Bool:
            return value.is_boolean();
        case Kind::Object:
            return value.is_object();
        case Kind::List:
            return value.is_array();
        case Kind::TextMap:
            if (!value.is_object()) return false;
            // An empty object passes; a single value that is not a text, as in {"xiaomi": 12},
            // fails the whole map.
            for (const auto& [name, item] : value.items()) {
                if (!item.is_string()) return false;
            }
            return true;
    }
    return false;
}

[[noreturn]] void Fail(const std::string& file, const std::string& fault) {
    throw FatalConfigError(file + ": " + fault);
}

/// Checks the members that the app reads; others pass untouched.
void Check(const Json& json, std::span<const Member> members, const std::string& file, const std::string& where) {
    for (const Member& member : members) {
        // `where` carries the path to a nested member, so that the message names the exact place.
        std::string name = where + "\"" + member.key + "\"";
        if (!json.contains(member.key)) {
            if (member.required) Fail(file, name + " is missing");
            continue;
        }
        const Json& value = json[member.key];
        if (!HasKind(value, member.kind)) {
            Fail(file, name + " must be " + KindName(member.kind) + ", not " + JsonUtil::KindOf(value));
        }
    }
}

// Either returns a JSON object or throws, so callers use the result without a null test.
std::unique_ptr<Json> ParseFile(const std::optional<std::string>& text, const std::string& file) {
    if (!text) Fail(file, "missing");
    std::string error;
    auto json = JsonUtil::TryParse(*text, &error);
    if (!json) Fail(file, error);
    if (!json->is_object()) Fail(file, "must hold one JSON object, not " + std::string(JsonUtil::KindOf(*json)));
    return json;
}

void CheckPlatform(const Json& json, const std::string& file) {
    Check(json, kPlatformMembers, file, "");
    // Reading an absent key of a const JSON object is undefined behaviour, so each level is
    // checked before the next one is opened.
    const Json& share = json["SHARE"];
    Check(share, kShareMembers, file, "\"SHARE\" → ");
    int index = 0;
    for (const Json& entry : share["platform"]) {
        // Entries count from 0: a second entry without its id is reported as "SHARE" → "platform"
        // 1 → "id" is missing.
        std::string where = "\"SHARE\" → \"platform\" " + std::to_string(index++) + " → ";
        if (!entry.is_object()) Fail(file, where + "must be an object, not " + JsonUtil::KindOf(entry));
        Check(entry, kSharePlatformMembers, file, where);
    }
}

const Json& Or(const std::unique_ptr<Json>& json) {
    return json ? *json : kNone;
}

}  // namespace

// Constructor and destructor stand here because the unique_ptr members need the complete JSON
// type.
Config::Config() = default;
Config::~Config() = default;

const Json& Config::rootJson() const {
    return Or(rootJson_);
}
const Json& Config::rootJsonCommon() const {
    return Or(rootJsonCommon_);
}
const Json& Config::rootJsonChannel() const {
    return Or(rootJsonChannel_);
}
const Json& Config::rootJsonAppname() const {
    return Or(rootJsonAppname_);
}
const Json& Config::jsonShare() const {
    return JsonUtil::GetJsonData(rootJson(), "SHARE");
}

// For one call only: once the platform file is loaded ParseJson returns at once, and the store
// list cleared here would stay empty.
void Config::Init() {
    listAppStore.clear();
    ParseJsonCommon();
    ParseJsonChannel();
    ParseJson(AppGate::appForPad());
}

void Config::ParseJsonCommon() {
    if (rootJsonCommon_) return;
    rootJsonCommon_ = ParseFile(FileUtil::ReadStringFromResources(FILE_COMMON), FILE_COMMON);
    Check(*rootJsonCommon_, kCommonMembers, FILE_COMMON, "");
}

void Config::ParseJsonChannel() {
    // The web build reads no channel file; channel() answers "fb" there without it.
    if (rootJsonChannel_ || Common::isWeb()) return;
    std::string file = ResManager::dirGameData() + FILE_CHANNEL;
    rootJsonChannel_ = ParseFile(FileUtil::ReadStringAsset(file), file);
    Check(*rootJsonChannel_, kChannelMembers, file, "");
}

// Platforms other than the three tested use the osDefault name, so the web build reads
// config_android.json. The pad edition on Windows gives "ConfigData/config/config_win_hd.json".
std::string Config::PlatformFile(bool ishd) {
    std::string name = "config_" + std::string(osDefault);
    if (Common::isAndroid())
        name = "config_android";
    else if (Common::isiOS())
        name = "config_ios";
    else if (Common::isWinUWP())
        name = "config_win";
    if (ishd) name += "_hd";
    return "ConfigData/config/" + name + ".json";
}

void Config::ParseJson(bool ishd) {
    if (rootJson_) return;
    std::string file = PlatformFile(ishd);
    auto json = ParseFile(FileUtil::ReadStringFromResources(file), file);
    CheckPlatform(*json, file);
    // Stored only after the check, so a platform file that fails it never becomes visible through
    // rootJson().
    rootJson_ = std::move(json);
    for (const auto& [store, id] : (*rootJson_)["APPID"].items()) {
        engine::Log::Debug("APPID:key=", store, " value=", id.get<std::string>());
        ItemInfo info;
        info.source = store;
        info.appid = id.get<std::string>();
        listAppStore.push_back(std::move(info));
    }
    for (const Json& entry : jsonShare()["platform"]) {
        // The three members convert straight to strings, which CheckPlatform has made sure they
        // are.
        SharePlatformInfo info{entry["source"], entry["id"], entry["key"]};
        // An id of "0" means the platform is not set up, and it gets no entry.
        if (info.appId == "0") continue;
        listSharePlatform.push_back(info);
        // Two sources bring a second target with the same id and key. With "weixin" set up and
        // "qq" at "0", the list becomes weixin, weixinfriend, email, sms.
        if (info.source == "weixin") AddShareBrother("weixinfriend", info.appId, info.appKey);
        if (info.source == "qq") AddShareBrother("qqzone", info.appId, info.appKey);
    }
    // Added directly, past the test for "0", since these two are offered without an id.
    AddShareBrother("email", "0", "0");
    AddShareBrother("sms", "0", "0");
}

// Dropping the old JSON first gets past the guard in ParseJson. References taken earlier from
// rootJson() or jsonShare() are dangling afterwards.
void Config::ReParseJson(bool ishd) {
    rootJson_.reset();
    ParseJson(ishd);
}

std::string Config::GetStringJson(const Json& json, std::string_view key, std::string_view def) {
    return JsonUtil::GetString(json, key, def);
}

bool Config::GetBoolJson(const Json& json, std::string_view key) {
    return JsonUtil::GetBool(json, key, false);
}

std::string Config::GetStringCommon(std::string_view key, std::string_view def) const {
    return GetStringJson(rootJsonCommon(), key, def);
}

std::string Config::GetString(std::string_view key, std::string_view def) const {
    return GetStringJson(rootJson(), key, def);
}

bool Config::GetBoolKeyCommon(std::string_view key, bool v) const {
    return JsonUtil::GetBool(rootJsonCommon(), key, v);
}

bool Config::GetBoolKey(std::string_view key, bool v) const {
    return JsonUtil::GetBool(rootJson(), key, v);
}

bool Config::IsHaveKey(std::string_view key) const {
    return JsonUtil::ContainsKey(rootJson(), key);
}

// The keyword takes precedence; APP_NAME serves only when the keyword is absent or blank.
std::string Config::appKeyName() const {
    std::string keyword = GetStringCommon("APP_NAME_KEYWORD", "");
    return Common::isBlankString(keyword) ? GetStringCommon("APP_NAME", "") : keyword;
}

std::string Config::appKeyType() const {
    return GetStringCommon("APP_TYPE", "");
}

std::string Config::appKeySubType() const {
    return GetStringCommon("APP_SUBTYPE", "");
}

std::string Config::appProjectName() const {
    return GetStringCommon("ProjectNameResource", "");
}

std::string Config::GameTypeName() const {
    std::string sub = appKeySubType();
    return Common::isBlankString(sub) ? appKeyType() : appKeyType() + sub;
}

// The subtype goes in front here but behind in GameTypeName: type "Word", subtype "Image" and name
// "Poem" give "ImagePoem" and "WordImage".
std::string Config::GameName() const {
    std::string sub = appKeySubType();
    return Common::isBlankString(sub) ? appKeyName() : sub + appKeyName();
}

// Only Android consults the channel file, with "xiaomi" when it has no entry; the desktop and
// other platforms also end at "xiaomi".
std::string Config::channel() const {
    if (Common::isAndroid()) return GetStringJson(rootJsonChannel(), "channel_android", "xiaomi");
    if (Common::isiOS()) return "appstore";
    if (Common::isWeb()) return "fb";
    return "xiaomi";
}

// An absent entry reads as "0" but a blank one counts as 1 day. The store can then override the
// number: with "3" set, "xiaomi" gives 3 until the review gate opens and 0 afterwards, while "gp"
// gives 0 throughout.
int Config::NO_AD_DAY() const {
    std::string text = GetStringCommon("NO_AD_DAY", "0");
    int days = Common::isBlankString(text) ? 1 : Common::String2Int(text);
    std::string store = channel();
    if (store == "taptap" || store == "gp") return 0;
    if ((store == "xiaomi" || store == "huawei") && AppGate::appCheckHasFinished()) return 0;
    return days;
}

// Counts as an app for kids unless the common file says otherwise.
bool Config::APP_FOR_KIDS() const {
    return GetBoolKeyCommon("APP_FOR_KIDS", true);
}

bool Config::Is3D() const {
    return GetBoolKeyCommon("3D", false);
}

bool Config::isNoIDFASDK() const {
    return GetBoolKeyCommon("NoIDFASDK", false);
}

namespace {
/// A pack address from the configuration: a path on the cloud-resource host of the settings, or "" while that host
/// is blank, so that an undeployed build neither asks anyone nor waits for a pack. A whole URL stands as it is.
std::string CloudResUrl(const std::string& configured) {
    if (Common::isBlankString(configured)) return "";
    if (configured.starts_with("http://") || configured.starts_with("https://")) return configured;
    std::string host = WebServices::Base(WebServices::KEY_CLOUD_RES);
    // Host and path are joined as they stand, so the slash between them has to come from one of
    // the two.
    return host.empty() ? std::string() : host + configured;
}
}  // namespace

std::string Config::urlGameRes() const {
    return CloudResUrl(GetStringJson(JsonUtil::GetJsonData(rootJsonCommon(), "CloudRes"), "GameRes", ""));
}

std::string Config::urlVersionGameRes() const {
    return CloudResUrl(GetStringJson(JsonUtil::GetJsonData(rootJsonCommon(), "CloudRes"), "version", ""));
}

bool Config::isHaveShare() const {
    return JsonUtil::GetBool(jsonShare(), "HAVE_SHARE", false);
}

// The shop stays hidden until the review gate opens, whatever the file says.
bool Config::isHaveShop() const {
    if (!AppGate::appCheckHasFinished()) return false;
    return GetBoolKeyCommon("HAVE_SHOP", false);
}

// The reverse of the shop: the introduction shows only while the gate is closed, and never on
// Android.
bool Config::isHaveIntroduce() const {
    if (Common::isAndroid() || AppGate::appCheckHasFinished()) return false;
    return GetBoolKey("HAVE_INTRODUCE", false);
}

std::string Config::appId() const {
    return GetAppId(channel());
}

// Outside Android the channel argument is ignored and the "appstore" id is used.
std::string Config::GetAppId(std::string_view channel) const {
    return Common::isAndroid() ? GetAppIdOfStore(channel) : GetAppIdOfStore("appstore");
}

// "0" means that the store has no id, the same mark that the share list uses.
std::string Config::GetAppIdOfStore(std::string_view store) const {
    return GetStringJson(JsonUtil::GetJsonData(rootJson(), "APPID"), store, "0");
}

std::string Config::shareAppUrl() const {
    return GetStringCommon("SHARE_APP_URL", "");
}

std::string Config::GetAppStoreAcount(std::string_view store) const {
    // Chosen by the current screen orientation, not by the edition that Init loaded.
    const char* member = Device::isLandscape() ? "appstore_acount_hd" : "appstore_acount";
    const Json& accounts = JsonUtil::GetJsonData(rootJsonCommon(), member);
    return GetStringJson(accounts, store, kDefaultStoreAccount);
}

std::string Config::PrivacyPolicy() const {
    // The "huawei" account names the policy file on every channel.
    std::string account = GetAppStoreAcount("huawei");
    return Language::main().IsChinese() ? "PrivacyPolicy_" + account + ".txt" : "PrivacyPolicy_" + account + "_en.txt";
}

std::string Config::PrivacyDataGuide() const {
    return Language::main().IsChinese() ? "PrivacyDataGuide_cn.txt" : "PrivacyDataGuide_en.txt";
}

std::string Config::GetShareAppId(std::string_view source) const {
    return GetShareIdorKey(source, "id");
}

std::string Config::GetShareAppKey(std::string_view source) const {
    return GetShareIdorKey(source, "key");
}

// A member of SHARE named after the source wins over the list, even when it lacks the wanted key
// and so gives "0". In the list the first match counts, so after ReParseJson the older entry still
// answers. Any key but "id" returns the app key.
std::string Config::GetShareIdorKey(std::string_view source, std::string_view key) const {
    const Json& own = JsonUtil::GetJsonData(jsonShare(), source);
    if (!own.is_null()) return GetStringJson(own, key, "0");
    for (const SharePlatformInfo& info : listSharePlatform) {
        if (info.source == source) return key == "id" ? info.appId : info.appKey;
    }
    return "0";
}

void Config::AddShareBrother(std::string source, std::string appid, std::string appkey) {
    listSharePlatform.push_back({std::move(source), std::move(appid), std::move(appkey)});
}

// Unlike the shipped files this one may be absent or broken without ending the start. A failed
// read is tried again on the next call; a successful one is kept, whichever edition later calls
// ask for.
void Config::ParseJsonAppname(bool ishd) {
    if (rootJsonAppname_) return;
    std::string file = AppsConfig::ROOT_DIR_PC() + "/ProjectConfig/" + appKeyType() + "/" + appKeyName() + "/appname" +
                       (ishd ? "/appname_hd.json" : "/appname.json");
    auto text = FileUtil::ReadStringFromFile(file);
    if (!text) return;
    std::string error;
    rootJsonAppname_ = JsonUtil::TryParse(*text, &error);
    if (!rootJsonAppname_) engine::Log::Warn(file, ": ", error);
}

std::string Config::GetAppNameJson(bool ishd) {
    ParseJsonAppname(ishd);
    std::string platform = Common::isiOS() ? "IOS" : "ANDROID";  // osDefault in capitals elsewhere
    // Gives keys such as "APP_NAME_CN_ANDROID" or "APP_NAME_EN_IOS".
    std::string key = std::string("APP_NAME_") + (Language::main().IsChinese() ? "CN" : "EN") + "_" + platform;
    return GetStringJson(rootJsonAppname(), key, appKeyType() + "_" + appKeyName());
}
