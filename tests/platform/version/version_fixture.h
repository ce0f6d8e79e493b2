#pragma once
/// A small app for the store-check tests: an overlay that points every store and service host at one loopback
/// server, names the channel, the installed version and the app ids, and holds a store account; played by AppRun on
/// a stepped clock. The scene has no root component unless one is given, so a test starts the check itself.
///
///     VersionFixture fixture({.channel = "gp"});
///     fixture.server.Reply("/store/apps/details", 200, page);
///     AppRun app(fixture.Options());
///     AppVersion::main().StartParseVersion();
///     fixture.Until(app, [&] { return finished > 0; });

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/log.h"
#include "engine/storage/preferences.h"
#include "support/app_run.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"
#include "support/scratch_folder.h"

namespace ladder::testing {

struct VersionSetup {
    std::string channel = "xiaomi";
    std::string version = "1.9.0";
    engine::Platform platform = engine::Platform::Android;
    std::string scene = R"({"name": "Main"})";
    /// The configured ad-free days ("NO_AD_DAY"); the shipped configuration's 0 when not given.
    int noAdDays = 0;
};

inline constexpr const char* kPackage = "com.quorvat.ladder";
inline constexpr const char* kClientId = "cid-42";
inline constexpr const char* kClientSecret = "s3cr3t-value";
inline constexpr const char* kToken = "tok-123";

class VersionFixture {
public:
    explicit VersionFixture(VersionSetup setup = {}) : setup_(std::move(setup)) {
        std::string host = server.Url("");
        overlay.Write("Resources/Scenes/Main.prefab", setup_.scene);
        overlay.Write("Resources/ConfigData/config/services.json",
                      R"({"version_server": ")" + host + R"(", "web_home": ")" + host + R"(", "play_store": ")" + host +
                          R"(", "apple_lookup": ")" + host + R"(", "huawei_api": ")" + host + R"(",
                          "apple_pages": "https://apple.test", "play_store_page": "https://play.test",
                          "appgallery_page": "https://gallery.test", "huawei_page": "http://huawei.test",
                          "xiaomi_market": "http://mi.test", "taptap_page": "https://tap.test",
                          "microsoft_store": "https://ms.test"})");
        overlay.Write("StreamingAssets/app_info.json",
                      R"({"name": "Sky Ladder", "package": ")" + std::string(kPackage) + R"(", "version": ")" +
                          setup_.version + R"(", "channel": ")" + setup_.channel + R"("})");
        overlay.Write("StreamingAssets/GameData/common/channel.json",
                      R"({"channel_android": ")" + setup_.channel + R"("})");
        const char* platformFile = R"({"APPID": {"xiaomi": "2882", "huawei": "104", "taptap": "777", "appstore": "1500",
                                   "microsoft": "9NB"}, "SHARE": {"HAVE_SHARE": false, "platform": []},
                                   "HAVE_INTRODUCE": false, "APPTONGJI_ID": "0"})";
        overlay.Write("Resources/ConfigData/config/config_android.json", platformFile);
        overlay.Write("Resources/ConfigData/config/config_ios.json", platformFile);
        overlay.Write("Resources/ConfigData/config/config_win.json", platformFile);
        if (setup_.noAdDays != 0) {
            std::ifstream shipped(LADDER_SOURCE_DIR "/Assets/Resources/ConfigData/config/config_common.json");
            auto common = nlohmann::ordered_json::parse(shipped);
            common["NO_AD_DAY"] = std::to_string(setup_.noAdDays);
            overlay.Write("Resources/ConfigData/config/config_common.json", common.dump());
        }
        overlay.Write("Resources/ConfigDataCommon/appstore/AppStoreAcount.json",
                      R"({"huawei": [{"name": "other", "ClientId": "wrong"}, {"name": "quorvat", "ClientId": ")" +
                          std::string(kClientId) + R"(", "ClientSecret": ")" + kClientSecret + R"("}]})");
    }

    AppRunOptions Options() const { return AppRunOptions{.overlays = {overlay.path()}, .platform = setup_.platform}; }

    /// Steps frames with a little real time between them, so that a loopback reply arrives well inside the checks'
    /// stepped time-outs however busy the machine is. False when `done` did not hold within `seconds` of steps.
    static bool Until(AppRun& app, const std::function<bool()>& done, double seconds = 10) {
        for (int frame = 0; frame < seconds * 60 && !done(); ++frame) {
            app.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    /// Steps frames until the server has been asked for `path`, waiting up to a fifth of a second of real time after
    /// each: on a busy machine a request may otherwise not reach the server before its stepped time-out.
    bool UntilAsked(AppRun& app, const std::string& path, int frames = 60) {
        for (int frame = 0; frame < frames && server.Hits(path) == 0; ++frame) {
            app.Frame();
            for (int ms = 0; ms < kAskedWaitMs && server.Hits(path) == 0; ++ms) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return server.Hits(path) > 0;
    }

    static bool GateStored(AppRun& app) { return app.run().prefs().GetInt("app_check_finished", 0) == 1; }

    support::LoopbackServer server;
    ScratchFolder overlay;

private:
    static constexpr int kAskedWaitMs = 200;
    VersionSetup setup_;
};

}  // namespace ladder::testing
