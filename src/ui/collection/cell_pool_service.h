#pragma once
/// The pool of collection-view cells: templates registered by name, and every cell ever made from them, free or in
/// use. A layout takes a cell by name; a cell that leaves the window goes back under the pool's object, hidden, to be
/// taken again before a new one is made. The pool is a scene component that exists once: `Instance` finds it in the
/// scene or makes it.
///
///     CellPoolService* pool = CellPoolService::Instance();
///     pool->RegisterCell(cellTemplate);                          // under its NibName, "UICellCover"
///     iCollectionViewCell* cell = pool->CreateCell("UICellCover", &layoutObject);
///     cell->SetActive(false, nullptr);                          // free again
///
/// Not this: the app's per-run singletons of plain objects (app/core/singleton.h). `component::Singleton<T>` is a
/// component that stands in the scene once.

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/run.h"

class iCollectionViewCell;

namespace component {

/// A component of which the scene holds one. `Instance` finds it, or makes an object "(singleton) T" for it. Once the
/// instance has been destroyed (the run is ending) no new one is made and `Instance` gives null.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance();
    void OnDestroy() override;

private:
    /// The run's share of the holder: what would be static.
    struct State {
        engine::Ref<T> _instance;
        std::mutex _lock;
        bool applicationIsQuitting = false;
    };
    static State& state() { return engine::Run::Current().Main<State>(); }
    static std::string TypeName() { return engine::detail::ClassName(typeid(T)); }
};

template <class T>
T* Singleton<T>::Instance() {
    State& s = state();
    if (s.applicationIsQuitting) {
        engine::Log::Warn("[Singleton] Instance '", TypeName(),
                          "' already destroyed on application quit. Won't create again - returning null.");
        return nullptr;
    }
    std::lock_guard<std::mutex> hold(s._lock);
    if (!s._instance) {
        engine::Run& run = engine::Run::Current();
        std::vector<T*> found;
        for (auto& root : run.scene.roots()) {
            for (T* each : root->GetComponentsInChildren<T>()) found.push_back(each);
        }
        if (found.size() > 1) {
            engine::Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning "
                "the scene might fix it.");
            s._instance = engine::Ref<T>(found.front());
            return found.front();
        }
        if (found.empty()) {
            engine::GameObject& holder = run.scene.Create("(singleton) " + TypeName());
            s._instance = engine::Ref<T>(holder.AddComponent<T>());
            engine::Log::Debug("[Singleton] made '", holder.name, "' to hold the one ", TypeName());
        } else {
            s._instance = engine::Ref<T>(found.front());
            engine::Log::Debug("[Singleton] Using instance already created: ", found.front()->object().name);
        }
    }
    return s._instance.Get();
}

template <class T>
void Singleton<T>::OnDestroy() {
    State& s = state();
    if (s._instance.Get() == this) s.applicationIsQuitting = true;
}

/// The T on the same object as `owner`, added when there is none.
template <class T>
T& GetOrAddComponent(engine::Component& owner) {
    if (T* found = owner.object().GetComponent<T>()) return *found;
    return *owner.object().AddComponent<T>();
}

}  // namespace component

/// Asking the pool for a name that no template was registered under.
class CellPoolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CellPoolService : public component::Singleton<CellPoolService> {
public:
    /// Template name → cell template.
    std::map<std::string, engine::Ref<iCollectionViewCell>, std::less<>> m_nibs;
    /// Template name → every cell made from it, free and in use.
    std::map<std::string, std::vector<engine::Ref<iCollectionViewCell>>, std::less<>> m_pools;

    static void Describe(engine::ClassBuilder<CellPoolService>&) {}

    /// Registers a template under its NibName, replacing one registered before.
    void RegisterCell(iCollectionViewCell* cellTemplate);
    void RegisterCellForNib(iCollectionViewCell* cellTemplate, std::string_view nib);
    /// A free cell of that name, or a new one, in use under `owner`. Throws CellPoolError for an unknown name.
    iCollectionViewCell* CreateCell(std::string_view nib, engine::GameObject* owner);
};
