#pragma once
/// Turns the pointer's presses on a canvas object into one listener's calls: down, up and click, a long press when
/// asked for, and (`UITouchEventWithMove`) drags. Releases that come sooner than `timeTouchMin` after the previous
/// one are dropped. Not a button: a screen adds it in code to an object that has a picture to hit.
///
///     auto* touch = panel.AddComponent<UITouchEvent>();
///     touch->callBackTouch = OnUITouchEventDelegate(this, [this](UITouchEvent*, engine::PointerEventData&, int status)
///     {
///         if (status == UITouchEvent::STATUS_Click) Jump();
///     });
///
/// Press times come from the run's calendar clock in milliseconds, which a stepped run makes repeatable.

#include <cstdint>
#include <memory>

#include "app/util/time_filter.h"
#include "engine/canvas/events.h"
#include "engine/scene/delegate.h"
#include "engine/scene/registry.h"

class UITouchEvent;

using OnUITouchEventDelegate = engine::Delegate<void(UITouchEvent*, engine::PointerEventData&, int)>;

class UITouchEvent : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr int STATUS_TOUCH_DOWN = 0;
    static constexpr int STATUS_TOUCH_MOVE = 1;
    static constexpr int STATUS_TOUCH_UP = 2;
    static constexpr int STATUS_Click = 3;
    static constexpr int STATUS_LongPress = 4;
    static constexpr float Time_LongPress = 2.0f;

    bool enableLongPress = false;
    /// A free tag for the listener.
    int index = 0;
    /// The shortest time between two releases, in seconds; -1 for none.
    float timeTouchMin = -1;
    OnUITouchEventDelegate callBackTouch;

    static void Describe(engine::ClassBuilder<UITouchEvent>& c);
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    /// Asks the interval filter about this release; it counts every release, reported or not.
    bool IsFilterTouch();

protected:
    void Report(engine::PointerEventData& event, int status);

private:
    bool isTouchDown = false;
    int64_t tickPress = 0;
    std::unique_ptr<TimeFilter> timeFilter;
};

class UITouchEventWithMove : public UITouchEvent, public engine::IDragHandler {
public:
    static void Describe(engine::ClassBuilder<UITouchEventWithMove>& c);
    void OnDrag(engine::PointerEventData& event) override;
};
