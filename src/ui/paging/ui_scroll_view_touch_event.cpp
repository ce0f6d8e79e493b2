/*
 * Passes each drag event to another component on the same object, and reports the start and end of
 * a drag to the listener.
 */
#include "ui/paging/ui_scroll_view_touch_event.h"

#include "engine/scene/game_object.h"

template <class Handler>
Handler* UIScrollViewTouchEvent::Next() const {
    for (auto& component : object().components()) {
        // This component takes the same events, so without skipping itself it would call itself
        // without end.
        if (component.get() == this || !component->IsAlive() || !component->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component.get())) return handler;
    }
    return nullptr;
}

void UIScrollViewTouchEvent::OnInitializePotentialDrag(engine::PointerEventData& event) {
    if (auto* next = Next<engine::IInitializePotentialDragHandler>()) next->OnInitializePotentialDrag(event);
}

void UIScrollViewTouchEvent::OnBeginDrag(engine::PointerEventData& event) {
    if (auto* next = Next<engine::IBeginDragHandler>()) next->OnBeginDrag(event);
    // Comes after the handler above, so what the listener does to the scrolling is not overwritten
    // by that handler's response to the same event.
    if (callbackTouch) callbackTouch(event, DRAG_BEGIN);
}

void UIScrollViewTouchEvent::OnDrag(engine::PointerEventData& event) {
    if (auto* next = Next<engine::IDragHandler>()) next->OnDrag(event);
}

void UIScrollViewTouchEvent::OnEndDrag(engine::PointerEventData& event) {
    if (auto* next = Next<engine::IEndDragHandler>()) next->OnEndDrag(event);
    if (callbackTouch) callbackTouch(event, DRAG_END);
}
