#pragma once
/// The ad configuration: which ad network ("source") serves each kind of ad, with which app ids and unit keys, and in
/// which order the sources are tried when one fails. `AdConfig::main()` reads three JSON files on first use (the app's
/// own file in the game-data folder, the common file and the priority file of the region), registers every source
/// with the Android side's ad layer (`com.quorvat.common.CommonAd`), and then answers the ad kit: the source of a kind
/// of ad, and the next source after a failure.
///
/// It shows no ad and knows no screen; the ad kit and the bridges do that.
///
///     using Quorvat::AdKit::AdConfig;
///     AdConfig::main().InitSDK();
///     std::string source = AdConfig::main().GetAdSource(AdConfigParser::SOURCE_TYPE_VIDEO);
///     if (auto next = AdConfig::main().GetNextPriority(AdConfigParser::SOURCE_TYPE_VIDEO)) load(next->source);
///
/// Kinds of ad are numbered here (and on the Android side) by source type, not by `AdKitCommon::AdType`.

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/core/singleton.h"
#include "app/net/http_request.h"
#include "engine/scene/delegate.h"

namespace Quorvat::AdKit {

/// One source's registration; a priority-list entry has only `source`.
struct AdInfo {
    std::string source;
    std::string appid;
    std::string appkey;
    std::string key_splash;
    std::string key_splash_insert;
    std::string key_banner;
    std::string key_insert;
    std::string key_native;
    std::string key_video;
    std::string key_insert_video;

    /// The unit key of a source type; "0" for an unknown type.
    const std::string& KeyOfType(int type) const;
};

class AdConfigParser {
public:
    using Json = nlohmann::ordered_json;
    using OnAdConfigFinishedDelegate = engine::Delegate<void(AdConfigParser& ad)>;

    static constexpr int SOURCE_TYPE_SPLASH = 0;
    static constexpr int SOURCE_TYPE_BANNER = 1;
    static constexpr int SOURCE_TYPE_INSERT = 2;
    static constexpr int SOURCE_TYPE_SPLASH_INSERT = 3;
    static constexpr int SOURCE_TYPE_NATIVE = 4;
    static constexpr int SOURCE_TYPE_VIDEO = 5;
    static constexpr int SOURCE_TYPE_INSERT_VIDEO = 6;
    static constexpr const char* COUNTRY_CN = "cn";
    static constexpr const char* COUNTRY_OTHER = "other";
    static constexpr const char* SPLASH_TYPE_SPLASH = "splash";
    static constexpr const char* SPLASH_TYPE_INSERT = "splash_insert";

    /// The source of each kind, for the run; "admob" for all but native ("gdt") and video ("korrun") until the
    /// common file says otherwise.
    static std::string& adSourceSplash();
    static std::string& adSourceSplashInsert();
    static std::string& adSourceInsert();
    static std::string& adSourceBanner();
    static std::string& adSourceNative();
    static std::string& adSourceVideo();

    /// Told after an app file (or a downloaded one) has been parsed.
    OnAdConfigFinishedDelegate callback;
    /// The registered sources in reading order, one per source: the first file that names a source wins.
    std::vector<AdInfo> listPlatform;
    std::vector<AdInfo> listPriorityBanner, listPriorityInsert, listPrioritySplash, listPrioritySplashInsert,
        listPriorityVideo, listPriorityNative;
    int indexPriorityBanner = 0, indexPriorityInsert = 0, indexPrioritySplash = 0, indexPrioritySplashInsert = 0,
        indexPriorityVideo = 0, indexPriorityNative = 0;

    /// Logs the address, empties `listPlatform` and reads the app file, the common file and the priority file.
    void StartParseConfig(const std::string& url);
    std::string GetAdSource(int type) const;
    const AdInfo* GetAdInfoInternal(std::string_view source) const;
    const AdInfo* GetAdInfo(std::string_view source) const;
    std::string GetAppId(std::string_view source) const;
    std::string GetAdKey(std::string_view source, int type) const;
    /// The priority list of types 0 to 5; nullptr otherwise.
    std::vector<AdInfo>* GetListPriority(int type);
    /// The fallback position becomes the first place of `src` in the type's list (unchanged when it is not there).
    /// It also starts a new fallback walk at `src`, unless the load was the walk's own next step.
    void InitPriority(const std::string& src, int type);
    /// One step on: the entry at the next position, or none at or past the end. The position grows with each call,
    /// past the end too, until a load names a listed source again.
    std::optional<AdInfo> GetNextPriority(int type);
    /// The next entry of the walk whose source has not been tried in it yet; none past the end. A list that names a
    /// source twice thus still ends in one failure.
    std::optional<AdInfo> GetNextUntriedPriority(int type);

    /// Parses a platform file from bytes (its "platform" array).
    void ParseData(const std::vector<uint8_t>& data);
    void OnHttpRequestFinished(HttpRequest* req, bool isSuccess, const HttpRequest::Bytes* data);

    /// The file names this build reads.
    static std::string AppFileName();
    static std::string CommonFileName();
    static std::string PriorityFileName();

private:
    void ParseJsonDataApp();
    void ParseJsonDataCommon();
    void ParseJsonDataPriority();
    /// Appends the sources of a "platform" array that are not registered yet; `file` names the file in messages.
    void ParsePlatform(const Json& root, const std::string& file);
    int* IndexPriority(int type);

    std::array<std::set<std::string>, SOURCE_TYPE_INSERT_VIDEO> triedInWalk_;
    std::array<bool, SOURCE_TYPE_INSERT_VIDEO> walkStep_{};
};

class AdConfig : public Singleton<AdConfig> {
public:
    class BasePlatformWrapper;
    class AndroidWrapper;
    class PlatformWrapper;

    AdConfig();
    ~AdConfig();

    std::unique_ptr<AdConfigParser> adConfigParser;
    std::unique_ptr<BasePlatformWrapper> platformWrapper;

    /// Reads the files and registers every source with the Android side, once per run.
    void Init();

    std::string GetAdSource(int type) const;
    std::string GetAppId(const std::string& source) const;
    std::string GetAdKey(const std::string& source, int type) const;
    std::optional<AdInfo> GetNextPriority(int type);
    std::optional<AdInfo> GetNextUntriedPriority(int type);
    void InitPriority(const std::string& src, int type);

    void InitSDK();
    void RequestIDFA();
    void SetEnableAdSplash(bool enable);
    void SetNoAdDay(int day);
    void SetAdSource(int type, const std::string& source);
    void SetAppId(const std::string& source, const std::string& appid);
    void SetAdKey(const std::string& source, int type, const std::string& key);
    void SetConfig(int type, const std::string& source, const std::string& appid, const std::string& adkey);
    void AdSplashSetConfig(const std::string& source, const std::string& appId, const std::string& appKey,
                           const std::string& type);
    void AdSplashInsertSetConfig(const std::string& source, const std::string& appId, const std::string& appKey,
                                 const std::string& type);
    void AdSplashInitAd(const std::string& source, int type);
    void AdSplashShow();

private:
    void RegisterPlatforms();
};

/// The ad layer's registration calls; empty here, and kept by those that the Android side does not serve.
class AdConfig::BasePlatformWrapper {
public:
    virtual ~BasePlatformWrapper() = default;
    virtual void InitPlatform(const std::string& /*source*/, int /*type*/, const std::string& /*appId*/,
                              const std::string& /*appKey*/, const std::string& /*adKey*/) {}
    virtual void SetEnableAdSplash(bool /*enable*/) {}
    virtual void InitSDK() {}
    virtual void RequestIDFA() {}
    virtual void SetNoAdDay(int /*day*/) {}
    virtual void SetAdSource(int /*type*/, const std::string& /*source*/) {}
    virtual void SetAppId(const std::string& /*source*/, const std::string& /*appid*/) {}
    virtual void SetAdKey(const std::string& /*source*/, int /*type*/, const std::string& /*key*/) {}
    virtual void SetConfig(int /*type*/, const std::string& /*source*/, const std::string& /*appid*/,
                           const std::string& /*adkey*/) {}
    virtual void AdSplashSetConfig(const std::string& /*source*/, const std::string& /*appId*/,
                                   const std::string& /*appKey*/, const std::string& /*type*/) {}
    virtual void AdSplashInsertSetConfig(const std::string& /*source*/, const std::string& /*appId*/,
                                         const std::string& /*appKey*/, const std::string& /*type*/) {}
    virtual void AdSplashInitAd(const std::string& /*source*/, int /*type*/) {}
    virtual void AdSplashShow() {}
};

/// Each registration is one static call of `CommonAd`.
class AdConfig::AndroidWrapper : public AdConfig::BasePlatformWrapper {
public:
    static constexpr const char* JAVA_CLASS = "com.quorvat.common.CommonAd";

    void InitPlatform(const std::string& source, int type, const std::string& appId, const std::string& appKey,
                      const std::string& adKey) override;
    void SetEnableAdSplash(bool enable) override;
    void SetNoAdDay(int day) override;
    void SetAdSource(int, const std::string&) override {}
    void SetAppId(const std::string&, const std::string&) override {}
    void SetAdKey(const std::string&, int, const std::string&) override {}
    void AdSplashSetConfig(const std::string& source, const std::string& appId, const std::string& appKey,
                           const std::string& type) override;
    void AdSplashInsertSetConfig(const std::string&, const std::string&, const std::string&,
                                 const std::string&) override {}
};

class AdConfig::PlatformWrapper {
public:
    /// A new Android wrapper, on every platform.
    static std::unique_ptr<AdConfig::BasePlatformWrapper> platform();
};

}  // namespace Quorvat::AdKit
