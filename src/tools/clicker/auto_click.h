#pragma once
/// Plays a fixed number of timed press-and-release pairs into a listener, so that a game can be driven without a
/// player while the store-screenshot tool waits for its page. It tells its listener and never touches the engine's
/// input.
///
///     AutoClick& clicker = *object().AddComponent<AutoClick>();
///     clicker.SetDelegate(this);            // a component that is also an IAutoClickDelegate
///     clicker.autoClickTime = 0.6f;
///     clicker.RunAuto();                    // a pair every 0.62 s, 200 of them
///
/// Not a recorder: the pairs carry no position.

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

class AutoClick;

class IAutoClickDelegate {
public:
    virtual ~IAutoClickDelegate() = default;
    /// A pair was started.
    virtual void OnAutoClickDidClick(AutoClick& click) = 0;
    virtual void OnAutoClickClickDown(AutoClick& click) = 0;
    virtual void OnAutoClickClickUp(AutoClick& click) = 0;
};

class AutoClick : public engine::Component {
public:
    static constexpr int kDefaultCount = 200;
    static constexpr float kDefaultTime = 0.6f;
    /// From a press to its release.
    static constexpr float kReleaseAfter = 0.01f;
    /// From the press of a pair to the start of the next.
    static constexpr float kNextAfter = 0.02f;

    int autoClickCount = kDefaultCount;
    /// Pairs started so far; it only grows, so one clicker runs its pairs once.
    int autoIndex = 0;
    /// Seconds from the start of a pair to its press.
    float autoClickTime = kDefaultTime;

    static void Describe(engine::ClassBuilder<AutoClick>& c);

    /// The listener: a component that implements IAutoClickDelegate. Its pairs stop reaching it once it is gone.
    template <class T>
    void SetDelegate(T* listener) {
        listener_ = engine::Ref<engine::Component>(listener);
    }
    IAutoClickDelegate* iDelegate() const;

    /// Starts one pair and schedules the next, until `autoClickCount` pairs have started.
    void RunAuto();

private:
    engine::Sequence MouseAutoClickDown(float time, int idx);
    engine::Sequence MouseAutoClickUp(float time, int idx);

    engine::Ref<engine::Component> listener_;
};
