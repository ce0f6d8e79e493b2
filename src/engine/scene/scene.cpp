/*
 * Keeps the object tree and runs the components' life hooks over it. Activating an object wakes
 * and enables its components and queues their first Start; RunStarts then puts them into the
 * update lists that the per-frame passes walk. Destroying unlinks an object or component at once
 * and runs its last hooks, but its memory waits in a graveyard until FreeDestroyed. The raw
 * pointers in the lists, and in the copies made during a pass, rely on that delay.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"

namespace engine {

Scene::Scene(Run& run) : run_(run) {}

Scene::~Scene() {
    Clear();
    FreeDestroyed();
}

GameObject& Scene::Create(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    return Adopt(std::move(object), parent);
}

// The tree is linked and counted before any hook runs, so Awake already sees the object in its
// place. The returned reference holds even if a hook destroys the object, since the graveyard
// keeps it until FreeDestroyed.
GameObject& Scene::Adopt(std::unique_ptr<GameObject> tree, GameObject* parent) {
    GameObject& object = *tree;
    object.parent_ = parent;
    object.activeInHierarchy_ = false;
    if (parent) {
        parent->children_.push_back(std::move(tree));
    } else {
        roots_.push_back(std::move(tree));
    }
    object.MarkDirty();
    Attach(object, true);
    if (object.activeSelf_ && (!parent || parent->activeInHierarchy_)) Activate(object);
    return object;
}

void Scene::Attach(GameObject& object, bool attached) {
    // Counts only a change of state, so attaching a subtree twice does not count its objects
    // twice.
    if (object.attached_ != attached) objectCount_ += attached ? 1 : -1;
    object.attached_ = attached;
    object.activeInHierarchy_ = false;  // Activate sets it for what is active
    for (auto& child : object.children_) Attach(*child, attached);
}

void Scene::Move(GameObject& object, GameObject* parent) {
    auto& from = object.parent_ ? object.parent_->children_ : roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& child) { return child.get() == &object; });
    if (it == from.end()) return;
    // Ownership is taken out before the erase, which would otherwise delete the object. It then
    // goes in as the last child of its new parent.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    object.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(std::move(owned));
    object.MarkDirty();
    // A root has no parent to hold it back, so it counts as being under an active one.
    if (object.attached_) object.PropagateActive(parent ? parent->activeInHierarchy_ : true);
}

void Scene::Activate(GameObject& object) {
    // Hooks of the whole subtree that became active, children before parents, siblings in order.
    object.activeInHierarchy_ = true;
    // Hooks may add, remove or reorder children, so the loop walks a copy of the pointers.
    std::vector<GameObject*> children;
    for (auto& child : object.children_) children.push_back(child.get());
    for (GameObject* child : children) {
        // An earlier sibling's hooks may have destroyed this child, moved it elsewhere or
        // activated it already.
        if (child->IsAlive() && child->parent_ == &object && child->activeSelf_ && !child->activeInHierarchy_) {
            Activate(*child);
        }
    }
    // The children's hooks may have destroyed or deactivated this object; its own components then
    // get nothing.
    if (!object.IsAlive() || !object.activeInHierarchy_) return;
    std::vector<Component*> components;
    for (auto& component : object.components_) components.push_back(component.get());
    for (Component* component : components) {
        if (!component->IsAlive() || !object.activeInHierarchy_) continue;
        // Awake depends only on the object being active. A component with `enabled_` false is
        // still awoken here, and Enable then skips it.
        if (!component->awoken_) Awaken(*component);
        Enable(*component);
    }
}

void Scene::Deactivate(GameObject& object) {
    // Cleared first, so OnDisable already finds the object inactive. Unlike Activate, this goes
    // from parents to children.
    object.activeInHierarchy_ = false;
    for (auto& component : object.components_) {
        if (component->IsAlive()) Disable(*component);
    }
    std::vector<GameObject*> children;
    for (auto& child : object.children_) children.push_back(child.get());
    for (GameObject* child : children) {
        if (child->IsAlive() && child->activeInHierarchy_) Deactivate(*child);
    }
}

void Scene::Guard(Component& component, const char* hook, void (Component::*call)()) {
    try {
        (component.*call)();
    } catch (const std::exception& error) {
        Log::Error(component.Describe(), " ", hook, ": ", error.what());
    }
}

void Scene::Awaken(Component& component) {
    if (component.awoken_) return;
    // Set before the call, so an Awake that throws or leads back here does not run a second time.
    component.awoken_ = true;
    Guard(component, "Awake", &Component::Awake);
}

void Scene::Enable(Component& component) {
    if (!component.IsAlive() || !component.enabled_ || component.enabledHookRan_) return;
    if (!component.object_->activeInHierarchy_) return;
    // This flag pairs the hooks: OnEnable does not repeat until Disable clears it, and Disable
    // does nothing unless it is set.
    component.enabledHookRan_ = true;
    Guard(component, "OnEnable", &Component::OnEnable);
    if (!component.IsAlive()) return;
    if (!component.started_) {
        // Turning a component off and on before its Start must not queue it twice.
        if (!component.pendingStart_) {
            component.pendingStart_ = true;
            pendingStarts_.push_back(&component);
        }
    } else if (!component.inUpdateList_ && (component.hasUpdate_ || component.hasLateUpdate_)) {
        // Reached when Start itself disables and enables the component again: it joins the lists
        // now, and the flag keeps RunStarts from adding it a second time.
        component.inUpdateList_ = true;
        if (component.hasUpdate_) updates_.push_back(&component);
        if (component.hasLateUpdate_) lateUpdates_.push_back(&component);
    }
}

void Scene::Disable(Component& component) {
    if (!component.enabledHookRan_) return;
    component.enabledHookRan_ = false;
    Guard(component, "OnDisable", &Component::OnDisable);
}

void Scene::Destroy(GameObject* object) {
    if (!object || !object->IsAlive() || object->dying_) return;
    auto& siblings = object->parent_ ? object->parent_->children_ : roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& child) { return child.get() == object; });
    if (it != siblings.end()) {
        // The graveyard takes ownership before the hooks run, so they no longer find the object
        // among its siblings, while pointers to it stay valid.
        graveyard_.push_back(std::move(*it));
        siblings.erase(it);
    }
    Kill(*object);
}

void Scene::Destroy(Component* component) {
    if (!component || !component->IsAlive() || component->dying_) return;
    auto& owned = component->object_->components_;
    auto it = std::find_if(owned.begin(), owned.end(), [&](auto& c) { return c.get() == component; });
    if (it != owned.end()) {
        componentGraveyard_.push_back(std::move(*it));
        owned.erase(it);
    }
    Kill(*component);
}

void Scene::Kill(GameObject& object) {
    // Children first, as they were made; each object's handles turn null once its own hooks have run. An object on
    // its way out is not killed again by a hook that destroys what is above it.
    if (object.dying_) return;
    object.dying_ = true;
    std::vector<GameObject*> children;
    for (auto& child : object.children_) children.push_back(child.get());
    for (GameObject* child : children) {
        if (child->IsAlive()) Kill(*child);
    }
    std::vector<Component*> components;
    for (auto& component : object.components_) components.push_back(component.get());
    for (Component* component : components) {
        if (component->IsAlive()) Kill(*component);
    }
    if (object.attached_) --objectCount_;
    object.attached_ = false;
    object.activeInHierarchy_ = false;
    // Children have no graveyard entry of their own here; they are freed together with the object
    // that owns them.
    object.life_->alive = false;
}

void Scene::Kill(Component& component) {
    if (component.dying_) return;
    component.dying_ = true;
    if (component.enabledHookRan_) Disable(component);
    // A component that was never awoken, such as one on an object that was never active, gets no
    // OnDestroy.
    if (component.awoken_) Guard(component, "OnDestroy", &Component::OnDestroy);
    // After the last hook, so that whatever OnDisable or OnDestroy scheduled for this component is
    // dropped too.
    run_.Forget(component);
    component.life_->alive = false;
}

// Looks at the list afresh each time, so roots created by OnDestroy hooks are destroyed as well.
void Scene::Clear() {
    while (!roots_.empty()) Destroy(roots_.back().get());
}

GameObject* Scene::FindObject(std::string_view name) const {
    GameObject* found = nullptr;
    const_cast<Scene*>(this)->Walk([&](GameObject& object) {
        // The walk is not told to stop at a match, so the test on `found` keeps the first one.
        if (!found && object.name == name) found = &object;
    });
    return found;
}

void Scene::RunStarts() {
    std::vector<Component*> starts;
    // Components queued by a Start hook land in the emptied list and wait for the next call.
    starts.swap(pendingStarts_);
    for (Component* component : starts) {
        if (!component->IsAlive()) continue;
        component->pendingStart_ = false;
        // One that went inactive meanwhile waits: it is queued again when it is enabled.
        if (!component->isActiveAndEnabled() || component->started_) continue;
        component->started_ = true;
        Guard(*component, "Start", &Component::Start);
        if (component->IsAlive() && !component->inUpdateList_) {
            component->inUpdateList_ = true;
            // Joins both lists whatever its flags say; Compact later drops it from a list whose
            // flag is false.
            updates_.push_back(component);
            lateUpdates_.push_back(component);
        }
    }
}

namespace {
template <class Flag>
void Compact(std::vector<Component*>& list, Flag flag) {
    std::erase_if(list, [&](Component* component) {
        bool gone = !component->IsAlive() || !flag(*component);
        return gone;
    });
}
}  // namespace

void Scene::RunUpdates() {
    // The count is fixed up front: with 3 entries, a fourth added by a hook waits for the next
    // pass. Going by index also survives the vector's growth.
    size_t count = updates_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = updates_[i];
        if (component->IsAlive() && component->hasUpdate_ && component->isActiveAndEnabled()) {
            Guard(*component, "Update", &Component::Update);
        }
    }
    // Compacted only after the loop, since erasing inside it would shift the indexes. Disabled
    // components stay listed and are merely skipped.
    Compact(updates_, [](Component& c) { return c.hasUpdate_; });
}

void Scene::RunLateUpdates() {
    size_t count = lateUpdates_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = lateUpdates_[i];
        if (component->IsAlive() && component->hasLateUpdate_ && component->isActiveAndEnabled()) {
            Guard(*component, "LateUpdate", &Component::LateUpdate);
        }
    }
    Compact(lateUpdates_, [](Component& c) { return c.hasLateUpdate_; });
}

void Scene::FreeDestroyed() {
    if (graveyard_.empty() && componentGraveyard_.empty()) return;
    auto alive = [](Component& c) { return c.IsAlive(); };
    // Freeing may run destructors that destroy more; keep going until nothing is left, cleaning the lists again
    // before each round so that none keeps a pointer into what is freed.
    while (!graveyard_.empty() || !componentGraveyard_.empty()) {
        Compact(updates_, alive);
        Compact(lateUpdates_, alive);
        Compact(pendingStarts_, alive);
        // The locals are freed at the end of this round, while anything their destructors destroy
        // goes into the members and is taken by the next round.
        auto objects = std::move(graveyard_);
        auto components = std::move(componentGraveyard_);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        graveyard_.clear();
        componentGraveyard_.clear();
    }
}

void Scene::BroadcastPause(bool paused) {
    Walk([&](GameObject& object) {
        std::vector<Component*> components;
        for (auto& component : object.components_) components.push_back(component.get());
        for (Component* component : components) {
            // Inactive or disabled components are told too, provided they have been awoken.
            if (!component->IsAlive() || !component->awoken_) continue;
            // Guard takes only hooks without arguments, so this one has its own catch; a failing
            // component does not keep the rest from being told.
            try {
                component->OnApplicationPause(paused);
            } catch (const std::exception& error) {
                Log::Error(component->Describe(), " OnApplicationPause: ", error.what());
            }
        }
    });
}

}  // namespace engine
