/*
 * Starts a separate engine sequence for each request, which waits and then calls the action.
 */
#include "app/util/delay_run.h"

#include "engine/scene/log.h"

namespace {
constexpr float kClickDelay = 0.1f;
}  // namespace

void DelayRun::Describe(engine::ClassBuilder<DelayRun>& c) {
    c.Handler("OnClick", &DelayRun::OnClick);
}

void DelayRun::Run(std::function<void()> action, float delaySeconds) {
    StartSequence(RunLater(std::move(action), delaySeconds));
}

void DelayRun::OnClick() {
    Run([] { engine::Log::Debug("test DelayInvoke"); }, kClickDelay);
}

// `action` is taken by value so that the sequence keeps its own copy across the wait, after `Run`
// has returned.
engine::Sequence DelayRun::RunLater(std::function<void()> action, float delaySeconds) {
    co_await engine::Seconds(delaySeconds);
    action();
}
