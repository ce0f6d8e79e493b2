/*
 * Plays press-and-release pairs to a listener by timer: RunAuto starts two waiting sequences,
 * announces the pair, then schedules itself until the count is reached.
 */
#include "tools/clicker/auto_click.h"

#include "engine/scene/log.h"

void AutoClick::Describe(engine::ClassBuilder<AutoClick>& c) {
    c.Field("autoClickCount", &AutoClick::autoClickCount);
    c.Field("autoIndex", &AutoClick::autoIndex);
    c.Field("autoClickTime", &AutoClick::autoClickTime);
}

IAutoClickDelegate* AutoClick::iDelegate() const {
    return dynamic_cast<IAutoClickDelegate*>(listener_.Get());
}

void AutoClick::RunAuto() {
    // At the default 0.6 the press comes after 0.6 s, the release after 0.61 and the next pair
    // starts at 0.62, so pairs don't overlap.
    StartSequence(MouseAutoClickDown(autoClickTime, autoIndex));
    StartSequence(MouseAutoClickUp(autoClickTime + kReleaseAfter, autoIndex));
    if (IAutoClickDelegate* listener = iDelegate()) listener->OnAutoClickDidClick(*this);
    ++autoIndex;
    if (autoIndex < autoClickCount) Invoke(&AutoClick::RunAuto, autoClickTime + kNextAfter);
}

engine::Sequence AutoClick::MouseAutoClickDown(float time, int idx) {
    co_await engine::Seconds(time);
    // Looked up after the wait, so a listener that has gone meanwhile is skipped.
    if (IAutoClickDelegate* listener = iDelegate()) {
        engine::Log::Debug("autoclick MouseClickDown idx =", idx);
        listener->OnAutoClickClickDown(*this);
    }
}

engine::Sequence AutoClick::MouseAutoClickUp(float time, int /*idx*/) {
    co_await engine::Seconds(time);
    if (IAutoClickDelegate* listener = iDelegate()) listener->OnAutoClickClickUp(*this);
}
