#pragma once
/// Inside the tween system: what a tween is made of and how it is placed at a moment of its time. Shared by
/// tween.cpp and tween_sequence.cpp; callers use tween.h and tween_sequence.h.

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/animation/tween.h"

namespace engine::detail {

/// The value side of a tween: reads its start from the target and writes points between start and end.
class TweenValue {
public:
    virtual ~TweenValue() = default;
    /// Reads the start from the target; the end is the given value, or an offset from the start.
    virtual void Capture(bool relative) = 0;
    /// The other way round: the given value becomes the start, and is written now; the present value is the end.
    virtual void CaptureFrom(bool relative) = 0;
    /// Writes the point at `eased` (0 the start, 1 the end; eases may overshoot).
    virtual void Apply(float eased) = 0;
};

struct TweenCore;

/// A part of a sequence: a tween placed at a time, or a callback.
struct TweenPart {
    double at = 0;
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
};

struct TweenCore : std::enable_shared_from_this<TweenCore> {
    Tweens* system = nullptr;
    LifeToken ownerLife;
    Component* ownerComponent = nullptr;
    GameObject* target = nullptr;  // compared, never followed: the life token says whether it is there
    LifeToken targetLife;
    std::unique_ptr<TweenValue> value;

    // Settings.
    float duration = 0;
    float delay = 0;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    bool relative = false;

    // Where it stands.
    bool captured = false;
    bool killed = false;
    bool completed = false;
    bool paused = false;
    bool nested = false;  // a part of a sequence, played by it
    double startTime = 0;
    double pausedElapsed = 0;

    // Sequences.
    bool isSequence = false;
    std::vector<TweenPart> parts;
    double innerDuration = 0;
    double lastPartStart = 0;
    bool sequenceStarted = false;
    long long lastLoop = 0;
    double lastInner = 0;

    // Callbacks.
    std::function<void()> onComplete;
    LifeToken onCompleteLife;  // a listener other than the owner, when there is one
    std::function<void()> onUpdate;

    bool Alive() const { return !killed && (!ownerLife || ownerLife->alive) && (!targetLife || targetLife->alive); }
    /// One loop's length, without the delay.
    double LoopLength() const { return isSequence ? innerDuration : duration; }
    /// The whole length, delay included; infinite for endless loops.
    double Span() const {
        if (loops < 0) return std::numeric_limits<double>::infinity();
        return static_cast<double>(delay) + LoopLength() * loops;
    }
    /// The end of the loop that `elapsed` falls in, for completing an endless tween.
    double EndOfLoopAt(double elapsed) const;
};

/// Places a tween at `elapsed` seconds of its time (its delay included) and calls its OnUpdate. With `ending`, a
/// moment on the boundary between two loops counts as the end of the earlier one.
void Goto(TweenCore& core, double elapsed, bool ending = false);
/// The sequence side of Goto (tween_sequence.cpp).
void GotoSequence(TweenCore& sequence, double elapsed, bool ending);
/// Calls a callback of a tween when its owner (and listener) are still there; logs what it throws.
void Invoke(TweenCore& core, const std::function<void()>& callback, const LifeToken& listener = nullptr);
/// The owner's name, for messages.
std::string Who(const TweenCore& core);

}  // namespace engine::detail
