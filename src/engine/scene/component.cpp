/*
 * Connects a component to its surroundings: enabling and destruction go through the scene, delayed
 * calls and sequences through the run's scheduler with the component as owner. The run is reached
 * through the owning object, so scheduling needs `object_` to be set.
 */
#include "engine/scene/component.h"

#include <mutex>
#include <set>

#include "engine/scene/registry.h"
#include "engine/scene/run.h"

namespace engine {

Component::Component() : life_(std::make_shared<Life>()) {}

// Holders of the shared token can still read `alive` after the component's memory is gone.
Component::~Component() {
    life_->alive = false;
}

Run& Component::run() const {
    return object_->scene().run();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an attached, active object only the flag changes; the scene is not told.
    if (!object_ || !object_->attached_ || !object_->activeInHierarchy()) return;
    if (enabled) {
        object_->scene().Enable(*this);
    } else {
        object_->scene().Disable(*this);
    }
}

std::string Component::ClassName() const {
    if (object_) {
        // The exact type must match, or an unregistered subclass could be reported under another
        // class's name.
        if (const ClassInfo* info = run().registry().ClassOf(*this); info && info->type == typeid(*this)) {
            return info->name;
        }
    }
    return DemangledName(typeid(*this));
}

std::string Component::Describe() const {
    return ClassName() + " on " + (object_ ? object_->Path() : std::string("nothing"));
}

// Set nodes never move and no key is erased, so the returned address stays valid and can be
// compared as an identity. The explicit size keeps zero bytes within the member pointer.
const void* Component::KeyFor(const void* bytes, size_t size) {
    // The same member pointer always maps to the same stored bytes, whatever run asks.
    static std::mutex mutex;
    static std::set<std::string> keys;
    std::lock_guard lock(mutex);
    return keys.emplace(static_cast<const char*>(bytes), size).first->data();
}

void Component::ScheduleCall(const void* key, float seconds, float repeat, bool real, std::function<void()> call) {
    run().scheduler.Call(this, key, seconds, repeat, real, std::move(call));
}

void Component::CancelCall(const void* key) {
    run().scheduler.Cancel(this, key);
}

bool Component::IsCallPending(const void* key) const {
    return run().scheduler.IsPending(this, key);
}

void Component::CancelInvoke() {
    // Every delayed call, but not the sequences.
    run().scheduler.CancelCalls(this);
}

void Component::StartSequence(Sequence sequence) {
    run().scheduler.Start(this, std::move(sequence));
}

void Component::StartSequence(std::string_view name, Sequence sequence) {
    run().scheduler.Start(this, std::move(sequence), name);
}

void Component::StopSequence(std::string_view name) {
    run().scheduler.StopNamed(this, name);
}

bool Component::IsSequenceRunning(std::string_view name) const {
    return run().scheduler.IsNamedRunning(this, name);
}

void Component::StopAllSequences() {
    run().scheduler.StopSequences(this);
}

// Uses the target's own scene, and ignores null.
void Component::Destroy(GameObject* target) const {
    if (target) target->scene().Destroy(target);
}

}  // namespace engine
