#pragma once
/// The base of everything that lives on a scene object: its hooks, its delayed calls and its timed sequences.
///
///     class Spinner : public Component {
///     public:
///         float speed = 90;
///         static void Describe(ClassBuilder<Spinner>& c) { c.Field("speed", &Spinner::speed); }
///         void Update() override { object().SetLocalEulerAngles({0, 0, angle += speed * run().time.deltaTime}); }
///     };
///
/// Hooks: `Awake` and `OnEnable` when the object is built (children before parents), `Start` before the first
/// `Update`, `OnDisable` and `OnDestroy` on the way out, `OnApplicationPause` when the app is paused or resumed.
/// A component that does not override `Update` or `LateUpdate` costs nothing per frame.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/sequence.h"

namespace engine {

class Run;

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& object() const { return *object_; }
    Ref<GameObject> objectRef() const { return Ref<GameObject>(object_); }
    Run& run() const;
    const LifeToken& Lifetime() const { return life_; }
    bool IsAlive() const { return life_->alive; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

    /// "Class on Path/To/Object", for messages.
    std::string Describe() const;
    /// The registered class name, or the C++ one.
    std::string ClassName() const;

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { hasUpdate_ = false; }
    virtual void LateUpdate() { hasLateUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    /// Calls `method` after `seconds` of game time; with `repeat` > 0 again every `repeat` seconds.
    template <class C>
    void Invoke(void (C::*method)(), float seconds, float repeat = 0) {
        C* self = static_cast<C*>(this);
        ScheduleCall(MethodKey(method), seconds, repeat, false, [self, method] { (self->*method)(); });
    }
    template <class C>
    void InvokeRealtime(void (C::*method)(), float seconds) {
        C* self = static_cast<C*>(this);
        ScheduleCall(MethodKey(method), seconds, 0, true, [self, method] { (self->*method)(); });
    }
    template <class C>
    void CancelInvoke(void (C::*method)()) {
        CancelCall(MethodKey(method));
    }
    template <class C>
    bool IsInvoking(void (C::*method)()) const {
        return IsCallPending(MethodKey(method));
    }
    void CancelInvoke();

    void StartSequence(Sequence sequence);
    /// A sequence that can be stopped by name, as a combo's reset timer is when the next rung is caught.
    void StartSequence(std::string_view name, Sequence sequence);
    void StopSequence(std::string_view name);
    bool IsSequenceRunning(std::string_view name) const;
    void StopAllSequences();

    /// Destroys an object (or this component's own object) at once; see Scene::Destroy.
    void Destroy(GameObject* target) const;
    void Destroy(Ref<GameObject> target) const { Destroy(target.Get()); }

private:
    friend class GameObject;
    friend class Scene;
    friend class Scheduler;
    friend class System;
    friend class Run;

    template <class M>
    static const void* MethodKey(M method) {
        // A member pointer's bytes name it; one static per instantiation gives each method a distinct address.
        static_assert(sizeof(M) <= 2 * sizeof(void*));
        return KeyFor(&method, sizeof(M));
    }
    static const void* KeyFor(const void* bytes, size_t size);
    void ScheduleCall(const void* key, float seconds, float repeat, bool real, std::function<void()> call);
    void CancelCall(const void* key);
    bool IsCallPending(const void* key) const;

    GameObject* object_ = nullptr;
    LifeToken life_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledHookRan_ = false;  // OnEnable ran and OnDisable has not
    bool hasUpdate_ = true;        // cleared by the base Update: it is dropped from the frame's list
    bool hasLateUpdate_ = true;
    bool inUpdateList_ = false;
    bool pendingStart_ = false;
    bool usesScheduler_ = false;
    bool dying_ = false;
    uint32_t systemMask_ = 0;  // the systems that hold something for it
};

}  // namespace engine
