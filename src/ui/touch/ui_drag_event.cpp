#include "ui/touch/ui_drag_event.h"

#include "app/core/common.h"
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
    engine::Camera* camera = mainCam();
    return camera ? Common::GetInputPositionWorld(*camera) : glm::vec3(Common::GetInputPosition(), 0);
}

void UIDragEvent::OnPointerDown(engine::PointerEventData& /*event*/) {
    engine::Log::Debug("UIDragEvent OnPointerDown");
    if (!enableDrag) return;
    posInPutDown = PointerInWorld();
    posDown = object().position();
}

void UIDragEvent::OnDrag(engine::PointerEventData& /*event*/) {
    if (!enableDrag) return;
    glm::vec3 pointer = PointerInWorld();
    object().SetPosition({pointer.x - posInPutDown.x + posDown.x, pointer.y - posInPutDown.y + posDown.y, posDown.z});
}

void UIDragEvent::OnPointerUp(engine::PointerEventData& /*event*/) {}
