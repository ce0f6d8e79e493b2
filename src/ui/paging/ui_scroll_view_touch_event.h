#pragma once
/// Tells its listener when a drag on a scroll area starts and ends, so that a paged view can stop its own movement
/// while a finger holds it and snap to a page when it lets go. It sits on the scroll rect's object and hands every
/// drag event on to the scroll rect there, which goes on scrolling as before.
///
/// List it before the ScrollRect in the template: the events go to the first component of an object that takes them.
///
///     {"name": "Pages", "UIScrollViewTouchEvent": {}, "ScrollRect": {"content": "@Pages/Content"}}
///     touch->callbackTouch = OnUIScrollViewTouchEventDelegate(this, [this](auto& event, int status) { ... });

#include "engine/canvas/events.h"
#include "engine/scene/component.h"
#include "engine/scene/delegate.h"
#include "engine/scene/registry.h"

using OnUIScrollViewTouchEventDelegate = engine::Delegate<void(engine::PointerEventData&, int)>;

class UIScrollViewTouchEvent : public engine::Component,
                               public engine::IInitializePotentialDragHandler,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler {
public:
    static constexpr int DRAG_BEGIN = 0;
    static constexpr int DRAG_END = 1;

    OnUIScrollViewTouchEventDelegate callbackTouch;

    static void Describe(engine::ClassBuilder<UIScrollViewTouchEvent>& c) { (void)c; }
    void OnEndDrag(engine::PointerEventData& event) override;
    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnInitializePotentialDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;

private:
    /// The other component of this object that takes events of that kind, if any.
    template <class Handler>
    Handler* Next() const;
};
