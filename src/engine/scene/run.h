#pragma once
/// One run of the app: the scene, the clock, chance, the scheduler, the worker pool, the main-thread queue, the
/// per-run singletons and the engine's systems. Everything that would otherwise be static lives here, so that a test
/// can end the app and start it again in one process.
///
///     Run run({.registry = &registry, .seed = 7});
///     run.Step(1.0 / 60);                // one frame, not drawn
///     Config& config = Config::main();   // a per-run singleton: Run::Current().Main<Config>()

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/profile.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/screen.h"
#include "engine/scene/tasks.h"
#include "engine/scene/time.h"

namespace engine {

class Component;
class Registry;
class Preferences;

/// A part of the engine that takes a turn in each frame: input handling, polling for results, animation. It is told
/// when a component that it holds something for is destroyed, so that nothing outlives its owner.
class System {
public:
    virtual ~System() = default;
    /// The frame's first stage: pointer, touch and key events.
    virtual void Input() {}
    /// Results that arrived from outside: requests, the Android side.
    virtual void Poll() {}
    /// Tweens, animators and particles, after the per-frame hooks.
    virtual void Animate() {}
    /// Drops what belongs to a destroyed component. Called only for systems that marked the component (`Mark`).
    virtual void Forget(Component& /*component*/) {}
    /// Things in flight that the harness's `settle` waits for.
    virtual int InFlight() const { return 0; }

    /// Notes that this system holds something for the component.
    void Mark(Component& component) const;
    int bit = 0;
};

struct RunOptions {
    const Registry* registry = nullptr;
    uint64_t seed = 1;
    int workerThreads = 2;
    Assets::Roots assets;
    Profile profile;
    /// Where preferences and caches live; empty: the user's data folder.
    std::filesystem::path dataFolder;
    /// The system's language and region, as "en_US" or "zh_CN".
    std::string locale = "en_US";
    /// The program's own arguments, the program first, as a desktop tool reads them; the launch options are not
    /// among them.
    std::vector<std::string> arguments;
};

class Run {
public:
    explicit Run(RunOptions options);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    /// The run in progress. There is one at a time.
    static Run& Current();
    static bool HasCurrent();

    Time time;
    Random random;
    Assets assets;
    Screen screen;
    const Profile profile;
    const std::string locale;
    const std::vector<std::string> arguments;
    MainThreadQueue mainThread;
    Scheduler scheduler{time};
    TaskPool tasks;
    Scene scene{*this};

    const Registry& registry() const { return *registry_; }
    /// The preference store of this run, made on first use in the data folder.
    Preferences& prefs();
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    /// Steps one frame of `seconds` of unscaled time: input, outside results, first-frame hooks, per-frame hooks,
    /// animation, delayed calls and sequences, end-of-frame waits, deferred destruction. Drawing is separate.
    void Step(double seconds);
    /// Tells every component that the app was paused or resumed.
    void Pause(bool paused);
    /// Replaces the scene, at the end of this frame, with the template "Scenes/NAME". False when there is none.
    bool LoadScene(std::string name);
    /// Asks the program to end once this frame is over; the host reads it.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    /// A per-run singleton, made on first use. It is stored before its `Init` runs, so `Init` may reach it again.
    template <class T>
    T& Main() {
        auto it = singletons_.find(typeid(T));
        if (it != singletons_.end()) return *static_cast<T*>(it->second);
        auto holder = std::make_shared<T>();
        T* raw = holder.get();
        singletons_[typeid(T)] = raw;
        singletonOrder_.push_back(holder);
        if constexpr (requires { raw->Init(); }) raw->Init();
        return *raw;
    }
    template <class T>
    bool HasMain() const {
        return singletons_.contains(typeid(T));
    }

    /// Adds an engine system; it takes its turns from the next frame on.
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& raw = *system;
        raw.bit = static_cast<int>(systems_.size());
        systemsByType_[typeid(T)] = &raw;
        systems_.push_back(std::move(system));
        return raw;
    }
    template <class T>
    T* FindSystem() const {
        auto it = systemsByType_.find(typeid(T));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }
    /// The system of that type, added first if the run has none.
    template <class T>
    T& EnsureSystem() {
        if (T* found = FindSystem<T>()) return *found;
        return AddSystem<T>();
    }
    template <class T>
    T& system() const {
        T* found = FindSystem<T>();
        if (!found) throw std::logic_error("the run has no " + DemangledName(typeid(T)));
        return *found;
    }

    /// Called by the scene when a component dies: its calls, sequences, tweens and requests go with it.
    void Forget(Component& component);
    /// Requests, tasks and other work in flight.
    int InFlight() const;
    /// The errors that the frame loop caught in this run.
    int64_t Errors() const;

private:
    void Guarded(System& system, const char* stage, void (System::*call)());
    static Run* current_;
    const Registry* registry_;
    std::vector<std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, System*> systemsByType_;
    std::unordered_map<std::type_index, void*> singletons_;
    std::vector<std::shared_ptr<void>> singletonOrder_;
    int64_t errorsAtStart_;
    std::string pendingScene_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<Preferences> prefs_;
    bool quitRequested_ = false;
};

}  // namespace engine
