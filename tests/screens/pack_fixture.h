#pragma once
/// The Google Play edition against a loopback cloud-resource host: archives made on the spot, the host's address
/// in the settings, and the pack folder in the run's data. Each offer lives under a path of its own on the one
/// server, so a test can change what the host serves between starts.
///
///     PackFixture pack;
///     std::string zip = PackFixture::Zip({{"GameRes/version.json", R"({"version": "1.0.1"})"}});
///     pack.server.Reply(pack.Offer("/v2", "1.0.1") , 200, zip);   // Offer gives the archive's path
///     AppRun app(pack.Options());

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/app_run.h"
#include "support/loopback_server.h"
#include "support/scratch_folder.h"
#include "support/zip_bytes.h"

namespace ladder::testing {

class PackFixture {
public:
    static constexpr const char* kZipPath = "/GameRes/Ladder/GameRes.zip";
    static constexpr const char* kVersionPath = "/GameRes/Ladder/version.json";

    static std::string Zip(const std::vector<ZipEntry>& entries) { return ZipBytes(entries); }

    /// A pack whose version file and place list say `version` and name one place `place`.
    static std::string PackZip(const std::string& version, const std::string& place) {
        return Zip({{"GameRes/version.json", R"({"version": ")" + version + R"("})"},
                    {"GameRes/place/place_list.json", R"({"places": [{"id": ")" + place + R"("}]})"},
                    {"GameRes/place/" + place + ".txt", place}});
    }

    explicit PackFixture(std::vector<std::string> editions = {"gp"}) : editions_(std::move(editions)) {
        Offer("/none", "");
    }

    /// Points the settings at `prefix` on the server, which offers `version` there; gives the archive's path, which
    /// the test serves as it likes.
    std::string Offer(const std::string& prefix, const std::string& version) {
        overlay.Write("Resources/ConfigData/config/services.json", R"({"cloud_res": ")" + server.Url(prefix) + R"("})");
        if (!version.empty()) {
            server.Reply(prefix + kVersionPath, 200, R"({"version": ")" + version + R"("})",
                         {{"Content-Type", "application/json"}});
        }
        return prefix + kZipPath;
    }

    /// Leaves the cloud-resource host blank, as the game ships.
    void NoHost() { overlay.Write("Resources/ConfigData/config/services.json", R"({"cloud_res": ""})"); }

    AppRunOptions Options() const {
        return AppRunOptions{.editions = editions_, .overlays = {overlay.path()}, .data = data.path()};
    }

    std::filesystem::path Cache() const { return data.path() / "cache"; }
    std::filesystem::path PackRoot() const { return Cache() / "GameRes"; }
    /// The installed pack's version file, "" when there is none.
    std::string InstalledVersion() const {
        std::ifstream in(PackRoot() / "version.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    /// Lays a pack into the data folder, as an earlier run would have left it.
    void Install(const std::string& version, const std::string& place) const {
        data.Write("cache/GameRes/version.json", R"({"version": ")" + version + R"("})");
        data.Write("cache/GameRes/place/place_list.json", R"({"places": [{"id": ")" + place + R"("}]})");
        data.Write("cache/GameRes/place/" + place + ".txt", place);
    }

    /// Steps frames with a little real time between them, so that loopback replies and the unpack's worker keep up
    /// however busy the machine is. False when `done` did not hold within `seconds` of steps.
    static bool Until(AppRun& app, const std::function<bool()>& done, double seconds = 20) {
        for (int frame = 0; frame < seconds * 60 && !done(); ++frame) {
            app.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    support::LoopbackServer server;
    ScratchFolder overlay;
    ScratchFolder data;

private:
    std::vector<std::string> editions_;
};

}  // namespace ladder::testing
