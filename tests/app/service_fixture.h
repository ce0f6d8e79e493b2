#pragma once
/// A small app for the service tests: an overlay with a scene of its own and services.json pointing at a loopback
/// server, played by AppRun on a stepped clock.
///
///     ServiceFixture fixture({.scene = R"({"name": "Main"})"});
///     AppRun app(fixture.Options());
///     fixture.server.Reply("/json", 200, R"({"country": "China"})");

#include <string>
#include <vector>

#include "support/app_run.h"
#include "support/loopback_server.h"
#include "support/scratch_folder.h"

namespace ladder::testing {

struct ServiceFixtureOptions {
    std::string scene = R"({"name": "Main"})";
    /// The geo-IP setting; "loopback" stands for the fixture's server.
    std::string geoIp = "loopback";
    engine::Platform platform = engine::Platform::Android;
};

class ServiceFixture {
public:
    explicit ServiceFixture(ServiceFixtureOptions options = {}) : options_(std::move(options)) {
        overlay.Write("Resources/Scenes/Main.prefab", options_.scene);
        std::string geoIp = options_.geoIp == "loopback" ? server.Url("") : options_.geoIp;
        overlay.Write("Resources/ConfigData/config/services.json",
                      R"({"geo_ip": ")" + geoIp + R"(", "app_center": ")" + server.Url("") + R"("})");
    }

    AppRunOptions Options() const { return AppRunOptions{.overlays = {overlay.path()}, .platform = options_.platform}; }

    support::LoopbackServer server;
    ScratchFolder overlay;

private:
    ServiceFixtureOptions options_;
};

}  // namespace ladder::testing
