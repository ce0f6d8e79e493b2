/*
 * Translates pointer events into status calls to one listener. An ordinary release reports up and
 * then click, while a long enough hold, if enabled, reports a long press in place of both.
 */
#include "ui/touch/ui_touch_event.h"

#include "app/core/common.h"

namespace {
constexpr int64_t kMillisecondsPerSecond = 1000;
}

void UITouchEvent::Describe(engine::ClassBuilder<UITouchEvent>& c) {
    c.Field("enableLongPress", &UITouchEvent::enableLongPress);
    c.Field("index", &UITouchEvent::index);
    c.Field("timeTouchMin", &UITouchEvent::timeTouchMin);
}

void UITouchEvent::Report(engine::PointerEventData& event, int status) {
    if (callBackTouch) callBackTouch(this, event, status);
}

void UITouchEvent::OnPointerDown(engine::PointerEventData& event) {
    if (!callBackTouch) return;
    isTouchDown = true;
    tickPress = Common::GetCurrentTimeMs();
    Report(event, STATUS_TOUCH_DOWN);
}

bool UITouchEvent::IsFilterTouch() {
    if (!timeFilter) timeFilter = std::make_unique<TimeFilter>();
    // Copied on each release, so a changed timeTouchMin applies from the next one.
    timeFilter->timeMin = timeTouchMin;
    return timeFilter->IsFilter();
}

void UITouchEvent::OnPointerUp(engine::PointerEventData& event) {
    // The filter is asked first so that it counts releases even while there is no listener.
    if (IsFilterTouch() || !callBackTouch) return;
    int64_t elapsed = Common::GetCurrentTimeMs() - tickPress;
    tickPress = elapsed;
    // The limit is 2.0 * 1000 = 2000 ms: 2001 is a long press, exactly 2000 still a click. It is
    // decided at the release, not during the hold.
    if (isTouchDown && elapsed > static_cast<int64_t>(Time_LongPress * kMillisecondsPerSecond) && enableLongPress) {
        Report(event, STATUS_LongPress);
        tickPress = 0;
        return;
    }
    Report(event, STATUS_TOUCH_UP);
    // The listener may have destroyed this component during the up call.
    if (!IsAlive()) return;
    if (isTouchDown) Report(event, STATUS_Click);
    isTouchDown = false;
}

void UITouchEventWithMove::Describe(engine::ClassBuilder<UITouchEventWithMove>& c) {
    c.Base<UITouchEvent>();
}

void UITouchEventWithMove::OnDrag(engine::PointerEventData& event) {
    if (callBackTouch) Report(event, STATUS_TOUCH_MOVE);
}
