/*
 * Turns one object away and then another one in, as a sequence that waits between two rotation
 * tweens. The two run methods differ only in the axis and run the sequence on this component,
 * while other components can run the same sequence themselves. The back object is not turned
 * edge-on here, so the caller must do that first.
 */
#include "ui/actions/animate_common.h"

#include "engine/animation/tween.h"
#include "engine/scene/run.h"

void AnimateCommon::Awake() {
    if (!main()) SetMain(this);
}

void AnimateCommon::RunFlipH(engine::GameObject* front, engine::GameObject* back, float duration) {
    StartSequence(Flip(*this, front, back, duration, {0, kEdgeOn, 0}));
}

void AnimateCommon::RunFlipV(engine::GameObject* front, engine::GameObject* back, float duration) {
    StartSequence(Flip(*this, front, back, duration, {kEdgeOn, 0, 0}));
}

engine::Sequence AnimateCommon::Flip(engine::Component& owner, engine::Ref<engine::GameObject> front,
                                     engine::Ref<engine::GameObject> back, float duration, glm::vec3 edgeOn,
                                     bool* turning) {
    if (turning) *turning = true;
    if (engine::GameObject* away = front.Get()) {
        away->SetRotation(engine::EulerToQuat({0, 0, 0}));
        engine::Tweens::Rotate(owner, *away, edgeOn, duration);
    }
    // Frame by frame, so that the back turns in on the frame after the front has gone edge-on.
    for (float left = duration; left >= 0; left -= owner.run().time.deltaTime) co_await engine::NextFrame();
    if (turning) *turning = false;
    // The back is looked up again after the wait, as it may have been destroyed meanwhile. With
    // duration 0.5 and frames of 0.25 seconds the wait is three frames; duration 0 still waits
    // one.
    if (engine::GameObject* in = back.Get()) engine::Tweens::Rotate(owner, *in, {0, 0, 0}, duration);
}
