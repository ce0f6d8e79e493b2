#include "host/app_host.h"

#include "engine/audio/audio_source.h"
#include "engine/canvas/events.h"
#include "engine/net/web.h"
#include "engine/scene/log.h"
#include "engine/storage/preferences.h"

namespace host {

AppHost::AppHost(const engine::Registry& registry, engine::Profile profile, const LaunchOptions& options) {
    engine::Log::debugEnabled = options.verbose;
    std::string error;
    engine::RunOptions runOptions{.registry = &registry,
                                  .seed = options.seed,
                                  .assets = AssetRoots(options, &error),
                                  .profile = profile,
                                  .dataFolder = options.data};
    if (!error.empty()) engine::Log::Error(error);
    run_ = std::make_unique<engine::Run>(std::move(runOptions));
    if (options.width > 0) Resize(options.width, options.height);
    run_->AddSystem<engine::EventSystem>();
    run_->AddSystem<engine::Web>(options.loopbackOnly);
    run_->AddSystem<engine::Audio>(options.silentAudio);
}

AppHost::~AppHost() {
    run_.reset();
}

bool AppHost::Boot(const std::string& scene) {
    if (!run_->LoadScene(scene)) return false;
    // The scene is placed at the end of a frame; the engine then reports one resume, as a phone does at start.
    Step(0);
    run_->Pause(false);
    return true;
}

void AppHost::Step(double seconds) {
    run_->Step(seconds);
}

void AppHost::Resize(int width, int height) {
    run_->screen.width = width;
    run_->screen.height = height;
}

void AppHost::Pause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    auto& audio = run_->system<engine::Audio>().device;
    if (paused) {
        audio.PauseAll();
    } else {
        audio.ResumeAll();
    }
    run_->Pause(paused);
    if (paused) run_->prefs().Flush();
}

void AppHost::PointerDown(int id, float x, float y) {
    run_->system<engine::EventSystem>().Pointer(id, {x, y}, engine::PointerPhase::Down);
}

void AppHost::PointerMove(int id, float x, float y) {
    run_->system<engine::EventSystem>().Pointer(id, {x, y}, engine::PointerPhase::Move);
}

void AppHost::PointerUp(int id, float x, float y) {
    run_->system<engine::EventSystem>().Pointer(id, {x, y}, engine::PointerPhase::Up);
}

void AppHost::Key(const std::string&, bool) {}

void AppHost::TypeText(const std::string&) {}

}  // namespace host
