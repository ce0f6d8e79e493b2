#pragma once
/// A view that follows a drag: its owner forwards pointer events to `OnUIDragEvent`, and while `enableDrag` is set
/// the view keeps the offset between itself and the pointer that it had at the press. Not a scroll view: nothing
/// holds it inside a frame.
///
///     drag->OnUIDragEvent(event, UITouchEvent::STATUS_TOUCH_MOVE);

#include <glm/glm.hpp>

#include "engine/canvas/events.h"
#include "ui/view/ui_view.h"

class UIDragEvent : public UIView {
public:
    glm::vec3 posDown{0};
    glm::vec3 posInPutDown{0};
    bool enableDrag = false;

    static void Describe(engine::ClassBuilder<UIDragEvent>& c);
    /// 0 down, 1 drag, 2 up; other values do nothing.
    void OnUIDragEvent(engine::PointerEventData& event, int status);
    virtual void OnPointerDown(engine::PointerEventData& event);
    virtual void OnPointerUp(engine::PointerEventData& event);
    virtual void OnDrag(engine::PointerEventData& event);

private:
    glm::vec3 PointerInWorld() const;
};
