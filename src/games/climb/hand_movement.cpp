/*
 * Moves one hand and decides a moment later whether it caught a rung. Each move finishes the
 * previous tween, starts a new one and schedules WaitToCheck for the time the hand arrives. The
 * check ends in Catch, which stores the new resting place, or costs a heart and slides the hand
 * back to the stored one. `check` stays false while the outcome is open, and PlayerMovement reads
 * it to hold back the next input. `stopped` blocks taps for a while after a miss.
 */
#include "games/climb/hand_movement.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "games/climb/audio_manager.h"
#include "games/climb/combo_sc.h"
#include "games/climb/game_manager2.h"
#include "games/climb/player_movement.h"
#include "games/climb/step_sc.h"
#include "games/climb/vibration.h"

namespace {
constexpr float kGrowSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kShrinkFloor = 0.01f;
constexpr float kHalfMoveFactor = 4;
}  // namespace

void HandMovement::Describe(engine::ClassBuilder<HandMovement>& c) {
    c.Field("stepDistance", &HandMovement::stepDistance);
    c.Field("anim", &HandMovement::anim);
    c.Field("stepLayer", &HandMovement::stepLayer);
    c.Field("lastHandPos", &HandMovement::lastHandPos);
    c.Field("movement", &HandMovement::movement);
    c.Field("check", &HandMovement::check);
    c.Field("isRightHand", &HandMovement::isRightHand);
    c.Field("dustEffect", &HandMovement::dustEffect);
    c.Field("outline", &HandMovement::outline);
    c.Field("stopped", &HandMovement::stopped);
    c.Field("outlineWidth", &HandMovement::outlineWidth);
}

void HandMovement::Start() {
    lastHandPos = object().position();
    ApplyOutline();
}

void HandMovement::MoveOne() {
    // Finishing the old tween first keeps the hand on rung heights: from 2 with stepDistance 2 the
    // target is 4, but read halfway, at 3, it would be 5.
    move_.Complete();
    CheckStepCollision(0);
    float target = object().position().y + stepDistance;
    move_ = engine::Tweens::MoveY(*this, object(), target, moveTime);
    if (anim) anim->SetTrigger("OpenAndClose");
    CheckStepCollision(moveTime, false);
}

void HandMovement::MoveHalfOne(int up) {
    move_.Complete();
    CheckStepCollision(0);
    // Four times the tap's time: 4 * 0.09 = 0.36 seconds. The check below waits just as long.
    float seconds = kHalfMoveFactor * moveTime;
    // Half of stepDistance is one rung, so `up` must be 1 or -1: hands at 1 and 2 end at 2 and 1.
    float target = object().position().y + stepDistance * 0.5f * static_cast<float>(up);
    move_ = engine::Tweens::MoveY(*this, object(), target, seconds);
    if (anim) anim->SetTrigger("OpenAndClose");
    CheckStepCollision(seconds, true);
}

void HandMovement::SetStepDistance(float step, float yPos) {
    stepDistance = step;
    glm::vec3 position = object().position();
    object().SetPosition({position.x, yPos, position.z});
}

void HandMovement::CheckStepCollision(float time, bool checkOtherHand) {
    // One sequence name for all checks means that a hand has at most one pending, and a new move
    // drops the old verdict.
    StopSequence("waitToCheck");
    StartSequence("waitToCheck", WaitToCheck(time, checkOtherHand));
}

glm::vec3 HandMovement::GetPos() const {
    // Uses the fixed grip x and z 0, so only the hand's height decides whether it touches a rung.
    return {isRightHand ? kGripX : -kGripX, object().position().y, 0};
}

bool HandMovement::TouchesRung() const {
    return !engine::Physics::Of(run()).OverlapSphere(GetPos(), kGripRadius, stepLayer).empty();
}

engine::Sequence HandMovement::WaitToCheck(float time, bool checkOtherHand) {
    check = false;
    co_await engine::Seconds(time);
    if (!movement) co_return;
    HandMovement* other = (movement->rHand.Get() == this) ? movement->lHand.Get() : movement->rHand.Get();
    bool touches = TouchesRung();
    // A tap needs a rung for this hand alone. A swipe counts as caught only if both hands touch
    // one.
    if (touches && !checkOtherHand) {
        Catch(true);
    } else if (touches && other && other->TouchesRung()) {
        Catch(false);
    } else {
        check = false;
        // With no heart left the climber is already falling, so the hand does not slide back.
        // After a swipe only the right hand asks to switch the turn, as the swipe switched it once
        // and two requests would cancel out.
        if (movement->FaultGetHearts() >= 1) ReturnToLastPos(checkOtherHand ? isRightHand : true);
    }
}

// Needs `movement`, which WaitToCheck has tested. Only a tap counts as a step and delays its
// feedback; a swipe gives dust and vibration at once.
void HandMovement::Catch(bool afterTap) {
    check = true;
    lastHandPos = object().position();
    if (afterTap) {
        movement->OneStepMoved();
        StartSequence(CatchFeedback());
    } else {
        if (dustEffect) dustEffect->Play();
        Vibration::Vibrate(kCatchVibrationMs);
    }
    auto touched = engine::Physics::Of(run()).OverlapSphere(GetPos(), kGripRadius, stepLayer);
    if (!touched.empty()) {
        if (auto* step = touched.front()->object().GetComponentInParent<StepSc>()) step->StopAnimation();
    }
}

engine::Sequence HandMovement::CatchFeedback() {
    co_await engine::Seconds(kCatchFeedbackDelay);
    if (dustEffect) dustEffect->Play();
    Vibration::Vibrate(kCatchVibrationMs);
    GameManager2* manager = movement ? movement->gameManager.Get() : nullptr;
    if (manager && manager->audioManager) manager->audioManager->PlayCatch();
}

void HandMovement::ReturnToLastPos(bool switchNextHand) {
    stopped = true;
    // A timer left from an earlier miss would end this freeze too soon.
    CancelInvoke(&HandMovement::Unfreeze);
    Invoke(&HandMovement::Unfreeze, kFrozenSeconds);
    if (movement) movement->HandReturnedToLastPos(switchNextHand);
    if (anim) anim->SetTrigger("DidntCatch");
    move_.Complete();
    move_ = engine::Tweens::MoveY(*this, object(), lastHandPos.y, kHalfMoveFactor * moveTime);
    if (movement && movement->combo) movement->combo->ResetCombo();
}

void HandMovement::SetOutline(bool active) {
    if (active) {
        StopSequence("DecreaseOutlineWidthOverTime");
        StartSequence("increaseOutlineWidthOverTime", increaseOutlineWidthOverTime());
    } else {
        StopSequence("increaseOutlineWidthOverTime");
        StartSequence("DecreaseOutlineWidthOverTime", DecreaseOutlineWidthOverTime());
    }
}

engine::Sequence HandMovement::increaseOutlineWidthOverTime() {
    // The lower bound matters when deltaTime is 0: the step would be 0 and the loop would never
    // end. At 60 frames a second the growth takes 0.3 * 60 = 18 frames, about 0.39 each.
    float frame = std::max(run().time.deltaTime, 1e-4f);
    float step = kOutlineWidth / (kGrowSeconds / frame);
    while (outlineWidth < kOutlineWidth) {
        outlineWidth = std::min(outlineWidth + step, kOutlineWidth);
        ApplyOutline();
        co_await engine::NextFrame();
    }
}

engine::Sequence HandMovement::DecreaseOutlineWidthOverTime() {
    float frame = std::max(run().time.deltaTime, 1e-4f);
    float step = kOutlineWidth / (kShrinkSeconds / frame);
    while (outlineWidth > kShrinkFloor) {
        outlineWidth -= step;
        ApplyOutline();
        co_await engine::NextFrame();
    }
    // The last step can overshoot below zero, so the width is set to exactly 0.
    outlineWidth = 0;
    ApplyOutline();
}

void HandMovement::ApplyOutline() {
    if (!outline) return;
    for (engine::MeshRenderer* renderer : outline->Renderers()) {
        renderer->outlined = outlineWidth > 0;
        renderer->outlineWidth = outlineWidth * kOutlineWorldPerUnit;
    }
}
