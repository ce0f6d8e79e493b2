/*
 * Keeps a bar's fill and knob in step with one percentage. Values set in code and values from a
 * drag both pass through SetPercent, which clamps them, resizes the fill and moves the knob
 * through LayOut. Only a drag also fires callBackProgress, so setting the value from code does not
 * echo back to the listener.
 */
#include "ui/progress/ui_progress.h"

#include <algorithm>

#include "engine/scene/log.h"
#include "ui/layout/lay_out_size.h"
#include "ui/touch/ui_touch_event.h"
#include "ui/widgets/ui_image.h"

void UIProgress::Describe(engine::ClassBuilder<UIProgress>& c) {
    c.Base<UIView>();
    c.Field("imageBg", &UIProgress::imageBg);
    c.Field("imageFt", &UIProgress::imageFt);
    c.Field("imageSlider", &UIProgress::imageSlider);
    c.Field("percent", &UIProgress::_percent);
    c.Field("type", &UIProgress::_type);
}

void UIProgress::Awake() {
    UIView::Awake();
    auto* touch = object().AddComponent<UITouchEventWithMove>();
    touch->callBackTouch = OnUITouchEventDelegate(this, [this](UITouchEvent* from, engine::PointerEventData& event,
                                                               int status) { OnTouchEvent(from, event, status); });
    SetType(_type);
}

void UIProgress::Start() {
    UIView::Start();
    // The template writes _percent directly, so passing it through SetPercent clamps it and brings
    // the fill in line.
    SetPercent(_percent);
    LayOut();
}

void UIProgress::SetPercent(float value) {
    _percent = std::clamp(value, 0.0f, kFull);
    if (UIImage* fill = imageFt.Get()) {
        if (auto* size = fill->object().GetComponent<LayOutSize>()) {
            size->ratioW = _percent / kFull;
            size->LayOut();
        }
    }
    LayOut();
}

void UIProgress::SetType(Type value) {
    _type = value;
    if (UIImage* knob = imageSlider.Get()) {
        if (value == Type::NO_SLIDER) knob->object().SetActive(false);
        if (value == Type::SLIDER) knob->object().SetActive(true);
    }
}

void UIProgress::LayOut() {
    UIView::LayOut();
    UIImage* knob = imageSlider.Get();
    if (!IsAlive() || !knob || !object().isRect()) return;
    engine::Rect bar = object().worldRect();
    float left = bar.x, right = bar.x + bar.width;
    engine::Rect knobRect = knob->object().worldRect();
    float k = knobRect.width;
    engine::Log::Debug("OnTouchEvent imageSlider bd=", knobRect.width, ",", knobRect.height);
    float x = left + bar.width * _percent / kFull;
    // Keeps the whole knob inside the bar. With a bar from 100 to 300 and a knob 40 wide, 0
    // percent gives 120 and 100 percent gives 280. The left check comes last, so a knob wider than
    // the bar lines up with the left edge.
    if (x + k / 2 > right) x = right - k / 2;
    if (x - k / 2 < left) x = left + k / 2;
    glm::vec3 position = knob->object().position();
    knob->object().SetPosition({x, position.y, 0});
}

void UIProgress::OnTouchEvent(UITouchEvent* /*touch*/, engine::PointerEventData& event, int status) {
    if (status == UITouchEvent::STATUS_TOUCH_MOVE) {
        engine::Rect bar = object().worldRect();
        // A pointer at 200 on a bar that starts at 100 and is 400 wide gives 25. The width check
        // avoids a division by zero.
        if (bar.width > 0) SetPercent((event.position.x - bar.x) * kFull / bar.width);
        LayOut();
        if (callBackProgress) callBackProgress(this);
    }
    LayOut();
}
