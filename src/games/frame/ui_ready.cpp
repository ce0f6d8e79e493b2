/*
 * Fills the panels shown before and during a tap-ladder game with numbers from the shared game
 * data, and opens pop-ups from their buttons. Neither panel keeps a copy of the numbers: each
 * UpdateStatus reads them afresh, so whoever changes the data must call it for the labels to
 * follow.
 */
#include "games/frame/ui_ready.h"

#include <string>

#include "app/language/language.h"
#include "engine/input/input.h"
#include "engine/scene/log.h"
#include "games/frame/game_data.h"
#include "ui/popup/pop_up_manager.h"
#include "ui/touch/ui_touch_event.h"
#include "ui/widgets/ui_text.h"

using engine::Log;

namespace {
void OpenPopUp(const char* key) {
    if (PopUpManager* manager = PopUpManager::main()) manager->ShowByKeyLogged(key);
}

// A missing label is skipped, so a template may leave out the ones it does not want. The prefix
// "X" with 12 gives "X12".
void SetNumber(UIText* label, const std::string& prefix, int value) {
    if (label) label->SetText(prefix + std::to_string(value));
}
}  // namespace

// The ready panel.

void UIReady::Describe(engine::ClassBuilder<UIReady>& c) {
    c.Base<UIView>();
    c.Field("textMaxScore", &UIReady::textMaxScore);
    c.Field("textMaxCombo", &UIReady::textMaxCombo);
    c.Field("textMaxStep", &UIReady::textMaxStep);
    c.Field("objGestureHint", &UIReady::objGestureHint);
    c.Field("objKeysHint", &UIReady::objKeysHint);
    c.Handler("OnClickBtnSkin", &UIReady::OnClickBtnSkin);
    c.Handler("OnClickBtnOption", &UIReady::OnClickBtnOption);
}

void UIReady::Awake() {
    UIView::Awake();
    // The touch component is added in code, so the panel's template need not carry one. Its events
    // are only logged; the game's gestures are read in GameLadder.
    auto* touch = object().AddComponent<UITouchEvent>();
    touch->callBackTouch = OnUITouchEventDelegate(this, &UIReady::OnUITouchEvent);
}

void UIReady::Start() {
    UIView::Start();
    // The texts are filled before the layout, which therefore works with the real numbers.
    UpdateStatus();
    LayOut();
}

void UIReady::UpdateStatus() {
    const GameData& data = GameData::main();
    SetNumber(textMaxScore.Get(), "", data.maxScore());
    SetNumber(textMaxCombo.Get(), "X", data.maxCombo());
    SetNumber(textMaxStep.Get(), "", data.maxStep());
    if (objGestureHint) objGestureHint->SetActive(data.controlMode() == GameData::ControlMode::Gesture);
    // This does not ask for the control mode, because GameLadder takes the space and S keys in
    // both.
    if (objKeysHint) objKeysHint->SetActive(run().system<engine::Input>().hasKeyboard);
}

void UIReady::OnClickBtnSkin() {
    OpenPopUp(kSkinKey);
}

void UIReady::OnClickBtnOption() {
    OpenPopUp(kOptionKey);
}

void UIReady::OnUITouchEvent(UITouchEvent*, engine::PointerEventData&, int status) {
    Log::Debug("OnUITouchEvent status=", status);
}

// The play panel.

void UIPlay::Describe(engine::ClassBuilder<UIPlay>& c) {
    c.Base<UIView>();
    c.Field("textStep", &UIPlay::textStep);
    c.Field("textScore", &UIPlay::textScore);
    c.Handler("OnClickBtnMenu", &UIPlay::OnClickBtnMenu);
}

void UIPlay::Start() {
    UIView::Start();
    UpdateStatus();
}

void UIPlay::UpdateLanguage() {
    UIView::UpdateLanguage();
    // The step label holds a translated word, so it has to be joined again in the new language.
    UpdateStatus();
}

void UIPlay::UpdateStatus() {
    const GameData& data = GameData::main();
    SetNumber(textScore.Get(), "", data.score);
    SetNumber(textStep.Get(), Language::main().GetString("Step") + " ", data.stepPassed);
}

void UIPlay::OnClickBtnMenu() {
    OpenPopUp(kMenuKey);
}
