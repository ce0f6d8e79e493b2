#include "platform/version/app_version_huawei.h"

#include <nlohmann/json.hpp>

#include "app/config/config.h"
#include "app/core/app_info.h"
#include "app/core/common.h"
#include "app/core/device.h"
#include "app/util/json_util.h"
#include "engine/net/http_client.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "platform/version/huawei_app_gallery_api.h"
#include "platform/version/store_hosts.h"
#include "platform/web/web_services.h"

using engine::Log;
using Json = nlohmann::ordered_json;

namespace {
constexpr const char* kFirstRelease = "1.0.0";
constexpr const char* kDefaultNote = "update note";

std::string HuaweiAppId() {
    return Config::main().GetAppId("huawei");
}

// A text member, or a text under `lang` in an object member; `def` when neither.
std::string Note(const Json& root, const char* key, const char* lang, const std::string& def) {
    if (!root.is_object() || !root.contains(key)) return def;
    const Json& value = root[key];
    if (value.is_object() && value.contains(lang) && value[lang].is_string()) return value[lang].get<std::string>();
    return def;
}
}  // namespace

void AppVersionHuawei::SetPages() {
    strUrlAppstore = StoreHosts::Page(StoreHosts::KEY_APPGALLERY_PAGE) + "/#/app/C" + engine::EscapeUrl(HuaweiAppId());
    strUrlComment = strUrlAppstore;
    Log::Debug("version huawei url=", strUrlAppstore, " ", strUrlComment);
}

void AppVersionHuawei::StartParseVersion() {
    SetPages();
    isFirstCreat = Common::GetAppVersion() == kFirstRelease;
    engine::Run::Current().scheduler.Start(nullptr, AwaitVersion(HuaweiAppId(), false));
}

engine::Sequence AppVersionHuawei::AwaitVersion(std::string appId, bool logOnly) {
    // The singleton lives as long as the run, and so does this sequence: `this` stays valid.
    std::string version = co_await HuaweiAppGalleryApi::main().GetVersion(appId);
    if (logOnly) {
        Log::Debug("GetAppVersionAPI version=", version);
        co_return;
    }
    strVersionStore = version;
    Log::Debug("version huawei Task strVersionStore=", strVersionStore);
    ParseFinished(*this);
}

void AppVersionHuawei::GetAppVersionAPI() {
    engine::Run::Current().scheduler.Start(nullptr, AwaitVersion(HuaweiAppId(), true));
}

void AppVersionHuawei::ParseData(const HttpRequest::Bytes& data) {
    if (weixinFile_) {
        DoParseJsonWeixinJsonFile(data);
        return;
    }
    DoParseJson(std::string(data.begin(), data.end()));
}

void AppVersionHuawei::DoParseJson(const std::string& str) {
    Json root = Json::parse(str, nullptr, false);
    strUpdateNote = Note(root, "update_note", "cn", kDefaultNote);
    strVersionStore = AppInfo::kVersion;
    if (root.is_object() && root.contains("version") && root["version"].is_string()) {
        strVersionStore = root["version"].get<std::string>();
    }
    ParseFinished(*this);
}

void AppVersionHuawei::StartParseVersionOld() {
    weixinFile_ = false;
    SetPages();
    isFirstCreat = Common::GetAppVersion() == kFirstRelease;
    StartRequest(WebServices::HuaweiVersionUrl(Common::GetAppVersion(), Common::GetAppPackage(), HuaweiAppId()));
}

void AppVersionHuawei::StartParseVersionWeixinJsonFile() {
    weixinFile_ = true;
    StartRequest(WebServices::CloudAppVersionUrl(AppInfo::kProductName, Config::main().appKeyType()));
}

void AppVersionHuawei::DoParseJsonWeixinJsonFile(const HttpRequest::Bytes& data) {
    Json all = Json::parse(data.begin(), data.end(), nullptr, false);
    Json root = all.is_object() ? JsonUtil::GetJsonData(all, Common::appKeyName()) : Json();
    strUpdateNote = Note(root, "update_note", "cn", kDefaultNote);
    const char* key = Device::isLandscape() ? "version_hd" : "version";
    strVersionStore = Note(root, key, "android", AppInfo::kVersion);
    ParseFinished(*this);
}
