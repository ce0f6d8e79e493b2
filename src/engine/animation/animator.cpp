/*
 * Keeps a controller's current state, its clip time and its parameter values, and writes what the
 * clips say onto the object and its children. Animators::Animate hands each enabled animator a
 * time step. Advance moves the clip time, fires the events passed, writes the sampled values and
 * then tests the transitions. Entering a state binds its curves to targets, and a cross-fade keeps
 * the state being left alive beside the new one, with blends pointing into the bindings of both.
 * The controller loads on first use, so Ready must succeed before states or parameters are
 * touched.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/animation_hooks.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/log.h"

namespace engine {

namespace {

/// A frame that spans more loops of a clip than this fires the events of the last ones only.
constexpr long long kMostLoopsInAFrame = 100;
constexpr float kHalfTurn = 180;
constexpr float kFullTurn = 360;

// Blends four numbers at once. For angles the difference is brought into -180 to 180 first: from
// 350 to 10, -340 + 180 is -160, wrapped to 200, less 180 gives a turn of 20, so halfway is 360
// and not 180. The result is not wrapped back into one turn.
glm::vec4 Mix(const glm::vec4& a, const glm::vec4& b, float weight, bool angles) {
    if (!angles) return a + (b - a) * weight;
    glm::vec4 result = a;
    for (int i = 0; i < 4; ++i) {
        float turn = std::fmod(b[i] - a[i] + kHalfTurn, kFullTurn);
        // fmod keeps the sign of its first argument, so a negative remainder is lifted into 0 to
        // 360 before the half turn comes off again.
        if (turn < 0) turn += kFullTurn;
        result[i] = a[i] + (turn - kHalfTurn) * weight;
    }
    return result;
}

}  // namespace

void Animator::Describe(ClassBuilder<Animator>& c) {
    c.Field("controller", &Animator::controller);
    c.Field("speed", &Animator::speed);
    c.Field("unscaledTime", &Animator::unscaledTime);
}

void Animator::Warn(const std::string& what) const {
    // Each distinct text is logged once per animator, so a bad name used every frame does not
    // flood the log.
    if (!warned_.insert(what).second) return;
    // The base's Describe is named in full because the static Describe of this class hides it.
    Log::Warn(Component::Describe(), ": ", what);
}

// Loading.

bool Animator::Ready() {
    // Loads on the first call and again whenever the controller path has changed. The path is
    // recorded before loading, so a failed load is not tried again each frame, only after the path
    // changes.
    if (loaded_ && controller == loadedPath_) return controller_ != nullptr;
    loaded_ = true;
    loadedPath_ = controller;
    // Blends and bindings hold plain pointers into the old controller's curves, so both go before
    // the controller is replaced.
    EndFade();
    current_ = {};
    controller_ = controller.empty() ? nullptr : AnimatorController::Load(run(), controller);
    // Values run parallel to the controller's parameters, index for index. A new controller starts
    // from its own defaults, and values set on the old one are lost.
    values_.clear();
    if (!controller_) return false;
    for (auto& parameter : controller_->parameters) values_.push_back(parameter.defaultValue);
    return true;
}

bool Animator::IsReady() const {
    // Even a const query may trigger the load, hence the cast.
    return const_cast<Animator*>(this)->Ready();
}

void Animator::Awake() {
    Ready();
}

void Animator::OnEnable() {
    // Without the system nothing steps this animator, but parameters can still be set and read.
    system_ = run().FindSystem<Animators>();
    if (!system_) {
        Log::Error(Component::Describe(), ": the run has no Animators system to play it");
        return;
    }
    system_->Add(*this);
}

void Animator::OnDisable() {
    // Only the stepping ends here. State, clip time and any fade stay, so enabling it again
    // carries on from the same point.
    if (system_) system_->Remove(*this);
    system_ = nullptr;
}

// Parameters.

int Animator::Parameter(std::string_view name, ParameterType type) const {
    if (!const_cast<Animator*>(this)->Ready()) {
        // A missing or broken controller has been reported already.
        if (controller.empty()) Warn("it has no controller");
        return -1;
    }
    int index = controller_->FindParameter(name);
    if (index < 0) {
        Warn("no parameter '" + std::string(name) + "' in " + controller_->file);
        return -1;
    }
    ParameterType actual = controller_->parameters[index].type;
    // Types must match exactly: GetFloat on an Int parameter warns and gives 0 rather than
    // converting.
    if (actual != type) {
        Warn("'" + std::string(name) + "' is " + TypeName(actual) + ", not " + TypeName(type));
        return -1;
    }
    return index;
}

// The index is not checked, so callers pass only what Parameter returned as 0 or more. All types
// share one list of doubles, with flags and triggers as 0 or 1.
double& Animator::Value(int index) const {
    return values_[index];
}

void Animator::SetTrigger(std::string_view name) {
    if (int index = Parameter(name, ParameterType::Trigger); index >= 0) Value(index) = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int index = Parameter(name, ParameterType::Trigger); index >= 0) Value(index) = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int index = Parameter(name, ParameterType::Bool); index >= 0) Value(index) = value ? 1 : 0;
}
bool Animator::GetBool(std::string_view name) const {
    int index = Parameter(name, ParameterType::Bool);
    return index >= 0 && Value(index) != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int index = Parameter(name, ParameterType::Int); index >= 0) Value(index) = value;
}
int Animator::GetInteger(std::string_view name) const {
    int index = Parameter(name, ParameterType::Int);
    return index >= 0 ? static_cast<int>(Value(index)) : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int index = Parameter(name, ParameterType::Float); index >= 0) Value(index) = value;
}
float Animator::GetFloat(std::string_view name) const {
    int index = Parameter(name, ParameterType::Float);
    return index >= 0 ? static_cast<float>(Value(index)) : 0.0f;
}
bool Animator::HasParameter(std::string_view name) const {
    // Asks the controller directly and not through Parameter, so a name that is absent gives false
    // without a warning.
    return IsReady() && controller_->FindParameter(name) >= 0;
}

// States.

const std::string& Animator::CurrentState() const {
    // The function returns a reference, so the idle answer needs a string that outlives the call.
    static const std::string kIdle;
    if (!IsReady()) return kIdle;
    // Before its first frame it is about to enter the default state.
    return controller_->states[current_.state < 0 ? controller_->defaultState : current_.state].name;
}

float Animator::NormalizedTime() const {
    if (current_.state < 0) return 0;
    // A state without length counts as finished, so an exit time of up to 1 is met at once.
    if (current_.length <= 0) return 1;
    // The time is not wrapped for loops: 5 seconds into a clip of 2 gives 2.5.
    return static_cast<float>(current_.time / current_.length);
}

int Animator::StateToGo(std::string_view state) {
    if (!Ready()) return -1;
    int index = controller_->FindState(state);
    if (index < 0) {
        Warn("no state '" + std::string(state) + "' in " + controller_->file);
        return -1;
    }
    // Done only once the state is known to exist, so a wrong name leaves a running fade alone.
    // After it, the state that was being faded into is the one a new fade leaves.
    EndFade();
    return index;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (int index = StateToGo(state); index >= 0) Enter(index, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (int index = StateToGo(state); index >= 0) StartTransition(index, seconds);
}

// A clip of the controller gives its own length, and a state with no clip at all has 0. For a
// model clip the player is asked, and the length written in the controller stands in when there is
// no player or the model lacks the clip.
double Animator::LengthOf(int state) {
    const AnimatorState& info = controller_->states[state];
    if (info.clip) return info.clip->length;
    if (info.modelClip.empty()) return 0;
    ModelClipPlayer* player = AnimationHooks::Of(run()).modelClipPlayer();
    if (!player) {
        Warn("nothing plays model clips here, so 'model:" + info.modelClip + "' only keeps time");
        return info.length;
    }
    float length = player->Length(object(), info.modelClip);
    if (length >= 0) return length;
    Warn("its model has no clip '" + info.modelClip + "'");
    return info.length;
}

// A curve whose object, property or size does not fit is skipped with a warning, and the rest
// still play.
std::vector<Animator::Binding> Animator::Bind(int state) {
    std::vector<Binding> bindings;
    const AnimatorState& info = controller_->states[state];
    if (!info.clip) return bindings;
    AnimationHooks& hooks = AnimationHooks::Of(run());
    for (const AnimationCurve& curve : info.clip->curves) {
        GameObject* target = curve.path.empty() ? &object() : object().Find(curve.path);
        if (!target) {
            Warn("no object '" + curve.path + "' under it, for the state '" + info.name + "'");
            continue;
        }
        std::string error;
        auto property = hooks.Find(curve.property, run().registry(), target, &error);
        if (!property) {
            Warn(error + ", for the state '" + info.name + "'");
            continue;
        }
        // A curve with one number fits a property of any size. Otherwise the counts must agree:
        // three numbers cannot drive a property of two.
        if (curve.valueSize != 1 && curve.valueSize != property->size) {
            Warn("'" + curve.property + "' takes " + std::to_string(property->size) + " numbers, for the state '" +
                 info.name + "'");
            continue;
        }
        // Worked out before the property pointer is moved into the binding below, after which it
        // would be null.
        bool spread = curve.valueSize == 1 && property->size > 1;
        bindings.push_back(Binding{Ref<GameObject>(target), target, std::move(property), &curve, spread});
    }
    return bindings;
}

void Animator::Enter(int state, double normalizedTime) {
    current_.state = state;
    current_.length = LengthOf(state);
    // The length must be set first, as the start time is a fraction of it: 0.25 of a 2 second clip
    // starts at 0.5. Negative fractions start at 0, and fractions above 1 are kept.
    current_.time = std::max(0.0, normalizedTime) * current_.length;
    current_.bindings = Bind(state);
    fresh_ = true;
    ++generation_;
}

void Animator::EndFade() {
    fading_ = false;
    // Blends point into the bindings of the previous and current states, so they are cleared
    // before either list goes.
    blends_.clear();
    previous_ = {};
}

void Animator::StartTransition(int state, float seconds) {
    // With no time to fade over, or no state to fade from, this is a plain cut. It also keeps the
    // fade duration above zero, which the weight divides by.
    if (seconds <= 0 || current_.state < 0) {
        Enter(state, 0);
        return;
    }
    // The move hands over the bindings, but plain numbers such as the state index would stay
    // behind, hence the reset on the next line. The blends are built only after both lists are
    // complete, since they keep pointers to the elements.
    previous_ = std::move(current_);
    current_ = {};
    Enter(state, 0);
    fading_ = true;
    fadeElapsed_ = 0;
    fadeDuration_ = seconds;
    // Every property that either state writes, matched by object and name; one that only one state writes blends
    // with the value it had when the fade began.
    for (const Binding& to : current_.bindings) {
        Blend blend{nullptr, &to, glm::vec4(0)};
        for (const Binding& from : previous_.bindings) {
            if (from.key == to.key && from.curve->property == to.curve->property) blend.from = &from;
        }
        // Read now, before the entered state has written anything, so it is the value the fade
        // starts from.
        if (GameObject* target = to.target.Get()) blend.held = to.property->get(*target);
        blends_.push_back(blend);
    }
    // Adds what only the left state writes. If it wrote position and scale and the new one writes
    // position and colour, the fade has three blends, and scale is the one added here.
    for (const Binding& from : previous_.bindings) {
        bool matched = std::any_of(blends_.begin(), blends_.end(), [&](const Blend& b) { return b.from == &from; });
        if (matched) continue;
        Blend blend{&from, nullptr, glm::vec4(0)};
        if (GameObject* target = from.target.Get()) blend.held = from.property->get(*target);
        blends_.push_back(blend);
    }
}

// Read afresh each step, so changing the parameter changes the pace of a playing state: speed 2
// with a parameter of 0.5 plays at 1. A negative product runs the clip backwards.
double Animator::StateSpeed(int state) const {
    const AnimatorState& info = controller_->states[state];
    double result = info.speed;
    if (info.speedParameter >= 0) result *= values_[info.speedParameter];
    return result;
}

// All parts of a rule must hold together; a rule with neither exit time nor conditions holds at
// once.
bool Animator::Holds(int transition) const {
    using Test = AnimatorCondition::Test;
    const AnimatorTransition& rule = controller_->transitions[transition];
    // A negative source marks a rule that applies from any state. Unless it allows it, such a rule
    // does not restart the state already playing, which it could otherwise do again and again
    // while its conditions hold.
    if (rule.from < 0 && rule.to == current_.state && !rule.toSelf) return false;
    // A negative exit time means none. With 0.8 and a clip of 2 seconds, the rule waits until 1.6
    // seconds have played.
    if (rule.exitTime >= 0 && NormalizedTime() < rule.exitTime) return false;
    for (const AnimatorCondition& condition : rule.conditions) {
        double value = values_[condition.parameter];
        bool holds = false;
        switch (condition.test) {
            case Test::IsSet:
                holds = value != 0;
                break;
            case Test::IsClear:
                holds = value == 0;
                break;
            case Test::Equals:
                holds = value == condition.threshold;
                break;
            case Test::NotEquals:
                holds = value != condition.threshold;
                break;
            case Test::Greater:
                holds = value > condition.threshold;
                break;
            case Test::Less:
                holds = value < condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::TakeTransition() {
    auto take = [&](int transition) {
        if (!Holds(transition)) return false;
        const AnimatorTransition& rule = controller_->transitions[transition];
        // Only the triggers this rule tests are used up; others stay set for a later rule. Flags
        // and numbers keep their values.
        for (const AnimatorCondition& condition : rule.conditions) {
            if (controller_->parameters[condition.parameter].type == ParameterType::Trigger)
                values_[condition.parameter] = 0;
        }
        StartTransition(rule.to, rule.duration);
        return true;
    };
    // Rules from any state come before the state's own. Within each list the first that holds
    // wins, and at most one is taken per call.
    for (int transition : controller_->anyTransitions) {
        if (take(transition)) return true;
    }
    for (int transition : controller_->states[current_.state].transitions) {
        if (take(transition)) return true;
    }
    return false;
}

// Playing.

float Animator::ClipTime(const Playing& playing) const {
    if (playing.length <= 0) return 0;
    bool loop = controller_->states[playing.state].loop;
    // A loop wraps, so 2.5 seconds into a clip of 1 reads at 0.5, and a time exactly on the end
    // reads the first instant again. Other clips stay on their last instant.
    return static_cast<float>(loop ? std::fmod(playing.time, playing.length) : std::min(playing.time, playing.length));
}

glm::vec4 Animator::Sample(const Binding& binding, const Playing& playing) const {
    glm::vec4 value = binding.curve->Evaluate(ClipTime(playing));
    return binding.spread ? glm::vec4(value.x) : value;
}

// Finds the events between two unwrapped clip times by placing each event in every loop the step
// touches. With a looping clip of 2 seconds and a step from 1.9 to 2.1, an event at 0.05 is tried
// at 0.05 and at 2.05, and the second is due.
void Animator::FireEvents(double from, double to, bool inclusive) {
    const AnimatorState& info = controller_->states[current_.state];
    if (!info.clip || info.clip->events.empty()) return;
    double length = current_.length;
    long long firstLoop = 0;
    long long lastLoop = 0;
    if (info.loop && length > 0) {
        firstLoop = static_cast<long long>(std::floor(from / length));
        lastLoop = static_cast<long long>(std::floor(to / length));
        firstLoop = std::max(firstLoop, lastLoop - kMostLoopsInAFrame);
    }
    unsigned generation = generation_;
    for (long long loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const AnimationEvent& event : info.clip->events) {
            double at = static_cast<double>(loop) * length + event.time;
            // An ordinary step leaves out its start, so an event exactly on the edge between two
            // frames fires once. A state just entered includes it, or an event at time 0 would be
            // missed.
            bool due = (inclusive ? from <= at : from < at) && at <= to;
            if (!due) continue;
            if (!object().SendMessage(event.name, event.text))
                Warn("nothing on it takes the event '" + event.name + "'");
            // A handler may have destroyed the animator or moved it to another state.
            if (!IsAlive() || generation != generation_) return;
        }
    }
}

void Animator::Apply() {
    if (!fading_) {
        for (const Binding& binding : current_.bindings) {
            if (GameObject* target = binding.target.Get()) binding.property->set(*target, Sample(binding, current_));
        }
        PoseModel();
        return;
    }
    float weight = static_cast<float>(std::clamp(fadeElapsed_ / fadeDuration_, 0.0, 1.0));
    for (const Blend& blend : blends_) {
        // Every blend has at least one side, and matched sides write the same property of the same
        // object, so either can supply the target and the setter.
        const Binding& any = blend.to ? *blend.to : *blend.from;
        GameObject* target = any.target.Get();
        if (!target) continue;
        // The side that has no curve uses the held value. A property only the left state wrote
        // thus moves from its still running curve to where it stood when the fade began.
        glm::vec4 from = blend.from ? Sample(*blend.from, previous_) : blend.held;
        glm::vec4 to = blend.to ? Sample(*blend.to, current_) : blend.held;
        // A flag takes the entered state's value at once.
        glm::vec4 value = any.property->stepped ? (blend.to ? to : from) : Mix(from, to, weight, any.property->angles);
        any.property->set(*target, value);
    }
    PoseModel();
}

void Animator::PoseModel() {
    const AnimatorState& info = controller_->states[current_.state];
    ModelClipPlayer* player = AnimationHooks::Of(run()).modelClipPlayer();
    // During a fade the entered state decides: if it has no model clip, the model is not posed,
    // even when the state being left has one.
    if (info.modelClip.empty() || !player) return;
    ModelClipPose pose{.clip = info.modelClip, .time = ClipTime(current_), .loop = info.loop, .found = &model_};
    if (fading_) {
        const AnimatorState& left = controller_->states[previous_.state];
        if (!left.modelClip.empty()) {
            pose.fromClip = left.modelClip;
            pose.fromTime = ClipTime(previous_);
        }
        pose.weight = static_cast<float>(std::clamp(fadeElapsed_ / fadeDuration_, 0.0, 1.0));
    }
    player->Pose(object(), pose);
}

// The order matters: time, events, pose, transition, and then the start of any state newly
// entered. A state reached by a transition is therefore shown in the same frame, at its start.
void Animator::Advance(float seconds) {
    if (!Ready()) return;
    // The default state starts with the first frame, once the object's other components are awake.
    if (current_.state < 0) Enter(controller_->defaultState, 0);
    double step = static_cast<double>(seconds) * speed;
    // A state entered since the last step, by Play for instance, does not move yet, so its first
    // frame shows the time it was asked to start at.
    if (!fresh_) {
        double before = current_.time;
        current_.time = std::max(0.0, current_.time + step * StateSpeed(current_.state));
        if (fading_) {
            previous_.time = std::max(0.0, previous_.time + step * StateSpeed(previous_.state));
            // The fade counts the animator's speed but not the states' own, and takes the size of
            // the step, so it also finishes while playing backwards.
            fadeElapsed_ += std::abs(step);
            if (fadeElapsed_ >= fadeDuration_) EndFade();
        }
        // Events fire only when time moves forwards, not when it stands still or runs back.
        if (current_.time > before) FireEvents(before, current_.time, false);
        if (!IsAlive()) return;
        // The state's pose now, also when a transition leaves it below: a clip left at its end shows its last keys.
        Apply();
    }
    // Rules wait until a fade is over; only Play and CrossFade can interrupt one.
    if (!fading_) TakeTransition();
    if (fresh_) {
        // Cleared before the events go out: if a handler starts another state, the mark set by
        // that must survive until the next step.
        fresh_ = false;
        FireEvents(current_.time, current_.time, true);
        if (!IsAlive()) return;
        Apply();
    }
}

// The system.

Animators::Animators() : run_(Run::Current()) {}

void Animators::Add(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) animators_.push_back(&animator);
}

void Animators::Remove(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    // Animate walks the list by index, so erasing here during its pass would shift the rest and
    // make it skip one.
    if (stepping_) {
        *it = nullptr;  // the list is compacted once the frame's pass is over
    } else {
        animators_.erase(it);
    }
}

void Animators::Animate() {
    stepping_ = true;
    // The count is fixed up front, so an animator enabled during the pass is first stepped next
    // frame. Indexes stay valid if the list grows, where iterators might not.
    size_t count = animators_.size();
    for (size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i];
        if (!animator || !animator->IsAlive() || !animator->isActiveAndEnabled()) continue;
        float seconds = animator->unscaledTime ? run_.time.unscaledDeltaTime : run_.time.deltaTime;
        // An exception ends only this animator's step; the others still get theirs.
        try {
            animator->Advance(seconds);
        } catch (const std::exception& error) {
            Log::Error(animator->Component::Describe(), ": ", error.what());
        }
    }
    stepping_ = false;
    std::erase(animators_, nullptr);
}

int Animators::Count() const {
    // Slots emptied during a pass are not counted.
    return static_cast<int>(std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

}  // namespace engine
