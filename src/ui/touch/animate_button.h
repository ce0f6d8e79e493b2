#pragma once
/// A button that plays a press animation and fires its click 0.2 s after the press, ignoring presses in between,
/// so that a child's double tap is one click and the press can be seen before the screen changes. Not the engine's
/// Button, which clicks on the release and has no delay.
///
///     {"AnimateButton": {"onClick": "UIHomeCenterBar.OnClickBtnPlay"}, "Animator": {"controller": "..."}}
///
/// The press sets the animator trigger "Pressed" when the object has an animator, and otherwise dips the button.

#include "engine/animation/animator.h"
#include "engine/canvas/events.h"
#include "engine/canvas/widget_event.h"
#include "engine/scene/registry.h"
#include "engine/scene/sequence.h"

class AnimateButton : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr double kClickDelay = 0.2;
    static constexpr double kInputBlock = 0.5;
    static constexpr const char* kTriggerPressed = "Pressed";
    static constexpr float kPressDip = 0.08f;
    static constexpr int kPressSwings = 2;
    static constexpr float kPressElasticity = 0.3f;

    bool interactable = true;
    bool enableAnimate = true;
    bool isPlaySound = true;
    engine::WidgetEvent<> m_onClick;

    static void Describe(engine::ClassBuilder<AnimateButton>& c);
    void Start() override;
    engine::WidgetEvent<>& onClick() { return m_onClick; }

    void OnPointerClick(engine::PointerEventData& event) override;
    void Press();

private:
    engine::Sequence BlockInputTemporarily();
    engine::Sequence InvokeOnClickAction();

    engine::Ref<engine::Animator> animator;
    bool blockInput = false;
};
