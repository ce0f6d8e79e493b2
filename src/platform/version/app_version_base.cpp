#include "platform/version/app_version_base.h"

#include <algorithm>
#include <cctype>

#include "app/config/app_gate.h"
#include "app/config/config.h"
#include "app/core/app_info.h"
#include "app/core/common.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "engine/storage/preferences.h"
#include "engine/text/utf8.h"
#include "platform/version/app_version.h"

using engine::Log;

namespace {

std::string_view Trim(std::string_view text) {
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDottedNumber(std::string_view text) {
    if (text.empty() || text.front() == '.' || text.back() == '.') return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.') {
            if (text[i + 1] == '.') return false;
        } else if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// One part's number, as digits without leading zeros, so that any length compares without overflow.
std::string_view Part(std::string_view text, size_t& pos) {
    if (pos >= text.size()) return {};
    size_t end = std::min(text.find('.', pos), text.size());
    std::string_view part = text.substr(pos, end - pos);
    pos = end + 1;
    while (part.size() > 1 && part.front() == '0') part.remove_prefix(1);
    return part == "0" ? std::string_view() : part;
}

int CompareNumber(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    int order = a.compare(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace

int CompareVersion(std::string_view installed, std::string_view store) {
    installed = Trim(installed);
    store = Trim(store);
    if (!IsDottedNumber(installed) || !IsDottedNumber(store)) {
        int order = installed.compare(store);
        return order < 0 ? -1 : order > 0 ? 1 : 0;
    }
    size_t a = 0, b = 0;
    while (a < installed.size() || b < store.size()) {
        int order = CompareNumber(Part(installed, a), Part(store, b));
        if (order != 0) return order;
    }
    return 0;
}

AppVersionBase::AppVersionBase() : life_(std::make_shared<engine::Life>()) {}

AppVersionBase::~AppVersionBase() {
    life_->alive = false;
    if (engine::Run::HasCurrent()) engine::Run::Current().scheduler.Cancel(nullptr, this);
}

void AppVersionBase::Init() {
    appNeedUpdate = false;
    isFirstCreat = false;
    appCheckForAppstore = false;
    strVersionStore.clear();
}

void AppVersionBase::StartParseVersion() {
    isNetWorkOk = true;
    callbackFinished(*this);
}

void AppVersionBase::ParseData(const HttpRequest::Bytes& /*data*/) {}

std::string AppVersionBase::BodyText(const HttpRequest::Bytes& data) {
    std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    std::string text;
    text.reserve(bytes.size());
    for (size_t at = 0; at < bytes.size();) engine::AppendUtf8(text, engine::NextCodePoint(bytes, at));
    return std::string(Trim(text));
}

void AppVersionBase::StartRequest(const std::string& url) {
    req_ = std::make_unique<HttpRequest>(
        HttpRequest::OnHttpRequestFinishedDelegate(this, &AppVersionBase::OnHttpRequestFinished));
    engine::Scheduler& scheduler = engine::Run::Current().scheduler;
    scheduler.Cancel(nullptr, this);
    std::weak_ptr<engine::Life> life = life_;
    scheduler.Call(nullptr, this, kRequestTimeoutSeconds, 0, true, [this, life] {
        if (auto alive = life.lock(); alive && alive->alive) OnRequestTimeout();
    });
    req_->Get(url);
}

void AppVersionBase::OnRequestTimeout() {
    Log::Debug("Appversion request time-out after ", kRequestTimeoutSeconds, " s");
    // Dropping the request cancels it: its late reply never arrives here.
    req_.reset();
    OnHttpRequestFinished(nullptr, false, nullptr);
}

void AppVersionBase::OnHttpRequestFinished(HttpRequest* /*req*/, bool isSuccess, const HttpRequest::Bytes* data) {
    engine::Run::Current().scheduler.Cancel(nullptr, this);
    Log::Debug("Appversion OnHttpRequestFinished:isSuccess=", isSuccess);
    if (isSuccess && data) {
        isNetWorkOk = true;
        ParseData(*data);
    } else {
        isNetWorkOk = false;
        ParseFinished(*this);
    }
}

void AppVersionBase::ParseFinished(AppVersionBase& app) {
    Log::Debug("Appversion ParseFinished strVersionStore=", strVersionStore);
    std::string installed = AppInfo::kVersion;
    if (Common::isBlankString(strVersionStore)) {
        // A first release that the store did not list, or whose check failed, counts as under review. Only the
        // Apple and Huawei checkers mark a first release, so on every other store a failed check opens the gate.
        if (isFirstCreat) appCheckForAppstore = true;
    } else {
        int ret = CompareVersion(installed, strVersionStore);
        Log::Debug("Appversion stroe:version:", strVersionStore, " ret=", ret);
        if (ret < 0) appNeedUpdate = true;
        if (ret > 0) appCheckForAppstore = true;
    }
    if (Config::main().channel() == "xiaomi") {
        AppVersion::appCheckForXiaomi() = appCheckForAppstore;
        if (Config::main().NO_AD_DAY() < Common::GetDayIndexOfUse()) appCheckForAppstore = false;
    }
    Log::Debug("Appversion:appCheckForAppstore=", appCheckForAppstore, " isNetWorkOk=", isNetWorkOk);
    if (!appCheckForAppstore) engine::Run::Current().prefs().SetInt(AppGate::STRING_KEY_APP_CHECK_FINISHED, 1);
    if (callbackFinished) {
        Log::Debug("Appversion ParseFinished callbackFinished");
        callbackFinished(app);
    }
}
