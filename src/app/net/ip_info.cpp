/*
 * Asks the geo-IP service where the device is and turns the answer into a stored yes-or-no flag
 * for China. GetIpInfoAsync prepares the request on the calling thread, and a worker starts it and
 * polls isHttpFinish until the completion sets that flag. The completion passes a good body
 * through Parse to ParseDataGeoIp, which fills the place fields and ends in UpdateInfo. The place
 * fields belong to the current run, whereas the flag lives in the preferences and so is there
 * before a reply has come.
 */
#include "app/net/ip_info.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/config/services.h"
#include "app/core/common.h"
#include "app/util/json_util.h"
#include "engine/net/web.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "engine/storage/preferences.h"

namespace {

// The waiting worker notices the end of the request up to about this much late.
constexpr std::chrono::milliseconds kPollInterval{10};
// The client ends every request within its own time-outs; this only guards against a reply that is never reported.
constexpr std::chrono::milliseconds kWaitMargin{5000};

struct IPInfoState {
    std::optional<std::string> country, city, province;
    bool isParseFinished = false;
};

IPInfoState& State() {
    return engine::Run::Current().Main<IPInfoState>();
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The key test has to come first: operator[] on a const JSON value is undefined for a missing key.
// A number or null under the key counts as absent.
std::optional<std::string> TextMember(const IPInfo::Json& root, const char* key) {
    if (!JsonUtil::ContainsKey(root, key) || !root[key].is_string()) return std::nullopt;
    return root[key].get<std::string>();
}

// A missing member leaves the target as it was, so a city from an earlier reply can stand beside a
// newer country.
void SetIfPresent(std::optional<std::string>& target, const IPInfo::Json& root, const char* key) {
    if (auto value = TextMember(root, key)) target = std::move(value);
}

}  // namespace

IPInfo::IPInfo() : self_(std::make_shared<IPInfo*>(this)) {}

IPInfo::~IPInfo() {
    // probe_ is atomic because the worker writes it while this may read it on another thread; 0
    // means that nothing was sent.
    engine::HttpRequestId probe = probe_.load();
    if (probe == 0 || !engine::Run::HasCurrent()) return;
    if (auto* web = engine::Run::Current().FindSystem<engine::Web>()) web->Cancel(probe);
}

std::optional<std::string>& IPInfo::country() {
    return State().country;
}

std::optional<std::string>& IPInfo::city() {
    return State().city;
}

std::optional<std::string>& IPInfo::province() {
    return State().province;
}

bool& IPInfo::isParseFinished() {
    return State().isParseFinished;
}

bool IPInfo::isInChina() {
    return Common::GetBool(Key_IP_IN_CHINA, true);
}

// Trailing slashes are dropped before the path is added, so "host//" gives "host/json". A blank
// setting, or one of slashes alone, gives an empty URL.
std::string IPInfo::ProbeUrl() {
    std::string host = Services::main().Get("geo_ip");
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (Common::isBlankString(host)) return {};
    return host + "/json";
}

void IPInfo::StartParserInfo() {
    GetIpInfoAsync();
}

engine::Task<std::string> IPInfo::GetIpInfoAsync() {
    if (isHttpFinish) {
        // A task that is born finished, so that a caller can await it in the same way without
        // occupying a worker.
        auto done = std::make_shared<engine::Task<std::string>::State>();
        done->done = true;
        done->value = std::string();
        return engine::Task<std::string>(done);
    }
    engine::Log::Debug("IPInfo GetIpInfoAsync 0");
    engine::Run& run = engine::Run::Current();
    // Read on the main thread: the settings and the systems are not the worker's to touch.
    engine::HttpRequest request{.url = ProbeUrl()};
    std::weak_ptr<IPInfo*> self = self_;
    request.onComplete = [self](const engine::HttpResponse& response) {
        if (auto alive = self.lock()) (*alive)->OnProbeRequestFinished(response);
    };
    // The client's two limits and the margin add up: time-outs of 10 s and 20 s, for example,
    // would let the worker wait 35 s.
    auto limit = request.connectTimeout + request.timeout + kWaitMargin;
    engine::Web* web = &run.system<engine::Web>();
    engine::TaskPool* tasks = &run.tasks;
    // The lambda is mutable because it moves the request out of its own capture. It uses
    // isHttpFinish and probe_ through this, so the object has to stay alive until the task ends.
    return tasks->Start([this, web, tasks, limit, request = std::move(request)]() mutable {
        probe_ = web->Start(nullptr, std::move(request));
        auto deadline = std::chrono::steady_clock::now() + limit;
        // StopRequested lets the worker leave when the run is ending, without waiting for a reply.
        while (!isHttpFinish && !tasks->StopRequested() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(kPollInterval);
        }
        return std::string();
    });
}

void IPInfo::OnProbeRequestFinished(const engine::HttpResponse& response) {
    // Set for a failed request too; otherwise the worker would sit out the whole limit.
    isHttpFinish = true;
    engine::Log::Debug("IPInfo OnProbeRequestFinished status=", response.status, " error=", response.error);
    if (response.failure == engine::HttpFailure::None && response.Succeeded()) ParseDataGeoIp(&response.body);
}

void IPInfo::OnHttpRequestFinished(HttpRequest* /*req*/, bool isSuccess, const HttpRequest::Bytes* data) {
    engine::Log::Debug("IPInfo  OnHttpRequestFinished");
    if (isSuccess) ParseDataGeoIp(data);
    isHttpFinish = true;
}

std::shared_ptr<const IPInfo::Json> IPInfo::Parse(const HttpRequest::Bytes* data) {
    if (!data) {
        engine::Log::Debug("IPInfo ParseData data is null");
        return nullptr;
    }
    // The last argument turns exceptions off, so malformed input yields a discarded value, which
    // the next test catches.
    auto root = std::make_shared<Json>(Json::parse(data->begin(), data->end(), nullptr, false));
    if (root->is_discarded()) {
        engine::Log::Debug("IPInfo ParseData the reply is not JSON");
        return nullptr;
    }
    // Well-formed JSON of whatever shape is kept, even if the caller then rejects it.
    // IsHuaweiAppStoreCheck therefore looks at the last reply that parsed, not at the last one
    // whose country was accepted.
    jsonRoot = root;
    return root;
}

void IPInfo::ParseDataGeoIp(const HttpRequest::Bytes* data) {
    auto root = Parse(data);
    // A country that is not a text is no answer: the stored flag stays as it was.
    if (!root || !TextMember(*root, "country")) return;
    SetIfPresent(country(), *root, "country");
    SetIfPresent(city(), *root, "city");
    SetIfPresent(province(), *root, "region");
    isParseFinished() = true;
    // Case does not matter here: "China" and "CHINA" both give true, "France" gives false.
    UpdateInfo(Lower(country().value_or("")) == "china");
}

// This form names the province "province" where the geo-IP form says "region", and its country has
// to match byte for byte.
void IPInfo::ParseDataSina(const HttpRequest::Bytes* data) {
    auto root = Parse(data);
    if (!root || !root->is_object()) return;
    SetIfPresent(country(), *root, "country");
    SetIfPresent(city(), *root, "city");
    SetIfPresent(province(), *root, "province");
    isParseFinished() = true;
    UpdateInfo(country().value_or("") == "中国");
}

bool IPInfo::IsHuaweiAppStoreCheck() const {
    if (!jsonRoot) return false;
    auto place = TextMember(*jsonRoot, "city");
    if (!place) return false;
    std::string lower = Lower(*place);
    // The whole name must match: "ShenZhen" does, "Shenzhen City" does not.
    return lower == "shenzhen" || lower == "dongguan";
}

void IPInfo::UpdateInfo(bool isChina) {
    engine::Log::Debug("isChina: country:", country().value_or(""), " isChina=", isChina);
    Common::SetIpInChina(isChina);
    engine::Preferences& prefs = engine::Run::Current().prefs();
    prefs.SetInt(Key_IP_IN_CHINA, isChina ? 1 : 0);
    // The value read back goes to the log only.
    int value = prefs.GetInt(Key_IP_IN_CHINA);
    engine::Log::Debug("read: isChina=", value != 0, " value=", value);
}
