/*
 * Drives the climb's camera in two independent ways. CameraController turns game events into
 * animator parameters, while CameraFollow moves its own object towards a point computed from the
 * hands' height and sets the camera's field of view and pitch for the screen's shape.
 * SetUpdatePosition and SetUpdateRotation copy another object's transform without smoothing.
 */
#include "games/climb/camera_controller.h"

#include "engine/scene/smooth_damp.h"

void CameraController::Describe(engine::ClassBuilder<CameraController>& c) {
    c.Field("anim", &CameraController::anim);
}

// A miss and a fall are one-time triggers; the combo, shop and start states are bools that hold
// until they are set again.
void CameraController::DidntCatch() {
    if (anim) anim->SetTrigger("DidntCatch");
}

void CameraController::Fall() {
    if (anim) anim->SetTrigger("Fall");
}

void CameraController::SetSide(int side) {
    if (anim) anim->SetInteger("Side", side);
}

void CameraController::CamStart() {
    if (anim) anim->SetBool("Start", true);
}

void CameraController::SetCombo(bool active) {
    if (anim) anim->SetBool("Combo", active);
}

void CameraController::Shoping(bool active) {
    if (anim) anim->SetBool("Shoping", active);
}

void CameraFollow::Describe(engine::ClassBuilder<CameraFollow>& c) {
    c.Field("follow", &CameraFollow::follow);
    c.Field("cam", &CameraFollow::cam);
    c.Field("fieldOfViewPortrait", &CameraFollow::fieldOfViewPortrait);
    c.Field("fieldOfViewLandscape", &CameraFollow::fieldOfViewLandscape);
    c.Field("pitchPortrait", &CameraFollow::pitchPortrait);
    c.Field("pitchLandscape", &CameraFollow::pitchLandscape);
    c.Field("zLandscape", &CameraFollow::zLandscape);
    c.Field("smoothFactor", &CameraFollow::smoothFactor);
    c.Field("rHand", &CameraFollow::rHand);
    c.Field("lHand", &CameraFollow::lHand);
    c.Field("x", &CameraFollow::x);
    c.Field("y", &CameraFollow::y);
    c.Field("z", &CameraFollow::z);
}

// Only the height follows the hands; x and z are fixed offsets. With hands at heights 4 and 6 and
// y = 1 the target height is 6. If either hand is unset, the height is y alone.
glm::vec3 CameraFollow::Target() const {
    float middle = 0;
    if (rHand && lHand) middle = (rHand->position().y + lHand->position().y) / 2;
    return {x, y + middle, Wide() ? zLandscape : z};
}

void CameraFollow::LateUpdate() {
    if (cam) {
        // Checked every frame, so a change of the screen's shape takes effect at once.
        bool wide = Wide();
        cam->fieldOfView = wide ? fieldOfViewLandscape : fieldOfViewPortrait;
        // The angle is negated because the pitch fields count upwards as positive. This replaces
        // the camera object's whole local rotation, yaw and roll included.
        cam->object().SetLocalEulerAngles({-(wide ? pitchLandscape : pitchPortrait), 0, 0});
    }
    glm::vec3 now = object().position();
    // `velocity` must persist between frames: SmoothDamp reads and updates it to keep the motion
    // continuous.
    object().SetPosition(engine::SmoothDamp(now, Target(), velocity, smoothFactor, run().time.deltaTime));
}

void SetUpdatePosition::Describe(engine::ClassBuilder<SetUpdatePosition>& c) {
    c.Field("follow", &SetUpdatePosition::follow);
}

void SetUpdatePosition::LateUpdate() {
    if (follow) object().SetPosition(follow->position());
}

void SetUpdateRotation::Describe(engine::ClassBuilder<SetUpdateRotation>& c) {
    c.Field("follow", &SetUpdateRotation::follow);
}

void SetUpdateRotation::LateUpdate() {
    if (follow) object().SetRotation(follow->rotation());
}
