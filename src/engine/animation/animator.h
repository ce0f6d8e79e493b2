#pragma once
/// The animator: a component that plays the states of a controller file (animator_controller.h) on its object and the
/// children below it, moving between states as its parameters say. The `Animators` system steps every enabled
/// animator in the frame's animation stage, after the tweens.
///
///     {"name": "Hand", "Animator": {"controller": "App/Anim/HandController"}}     // in a template
///     anim->SetTrigger("OpenAndClose");
///     anim->SetInteger("Type", 2);
///     if (anim->CurrentState() == "Idle" && !anim->IsInTransition()) ...
///
/// Triggers stay set until a transition takes them. A clip's events go, by name and with their text, to the
/// components on the animator's object as messages (`GameObject::SendMessage`). A state's paths are looked up when
/// it starts. An unknown parameter or state is a warning naming the object; a missing or broken controller is an error
/// once, and the animator stays idle. An animator keeps its state while it is disabled.
///
/// Not here: the controller's format (animator_controller.h) and what clips may write (animation_hooks.h).

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "engine/scene/run.h"

namespace engine {

class AnimatorController;
struct AnimatedProperty;
struct AnimationCurve;
enum class ParameterType;
class Animators;

class Animator : public Component {
public:
    /// The controller's resource path, without ".json".
    std::string controller;
    /// Multiplies the time of every state; 0 holds the animator where it is.
    float speed = 1;
    /// Plays on unscaled time: on through pauses and slow motion.
    bool unscaledTime = false;

    static void Describe(ClassBuilder<Animator>& c);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    /// Starts a state at once, at a fraction of its clip, cutting short any cross-fade.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Fades from what plays now into a state over `seconds`.
    void CrossFade(std::string_view state, float seconds);
    /// The state that plays; during a cross-fade the one being faded into. Empty while idle.
    const std::string& CurrentState() const;
    /// How far the current state is through its clip: 1 at its end, above 1 after a loop or past the end.
    float NormalizedTime() const;
    bool IsInTransition() const { return fading_; }
    /// A controller is loaded.
    bool IsReady() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Moves the animator on by `seconds` of its time; the Animators system calls it once a frame.
    void Advance(float seconds);

private:
    /// The index of a state that Play or CrossFade may go to, the running fade ended; -1 (warned) when none.
    int StateToGo(std::string_view state);
    /// A curve bound to what it writes.
    struct Binding {
        Ref<GameObject> target;
        const GameObject* key = nullptr;  // for matching the same property across a cross-fade
        std::shared_ptr<const AnimatedProperty> property;
        const AnimationCurve* curve = nullptr;
        bool spread = false;  // one number in the keys, written to every number of the property
    };
    struct Playing {
        int state = -1;
        double time = 0;
        double length = 0;
        std::vector<Binding> bindings;
    };
    /// One property during a cross-fade: from the state left (or where it stood) to the state entered.
    struct Blend {
        const Binding* from = nullptr;
        const Binding* to = nullptr;
        glm::vec4 held{0};
    };

    bool Ready();
    int Parameter(std::string_view name, ParameterType type) const;
    double& Value(int index) const;
    void Enter(int state, double normalizedTime);
    void StartTransition(int state, float seconds);
    void EndFade();
    bool TakeTransition();
    bool Holds(int transition) const;
    std::vector<Binding> Bind(int state);
    double LengthOf(int state);
    double StateSpeed(int state) const;
    float ClipTime(const Playing& playing) const;
    glm::vec4 Sample(const Binding& binding, const Playing& playing) const;
    void FireEvents(double from, double to, bool inclusive);
    void Apply();
    void PoseModel();
    void Warn(const std::string& what) const;

    std::string loadedPath_;
    bool loaded_ = false;
    std::shared_ptr<const AnimatorController> controller_;
    mutable std::vector<double> values_;
    Playing current_;
    Playing previous_;
    bool fading_ = false;
    double fadeElapsed_ = 0;
    double fadeDuration_ = 0;
    std::vector<Blend> blends_;
    bool fresh_ = false;       // just entered: its events at the start are due and it does not advance yet
    unsigned generation_ = 0;  // counts state changes, so that events stop when a handler changes the state
    mutable std::set<std::string, std::less<>> warned_;
    Animators* system_ = nullptr;
    Ref<Component> model_;  // the model its clips pose, found on first use
};

/// Steps the enabled animators of the run, in the order they were enabled.
class Animators : public System {
public:
    Animators();
    void Animate() override;
    /// Animators that are stepped.
    int Count() const;

private:
    friend class Animator;
    void Add(Animator& animator);
    void Remove(Animator& animator);

    Run& run_;
    std::vector<Animator*> animators_;
    bool stepping_ = false;
};

}  // namespace engine
