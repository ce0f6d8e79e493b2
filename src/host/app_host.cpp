/*
 * Builds one engine run from the launch options, adds the engine systems to it, and then passes it
 * frames, screen sizes, pauses and input. The methods work on the single run that the constructor
 * makes, so a host constructs, calls Boot once and then Step for each frame. A pointer event goes
 * to the event system first and to the input system second. A key goes to overlays, then on a
 * press to a text field being edited, and then to the input system.
 */
#include "host/app_host.h"

#include "engine/animation/animation_classes.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/events.h"
#include "engine/canvas/input_field.h"
#include "engine/input/input.h"
#include "engine/native/native.h"
#include "engine/net/web.h"
#include "engine/render/world.h"
#include "engine/scene/log.h"
#include "engine/storage/preferences.h"
#include "host/desktop_side.h"

namespace host {

AppHost::AppHost(const engine::Registry& registry, engine::Profile profile, const LaunchOptions& options) {
    engine::Log::debugEnabled = options.verbose;
    // AssetRoots writes here while runOptions is being filled, so the text is looked at only after
    // that. A message is logged and construction goes on.
    std::string error;
    // The program name comes first, as in argv, with a fixed name when none was given, so
    // options.rest starts at index 1 either way.
    std::vector<std::string> arguments{options.program.empty() ? std::string("ladder") : options.program};
    arguments.insert(arguments.end(), options.rest.begin(), options.rest.end());
    engine::RunOptions runOptions{.registry = &registry,
                                  .seed = LaunchSeed(options),
                                  .assets = AssetRoots(options, &error),
                                  .profile = profile,
                                  .dataFolder = options.data,
                                  .locale = options.locale.empty() ? DesktopLocale() : options.locale,
                                  .arguments = std::move(arguments)};
    if (!error.empty()) engine::Log::Error(error);
    run_ = std::make_unique<engine::Run>(std::move(runOptions));
    // With a width of 0 or less the run keeps its own screen size and the height is ignored too.
    if (options.width > 0) Resize(options.width, options.height);
    run_->AddSystem<engine::Input>(*run_);
    run_->AddSystem<engine::EventSystem>();
    run_->AddSystem<engine::Native>(*run_).SetSide(std::make_shared<DesktopSide>(*run_));
    engine::AddAnimationSystems(*run_);
    engine::InstallModelClips(*run_);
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
    // Goes straight to the run: AppHost::Pause(false) would return early here, because paused_ is
    // already false.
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
    // A repeated call does nothing, so the audio device and the run hear of each change once.
    if (paused == paused_) return;
    paused_ = paused;
    auto& audio = run_->system<engine::Audio>().device;
    if (paused) {
        audio.PauseAll();
    } else {
        audio.ResumeAll();
    }
    run_->Pause(paused);
    // Flushed after the run has been told, so that preferences stored while it handles the pause
    // are included.
    if (paused) run_->prefs().Flush();
}

// Pointer 0 is the mouse; pointer n + 1 is finger n.
void AppHost::PointerDown(int id, float x, float y) {
    run_->system<engine::EventSystem>().Pointer(id, {x, y}, engine::PointerPhase::Down);
    auto& input = run_->system<engine::Input>();
    if (id == 0) {
        input.PressMouse(0, {x, y});
    } else {
        // The event system keeps the pointer's own number while touches count from 0: pointer 3
        // goes there as 3 and here as touch 2.
        input.BeginTouch(id - 1, {x, y});
    }
}

void AppHost::PointerMove(int id, float x, float y) {
    run_->system<engine::EventSystem>().Pointer(id, {x, y}, engine::PointerPhase::Move);
    auto& input = run_->system<engine::Input>();
    if (id == 0) {
        input.MoveMouse({x, y});
    } else {
        input.MoveTouch(id - 1, {x, y});
    }
}

void AppHost::PointerUp(int id, float x, float y) {
    run_->system<engine::EventSystem>().Pointer(id, {x, y}, engine::PointerPhase::Up);
    auto& input = run_->system<engine::Input>();
    if (id == 0) {
        input.ReleaseMouse(0, {x, y});
    } else {
        input.EndTouch(id - 1, {x, y});
    }
}

void AppHost::Key(const std::string& name, bool down) {
    auto& input = run_->system<engine::Input>();
    // What lies over the whole app (the desktop's stand-in ad) takes keys before anything in the scene.
    if (input.OfferKeyToOverlays(name, down)) return;
    // A release is not passed to the text field, which acts on presses.
    if (!down) {
        input.ReleaseKey(name);
        return;
    }
    // While a text field is being edited, its keys go to the field first.
    auto& focus = run_->Main<engine::InputFocus>();
    if (focus.WantsText()) {
        // Maps the host's key names to the field's. Both "enter" and "return" become "Return"; a
        // key not listed is not sent to the field, whose characters come through TypeText.
        static const std::pair<const char*, const char*> kFieldKeys[] = {
            {"backspace", "Backspace"}, {"enter", "Return"}, {"return", "Return"}, {"escape", "Escape"}};
        for (auto& [key, fieldKey] : kFieldKeys) {
            if (name == key) focus.KeyPressed(fieldKey);
        }
    }
    // The press is recorded for the scene even when a field has just received it.
    input.PressKey(name);
}

void AppHost::TypeText(const std::string& utf8) {
    run_->system<engine::Input>().TypeText(utf8);
    auto& focus = run_->Main<engine::InputFocus>();
    if (focus.WantsText()) focus.TypeText(utf8);
}

}  // namespace host
