#include "platform/ads/ad_config.h"

#include <nlohmann/json.hpp>

#include "app/config/app_gate.h"
#include "app/config/config.h"
#include "app/core/android_call.h"
#include "app/core/app_constants.h"
#include "app/core/common.h"
#include "app/net/ip_info.h"
#include "app/resources/file_util.h"
#include "app/resources/res_manager.h"
#include "app/util/json_util.h"
#include "engine/scene/log.h"

namespace Quorvat::AdKit {

using Json = AdConfigParser::Json;
using engine::Log;

namespace {

struct SourceDefaults {
    std::string splash = "admob";
    std::string splashInsert = "admob";
    std::string insert = "admob";
    std::string banner = "admob";
    std::string native = "gdt";
    std::string video = "korrun";
};
SourceDefaults& Sources() {
    return engine::Run::Current().Main<SourceDefaults>();
}

constexpr const char* kUnsetValue = "0";
constexpr const char* kChannelInmobi = "inmobi";
constexpr const char* kChannelTaptap = "taptap";
constexpr const char* kAdConfigFolder = "ConfigDataCommon/adconfig/";
constexpr int kPriorityTypes = AdConfigParser::SOURCE_TYPE_INSERT_VIDEO;  // types 0 to 5 have a priority list

const std::string& Unset() {
    static const std::string unset = kUnsetValue;
    return unset;
}

/// The platform part of the file names: "android", "win" or "ios".
std::string PlatformName() {
    if (Common::isAndroid()) return "android";
    if (Common::isWinUWP()) return "win";
    return "ios";
}

std::string Region() {
    bool cn = Common::isAndroid() || IPInfo::isInChina();
    return cn ? AdConfigParser::COUNTRY_CN : AdConfigParser::COUNTRY_OTHER;
}

/// A file's root object: none when it is missing (logged as a debug line), or not a JSON object (a warning naming the
/// file). Either way the caller reads it as empty.
std::optional<Json> ReadObject(const std::optional<std::string>& text, const std::string& file) {
    if (!text) {
        Log::Debug("AdConfigParser no file ", file);
        return std::nullopt;
    }
    std::string error;
    std::unique_ptr<Json> root = JsonUtil::TryParse(*text, &error);
    if (!root) {
        Log::Warn("AdConfigParser ", file, ": not JSON (", error, "); read as empty");
        return std::nullopt;
    }
    if (!root->is_object()) {
        Log::Warn("AdConfigParser ", file, ": not a JSON object but ", JsonUtil::KindOf(*root), "; read as empty");
        return std::nullopt;
    }
    return std::move(*root);
}

/// A text value, or a number written as text; none for anything else or a missing key.
std::optional<std::string> ValueText(const Json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return it->dump();
    return std::nullopt;
}

struct KeyField {
    const char* key;
    std::string AdInfo::*field;
    bool required;
};
constexpr KeyField kPlatformKeys[] = {
    {"source", &AdInfo::source, true},
    {"appid", &AdInfo::appid, true},
    {"appkey", &AdInfo::appkey, false},
    {"key_splash", &AdInfo::key_splash, false},
    {"key_splash_insert", &AdInfo::key_splash_insert, false},
    {"key_banner", &AdInfo::key_banner, true},
    {"key_insert", &AdInfo::key_insert, true},
    {"key_native", &AdInfo::key_native, false},
    {"key_video", &AdInfo::key_video, false},
    {"key_insert_video", &AdInfo::key_insert_video, false},
};

/// The record of a "platform" entry, or none (logged) when a required key is missing.
std::optional<AdInfo> ReadEntry(const Json& entry, const std::string& file, size_t index) {
    AdInfo info;
    for (const KeyField& key : kPlatformKeys) {
        std::optional<std::string> value = ValueText(entry, key.key);
        if (!value && key.required) {
            Log::Warn("AdConfigParser ", file, ": platform entry ", index, " (source ",
                      info.source.empty() ? "?" : info.source, ") has no \"", key.key, "\"; skipped");
            return std::nullopt;
        }
        info.*key.field = value.value_or(kUnsetValue);
    }
    return info;
}

}  // namespace

const std::string& AdInfo::KeyOfType(int type) const {
    switch (type) {
        case AdConfigParser::SOURCE_TYPE_SPLASH:
            return key_splash;
        case AdConfigParser::SOURCE_TYPE_BANNER:
            return key_banner;
        case AdConfigParser::SOURCE_TYPE_INSERT:
            return key_insert;
        case AdConfigParser::SOURCE_TYPE_SPLASH_INSERT:
            return key_splash_insert;
        case AdConfigParser::SOURCE_TYPE_NATIVE:
            return key_native;
        case AdConfigParser::SOURCE_TYPE_VIDEO:
            return key_video;
        case AdConfigParser::SOURCE_TYPE_INSERT_VIDEO:
            return key_insert_video;
        default:
            return Unset();
    }
}

// The parser.

std::string& AdConfigParser::adSourceSplash() {
    return Sources().splash;
}
std::string& AdConfigParser::adSourceSplashInsert() {
    return Sources().splashInsert;
}
std::string& AdConfigParser::adSourceInsert() {
    return Sources().insert;
}
std::string& AdConfigParser::adSourceBanner() {
    return Sources().banner;
}
std::string& AdConfigParser::adSourceNative() {
    return Sources().native;
}
std::string& AdConfigParser::adSourceVideo() {
    return Sources().video;
}

std::string AdConfigParser::AppFileName() {
    std::string hd = AppGate::appForPad() ? "_hd" : "";
    std::string folder = ResManager::dirGameData() + "/adconfig/";
    if (Common::isAndroid() && Config::main().channel() == kChannelTaptap) {
        std::string taptap = folder + "ad_config_android_taptap" + hd + ".json";
        if (FileUtil::FileIsExist(taptap)) return taptap;
    }
    return folder + "ad_config_" + PlatformName() + hd + ".json";
}

std::string AdConfigParser::CommonFileName() {
    return kAdConfigFolder + Region() + "/ad_config_common_" + PlatformName() + ".json";
}

std::string AdConfigParser::PriorityFileName() {
    std::string platform = Common::isAndroid() ? "android" : "ios";
    return kAdConfigFolder + Region() + "/ad_config_priority_" + platform + ".json";
}

void AdConfigParser::StartParseConfig(const std::string& url) {
    Log::Debug("StartParseConfig:", url);
    listPlatform.clear();
    ParseJsonDataApp();
    ParseJsonDataCommon();
    ParseJsonDataPriority();
}

void AdConfigParser::ParseJsonDataApp() {
    std::string file = AppFileName();
    Log::Debug("ParseJsonDataApp filename=", file, " Config.main.channel", Config::main().channel());
    if (auto root = ReadObject(FileUtil::ReadStringAuto(file), file)) ParsePlatform(*root, file);
    if (callback) callback(*this);
}

void AdConfigParser::ParseJsonDataCommon() {
    std::string file = CommonFileName();
    std::optional<Json> root = ReadObject(FileUtil::ReadStringFromResources(file), file);
    if (!root) return;
    struct SourceKey {
        const char* key;
        std::string& (*source)();
        bool required;
    };
    const SourceKey keys[] = {
        {"source_splash", &adSourceSplash, true},  {"source_splash_insert", &adSourceSplashInsert, true},
        {"source_insert", &adSourceInsert, true},  {"source_banner", &adSourceBanner, true},
        {"source_native", &adSourceNative, false}, {"source_video", &adSourceVideo, false},
    };
    const Json& adSource = JsonUtil::GetJsonData(*root, "ad_source");
    for (const SourceKey& key : keys) {
        std::optional<std::string> value = adSource.is_object() ? ValueText(adSource, key.key) : std::nullopt;
        if (value) {
            key.source() = *value;
        } else if (key.required) {
            Log::Warn("AdConfigParser ", file, ": \"ad_source\" has no \"", key.key, "\"; keeping ", key.source());
        }
    }
    ParsePlatform(*root, file);
}

void AdConfigParser::ParseJsonDataPriority() {
    std::string file = PriorityFileName();
    std::optional<Json> root = ReadObject(FileUtil::ReadStringFromResources(file), file);
    struct ListKey {
        const char* key;
        std::vector<AdInfo>* list;
    };
    const ListKey lists[] = {
        {"priority_banner", &listPriorityBanner}, {"priority_insert", &listPriorityInsert},
        {"priority_splash", &listPrioritySplash}, {"priority_splash_insert", &listPrioritySplashInsert},
        {"priority_video", &listPriorityVideo},   {"priority_native", &listPriorityNative},
    };
    for (const ListKey& entry : lists) {
        entry.list->clear();
        if (!root) continue;
        const Json& items = JsonUtil::GetJsonData(*root, entry.key);
        if (!items.is_array()) continue;
        for (size_t i = 0; i < items.size(); ++i) {
            std::optional<std::string> source = items[i].is_object() ? ValueText(items[i], "source") : std::nullopt;
            if (!source) {
                Log::Warn("AdConfigParser ", file, ": ", entry.key, " entry ", i, " has no \"source\"; skipped");
                continue;
            }
            entry.list->push_back(AdInfo{.source = *source});
        }
    }
}

void AdConfigParser::ParsePlatform(const Json& root, const std::string& file) {
    const Json& items = JsonUtil::GetJsonData(root, "platform");
    if (!items.is_array()) return;
    for (size_t i = 0; i < items.size(); ++i) {
        const Json& entry = items[i];
        if (!entry.is_object()) {
            Log::Warn("AdConfigParser ", file, ": platform entry ", i, " is not an object; skipped");
            continue;
        }
        std::optional<std::string> source = ValueText(entry, "source");
        // The first file to name a source wins: the app's file is read before the common one.
        if (source && GetAdInfoInternal(*source)) continue;
        if (std::optional<AdInfo> info = ReadEntry(entry, file, i)) listPlatform.push_back(std::move(*info));
    }
}

void AdConfigParser::ParseData(const std::vector<uint8_t>& data) {
    std::string file = "downloaded ad configuration";
    if (auto root = ReadObject(std::string(data.begin(), data.end()), file)) ParsePlatform(*root, file);
    if (callback) callback(*this);
}

void AdConfigParser::OnHttpRequestFinished(HttpRequest*, bool isSuccess, const HttpRequest::Bytes* data) {
    if (isSuccess && data) {
        Log::Debug("StartParseConfig:OnHttpRequestFinished Success");
        ParseData(*data);
    } else {
        ParseJsonDataApp();
    }
}

std::string AdConfigParser::GetAdSource(int type) const {
    if (Config::main().channel() == kChannelInmobi) return kChannelInmobi;
    switch (type) {
        case SOURCE_TYPE_SPLASH:
            return adSourceSplash();
        case SOURCE_TYPE_INSERT:
            return adSourceInsert();
        case SOURCE_TYPE_SPLASH_INSERT:
            return adSourceSplashInsert();
        case SOURCE_TYPE_NATIVE:
            return adSourceNative();
        case SOURCE_TYPE_VIDEO:
            return adSourceVideo();
        default:
            return adSourceBanner();
    }
}

const AdInfo* AdConfigParser::GetAdInfoInternal(std::string_view source) const {
    for (const AdInfo& info : listPlatform) {
        if (info.source == source) return &info;
    }
    return nullptr;
}

const AdInfo* AdConfigParser::GetAdInfo(std::string_view) const {
    return nullptr;
}

std::string AdConfigParser::GetAppId(std::string_view) const {
    return kUnsetValue;
}

std::string AdConfigParser::GetAdKey(std::string_view, int) const {
    return kUnsetValue;
}

std::vector<AdInfo>* AdConfigParser::GetListPriority(int type) {
    switch (type) {
        case SOURCE_TYPE_SPLASH:
            return &listPrioritySplash;
        case SOURCE_TYPE_BANNER:
            return &listPriorityBanner;
        case SOURCE_TYPE_INSERT:
            return &listPriorityInsert;
        case SOURCE_TYPE_SPLASH_INSERT:
            return &listPrioritySplashInsert;
        case SOURCE_TYPE_NATIVE:
            return &listPriorityNative;
        case SOURCE_TYPE_VIDEO:
            return &listPriorityVideo;
        default:
            return nullptr;
    }
}

int* AdConfigParser::IndexPriority(int type) {
    switch (type) {
        case SOURCE_TYPE_SPLASH:
            return &indexPrioritySplash;
        case SOURCE_TYPE_BANNER:
            return &indexPriorityBanner;
        case SOURCE_TYPE_INSERT:
            return &indexPriorityInsert;
        case SOURCE_TYPE_SPLASH_INSERT:
            return &indexPrioritySplashInsert;
        case SOURCE_TYPE_NATIVE:
            return &indexPriorityNative;
        case SOURCE_TYPE_VIDEO:
            return &indexPriorityVideo;
        default:
            return nullptr;
    }
}

void AdConfigParser::InitPriority(const std::string& src, int type) {
    std::vector<AdInfo>* list = GetListPriority(type);
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].source == src) {
            *IndexPriority(type) = static_cast<int>(i);
            break;
        }
    }
    // A load from outside the walk is a new request: its walk starts here.
    if (!walkStep_[type]) triedInWalk_[type].clear();
    walkStep_[type] = false;
    triedInWalk_[type].insert(src);
}

std::optional<AdInfo> AdConfigParser::GetNextPriority(int type) {
    std::vector<AdInfo>* list = GetListPriority(type);
    if (!list) return std::nullopt;
    int& index = *IndexPriority(type);
    ++index;
    Log::Debug("GetNextPriority:listPriority.Count=", list->size(), " type=", type, " idx=", index);
    if (index >= static_cast<int>(list->size())) return std::nullopt;
    return (*list)[index];
}

std::optional<AdInfo> AdConfigParser::GetNextUntriedPriority(int type) {
    if (type < 0 || type >= kPriorityTypes) return std::nullopt;
    while (std::optional<AdInfo> next = GetNextPriority(type)) {
        if (triedInWalk_[type].insert(next->source).second) {
            walkStep_[type] = true;
            return next;
        }
    }
    return std::nullopt;
}

// The facade.

AdConfig::AdConfig() = default;
AdConfig::~AdConfig() = default;

void AdConfig::Init() {
    platformWrapper = PlatformWrapper::platform();
    adConfigParser = std::make_unique<AdConfigParser>();
    // The address names the plain platform file, whichever file the channel reads here.
    adConfigParser->StartParseConfig(AppCommon::urlAdConfig());
    RegisterPlatforms();
    SetNoAdDay(Config::main().NO_AD_DAY());
    SetEnableAdSplash(true);
}

void AdConfig::RegisterPlatforms() {
    // The order in which the Android side expects a source's kinds.
    constexpr int kTypes[] = {AdConfigParser::SOURCE_TYPE_BANNER,        AdConfigParser::SOURCE_TYPE_INSERT,
                              AdConfigParser::SOURCE_TYPE_SPLASH_INSERT, AdConfigParser::SOURCE_TYPE_SPLASH,
                              AdConfigParser::SOURCE_TYPE_NATIVE,        AdConfigParser::SOURCE_TYPE_VIDEO,
                              AdConfigParser::SOURCE_TYPE_INSERT_VIDEO};
    for (const AdInfo& info : adConfigParser->listPlatform) {
        for (int type : kTypes)
            platformWrapper->InitPlatform(info.source, type, info.appid, info.appkey, info.KeyOfType(type));
    }
}

std::string AdConfig::GetAdSource(int type) const {
    return adConfigParser->GetAdSource(type);
}
std::string AdConfig::GetAppId(const std::string& source) const {
    return adConfigParser->GetAppId(source);
}
std::string AdConfig::GetAdKey(const std::string& source, int type) const {
    return adConfigParser->GetAdKey(source, type);
}
std::optional<AdInfo> AdConfig::GetNextPriority(int type) {
    return adConfigParser->GetNextPriority(type);
}
std::optional<AdInfo> AdConfig::GetNextUntriedPriority(int type) {
    return adConfigParser->GetNextUntriedPriority(type);
}
void AdConfig::InitPriority(const std::string& src, int type) {
    adConfigParser->InitPriority(src, type);
}

void AdConfig::InitSDK() {
    platformWrapper->InitSDK();
}
void AdConfig::RequestIDFA() {
    platformWrapper->RequestIDFA();
}
void AdConfig::SetEnableAdSplash(bool enable) {
    platformWrapper->SetEnableAdSplash(enable);
}
void AdConfig::SetNoAdDay(int day) {
    platformWrapper->SetNoAdDay(day);
}
void AdConfig::SetAdSource(int type, const std::string& source) {
    platformWrapper->SetAdSource(type, source);
}
void AdConfig::SetAppId(const std::string& source, const std::string& appid) {
    platformWrapper->SetAppId(source, appid);
}
void AdConfig::SetAdKey(const std::string& source, int type, const std::string& key) {
    platformWrapper->SetAdKey(source, type, key);
}
void AdConfig::SetConfig(int type, const std::string& source, const std::string& appid, const std::string& adkey) {
    platformWrapper->SetConfig(type, source, appid, adkey);
}
void AdConfig::AdSplashSetConfig(const std::string& source, const std::string& appId, const std::string& appKey,
                                 const std::string& type) {
    platformWrapper->AdSplashSetConfig(source, appId, appKey, type);
}
void AdConfig::AdSplashInsertSetConfig(const std::string& source, const std::string& appId, const std::string& appKey,
                                       const std::string& type) {
    platformWrapper->AdSplashInsertSetConfig(source, appId, appKey, type);
}
void AdConfig::AdSplashInitAd(const std::string& source, int type) {
    platformWrapper->AdSplashInitAd(source, type);
}
void AdConfig::AdSplashShow() {
    platformWrapper->AdSplashShow();
}

// The Android wrapper.

void AdConfig::AndroidWrapper::InitPlatform(const std::string& source, int type, const std::string& appId,
                                            const std::string& appKey, const std::string& adKey) {
    CallAndroidVoid(JAVA_CLASS, "InitPlatform", source, type, appId, appKey, adKey);
}
void AdConfig::AndroidWrapper::SetEnableAdSplash(bool enable) {
    CallAndroidVoid(JAVA_CLASS, "SetEnableAdSplash", enable);
}
void AdConfig::AndroidWrapper::SetNoAdDay(int day) {
    CallAndroidVoid(JAVA_CLASS, "SetNoAdDay", day);
}
void AdConfig::AndroidWrapper::AdSplashSetConfig(const std::string& source, const std::string& appId,
                                                 const std::string& appKey, const std::string&) {
    CallAndroidVoid(JAVA_CLASS, "AdSplash_SetConfig", source, appId, appKey);
}

std::unique_ptr<AdConfig::BasePlatformWrapper> AdConfig::PlatformWrapper::platform() {
    return NewAndroidWrapper<AndroidWrapper, BasePlatformWrapper>();
}

}  // namespace Quorvat::AdKit
