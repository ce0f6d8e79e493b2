#pragma once
/// One run of the app as a program hosts it: the run with its engine systems, its assets and its first scene, fed
/// with input and stepped frame by frame. The windowed loop (`RunWindowed`) and the test harness both stand on it.
///
///     host::AppHost app(registry, {.platform = Platform::Android}, options);
///     app.Boot("Main");
///     app.Step(1.0 / 60);

#include <memory>
#include <string>

#include "engine/scene/profile.h"
#include "engine/scene/registry.h"
#include "engine/scene/run.h"
#include "host/launch_options.h"

namespace host {

class AppHost {
public:
    AppHost(const engine::Registry& registry, engine::Profile profile, const LaunchOptions& options);
    ~AppHost();

    engine::Run& run() { return *run_; }
    /// Loads the first scene; false (logged) when there is none.
    bool Boot(const std::string& scene);
    void Step(double seconds);
    void Resize(int width, int height);
    void Pause(bool paused);
    bool paused() const { return paused_; }

    // Input, in screen pixels from the bottom left.
    void PointerDown(int id, float x, float y);
    void PointerMove(int id, float x, float y);
    void PointerUp(int id, float x, float y);
    void Key(const std::string& name, bool down);
    void TypeText(const std::string& utf8);

private:
    std::unique_ptr<engine::Run> run_;
    bool paused_ = false;
};

}  // namespace host
