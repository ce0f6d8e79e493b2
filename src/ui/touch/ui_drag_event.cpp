/*
 * Moves an object along with the pointer. The press records where the pointer and the object are,
 * and each drag places the object at its recorded position plus the pointer's travel since then,
 * so a down has to arrive before the moves.
 */
#include "ui/touch/ui_drag_event.h"

#include "app/core/common.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/log.h"
#include "ui/touch/ui_touch_event.h"

void UIDragEvent::Describe(engine::ClassBuilder<UIDragEvent>& c) {
    c.Base<UIView>();
    c.Field("enableDrag", &UIDragEvent::enableDrag);
}

void UIDragEvent::OnUIDragEvent(engine::PointerEventData& event, int status) {
    if (status == UITouchEvent::STATUS_TOUCH_DOWN) OnPointerDown(event);
    if (status == UITouchEvent::STATUS_TOUCH_MOVE) OnDrag(event);
    if (status == UITouchEvent::STATUS_TOUCH_UP) OnPointerUp(event);
}

glm::vec3 UIDragEvent::PointerInWorld() const {
    // On a screen-space canvas the world is the screen's pixels; elsewhere the camera says where the pointer is.
    auto* canvas = object().GetComponentInParent<engine::Canvas>();
    engine::Camera* camera = mainCam();
    // Without a main camera there is nothing to convert with, so screen pixels serve there too.
    if ((canvas && canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay) || !camera) {
        return glm::vec3(Common::GetInputPosition(), 0);
    }
    return Common::GetInputPositionWorld(*camera);
}

void UIDragEvent::OnPointerDown(engine::PointerEventData& /*event*/) {
    engine::Log::Debug("UIDragEvent OnPointerDown");
    // Dragging must be enabled before the press, or no start positions are recorded for it.
    if (!enableDrag) return;
    posInPutDown = PointerInWorld();
    posDown = object().position();
}

void UIDragEvent::OnDrag(engine::PointerEventData& /*event*/) {
    if (!enableDrag) return;
    glm::vec3 pointer = PointerInWorld();
    // An object at (100, 50) pressed at (110, 60) stands at (120, 55) once the pointer is at (130,
    // 65); its depth stays as it was at the press.
    object().SetPosition({pointer.x - posInPutDown.x + posDown.x, pointer.y - posInPutDown.y + posDown.y, posDown.z});
}

void UIDragEvent::OnPointerUp(engine::PointerEventData& /*event*/) {}
