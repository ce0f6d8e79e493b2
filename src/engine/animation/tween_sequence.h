#pragma once
/// Sequences of tweens: parts placed on one timeline that plays, loops, pauses and dies as one tween.
///
///     TweenSequence bar = Tweens::NewSequence(*this);
///     bar.Append(Tweens::ScaleX(*this, barObject, 1, 0.1f).SetEase(Ease::Linear))
///        .Append(Tweens::ScaleX(*this, barObject, 0, 0.9f).SetEase(Ease::Linear))
///        .Join(Tweens::PunchScale(*this, icon, {0.2f, 0.2f, 0}, 0.3f))   // starts with the part before it
///        .AppendInterval(0.5f)
///        .AppendCallback([this] { bar.Kill(); });
///     bar.SetLoops(-1, LoopType::Yoyo);
///
/// Append places a part at the end; Join at the start of the part added last; Insert at a time. A part is a tween
/// made in the same frame (its own ease, delay and finite loops count), another sequence, an interval or a callback.
/// A part plays at its place on the timeline; the sequence's own ease (linear unless set) bends the timeline.
/// Killing the sequence kills its parts; a part whose owner or target is gone is skipped and the rest plays on.
/// Callbacks fire when the timeline passes them going forwards. Build a sequence before putting it into another.
/// The handle is the same null-safe kind as Tween's, and the parts' own handles no longer steer them.

#include <functional>

#include "engine/animation/tween.h"

namespace engine {

class TweenSequence : public Tween {
public:
    TweenSequence() = default;

    TweenSequence& Append(Tween part);
    TweenSequence& Join(Tween part);
    TweenSequence& Insert(float at, Tween part);
    TweenSequence& AppendInterval(float seconds);
    /// Bound to the sequence's owner, like its other callbacks.
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(float at, std::function<void()> callback);

    // Tween's options, keeping the sequence's type for chaining.
    TweenSequence& SetEase(Ease ease) {
        Tween::SetEase(ease);
        return *this;
    }
    TweenSequence& SetDelay(float seconds) {
        Tween::SetDelay(seconds);
        return *this;
    }
    TweenSequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
        Tween::SetLoops(loops, type);
        return *this;
    }
    TweenSequence& SetUnscaled(bool unscaled = true) {
        Tween::SetUnscaled(unscaled);
        return *this;
    }
    TweenSequence& OnComplete(std::function<void()> callback) {
        Tween::OnComplete(std::move(callback));
        return *this;
    }
    TweenSequence& OnComplete(Component& listener, std::function<void()> callback) {
        Tween::OnComplete(listener, std::move(callback));
        return *this;
    }
    TweenSequence& OnUpdate(std::function<void()> callback) {
        Tween::OnUpdate(std::move(callback));
        return *this;
    }

private:
    friend class Tweens;
    explicit TweenSequence(const std::shared_ptr<detail::TweenCore>& core) : Tween(core) {}
    TweenSequence& Place(double at, Tween part);
    TweenSequence& PlaceCallback(double at, std::function<void()> callback);
};

}  // namespace engine
