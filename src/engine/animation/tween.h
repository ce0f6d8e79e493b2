#pragma once
/// Tweens: a value of a scene object, or anything with a getter and a setter, moved to a target over some seconds.
/// The `Tweens` system runs them in the frame's animation stage, after the per-frame hooks and before delayed calls
/// and timed sequences. A tween and a `Seconds` wait of the same length that start together end in the same frame,
/// the tween first: both measure their time as now minus the moment they began, on the same clock.
///
///     run.AddSystem<Tweens>();                                       // once, when the run is made
///     Tweens::LocalMove(*this, panel, {0, 40, 0}, 0.3f)               // *this owns it
///         .SetEase(Ease::OutBack)
///         .OnComplete([this] { ShowButtons(); });
///     Tween bob = Tweens::MoveY(*this, hand, 1.5f, 0.4f).SetLoops(-1, LoopType::Yoyo);
///     bob.Kill();                                                     // a handle is small and safe to keep
///
/// Who owns a tween: the component (or object) passed first. The tween, with its callbacks, ends the moment its owner
/// or its target object is destroyed: `Count()` drops at once and no callback of it runs again. An owner component is
/// told through the run (`System::Mark`); a target object is looked at through its handle whenever the tween is
/// counted, stepped or asked about, so objects that are tweened carry nothing extra.
///
/// A `Tween` handle is null-safe: every call on a tween that has finished or was killed does nothing. Options are set
/// in the frame the tween is made; its start value is read when it starts, after its delay. Not here: sequences of
/// tweens (tween_sequence.h) and keyframed animation (animator.h).

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/ease.h"
#include "engine/scene/color.h"
#include "engine/scene/handle.h"
#include "engine/scene/run.h"

namespace engine {

class Component;
class GameObject;
class TweenSequence;
class Tweens;

namespace detail {
struct TweenCore;
class TweenValue;
}  // namespace detail

enum class LoopType {
    Restart,  // each loop starts again from the start value
    Yoyo,     // every second loop plays backwards
};

enum class RotateMode {
    Fast,           // each angle turns the short way round, at most 180 degrees
    FastBeyond360,  // the angles are reached as given: 360 is a full turn
};

/// Who a tween belongs to: a component, or a scene object for callers that are not components (a screen's
/// controller owns an object). The tween ends with it.
class TweenOwner {
public:
    TweenOwner(Component& component);
    TweenOwner(GameObject& object);

    Run& run() const { return *run_; }
    Component* component() const { return component_; }
    const LifeToken& life() const { return life_; }

private:
    Run* run_;
    Component* component_ = nullptr;
    LifeToken life_;
};

/// A handle to a tween or a sequence. Copy it freely; it never keeps the tween alive.
class Tween {
public:
    Tween() = default;

    /// Not finished, not killed, and its owner and target still alive.
    bool IsActive() const;
    /// Active and not paused (a tween waiting out its delay is playing).
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }
    /// The length of one loop, without the delay.
    float Duration() const;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// `loops` plays in all; -1 plays for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// The target is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    /// Plays from the target to the value the object has now, and shows the target value at once.
    Tween& From(bool relative = false);
    /// Runs on unscaled time: it goes on in slow motion and while the game is paused.
    Tween& SetUnscaled(bool unscaled = true);
    /// Called once when the tween reaches its end; bound to the tween's owner.
    Tween& OnComplete(std::function<void()> callback);
    /// Called once when the tween reaches its end, unless `listener` has been destroyed by then.
    Tween& OnComplete(Component& listener, std::function<void()> callback);
    template <class C>
    Tween& OnComplete(C& listener, void (C::*method)()) {
        return OnComplete(listener, [&listener, method] { (listener.*method)(); });
    }
    /// Called every frame in which the tween moves, after the value is written.
    Tween& OnUpdate(std::function<void()> callback);

    void Pause();
    void Play();
    /// Jumps to the end, writes the end value and calls OnComplete. An endless tween ends its current loop.
    void Complete();
    /// Ends the tween where it is; with `complete`, as `Complete` does.
    void Kill(bool complete = false);

protected:
    friend class Tweens;
    friend class TweenSequence;
    explicit Tween(const std::shared_ptr<detail::TweenCore>& core) : core_(core) {}
    std::shared_ptr<detail::TweenCore> Live() const;

    std::weak_ptr<detail::TweenCore> core_;
};

template <class T>
concept Tweenable = std::is_same_v<T, float> || std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
    std::is_same_v<T, glm::vec4> || std::is_same_v<T, Color>;

/// The run's tweens. Makers are static: they find the system through the owner's run.
class Tweens : public System {
public:
    Tweens();
    ~Tweens() override;

    /// The run's tween system; throws when the run has none.
    static Tweens& Of(Run& run) { return run.system<Tweens>(); }

    /// The ease of tweens made from now on, unless they set their own. Sequences are linear unless set.
    Ease defaultEase = Ease::OutQuad;

    // Moves, in world or local units. A canvas object's local position moves its anchored position.
    static Tween Move(TweenOwner owner, GameObject& target, glm::vec3 to, float seconds);
    static Tween MoveX(TweenOwner owner, GameObject& target, float to, float seconds);
    static Tween MoveY(TweenOwner owner, GameObject& target, float to, float seconds);
    static Tween MoveZ(TweenOwner owner, GameObject& target, float to, float seconds);
    static Tween LocalMove(TweenOwner owner, GameObject& target, glm::vec3 to, float seconds);
    static Tween LocalMoveX(TweenOwner owner, GameObject& target, float to, float seconds);
    static Tween LocalMoveY(TweenOwner owner, GameObject& target, float to, float seconds);
    static Tween LocalMoveZ(TweenOwner owner, GameObject& target, float to, float seconds);
    // A canvas object's anchored position and size (its rectangle's sizeDelta). A null tween for other objects.
    static Tween AnchorMove(TweenOwner owner, GameObject& target, glm::vec2 to, float seconds);
    static Tween AnchorMoveX(TweenOwner owner, GameObject& target, float to, float seconds);
    static Tween AnchorMoveY(TweenOwner owner, GameObject& target, float to, float seconds);
    static Tween Size(TweenOwner owner, GameObject& target, glm::vec2 to, float seconds);
    // Rotations to Euler angles in degrees, of the world rotation or the local one.
    static Tween Rotate(TweenOwner owner, GameObject& target, glm::vec3 euler, float seconds,
                        RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(TweenOwner owner, GameObject& target, glm::vec3 euler, float seconds,
                             RotateMode mode = RotateMode::Fast);
    // The local scale.
    static Tween Scale(TweenOwner owner, GameObject& target, glm::vec3 to, float seconds);
    static Tween Scale(TweenOwner owner, GameObject& target, float to, float seconds);
    static Tween ScaleX(TweenOwner owner, GameObject& target, float to, float seconds);
    static Tween ScaleY(TweenOwner owner, GameObject& target, float to, float seconds);
    static Tween ScaleZ(TweenOwner owner, GameObject& target, float to, float seconds);
    /// Springs the value out by `punch` and back to where it was: `vibrato` swings, each smaller than the last. With
    /// `elasticity` 0 it never swings past the start; with 1 it swings as far the other way.
    static Tween PunchScale(TweenOwner owner, GameObject& target, glm::vec3 punch, float seconds, int vibrato = 10,
                            float elasticity = 1);
    static Tween PunchPosition(TweenOwner owner, GameObject& target, glm::vec3 punch, float seconds, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchRotation(TweenOwner owner, GameObject& target, glm::vec3 punch, float seconds, int vibrato = 10,
                               float elasticity = 1);

    /// Anything with a getter and a setter: a float, a vector or a colour.
    template <Tweenable T>
    static Tween To(TweenOwner owner, std::type_identity_t<std::function<T()>> get,
                    std::type_identity_t<std::function<void(T)>> set, T target, float seconds) {
        return ToValue(owner, std::move(get), std::move(set), target, seconds);
    }
    /// Moves nothing: a timer whose OnComplete runs after `seconds`.
    static Tween Delay(TweenOwner owner, float seconds);
    /// An empty sequence; see tween_sequence.h.
    static TweenSequence NewSequence(TweenOwner owner);

    /// Kills the tweens that move this object (not parts of sequences); with `complete`, completes them first.
    /// Returns how many.
    static int Kill(GameObject& target, bool complete = false);
    /// Completes the tweens that move this object: they jump to their ends.
    static int Complete(GameObject& target);
    static bool IsTweening(GameObject& target);
    /// Kills every tween that this component owns.
    static int KillOwned(Component& owner, bool complete = false);

    /// Live tweens and sequences (a sequence counts once).
    int Count() const;

    void Animate() override;
    void Forget(Component& component) override;

private:
    friend class Tween;
    friend class TweenSequence;
    friend struct detail::TweenCore;
    /// Keeps released tweens alive while a tween's code may be running.
    class Hold {
    public:
        explicit Hold(Tweens& tweens) : tweens_(tweens) { ++tweens_.busy_; }
        ~Hold();

    private:
        Tweens& tweens_;
    };

    static Tween ToValue(TweenOwner owner, std::function<float()> get, std::function<void(float)> set, float target,
                         float seconds);
    static Tween ToValue(TweenOwner owner, std::function<glm::vec2()> get, std::function<void(glm::vec2)> set,
                         glm::vec2 target, float seconds);
    static Tween ToValue(TweenOwner owner, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
                         glm::vec3 target, float seconds);
    static Tween ToValue(TweenOwner owner, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set,
                         glm::vec4 target, float seconds);
    static Tween ToValue(TweenOwner owner, std::function<Color()> get, std::function<void(Color)> set, Color target,
                         float seconds);

    static Tween Build(const TweenOwner& owner, GameObject* target, float seconds,
                       std::unique_ptr<detail::TweenValue> value);
    std::shared_ptr<detail::TweenCore> Make(const TweenOwner& owner, GameObject* target, float seconds);
    double Now(bool unscaled) const;
    void Step(detail::TweenCore& core);
    void Finish(detail::TweenCore& core);
    void CompleteNow(detail::TweenCore& core);
    void Kill(detail::TweenCore& core);
    void Release(const std::shared_ptr<detail::TweenCore>& core);
    template <class Match>
    int KillWhere(Match match, bool complete);

    Run& run_;
    std::vector<std::shared_ptr<detail::TweenCore>> active_;
    std::vector<std::shared_ptr<detail::TweenCore>> releases_;
    int busy_ = 0;
};

}  // namespace engine
