/*
 * Fills and sizes the alert card and turns a button tap or the back key into one yes-or-no answer.
 * Both buttons and the key meet in Answer, which closes the alert and then calls the listener.
 * Closing the alert by Hide or Remove sends no answer.
 */
#include "ui/alert/ui_view_alert.h"

#include <algorithm>

#include "engine/scene/log.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_text.h"

using engine::Log;

void UIViewAlert::Describe(engine::ClassBuilder<UIViewAlert>& c) {
    c.Base<UIViewPop>();
    c.Field("objContent", &UIViewAlert::objContent);
    c.Field("imageBg", &UIViewAlert::imageBg);
    c.Field("imageBoard", &UIViewAlert::imageBoard);
    c.Field("textTitle", &UIViewAlert::textTitle);
    c.Field("textMsg", &UIViewAlert::textMsg);
    c.Field("btnYes", &UIViewAlert::btnYes);
    c.Field("btnNo", &UIViewAlert::btnNo);
    c.Field("keyName", &UIViewAlert::keyName);
    c.Handler("OnClickBtnYes", &UIViewAlert::OnClickBtnYes);
    c.Handler("OnClickBtnNo", &UIViewAlert::OnClickBtnNo);
}

void UIViewAlert::Start() {
    UIViewPop::Start();
    LayOut();
}

void UIViewAlert::LayOut() {
    UIViewPop::LayOut();
    // The base layout may have ended the alert, so nothing more is touched in that case.
    if (!IsAlive()) return;
    engine::Rect rect = frame();
    Log::Debug("UIViewAlert:frame=", rect.x, ",", rect.y, ",", rect.width, ",", rect.height);
    if (engine::GameObject* card = objContent.Get()) {
        // A frame of 1000 by 2000 gives a card of 800 by 800.
        float side = kCardShare * std::min(rect.width, rect.height);
        card->SetSizeDelta({side, side});
    }
    // The second pass lets the base layout work with the card's new size.
    UIViewPop::LayOut();
}

void UIViewAlert::SetText(const std::string& title, const std::string& msg, const std::string& yes,
                          const std::string& no) {
    if (textTitle) textTitle->SetText(title);
    if (textMsg) textMsg->SetText(msg);
    if (btnYes) btnYes->SetText(yes);
    if (btnNo) btnNo->SetText(no);
    LayOut();
}

void UIViewAlert::ShowBtnNo(bool isShow) {
    if (btnNo) btnNo->object().SetActive(isShow);
}

void UIViewAlert::Answer(bool isYes) {
    // One answer per alert: a second tap while it springs closed is not a second answer.
    if (isClosing()) return;
    // The listener is copied first, so the call below does not depend on what Close does to the
    // field.
    OnUIViewAlertFinishedDelegate answer = callback;
    Close();
    if (!answer) return;
    if (isYes) Log::Debug("UIViewAlert OnClickBtnYes: Callback");
    answer(this, isYes);
}

void UIViewAlert::OnClickBtnYes() {
    Answer(true);
}

void UIViewAlert::OnClickBtnNo() {
    Answer(false);
}

bool UIViewAlert::OnKeyBack() {
    // Once the alert is closing, the key is reported as not handled. Before that it answers No
    // even when the No button is hidden.
    if (isClosing()) return false;
    OnClickBtnNo();
    return true;
}
