#pragma once
/// The maker's app lists on a loopback server: an overlay that points the app-centre host at it, names the channel
/// and whether the app is for kids, and serves icons drawn here. Played by AppRun on a stepped clock.
///
///     AppCenterFixture fixture({.kids = false});
///     fixture.server.Reply("/quorvat/app_center/applist_home_tollix.json", 200, fixture.List({"paint", "zoo"}));
///     AppRun app(fixture.Options());
///     fixture.OpenReviewGate(app);   // and start again, as the panels ask only once the gate is open

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/bitmap.h"
#include "engine/storage/image_io.h"
#include "engine/storage/preferences.h"
#include "support/app_run.h"
#include "support/loopback_server.h"
#include "support/scratch_folder.h"

namespace ladder::testing {

struct AppCenterSetup {
    /// A channel whose store check keeps the review running while the store lists an older version.
    std::string channel = "oppo";
    bool kids = true;
    engine::Platform platform = engine::Platform::Android;
    int width = 1080, height = 1920;
};

class AppCenterFixture {
public:
    static constexpr const char* kHomeKids = "/quorvat/app_center/applist_home_kids.json";
    static constexpr const char* kHomeFamily = "/quorvat/app_center/applist_home_tollix.json";
    static constexpr const char* kMoreKids = "/quorvat/app_center/applist_moreapp_kids.json";
    static constexpr const char* kMoreFamily = "/quorvat/app_center/applist_moreapp_tollix.json";
    static constexpr const char* kGame = "/quorvat/app_center/app_game_page.json";

    explicit AppCenterFixture(AppCenterSetup setup = {}) : setup_(std::move(setup)) {
        overlay.Write("Resources/ConfigData/config/services.json", R"({"app_center": ")" + server.Url("") +
                                                                       R"(", "version_server": ")" + server.Url("") +
                                                                       R"(", "play_store_page": "https://play.test",
                          "xiaomi_market": "http://mi.test", "appgallery_page": "https://gallery.test",
                          "taptap_page": "https://tap.test"})");
        overlay.Write("StreamingAssets/app_info.json",
                      R"({"name": "Sky Ladder", "package": "com.quorvat.ladder", "version": "1.0.0", "channel": ")" +
                          setup_.channel + R"("})");
        overlay.Write("StreamingAssets/GameData/common/channel.json",
                      R"({"channel_android": ")" + setup_.channel + R"("})");
        // The maker's version server says the store still has an older version: the review runs until a test
        // stores it as ended.
        server.Reply("/AppVersion_" + setup_.channel, 200, "0.0.1");
        std::ifstream shipped(LADDER_SOURCE_DIR "/Assets/Resources/ConfigData/config/config_common.json");
        auto common = nlohmann::ordered_json::parse(shipped);
        common["APP_FOR_KIDS"] = setup_.kids;
        overlay.Write("Resources/ConfigData/config/config_common.json", common.dump());
    }

    AppRunOptions Options() const {
        return AppRunOptions{
            .overlays = {overlay.path()}, .width = setup_.width, .height = setup_.height, .platform = setup_.platform};
    }

    /// An entry of a list, listed in every store of the fixture, its icon at "/icon/<name>.png".
    nlohmann::json Entry(const std::string& name) const {
        return {{"pic", server.Url("/icon/" + name + ".png")},
                {"title", "App " + name},
                {"detail", "About " + name},
                {"PACKAGE", {{"android", "com.quorvat." + name}, {"ios", "com.quorvat." + name}}},
                {"APPID",
                 {{"xiaomi", "x-" + name},
                  {"huawei", "h-" + name},
                  {"taptap", "t-" + name},
                  {"gp", "g-" + name},
                  {"oppo", "o-" + name},
                  {"appstore", "a-" + name}}},
                {"URL", {{"android", "https://apps.test/" + name}, {"ios", "https://apps.test/ios/" + name}}}};
    }
    std::string List(const std::vector<std::string>& names) const {
        nlohmann::json apps = nlohmann::json::array();
        for (const auto& name : names) apps.push_back(Entry(name));
        return nlohmann::json{{"app", apps}}.dump();
    }
    /// Serves a `size` × `size` icon for each name.
    /// The list at `path` names these apps, and their icons are served.
    void ServeApps(const std::string& path, const std::vector<std::string>& names) {
        server.Reply(path, 200, List(names));
        ServeIcons(names);
    }
    void ServeIcons(const std::vector<std::string>& names, int size = 64) {
        for (const auto& name : names) server.Reply("/icon/" + name + ".png", 200, Png(size));
    }
    static std::string Png(int size) {
        engine::Bitmap bitmap{size, size, std::vector<uint8_t>(static_cast<size_t>(size * size * 4), 200)};
        std::vector<uint8_t> png = engine::EncodePng(bitmap);
        return std::string(png.begin(), png.end());
    }

    /// Accepts the privacy notice, stores the review gate as open and starts the app again on those preferences.
    void OpenReviewGate(AppRun& app) const {
        AcceptPrivacy(app);
        app.run().prefs().SetInt("app_check_finished", 1);
        app.Restart();
        Until(app);
    }
    /// Waits for the store check, which the home screen waits for, and accepts the privacy notice.
    static void AcceptPrivacy(AppRun& app) {
        Until(app);
        app.Click("UIPrivacy.OnClickBtnYes");
    }
    /// Steps frames with a little real time between them until nothing is in flight, so that loopback replies
    /// arrive.
    static void Until(AppRun& app, int frames = 120) {
        for (int i = 0; i < frames; ++i) {
            app.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        app.Settle();
        app.Wait(0.5);
    }

    support::LoopbackServer server;
    ScratchFolder overlay;

private:
    AppCenterSetup setup_;
};

}  // namespace ladder::testing
