/*
 * Builds tweens, steps them each frame and ends them. A maker wraps a getter and a setter in a
 * `TweenValue`, and `Build` puts it in a `TweenCore` that joins the system's `active_` list; the
 * handle given back holds a weak pointer. Each frame `Animate` calls `Step`, which turns the clock
 * into elapsed seconds, and `Goto` turns those into a loop, a fraction and an eased value to
 * write. The start value is read on the first step past the delay, or at once by `From`. User code
 * may make, kill or complete tweens while it runs, so `Hold` puts off the freeing of ended ones
 * until the outermost hold closes.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/tween_core.h"
#include "engine/animation/tween_sequence.h"
#include "engine/scene/component.h"
#include "engine/scene/log.h"

namespace engine {

using detail::TweenCore;
using detail::TweenValue;

namespace {

constexpr float kHalfTurn = 180;
constexpr float kFullTurn = 360;
// With one swing the first peak would also be the last, which is zero, and the punch would not
// move at all.
constexpr int kFewestPunchSwings = 2;

template <class T>
T Add(const T& a, const T& b) {
    return a + b;
}
// A plain function beats the template in overload resolution, so `AccessorValue<Color>` lands
// here. The sums are not clamped.
Color Add(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

// The ends are returned as they are, so a tween lands exactly on its end value.
template <class T>
T Mix(const T& a, const T& b, float u) {
    // With floats `a + (b - a) * 1` can miss `b` by a rounding step, hence the exact tests. Any
    // other `u` goes through the formula, also below 0 or above 1, which is how back and elastic
    // curves overshoot.
    if (u == 0) return a;
    if (u == 1) return b;
    return a + (b - a) * u;
}
Color Mix(const Color& a, const Color& b, float u) {
    if (u == 0) return a;
    if (u == 1) return b;
    return Color::Lerp(a, b, u);
}

// A value reached through a getter and a setter. `given_` is what the caller passed; `start_` and
// `end_` mean nothing until one of the two captures has run, so `Apply` must come after it.
template <class T>
class AccessorValue : public TweenValue {
public:
    AccessorValue(std::function<T()> get, std::function<void(T)> set, T given)
        : get_(std::move(get)), set_(std::move(set)), given_(given) {}
    // With a present value of 2 and 5 given, the tween runs from 2 to 5, or from 2 to 7 when
    // relative.
    void Capture(bool relative) override {
        start_ = get_();
        end_ = relative ? Add(start_, given_) : given_;
    }
    // The reverse of `Capture`: the present value becomes the end. At 10 with 3 given it runs from
    // 3 to 10, or from 13 to 10 when relative. The start is written at once, so the object does
    // not show its old value until the first step.
    void CaptureFrom(bool relative) override {
        end_ = get_();
        start_ = relative ? Add(end_, given_) : given_;
        set_(start_);
    }
    void Apply(float eased) override { set_(Mix(start_, end_, eased)); }

protected:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T given_;
    T start_{};
    T end_{};
};

// Brings an angle into the range from -180 up to 180. `fmod` keeps the sign of its first argument,
// so a negative remainder needs one more turn: 270 gives 450, then 90, then -90; -190 gives -10,
// then 350, then 170. Exactly 180 comes out as -180.
float WrapAngle(float degrees) {
    float wrapped = std::fmod(degrees + kHalfTurn, kFullTurn);
    if (wrapped < 0) wrapped += kFullTurn;
    return wrapped - kHalfTurn;
}

/// Euler angles; in the fast mode each angle turns the short way round.
class EulerValue final : public AccessorValue<glm::vec3> {
public:
    EulerValue(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 given, RotateMode mode)
        : AccessorValue(std::move(get), std::move(set), given), mode_(mode) {}
    // A relative turn is left as given, so an offset of 360 stays a full turn even in the fast
    // mode.
    void Capture(bool relative) override {
        AccessorValue::Capture(relative);
        if (!relative) Shorten();
    }
    // `Shorten` moves the end and leaves the start alone. From a given 10 to a present 350 the
    // turn of 340 becomes -20, so the tween ends at -10, which is the same orientation as 350.
    void CaptureFrom(bool relative) override {
        end_ = get_();
        start_ = relative ? end_ + given_ : given_;
        if (!relative) Shorten();
        set_(start_);
    }

private:
    // Replaces the end with an equal angle at most half a turn from the start. From 350 to 10 the
    // turn is -340, which wraps to 20, so the end becomes 370. The setter can therefore receive
    // angles outside 0 to 360.
    void Shorten() {
        if (mode_ != RotateMode::Fast) return;
        glm::vec3 turn = end_ - start_;
        end_ = start_ + glm::vec3(WrapAngle(turn.x), WrapAngle(turn.y), WrapAngle(turn.z));
    }
    RotateMode mode_;
};

/// How far out a punch is at `t`: swings of alternating sides that shrink to nothing, eased in and out each.
float PunchShape(float t, int vibrato, float elasticity) {
    // The time is cut into `swings` equal parts, and each part runs from the previous peak to its
    // own. With a vibrato of 4 and an elasticity of 1 the peaks are 1, -0.75, 0.5 and 0.
    int swings = std::max(kFewestPunchSwings, vibrato);
    auto peak = [&](int k) {
        // The peak before the first swing and the last peak are both zero, so the shape starts and
        // ends at rest.
        if (k < 0 || k >= swings - 1) return 0.0f;
        float size = 1 - static_cast<float>(k) / static_cast<float>(swings);
        return k % 2 == 0 ? size : -elasticity * size;
    };
    float position = t * static_cast<float>(swings);
    // At a `t` of 1 the position equals `swings`, one past the last part; the limit keeps it in
    // the last part, with `within` at 1.
    int swing = std::min(static_cast<int>(position), swings - 1);
    float within = position - static_cast<float>(swing);
    // Half a cosine wave goes from 0 to 1 and is flat at both ends, so neighbouring swings join at
    // a peak without a jerk. With the peaks above, a `t` of 0.125 is halfway through the first
    // swing and gives 0.5.
    float smooth = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * within);
    float from = peak(swing - 1);
    return from + (peak(swing) - from) * smooth;
}

// A value that leaves its start and comes back to it. The punch is an offset from the captured
// start, so the end of the tween is the start value itself.
class PunchValue final : public TweenValue {
public:
    PunchValue(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 punch, int vibrato,
               float elasticity)
        : get_(std::move(get)),
          set_(std::move(set)),
          punch_(punch),
          vibrato_(vibrato),
          elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}
    // The relative flag has no meaning here, as the punch is an offset in any case.
    void Capture(bool) override { start_ = get_(); }
    // `From` on a punch just reads the start early; nothing is written, since a punch begins and
    // ends at the same value.
    void CaptureFrom(bool relative) override { Capture(relative); }
    void Apply(float eased) override {
        // Writes the captured value itself at both ends, so no rounding is left behind. An ease
        // that overshoots past 1 or dips below 0 also shows the start value for that time.
        if (eased <= 0 || eased >= 1) {
            set_(start_);
            return;
        }
        set_(start_ + punch_ * PunchShape(eased, vibrato_, elasticity_));
    }

private:
    std::function<glm::vec3()> get_;
    std::function<void(glm::vec3)> set_;
    glm::vec3 punch_;
    int vibrato_;
    float elasticity_;
    glm::vec3 start_{};
};

// Callers name `T`, because it cannot be deduced from a lambda passed as a `std::function`.
template <class T>
std::unique_ptr<TweenValue> Accessor(std::function<T()> get, std::function<void(T)> set, T to) {
    return std::make_unique<AccessorValue<T>>(std::move(get), std::move(set), to);
}

/// One axis of a vector property.
std::unique_ptr<TweenValue> Axis(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, int axis,
                                 float to) {
    // `read` copies the getter and has to be made first, because `write` then moves the original
    // away.
    auto read = [get, axis] { return get()[axis]; };
    auto write = [get = std::move(get), set = std::move(set), axis](float value) {
        // The whole vector is read afresh on every write and one axis replaced, so tweens of other
        // axes of the same property can run side by side without undoing each other.
        glm::vec3 vector = get();
        vector[axis] = value;
        set(vector);
    };
    return Accessor<float>(std::move(read), std::move(write), to);
}

/// Euler angles of a world rotation, in the engine's order (z, then x, then y), each from 0 to 360.
glm::vec3 QuatToEuler(const glm::quat& rotation) {
    // glm indexes by column, then row. With the turns applied in the order z, x, y, `m[2][1]` is
    // minus the sine of x, and the other two angles come from ratios in which the cosine of x
    // cancels out.
    glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the element slightly past 1, where `asin` returns NaN.
    float x = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));
    float y = 0;
    float z = 0;
    constexpr float kGimbal = 0.9999f;
    // Near 90 degrees of x the cosine is close to zero and the ratios carry no usable angle. There
    // y and z turn about the same axis, so z stays 0 and y takes the whole turn. The limit is
    // reached at about 89.2 degrees.
    if (std::abs(m[2][1]) < kGimbal) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
    }
    // `asin` and `atan2` give negative angles too: an x of -90 is returned as 270.
    auto wrap = [](float degrees) { return degrees < 0 ? degrees + kFullTurn : degrees; };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

// This and the functions below pair a getter and a setter for one property. They capture a bare
// pointer and do not keep the object alive; the code that steps a tween asks `Alive()` first.
std::function<glm::vec3()> WorldPosition(GameObject* t) {
    return [t] { return t->position(); };
}
std::function<void(glm::vec3)> SetWorldPosition(GameObject* t) {
    return [t](glm::vec3 v) { t->SetPosition(v); };
}
std::function<glm::vec3()> LocalPosition(GameObject* t) {
    return [t] { return t->localPosition(); };
}
std::function<void(glm::vec3)> SetLocalPosition(GameObject* t) {
    return [t](glm::vec3 v) { t->SetLocalPosition(v); };
}
std::function<glm::vec3()> LocalScale(GameObject* t) {
    return [t] { return t->localScale(); };
}
std::function<void(glm::vec3)> SetLocalScale(GameObject* t) {
    return [t](glm::vec3 v) { t->SetLocalScale(v); };
}
// Widens the position to three components so that `Axis` can work on it; the setter drops z again.
// `rect()` is dereferenced, so makers call `NeedsRect` before they use this.
std::function<glm::vec3()> AnchoredPosition(GameObject* t) {
    return [t] { return glm::vec3(t->rect()->anchoredPosition, 0); };
}
std::function<void(glm::vec3)> SetAnchoredPosition(GameObject* t) {
    return [t](glm::vec3 v) { t->SetAnchoredPosition(glm::vec2(v)); };
}

// On false the makers return an empty `Tween`, so a chain of options on it does nothing.
bool NeedsRect(GameObject& target, const char* what) {
    if (target.isRect()) return true;
    Log::Warn(target.Path(), ": ", what, " moves a canvas object's rectangle, and this object has none");
    return false;
}

}  // namespace

namespace detail {

// The time, counted from the tween's start, at which the loop running at `elapsed` ends. With a
// delay of 1, a length of 2 and 4.5 elapsed, one loop is over and the second ends at 5. During the
// delay it is the end of the first loop; exactly on a boundary it is the end of the loop that
// begins there. A zero length returns early, before the division.
double TweenCore::EndOfLoopAt(double elapsed) const {
    double length = LoopLength();
    if (length <= 0) return delay;
    double turns = std::floor(std::max(0.0, elapsed - delay) / length) + 1;
    return delay + turns * length;
}

// Names the tween for a log line. The life tokens are tested before the pointers are followed,
// because the owner or target may already be destroyed when an error is reported.
std::string Who(const TweenCore& core) {
    if (core.ownerComponent && core.ownerLife && core.ownerLife->alive) return core.ownerComponent->Describe();
    if (core.target && core.targetLife && core.targetLife->alive) return "a tween of " + core.target->Path();
    return "a tween";
}

// A null `listener` means that the owner alone decides. A standard exception is logged and stops
// here, so the caller can still finish its bookkeeping for this tween.
void Invoke(TweenCore& core, const std::function<void()>& callback, const LifeToken& listener) {
    if (!callback) return;
    if (core.ownerLife && !core.ownerLife->alive) return;
    if (listener && !listener->alive) return;
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error(Who(core), ": a tween's callback: ", error.what());
    }
}

namespace {
void GotoValue(TweenCore& core, double elapsed, bool ending) {
    // Before the delay is over nothing is read or written, unless the start is already known.
    // After `From` that is so from the beginning, and the start value is written again on every
    // step of the delay.
    if (elapsed < core.delay) {
        if (core.captured && core.value) core.value->Apply(0);  // played back into its delay
        return;
    }
    if (!core.captured) {
        // Set before the getter runs, so the start is read at most once. It is set for a tween
        // without a value too, because `Goto` takes it as the sign that the tween has started.
        core.captured = true;
        if (core.value) core.value->Capture(core.relative);
    }
    if (!core.value) return;
    double local = elapsed - core.delay;
    double length = core.duration;
    long long loop = 0;
    double fraction = 1;
    // An endless tween has a negative loop count and never gets here; its end is worked out from
    // the loop below.
    bool atEnd = core.loops > 0 && (ending || local >= length * core.loops);
    if (atEnd) {
        // The fraction stays 1 in the last loop. With two yoyo loops that loop has index 1 and
        // plays backwards, so the tween ends on its start value.
        loop = core.loops - 1;
    } else if (length > 0) {
        double turns = local / length;
        // On a boundary the time belongs to two loops. With a length of 2 and 4 seconds gone,
        // `floor` picks loop 2 at its beginning, while an ending tween needs loop 1 at its end,
        // which is `ceil` minus one. The lower limit covers a time of 0, where that would be -1.
        loop = std::max(0LL, static_cast<long long>(ending ? std::ceil(turns) - 1 : std::floor(turns)));
        fraction = ending ? 1 : std::clamp((local - static_cast<double>(loop) * length) / length, 0.0, 1.0);
    }
    // The fraction is turned round before easing, so the way back retraces the same curve.
    if (core.loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    core.value->Apply(EaseValue(core.ease, static_cast<float>(fraction)));
}
}  // namespace

void Goto(TweenCore& core, double elapsed, bool ending) {
    if (core.isSequence) {
        GotoSequence(core, elapsed, ending);
    } else {
        GotoValue(core, elapsed, ending);
    }
    // `OnUpdate` stays silent during the delay, and also when the setter that just ran has ended
    // the tween.
    bool started = core.isSequence ? core.sequenceStarted : core.captured;
    if (!core.onUpdate || !started || !core.Alive()) return;
    // Moved out while it runs, so that it may set a new one or kill its own tween.
    std::function<void()> callback = std::move(core.onUpdate);
    core.onUpdate = nullptr;
    Invoke(core, callback);
    // Put back unless the callback set a successor or the tween was killed; a killed tween must
    // not hold on to what the callback captured.
    if (!core.onUpdate && !core.killed) core.onUpdate = std::move(callback);
}

}  // namespace detail

// The owner.

TweenOwner::TweenOwner(Component& component)
    : run_(&component.run()), component_(&component), life_(component.Lifetime()) {}

// No component is recorded, so `Make` does not mark one and `Forget` and `KillOwned` do not match.
// Such a tween ends through the object's life token.
TweenOwner::TweenOwner(GameObject& object) : run_(&object.scene().run()), life_(object.Lifetime()) {}

// The handle.

std::shared_ptr<TweenCore> Tween::Live() const {
    // The returned pointer keeps the core in memory for the length of the caller's work, even if
    // that work kills the tween.
    std::shared_ptr<TweenCore> core = core_.lock();
    return core && core->Alive() ? core : nullptr;
}

bool Tween::IsActive() const {
    return Live() != nullptr;
}

bool Tween::IsPlaying() const {
    auto core = Live();
    return core && !core->paused;
}

// Asks the core directly and not through `Live`, so a finished tween still answers as long as its
// core exists; after that the result is 0.
float Tween::Duration() const {
    auto core = core_.lock();
    return core ? static_cast<float>(core->LoopLength()) : 0.0f;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto core = Live()) core->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto core = Live()) core->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto core = Live()) {
        // Any negative count means endless, and 0 is raised to 1.
        core->loops = loops < 0 ? -1 : std::max(1, loops);
        core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto core = Live()) core->relative = relative;
    return *this;
}

// Reads the present value now and not after the delay, so it has no effect once the tween has
// started. Setting `captured` keeps `GotoValue` from reading the start again. `SetRelative` does
// not matter here: the argument decides.
Tween& Tween::From(bool relative) {
    auto core = Live();
    if (!core || core->captured || !core->value) return *this;
    // The setter may run code that kills this very tween; without the hold its value would be
    // destroyed while still in use.
    Tweens::Hold hold(*core->system);
    core->captured = true;
    try {
        core->value->CaptureFrom(relative);
    } catch (const std::exception& error) {
        Log::Error(detail::Who(*core), ": a tween failed: ", error.what());
        core->system->Kill(*core);
    }
    return *this;
}

// Moves the start time so that the elapsed time carries over to the other clock. With 2 seconds
// gone and the new clock at 50, the start becomes 48.
Tween& Tween::SetUnscaled(bool unscaled) {
    auto core = Live();
    if (!core || core->unscaled == unscaled) return *this;
    double elapsed = core->system->Now(core->unscaled) - core->startTime;
    core->unscaled = unscaled;
    core->startTime = core->system->Now(unscaled) - elapsed;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto core = Live()) {
        core->onComplete = std::move(callback);
        // Clears the listener of an earlier call, which would otherwise still decide whether the
        // new callback runs.
        core->onCompleteLife = nullptr;
    }
    return *this;
}

Tween& Tween::OnComplete(Component& listener, std::function<void()> callback) {
    if (auto core = Live()) {
        core->onComplete = std::move(callback);
        core->onCompleteLife = listener.Lifetime();
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto core = Live()) core->onUpdate = std::move(callback);
    return *this;
}

void Tween::Pause() {
    auto core = Live();
    // A part of a sequence has no clock of its own, as `Animate` skips it, so it cannot be paused
    // alone.
    if (!core || core->paused || core->nested) return;
    core->pausedElapsed = core->system->Now(core->unscaled) - core->startTime;
    core->paused = true;
}

void Tween::Play() {
    auto core = Live();
    if (!core || !core->paused) return;
    // Shifts the start by the length of the pause. Paused with 1.2 seconds gone and resumed at 9,
    // the tween starts at 7.8 and goes on from 1.2.
    core->startTime = core->system->Now(core->unscaled) - core->pausedElapsed;
    core->paused = false;
}

void Tween::Complete() {
    if (auto core = Live()) core->system->CompleteNow(*core);
}

void Tween::Kill(bool complete) {
    auto core = Live();
    if (!core) return;
    // `CompleteNow` ignores parts of a sequence, so for them this falls back to a plain kill.
    if (complete && !core->nested) {
        core->system->CompleteNow(*core);
    } else {
        core->system->Kill(*core);
    }
}

// The system.

Tweens::Hold::~Hold() {
    // Holds nest, for example when a callback calls `Kill` on an object during `Animate`; the
    // outermost one does the releasing. The list is swapped out first, because destroying captured
    // objects can run code that adds to `releases_`.
    if (--tweens_.busy_ > 0) return;
    std::vector<std::shared_ptr<TweenCore>> releases;
    releases.swap(tweens_.releases_);
    for (auto& core : releases) tweens_.Release(core);
}

Tweens::Tweens() : run_(Run::Current()) {}

Tweens::~Tweens() = default;

double Tweens::Now(bool unscaled) const {
    return unscaled ? run_.time.unscaledTime : run_.time.time;
}

// `active_` holds the strong reference that keeps a tween going after its maker returns. The start
// is taken on the scaled clock; `SetUnscaled` converts it. A negative length counts as 0.
std::shared_ptr<TweenCore> Tweens::Make(const TweenOwner& owner, GameObject* target, float seconds) {
    auto core = std::make_shared<TweenCore>();
    core->system = this;
    core->ownerLife = owner.life();
    core->ownerComponent = owner.component();
    if (target) {
        core->target = target;
        core->targetLife = target->Lifetime();
    }
    core->duration = std::max(0.0f, seconds);
    core->ease = defaultEase;
    core->startTime = Now(false);
    if (owner.component()) Mark(*owner.component());
    active_.push_back(core);
    return core;
}

Tween Tweens::Build(const TweenOwner& owner, GameObject* target, float seconds, std::unique_ptr<TweenValue> value) {
    auto core = Of(owner.run()).Make(owner, target, seconds);
    core->value = std::move(value);
    return Tween(core);
}

void Tweens::Release(const std::shared_ptr<TweenCore>& core) {
    // A callback or setter of this tween may be on the call stack, and clearing it now would
    // destroy a function while it runs.
    if (busy_ > 0) {
        releases_.push_back(core);
        return;
    }
    // What the tween's code captured goes now, not when the last handle does.
    core->value.reset();
    core->onComplete = nullptr;
    core->onUpdate = nullptr;
    core->parts.clear();
}

// The flag is set first, so a second kill from code run by the release returns at once. Parts die
// with their sequence. The core stays in `active_` until the next `Animate` sweeps it out, so
// readers of that list have to test `Alive()`.
void Tweens::Kill(TweenCore& core) {
    if (core.killed) return;
    core.killed = true;
    for (auto& part : core.parts) {
        if (part.tween) Kill(*part.tween);
    }
    Release(core.shared_from_this());
}

// Marked as completed and emptied of its callback before the callback runs, so a call to
// `Complete` from inside it cannot run it a second time.
void Tweens::Finish(TweenCore& core) {
    core.completed = true;
    std::function<void()> callback = std::move(core.onComplete);
    core.onComplete = nullptr;
    detail::Invoke(core, callback, core.onCompleteLife);
    Kill(core);
}

void Tweens::Step(TweenCore& core) {
    double elapsed = Now(core.unscaled) - core.startTime;
    double span = core.Span();
    bool done = elapsed >= span;
    // A long frame is cut back to the span: with a span of 1 and 1.3 elapsed the tween is placed
    // at exactly 1.
    detail::Goto(core, done ? span : elapsed, done);
    // The setter or `OnUpdate` may have killed the tween just now, and then `OnComplete` must not
    // run.
    if (done && core.Alive()) Finish(core);
}

void Tweens::CompleteNow(TweenCore& core) {
    if (!core.Alive() || core.nested) return;
    Hold hold(*this);
    // While paused the clock runs on, so the time stored by `Pause` is the one that counts.
    double elapsed = core.paused ? core.pausedElapsed : Now(core.unscaled) - core.startTime;
    double end = core.loops < 0 ? core.EndOfLoopAt(elapsed) : core.Span();
    try {
        detail::Goto(core, end, true);
    } catch (const std::exception& error) {
        Log::Error(detail::Who(core), ": a tween failed: ", error.what());
        // A tween that throws is killed without its `OnComplete`.
        Kill(core);
        return;
    }
    if (core.Alive()) Finish(core);
}

void Tweens::Animate() {
    {
        // The inner block closes the hold, and so releases ended tweens, before the list is swept.
        Hold hold(*this);
        // Tweens made meanwhile wait for the next frame: their time starts now.
        size_t count = active_.size();
        for (size_t i = 0; i < count; ++i) {
            // A copy of the pointer, because a callback that makes a tween can reallocate
            // `active_`.
            std::shared_ptr<TweenCore> core = active_[i];
            if (core->nested || core->paused || !core->Alive()) continue;
            try {
                Step(*core);
            } catch (const std::exception& error) {
                Log::Error(detail::Who(*core), ": a tween failed: ", error.what());
                Kill(*core);
            }
        }
    }
    // Erasing waits until the loop is over, so the indices stay valid. Parts of sequences leave as
    // well, since they are not stepped from here.
    std::erase_if(active_, [](const std::shared_ptr<TweenCore>& core) { return core->nested || !core->Alive(); });
}

void Tweens::Forget(Component& component) {
    // Goes by index because releasing captured objects may run code that adds tweens to the list.
    // No `OnComplete` runs.
    for (size_t i = 0; i < active_.size(); ++i) {
        TweenCore& core = *active_[i];
        if (core.ownerComponent == &component && !core.killed) Kill(core);
    }
}

int Tweens::Count() const {
    return static_cast<int>(std::count_if(active_.begin(), active_.end(), [](const std::shared_ptr<TweenCore>& core) {
        return !core->nested && core->Alive();
    }));
}

template <class Match>
int Tweens::KillWhere(Match match, bool complete) {
    Hold hold(*this);
    // The matches are collected first, since completing one runs callbacks that can change
    // `active_`. One that an earlier callback has ended is passed over without effect but still
    // counted in the result.
    std::vector<std::shared_ptr<TweenCore>> chosen;
    for (auto& core : active_) {
        if (!core->nested && core->Alive() && match(*core)) chosen.push_back(core);
    }
    for (auto& core : chosen) {
        if (complete) {
            CompleteNow(*core);
        } else {
            Kill(*core);
        }
    }
    return static_cast<int>(chosen.size());
}

int Tweens::Kill(GameObject& target, bool complete) {
    // Looks the system up without creating or requiring it: a run without tweens has nothing to
    // kill.
    Tweens* tweens = target.scene().run().FindSystem<Tweens>();
    if (!tweens) return 0;
    return tweens->KillWhere([&](const TweenCore& core) { return core.target == &target; }, complete);
}

int Tweens::Complete(GameObject& target) {
    return Kill(target, true);
}

bool Tweens::IsTweening(GameObject& target) {
    Tweens* tweens = target.scene().run().FindSystem<Tweens>();
    if (!tweens) return false;
    return std::any_of(tweens->active_.begin(), tweens->active_.end(), [&](const std::shared_ptr<TweenCore>& core) {
        return !core->nested && core->Alive() && core->target == &target;
    });
}

int Tweens::KillOwned(Component& owner, bool complete) {
    Tweens* tweens = owner.run().FindSystem<Tweens>();
    if (!tweens) return 0;
    return tweens->KillWhere([&](const TweenCore& core) { return core.ownerComponent == &owner; }, complete);
}

// Makers.

Tween Tweens::Move(TweenOwner owner, GameObject& target, glm::vec3 to, float seconds) {
    return Build(owner, &target, seconds, Accessor<glm::vec3>(WorldPosition(&target), SetWorldPosition(&target), to));
}
// The numbers 0, 1 and 2 passed to `Axis` in the makers pick x, y and z of the vector.
Tween Tweens::MoveX(TweenOwner owner, GameObject& target, float to, float seconds) {
    return Build(owner, &target, seconds, Axis(WorldPosition(&target), SetWorldPosition(&target), 0, to));
}
Tween Tweens::MoveY(TweenOwner owner, GameObject& target, float to, float seconds) {
    return Build(owner, &target, seconds, Axis(WorldPosition(&target), SetWorldPosition(&target), 1, to));
}
Tween Tweens::MoveZ(TweenOwner owner, GameObject& target, float to, float seconds) {
    return Build(owner, &target, seconds, Axis(WorldPosition(&target), SetWorldPosition(&target), 2, to));
}

Tween Tweens::LocalMove(TweenOwner owner, GameObject& target, glm::vec3 to, float seconds) {
    return Build(owner, &target, seconds, Accessor<glm::vec3>(LocalPosition(&target), SetLocalPosition(&target), to));
}
Tween Tweens::LocalMoveX(TweenOwner owner, GameObject& target, float to, float seconds) {
    return Build(owner, &target, seconds, Axis(LocalPosition(&target), SetLocalPosition(&target), 0, to));
}
Tween Tweens::LocalMoveY(TweenOwner owner, GameObject& target, float to, float seconds) {
    return Build(owner, &target, seconds, Axis(LocalPosition(&target), SetLocalPosition(&target), 1, to));
}
Tween Tweens::LocalMoveZ(TweenOwner owner, GameObject& target, float to, float seconds) {
    return Build(owner, &target, seconds, Axis(LocalPosition(&target), SetLocalPosition(&target), 2, to));
}

Tween Tweens::AnchorMove(TweenOwner owner, GameObject& target, glm::vec2 to, float seconds) {
    if (!NeedsRect(target, "AnchorMove")) return Tween();
    GameObject* t = &target;
    return Build(owner, t, seconds,
                 Accessor<glm::vec2>([t] { return t->rect()->anchoredPosition; },
                                     [t](glm::vec2 v) { t->SetAnchoredPosition(v); }, to));
}
Tween Tweens::AnchorMoveX(TweenOwner owner, GameObject& target, float to, float seconds) {
    if (!NeedsRect(target, "AnchorMoveX")) return Tween();
    return Build(owner, &target, seconds, Axis(AnchoredPosition(&target), SetAnchoredPosition(&target), 0, to));
}
Tween Tweens::AnchorMoveY(TweenOwner owner, GameObject& target, float to, float seconds) {
    if (!NeedsRect(target, "AnchorMoveY")) return Tween();
    return Build(owner, &target, seconds, Axis(AnchoredPosition(&target), SetAnchoredPosition(&target), 1, to));
}
Tween Tweens::Size(TweenOwner owner, GameObject& target, glm::vec2 to, float seconds) {
    if (!NeedsRect(target, "Size")) return Tween();
    GameObject* t = &target;
    return Build(
        owner, t, seconds,
        Accessor<glm::vec2>([t] { return t->rect()->sizeDelta; }, [t](glm::vec2 v) { t->SetSizeDelta(v); }, to));
}

// The angles are interpolated, not the quaternion, so a turn of more than 180 degrees is possible
// with `FastBeyond360`. The world rotation is read back as angles from 0 to 360.
Tween Tweens::Rotate(TweenOwner owner, GameObject& target, glm::vec3 euler, float seconds, RotateMode mode) {
    GameObject* t = &target;
    return Build(owner, t, seconds,
                 std::make_unique<EulerValue>([t] { return QuatToEuler(t->rotation()); },
                                              [t](glm::vec3 v) { t->SetRotation(EulerToQuat(v)); }, euler, mode));
}
Tween Tweens::LocalRotate(TweenOwner owner, GameObject& target, glm::vec3 euler, float seconds, RotateMode mode) {
    GameObject* t = &target;
    return Build(owner, t, seconds,
                 std::make_unique<EulerValue>([t] { return t->localEulerAngles(); },
                                              [t](glm::vec3 v) { t->SetLocalEulerAngles(v); }, euler, mode));
}

Tween Tweens::Scale(TweenOwner owner, GameObject& target, glm::vec3 to, float seconds) {
    return Build(owner, &target, seconds, Accessor<glm::vec3>(LocalScale(&target), SetLocalScale(&target), to));
}
Tween Tweens::Scale(TweenOwner owner, GameObject& target, float to, float seconds) {
    return Scale(owner, target, glm::vec3(to), seconds);
}
Tween Tweens::ScaleX(TweenOwner owner, GameObject& target, float to, float seconds) {
    return Build(owner, &target, seconds, Axis(LocalScale(&target), SetLocalScale(&target), 0, to));
}
Tween Tweens::ScaleY(TweenOwner owner, GameObject& target, float to, float seconds) {
    return Build(owner, &target, seconds, Axis(LocalScale(&target), SetLocalScale(&target), 1, to));
}
Tween Tweens::ScaleZ(TweenOwner owner, GameObject& target, float to, float seconds) {
    return Build(owner, &target, seconds, Axis(LocalScale(&target), SetLocalScale(&target), 2, to));
}

Tween Tweens::PunchScale(TweenOwner owner, GameObject& target, glm::vec3 punch, float seconds, int vibrato,
                         float elasticity) {
    return Build(owner, &target, seconds,
                 std::make_unique<PunchValue>(LocalScale(&target), SetLocalScale(&target), punch, vibrato, elasticity));
}
Tween Tweens::PunchPosition(TweenOwner owner, GameObject& target, glm::vec3 punch, float seconds, int vibrato,
                            float elasticity) {
    return Build(
        owner, &target, seconds,
        std::make_unique<PunchValue>(LocalPosition(&target), SetLocalPosition(&target), punch, vibrato, elasticity));
}
// The punch is in degrees and is added to the local Euler angles.
Tween Tweens::PunchRotation(TweenOwner owner, GameObject& target, glm::vec3 punch, float seconds, int vibrato,
                            float elasticity) {
    GameObject* t = &target;
    return Build(
        owner, t, seconds,
        std::make_unique<PunchValue>([t] { return t->localEulerAngles(); },
                                     [t](glm::vec3 v) { t->SetLocalEulerAngles(v); }, punch, vibrato, elasticity));
}

// Without a value `Goto` writes nothing, but time, loops, `OnUpdate` and `OnComplete` work as for
// any other tween.
Tween Tweens::Delay(TweenOwner owner, float seconds) {
    return Build(owner, nullptr, seconds, nullptr);
}

// These overloads have no target object, so `Kill` and `IsTweening` for an object do not find such
// a tween. It ends with its owner; whatever else the getter and setter use must last as long as
// the tween does.
Tween Tweens::ToValue(TweenOwner owner, std::function<float()> get, std::function<void(float)> set, float target,
                      float seconds) {
    return Build(owner, nullptr, seconds, Accessor<float>(std::move(get), std::move(set), target));
}
Tween Tweens::ToValue(TweenOwner owner, std::function<glm::vec2()> get, std::function<void(glm::vec2)> set,
                      glm::vec2 target, float seconds) {
    return Build(owner, nullptr, seconds, Accessor<glm::vec2>(std::move(get), std::move(set), target));
}
Tween Tweens::ToValue(TweenOwner owner, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
                      glm::vec3 target, float seconds) {
    return Build(owner, nullptr, seconds, Accessor<glm::vec3>(std::move(get), std::move(set), target));
}
Tween Tweens::ToValue(TweenOwner owner, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set,
                      glm::vec4 target, float seconds) {
    return Build(owner, nullptr, seconds, Accessor<glm::vec4>(std::move(get), std::move(set), target));
}
Tween Tweens::ToValue(TweenOwner owner, std::function<Color()> get, std::function<void(Color)> set, Color target,
                      float seconds) {
    return Build(owner, nullptr, seconds, Accessor<Color>(std::move(get), std::move(set), target));
}

}  // namespace engine
