/*
 * Shows one of two gesture explanations in a pop-up and swaps them on each click. A single flag
 * chooses both the text and the hand picture, so the two cannot disagree; whatever changes the
 * flag must redraw afterwards.
 */
#include "screens/menu/ui_guide_gesture.h"

#include "ui/touch/ui_touch_event.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_text.h"

void UIGuideGesture::Describe(engine::ClassBuilder<UIGuideGesture>& c) {
    c.Base<UIViewPop>();
    c.Field("textTitle", &UIGuideGesture::textTitle);
    c.Field("textDetail", &UIGuideGesture::textDetail);
    c.Field("imageHand", &UIGuideGesture::imageHand);
    c.Handler("OnClickBtnBack", &UIGuideGesture::OnClickBtnBack);
}

void UIGuideGesture::Awake() {
    UIViewPop::Awake();
    isTap = true;
    // The touch component is added here in code and reports to this object.
    auto* touch = object().AddComponent<UITouchEvent>();
    touch->callBackTouch = OnUITouchEventDelegate(this, &UIGuideGesture::OnUITouchEvent);
}

void UIGuideGesture::Start() {
    UIViewPop::Start();
    // After the widgets' own first frame, which would put their template's key back.
    Show();
}

void UIGuideGesture::Show() {
    if (textDetail) textDetail->SetKeyText(isTap ? kTextTap : kTextSwipe);
    if (imageHand) imageHand->UpdateImageByKey(isTap ? kImageTap : kImageSwipe);
}

void UIGuideGesture::OnUITouchEvent(UITouchEvent*, engine::PointerEventData&, int status) {
    // Other touch statuses are ignored, so that one tap turns the page once and not at each stage
    // of the touch.
    if (status != UITouchEvent::STATUS_Click) return;
    isTap = !isTap;
    Show();
}

void UIGuideGesture::OnClickBtnBack() {
    Close();
}
