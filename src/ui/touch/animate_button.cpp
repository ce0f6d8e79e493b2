/*
 * Turns a pointer click into a press effect and a delayed onClick. OnPointerClick raises
 * blockInput and calls Press, which plays the effect and starts the click's timer; a second,
 * longer timer also lowers blockInput.
 */
#include "ui/touch/animate_button.h"

#include "app/sound/audio_play.h"
#include "engine/animation/tween.h"
#include "engine/scene/log.h"

using engine::Log;

void AnimateButton::Describe(engine::ClassBuilder<AnimateButton>& c) {
    c.Field("interactable", &AnimateButton::interactable);
    c.Field("enableAnimate", &AnimateButton::enableAnimate);
    c.Field("isPlaySound", &AnimateButton::isPlaySound);
    c.Field("onClick", &AnimateButton::m_onClick);
}

void AnimateButton::Start() {
    // Looked up once, so an animator added after Start is not used.
    animator = object().GetComponent<engine::Animator>();
}

void AnimateButton::OnPointerClick(engine::PointerEventData& event) {
    Log::Debug("AnimateButton OnPointerClick blockInput=", blockInput);
    // The event system delivers the primary button's presses only: the mouse's left button and fingers.
    (void)event;
    if (!interactable) {
        Log::Debug("AnimateButton OnPointerClick fail");
        return;
    }
    if (blockInput) return;
    // Raised before Press, so that a further press during the wait ends at the check above.
    blockInput = true;
    Log::Debug("AnimateButton OnPointerClick Press blockInput=", blockInput);
    Press();
    StartSequence(BlockInputTemporarily());
}

void AnimateButton::Press() {
    Log::Debug("AnimateButton Press");
    // An inactive or disabled button gives no sound, no effect and no click; the timer in
    // OnPointerClick is then what lowers blockInput.
    if (!isActiveAndEnabled()) {
        Log::Debug("AnimateButton Press IsActive false");
        return;
    }
    if (isPlaySound) {
        if (AudioPlay* player = AudioPlay::main()) player->PlayBtnSound();
    }
    if (engine::Animator* live = animator.Get()) {
        live->SetTrigger(kTriggerPressed);
    } else if (run().FindSystem<engine::Tweens>()) {
        // Without an animation of its own the button still dips, so that a child sees the press.
        engine::Tweens::PunchScale(*this, object(), glm::vec3(-kPressDip, -kPressDip, 0), kClickDelay, kPressSwings,
                                   kPressElasticity);
    }
    // Started whichever effect ran, so a button with neither animator nor tweens still clicks.
    StartSequence(InvokeOnClickAction());
}

engine::Sequence AnimateButton::BlockInputTemporarily() {
    co_await engine::Seconds(kInputBlock);
    blockInput = false;
    Log::Debug("AnimateButton BlockInputTemporarily blockInput=", blockInput);
}

engine::Sequence AnimateButton::InvokeOnClickAction() {
    co_await engine::Seconds(kClickDelay);
    // Lowered before the listeners run, so they find the button accepting presses again.
    blockInput = false;
    Log::Debug("AnimateButton InvokeOnClickAction blockInput=", blockInput);
    m_onClick.Invoke(*this);
}
