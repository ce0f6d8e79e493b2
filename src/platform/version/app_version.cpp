#include "platform/version/app_version.h"

#include "app/config/app_gate.h"
#include "app/config/config.h"
#include "app/core/common.h"
#include "app/language/language.h"
#include "app/net/ip_info.h"
#include "engine/native/native.h"
#include "engine/net/http_client.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "platform/comment/comment_view_controller.h"
#include "platform/version/app_version_checkers.h"
#include "platform/version/app_version_huawei.h"
#include "platform/version/store_hosts.h"
#include "platform/version/url_opener.h"

using engine::Log;

namespace {
struct AppVersionState {
    bool appCheckForXiaomi = false;
};

constexpr const char* kIntent = "android.content.Intent";
constexpr const char* kUri = "android.net.Uri";
constexpr const char* kMainActivity = "com.quorvat.korrun.MainActivity";
constexpr const char* kKeyUpdateNote = "AppVersion_MSG_UpdateNote";

std::unique_ptr<AppVersionBase> NewChecker(const std::string& channel) {
    if (channel == "oppo") return std::make_unique<AppVersionOppo>();
    if (channel == "vivo") return std::make_unique<AppVersionVivo>();
    if (channel == "xiaomi") return std::make_unique<AppVersionXiaomi>();
    if (channel == "taptap") return std::make_unique<AppVersionTaptap>();
    if (channel == "gp") return std::make_unique<AppVersionGP>();
    return std::make_unique<AppVersionWebHome>();
}

// The market package of a store's own app; "" for stores without one.
std::string MarketPackage(const std::string& store) {
    if (store == "huawei") return AppVersion::PACKAGE_APPSTORE_HUAWEI;
    if (store == "xiaomi") return AppVersion::PACKAGE_APPSTORE_XIAOMI;
    if (store == "taptap") return AppVersion::PACKAGE_APPSTORE_TAPTAP;
    return {};
}
}  // namespace

bool& AppVersion::appCheckForXiaomi() {
    return engine::Run::Current().Main<AppVersionState>().appCheckForXiaomi;
}
bool AppVersion::appCheckHasFinished() {
    return AppGate::appCheckHasFinished();
}
bool AppVersion::appForPad() {
    return AppGate::appForPad();
}

AppVersion::AppVersion() : life_(std::make_shared<engine::Life>()) {}
AppVersion::~AppVersion() {
    life_->alive = false;
}

void AppVersion::Init() {
    Log::Debug("AppVersion Init");
}

bool AppVersion::appNeedUpdate() const {
    return appVersionBase_ && appVersionBase_->appNeedUpdate;
}
std::string AppVersion::strUpdateNote() const {
    std::string note = appVersionBase_ ? appVersionBase_->strUpdateNote : std::string();
    return Common::isBlankString(note) ? Language::main().GetString(kKeyUpdateNote) : note;
}
std::string AppVersion::strUrlAppstore() const {
    return appVersionBase_ ? appVersionBase_->strUrlAppstore : std::string();
}
std::string AppVersion::strUrlComment() const {
    return appVersionBase_ ? appVersionBase_->strUrlComment : std::string();
}

// The check.

void AppVersion::StartParseVersion() {
    std::string channel = Config::main().channel();
    bool huawei = false;
    if (Common::isAndroid()) {
        huawei = channel == "huawei";
        owned_ = huawei ? nullptr : NewChecker(channel);
    } else if (Common::isiOS()) {
        owned_ = std::make_unique<AppVersionAppstore>();
    } else if (Common::isWinUWP()) {
        owned_ = std::make_unique<AppVersionWin>();
    } else {
        owned_ = std::make_unique<AppVersionBase>();
    }
    AppVersionBase* checker = huawei ? &AppVersionHuawei::main() : owned_.get();
    StartChecker(checker, huawei && appCheckHasFinished());
}

void AppVersion::StartChecker(AppVersionBase* checker, bool huaweiSecondCheck) {
    appVersionBase_ = checker;
    using Finished = AppVersionBase::OnAppVersionBaseFinishedDelegate;
    checker->callbackFinished = huaweiSecondCheck ? Finished(this, &AppVersion::OnAppVersionBaseFinishedHuawei)
                                                  : Finished(this, &AppVersion::OnAppVersionBaseFinished);
    checker->Init();
    checker->StartParseVersion();
}

void AppVersion::OnAppVersionBaseFinished(AppVersionBase& /*app*/) {
    if (callbackFinished) callbackFinished(*this);
}

void AppVersion::OnAppVersionBaseFinishedHuawei(AppVersionBase& /*app*/) {
    if (appVersionBase_ && appVersionBase_->appNeedUpdate) {
        if (callbackFinished) callbackFinished(*this);
        return;
    }
    // The gate is open and Huawei offers nothing newer: TapTap's answer stands instead, from here on.
    owned_ = std::make_unique<AppVersionTaptap>();
    StartChecker(owned_.get(), false);
}

// Store pages.

std::string AppVersion::UrlOfComment(const std::string& source, const std::string& appId) const {
    std::string id = engine::EscapeUrl(appId);
    if (source == "appstore") {
        std::string region = IPInfo::isInChina() ? "/cn" : "/us";
        return StoreHosts::Page(StoreHosts::KEY_APPLE_PAGES) + region + "/app/id" + id;
    }
    if (source == "taptap") return StoreHosts::Page(StoreHosts::KEY_TAPTAP) + "/app/" + id + "/review";
    if (source == "xiaomi") {
        return StoreHosts::Page(StoreHosts::KEY_XIAOMI_MARKET) +
               "/details?id=" + engine::EscapeUrl(Common::GetAppPackage());
    }
    if (source == "huawei") return StoreHosts::Page(StoreHosts::KEY_HUAWEI_PAGE) + "/app/C" + id;
    return {};
}

std::string AppVersion::GetUrlOfComment(const std::string& source) const {
    return UrlOfComment(source, Config::main().appId());
}

void AppVersion::GotoComment() {
    std::string store = "appstore";
    if (Common::isAndroid()) {
        std::string channel = Config::main().channel();
        if (channel == "huawei" || channel == "xiaomi" || channel == "taptap") store = channel;
    }
    GotoToAppstoreApp(store, Common::GetAppPackage(), MarketPackage(store), GetUrlOfComment(store));
}

void AppVersion::DoComment(const ItemInfo& info) {
    std::string url = UrlOfComment(info.source, Config::main().GetAppIdOfStore(info.source));
    if (url.empty()) {
        Log::Debug("strUrlComment is Empty");
    } else {
        callBackCommentClick(nullptr);
        Log::Debug("strUrlComment::", url);
    }
    GotoToAppstoreApp(info.source, Common::GetAppPackage(), MarketPackage(info.source), url);
}

void AppVersion::OnComment() {
    const auto& stores = Config::main().listAppStore;
    if (stores.empty()) return;
    if (stores.size() < 2) {
        DoComment(stores.front());
        return;
    }
    CommentViewController& list = CommentViewController::main();
    list.callBackClick =
        OnUICommentDidClickDelegate::Unbound([](ItemInfo* item) { AppVersion::main().OnUICommentDidClick(item); });
    list.Show(nullptr, nullptr);
}

void AppVersion::OnUICommentDidClick(ItemInfo* item) {
    callBackCommentClick(item);
}

void AppVersion::GotoToAppstoreApp(const std::string& appstore, const std::string& appPackage,
                                   const std::string& marketPkg, const std::string& url) {
    Log::Debug("GotoToAppstoreApp appstore=", appstore, " appPackage=", appPackage, " marketPkg=", marketPkg, " url",
               url);
    if (Common::isAndroid() && appstore != "taptap") {
        OpenMarketIntent(appPackage, marketPkg);
    } else if (!Common::isBlankString(url)) {
        OpenUrl(url);
    }
}

void AppVersion::OpenMarketIntent(const std::string& appPackage, const std::string& marketPkg) {
    auto* native = engine::Run::Current().FindSystem<engine::Native>();
    if (!native) return;
    engine::NativeObject intent = native->New(kIntent);
    native->CallMethod(intent, "setAction", native->GetStatic<std::string>(kIntent, "ACTION_VIEW"));
    engine::NativeObject uri =
        native->CallStatic<engine::NativeObject>(kUri, "parse", "market://details?id=" + appPackage);
    native->CallMethod(intent, "setData", uri);
    // Without a store app to aim at, the platform chooses one.
    if (!marketPkg.empty()) native->CallMethod(intent, "setPackage", marketPkg);
    engine::NativeObject activity = native->GetStatic<engine::NativeObject>(kMainActivity, "currentActivity");
    native->CallMethod(activity, "startActivity", intent);
    for (const auto& object : {uri, intent, activity}) native->Release(object);
}
