#pragma once
/// Runs an action once after a delay of game time, on this component's clock; the action is dropped with the
/// component.
///
///     object.AddComponent<DelayRun>()->Run([] { ... }, 0.5f);

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

class DelayRun : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<DelayRun>& c);
    /// Calls `action` after `delaySeconds`; dropped with the component.
    void Run(std::function<void()> action, float delaySeconds);
    /// Writes "test DelayInvoke" to the debug log after 0.1 s.
    void OnClick();

private:
    engine::Sequence RunLater(std::function<void()> action, float delaySeconds);
};
