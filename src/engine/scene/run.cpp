/*
 * Runs the app frame by frame and sets the order in which its parts start, take turns and end.
 * Step drives the systems, the main-thread queue, the scene's hooks and the scheduler in a fixed
 * sequence, and swaps scenes only after the rest of the frame is done. Systems and components are
 * linked by a bit mask, set through Mark and read by Forget when the scene reports a dying
 * component. A static pointer gives access to the one run in progress.
 */
#include "engine/scene/run.h"

#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/log.h"
#include "engine/scene/prefab.h"
#include "engine/storage/preferences.h"

namespace engine {

Run* Run::current_ = nullptr;

void System::Mark(Component& component) const {
    // A system with `bit` 3 sets mask value 8; Run::Forget tests the same bit to pick the systems
    // it tells.
    component.systemMask_ |= 1u << bit;
}

Run::Run(RunOptions options)
    : random(options.seed),
      assets(std::move(options.assets)),
      profile(options.profile),
      locale(options.locale),
      arguments(std::move(options.arguments)),
      tasks(mainThread, options.workerThreads),
      registry_(options.registry),
      errorsAtStart_(Log::ErrorCount()),
      dataFolder_(options.dataFolder.empty() ? Preferences::DefaultFolder() : options.dataFolder) {
    // Both checks come before `current_` is set, so a constructor that throws leaves a run already
    // in progress as the current one.
    if (!registry_) throw std::logic_error("a run needs a class registry");
    if (current_) throw std::logic_error("only one run at a time");
    current_ = this;
}

Run::~Run() {
    // Workers first, so that nothing posts while the scene goes; then the scene with its hooks, then the singletons
    // in the reverse order of their making, then the systems.
    tasks.Stop();
    scene.Clear();
    scene.FreeDestroyed();
    while (!singletonOrder_.empty()) singletonOrder_.pop_back();
    singletons_.clear();
    systems_.clear();
    prefs_.reset();  // writes what is unsaved
    // Reset last, so that the hooks and destructors set off above can still call Run::Current().
    current_ = nullptr;
}

Preferences& Run::prefs() {
    if (!prefs_) prefs_ = std::make_unique<Preferences>(Preferences::Options{.folder = dataFolder_});
    return *prefs_;
}

Run& Run::Current() {
    if (!current_) throw std::logic_error("no run in progress");
    return *current_;
}

bool Run::HasCurrent() {
    return current_ != nullptr;
}

void Run::Guarded(System& system, const char* stage, void (System::*call)()) {
    // A stage may add a system, so the loops go by index; a system that throws is logged and the frame goes on.
    try {
        (system.*call)();
    } catch (const std::exception& error) {
        Log::Error(DemangledName(typeid(system)), " ", stage, ": ", error.what());
    }
}

void Run::Step(double seconds) {
    time.Advance(seconds);
    for (size_t i = 0; i < systems_.size(); ++i) Guarded(*systems_[i], "Input", &System::Input);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Poll();  // a stage may add a system
    mainThread.Drain();
    scene.RunStarts();
    scene.RunUpdates();
    scene.RunLateUpdates();
    for (size_t i = 0; i < systems_.size(); ++i) Guarded(*systems_[i], "Animate", &System::Animate);
    scheduler.RunDue();
    scheduler.RunEndOfFrame();
    scene.FreeDestroyed();
    if (!pendingScene_.empty()) {
        // The name is taken out first, so a LoadScene call made by a hook during the swap is kept
        // for the end of the next frame.
        std::string name = std::exchange(pendingScene_, {});
        scene.Clear();
        scene.FreeDestroyed();
        try {
            Prefab::Load(*this, "Scenes/" + name)->Instantiate();
        } catch (const TemplateError& error) {
            Log::Error("LoadScene ", name, ": ", error.what());
        }
    }
}

bool Run::LoadScene(std::string name) {
    if (!assets.FindResource("Scenes/" + name, {".prefab"})) {
        Log::Error("LoadScene: no scene '", name, "'");
        return false;
    }
    // A later call in the same frame replaces an earlier one.
    pendingScene_ = std::move(name);
    return true;
}

void Run::Pause(bool paused) {
    scene.BroadcastPause(paused);
}

void Run::Forget(Component& component) {
    if (component.usesScheduler_) scheduler.CancelOwner(&component);
    if (component.systemMask_ == 0) return;
    for (auto& system : systems_) {
        if (component.systemMask_ & (1u << system->bit)) system->Forget(component);
    }
}

int Run::InFlight() const {
    int count = tasks.InFlight() + static_cast<int>(mainThread.Pending());
    for (auto& system : systems_) count += system->InFlight();
    return count;
}

int64_t Run::Errors() const {
    // The log's count is not reset per run: 12 at the start and 15 now give 3.
    return Log::ErrorCount() - errorsAtStart_;
}

}  // namespace engine
