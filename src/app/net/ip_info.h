#pragma once
/// The region probe: one look-up of the device's public address at the geo-IP service when the app starts. Its reply
/// says whether the device is in China (kept in the preference "key_ip_in_china", told to the Android side, read by
/// the ad configuration, the store checks and the rating links) and names the city, which the ad kit tests for the
/// two cities of a store review. Not a location service: one request per run, nothing shown to the user.
///
///     IPInfo::main().StartParserInfo();                  // at start-up
///     co_await IPInfo::main().GetIpInfoAsync();          // the ad kit, later
///     if (IPInfo::main().IsHuaweiAppStoreCheck()) ...;
///     if (IPInfo::isInChina()) ...;                       // true until a reply says otherwise
///
/// The look-up waits on a worker for a flag that the reply sets on the main thread, so the wait ends with the
/// request: with a reply, an error, the client's time-out, or the end of the run. A blank geo-IP setting fails the
/// request on the next frame.

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/core/singleton.h"
#include "app/net/http_request.h"
#include "engine/scene/tasks.h"

class IPInfo : public Singleton<IPInfo> {
public:
    using Json = nlohmann::ordered_json;
    static constexpr const char* Key_IP_IN_CHINA = "key_ip_in_china";

    IPInfo();
    ~IPInfo();

    /// The place of the last parsed reply; none until then.
    static std::optional<std::string>& country();
    static std::optional<std::string>& city();
    static std::optional<std::string>& province();
    /// A reply with a country has been parsed.
    static bool& isParseFinished();
    /// The stored flag, true when nothing has been stored.
    static bool isInChina();

    /// The look-up request has ended, with or without a reply; never reset.
    std::atomic<bool> isHttpFinish{false};
    /// The last parsed reply; null until one was.
    std::shared_ptr<const Json> jsonRoot;

    /// Starts `GetIpInfoAsync` without waiting for it.
    void StartParserInfo();
    /// Done at once when the look-up has finished; otherwise sends it from a worker and waits for it to end. The
    /// result is always "".
    engine::Task<std::string> GetIpInfoAsync();
    /// A parsed reply whose city is Shenzhen or Dongguan, in any case.
    bool IsHuaweiAppStoreCheck() const;
    /// Stores and reports the flag.
    void UpdateInfo(bool isChina);
    void ParseDataGeoIp(const HttpRequest::Bytes* data);
    /// The second reply form: "country" in Chinese, "city", "province".
    void ParseDataSina(const HttpRequest::Bytes* data);
    void OnProbeRequestFinished(const engine::HttpResponse& response);
    void OnHttpRequestFinished(HttpRequest* req, bool isSuccess, const HttpRequest::Bytes* data);

    /// The geo-IP service's "/json" address from the settings.
    static std::string ProbeUrl();

private:
    void SendProbe();
    std::shared_ptr<const Json> Parse(const HttpRequest::Bytes* data);

    // Lets a reply that arrives after this object has gone drop itself.
    std::shared_ptr<IPInfo*> self_;
    std::atomic<engine::HttpRequestId> probe_{0};
};
