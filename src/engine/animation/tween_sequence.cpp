/*
 * Builds a timeline of tweens and callbacks and moves it to a moment of its time. The placing
 * methods add parts to the shared core and widen innerDuration; GotoSequence turns elapsed time
 * into a loop and a place within it, then has Pass carry the timeline there from lastInner, the
 * place reached before. Forwards and Backwards give parts their local time through Goto. A part's
 * length is read once, when it is placed, so a nested sequence has to be complete by then.
 */
#include "engine/animation/tween_sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween_core.h"
#include "engine/scene/log.h"

namespace engine {

using detail::TweenCore;
using detail::TweenPart;

namespace {

/// The timeline's place before anything has played: callbacks at 0 are still to come.
constexpr double kBeforeStart = -1;
/// A frame that spans more loops than this plays only the last ones.
constexpr long long kMostLoopsInAFrame = 1000;

// Looks through nested sequences too. The recursion ends because Place refuses a part that would
// close a circle.
bool Contains(const TweenCore& sequence, const TweenCore& wanted) {
    for (auto& part : sequence.parts) {
        if (!part.tween) continue;
        if (part.tween.get() == &wanted || Contains(*part.tween, wanted)) return true;
    }
    return false;
}

void Forwards(TweenCore& sequence, double from, double to) {
    // By index: a callback may add parts.
    for (size_t i = 0; i < sequence.parts.size() && sequence.Alive(); ++i) {
        double at = sequence.parts[i].at;
        std::shared_ptr<TweenCore> tween = sequence.parts[i].tween;
        if (!tween) {
            // Open at `from` and closed at `to`, so a callback on a frame boundary fires once: one
            // at 0.5 fires going from 0.4 to 0.5, not again from 0.5 to 0.6.
            if (from < at && at <= to) {
                std::function<void()> callback = sequence.parts[i].callback;
                detail::Invoke(sequence, callback);
            }
            continue;
        }
        double span = tween->Span();
        double end = at + span;
        // Skips a part not reached yet, and one whose end was already passed before this move.
        if (to < at || from >= end || !tween->Alive()) continue;
        bool ends = to >= end;
        // The last step lands exactly on the part's end: one at 1 lasting 0.5 is placed at 0.5,
        // not 0.7, when the timeline goes from 1.4 to 1.7.
        detail::Goto(*tween, ends ? span : to - at, ends);
        // Checked again because the part's OnUpdate, called by Goto, may have killed it.
        if (ends && tween->Alive()) {
            std::function<void()> callback = tween->onComplete;
            detail::Invoke(*tween, callback, tween->onCompleteLife);
        }
    }
}

// Goes from the last part to the first, so that where parts write the same property the earliest
// one has the final word. Callbacks stay silent on the way back.
void Backwards(TweenCore& sequence, double from, double to) {
    for (size_t i = sequence.parts.size(); i-- > 0 && sequence.Alive();) {
        if (i >= sequence.parts.size()) continue;
        double at = sequence.parts[i].at;
        std::shared_ptr<TweenCore> tween = sequence.parts[i].tween;
        if (!tween || !tween->Alive() || from < at || to > at + tween->Span()) continue;
        // A part that begins after `to` is put at its own start: at 1, going back to 0.4, gives 0
        // rather than -0.6.
        detail::Goto(*tween, std::max(0.0, to - at));
    }
}

/// Moves the timeline from one place to another within a loop.
void Pass(TweenCore& sequence, double from, double to) {
    if (to > from) {
        Forwards(sequence, from, to);
    } else if (to < from) {
        Backwards(sequence, from, to);
    }
}

}  // namespace

namespace detail {

void GotoSequence(TweenCore& sequence, double elapsed, bool ending) {
    double length = sequence.innerDuration;
    double local = elapsed - sequence.delay;
    if (local < 0) {
        // Played back into its delay by a sequence around it.
        if (sequence.sequenceStarted && sequence.lastInner > 0) Pass(sequence, sequence.lastInner, 0);
        sequence.lastLoop = 0;
        sequence.lastInner = kBeforeStart;
        return;
    }
    if (!sequence.sequenceStarted) {
        sequence.sequenceStarted = true;
        sequence.lastLoop = 0;
        sequence.lastInner = kBeforeStart;
    }
    long long loop = 0;
    double within = 0;
    // An empty timeline stays at loop 0, place 0, which avoids dividing by its length and still
    // passes callbacks at 0.
    if (length > 0) {
        double turns = local / length;
        bool atEnd = sequence.loops > 0 && (ending || local >= length * sequence.loops);
        if (atEnd) {
            loop = sequence.loops - 1;
            within = length;
        } else {
            // For an endless sequence of length 2 at 4 seconds, `ending` gives loop 1 at place 2;
            // otherwise it is loop 2 at place 0.
            loop = std::max(0LL, static_cast<long long>(ending ? std::ceil(turns) - 1 : std::floor(turns)));
            within = ending ? length : std::clamp(local - static_cast<double>(loop) * length, 0.0, length);
        }
    }
    bool yoyo = sequence.loopType == LoopType::Yoyo;
    auto forwards = [&](long long k) { return !(yoyo && k % 2 == 1); };
    // Mirrors odd yoyo loops before easing: with length 2, 0.5 into loop 1 is place 1.5.
    auto place = [&](long long k, double at) {
        double p = forwards(k) ? at : length - at;
        return length > 0 ? length * EaseValue(sequence.ease, static_cast<float>(p / length)) : p;
    };
    double target = place(loop, within);
    // Going back to an earlier loop moves straight to the target, without playing the loops
    // between.
    if (loop < sequence.lastLoop) {
        Pass(sequence, sequence.lastInner, target);
    } else {
        long long k = sequence.lastLoop;
        double at = sequence.lastInner;
        if (loop - k > kMostLoopsInAFrame) {
            k = loop - kMostLoopsInAFrame;
            at = forwards(k) ? kBeforeStart : length;
        }
        // Plays each unfinished loop to its boundary, so callbacks and part endings there are not
        // lost in a long frame.
        while (k < loop) {
            double boundary = forwards(k) ? length : 0;
            Pass(sequence, at, boundary);
            if (!sequence.Alive()) return;
            ++k;
            if (!yoyo) {
                Pass(sequence, length, 0);  // rewinds the parts to their starts, the last first
                at = kBeforeStart;
            } else {
                // A yoyo turning at 0 starts again from before it, so that callbacks at 0 fire on
                // the way out; turning at the far end, it goes on from there.
                at = boundary == 0 ? kBeforeStart : boundary;
            }
        }
        Pass(sequence, at, target);
    }
    sequence.lastLoop = loop;
    sequence.lastInner = target;
}

}  // namespace detail

TweenSequence Tweens::NewSequence(TweenOwner owner) {
    auto core = Of(owner.run()).Make(owner, nullptr, 0);
    core->isSequence = true;
    core->ease = Ease::Linear;
    return TweenSequence(core);
}

TweenSequence& TweenSequence::Insert(float at, Tween part) {
    return Place(at, std::move(part));
}

TweenSequence& TweenSequence::Place(double at, Tween part) {
    auto sequence = Live();
    auto tween = part.Live();
    if (!sequence || !tween) return *this;
    // A circle of sequences would make both the search and the playing recurse without end.
    if (tween == sequence || tween->nested || Contains(*tween, *sequence)) {
        Log::Warn(detail::Who(*sequence), ": a tween can be put into one sequence once, and not into itself");
        return *this;
    }
    // An endless part has an infinite span, which would make the timeline's length infinite and
    // leave no place to append to.
    if (tween->loops < 0) {
        Log::Warn(detail::Who(*tween), ": an endless tween plays its loop once in a sequence");
        tween->loops = 1;
    }
    tween->nested = true;
    tween->paused = false;
    double start = std::max(0.0, at);
    sequence->parts.push_back(TweenPart{start, tween, {}});
    sequence->lastPartStart = start;
    // The span counts delay and loops: a part at 1 with delay 0.5 and two loops of 1 second
    // stretches the timeline to 3.5.
    sequence->innerDuration = std::max(sequence->innerDuration, start + tween->Span());
    return *this;
}

TweenSequence& TweenSequence::Append(Tween part) {
    auto sequence = Live();
    return sequence ? Place(sequence->innerDuration, std::move(part)) : *this;
}

TweenSequence& TweenSequence::Join(Tween part) {
    auto sequence = Live();
    return sequence ? Place(sequence->lastPartStart, std::move(part)) : *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (auto sequence = Live()) {
        // No part is stored; only the end moves. A Join after this starts with the interval: at
        // length 1, an interval of 0.5 leaves lastPartStart at 1 and the end at 1.5.
        sequence->lastPartStart = sequence->innerDuration;
        sequence->innerDuration += std::max(0.0f, seconds);
    }
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    auto sequence = Live();
    return sequence ? PlaceCallback(sequence->innerDuration, std::move(callback)) : *this;
}

TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> callback) {
    return PlaceCallback(at, std::move(callback));
}

TweenSequence& TweenSequence::PlaceCallback(double at, std::function<void()> callback) {
    if (auto sequence = Live()) {
        double start = std::max(0.0, at);
        // The null tween is what marks this part as a callback for Forwards.
        sequence->parts.push_back(TweenPart{start, nullptr, std::move(callback)});
        sequence->lastPartStart = start;
        sequence->innerDuration = std::max(sequence->innerDuration, start);
    }
    return *this;
}

}  // namespace engine
