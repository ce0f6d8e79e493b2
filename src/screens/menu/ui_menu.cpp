#include "screens/menu/ui_menu.h"

#include "games/frame/game_manager.h"
#include "games/frame/game_view_controller.h"
#include "games/frame/ui_game_base.h"
#include "ui/touch/ui_touch_event.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_text.h"

void UIMenu::Start() {
    UIViewPop::Start();
    LayOut();
}

void GameMenuButtons::Describe(engine::ClassBuilder<GameMenuButtons>& c) {
    c.Handler("OnClickBtnRestart", &GameMenuButtons::OnClickBtnRestart);
    c.Handler("OnClickBtnHome", &GameMenuButtons::OnClickBtnHome);
}

bool GameMenuButtons::ClosePopup() {
    auto* pop = object().GetComponent<UIViewPop>();
    if (!pop || pop->isClosing()) return false;
    pop->Close();
    return true;
}

void GameMenuButtons::OnClickBtnRestart() {
    if (ClosePopup()) GameManager::main().GotoPlayAgain();
}

void GameMenuButtons::OnClickBtnHome() {
    if (!ClosePopup()) return;
    if (UIGameBase* game = GameViewController::gameBase()) game->OnClickBtnBack();
}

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
    if (status != UITouchEvent::STATUS_Click) return;
    isTap = !isTap;
    Show();
}

void UIGuideGesture::OnClickBtnBack() {
    Close();
}
