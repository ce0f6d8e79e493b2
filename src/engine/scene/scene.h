#pragma once
/// The scene: the tree of objects that the run owns, the creation and destruction of objects and components, and the
/// per-frame hooks. Objects are created under a parent (or as roots) and destroyed from anywhere, at any time.
///
///     GameObject& hatch = scene.Create("Hatch", &tower);
///     hatch.AddComponent<Hatch>();
///     scene.Destroy(&hatch);   // out of the tree now, hooks run, handles null; memory freed at the end of the frame

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

class Component;
class Run;

class Scene {
public:
    explicit Scene(Run& run);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Run& run() const { return run_; }

    /// A new, empty object. Under an active parent it is live at once; components added to it later get their
    /// creation hooks as they are added.
    GameObject& Create(std::string name, GameObject* parent = nullptr);
    /// Takes a finished tree (built by a template, say) into the scene under `parent`, then runs the creation hooks of
    /// every component in it, children before parents.
    GameObject& Adopt(std::unique_ptr<GameObject> tree, GameObject* parent);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    /// Destroys every object.
    void Clear();

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    /// The first object of that name anywhere in the tree, or nullptr.
    GameObject* FindObject(std::string_view name) const;
    /// The first component of class T (or derived from it) in tree order, on an active object unless
    /// `includeInactive`; nullptr when there is none. It walks the whole tree: find once, not every frame.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& root : roots_) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    /// Calls `visit` on every object in tree order.
    template <class Visit>
    void Walk(Visit&& visit, bool includeInactive = true) {
        std::vector<GameObject*> snapshot;
        for (auto& root : roots_) snapshot.push_back(root.get());
        for (GameObject* root : snapshot) root->Walk(visit, includeInactive);
    }

    // The frame loop's stages.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    /// Frees what was destroyed during the frame.
    void FreeDestroyed();
    void BroadcastPause(bool paused);

    // Counts for `stats` and the benchmarks.
    int ObjectCount() const { return objectCount_; }
    int UpdateListSize() const { return static_cast<int>(updates_.size()); }

private:
    friend class GameObject;
    friend class Component;
    // Hooks of a subtree that has become active: Awake and OnEnable, children before parents.
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void Awaken(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void Kill(GameObject& object);
    void Kill(Component& component);
    void Guard(Component& component, const char* hook, void (Component::*call)());
    void Move(GameObject& object, GameObject* parent);
    void Attach(GameObject& object, bool attached);

    Run& run_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> updates_;
    std::vector<Component*> lateUpdates_;
    int objectCount_ = 0;
    bool clearing_ = false;
};

}  // namespace engine
