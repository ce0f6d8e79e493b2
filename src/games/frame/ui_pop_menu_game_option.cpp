/*
 * Lets the player choose between button and gesture control and carries the choice to the running
 * game. A pick goes into the game data first; UpdateMode then reads it back, resizes the buttons
 * and has the game view refresh its bar and panels.
 */
#include "games/frame/ui_pop_menu_game_option.h"

#include "games/frame/game_data.h"
#include "games/frame/ui_game_ladder.h"
#include "ui/popup/pop_up_manager.h"
#include "ui/widgets/ui_button.h"

void UIPopMenuGameOption::Describe(engine::ClassBuilder<UIPopMenuGameOption>& c) {
    c.Base<UIViewPop>();
    c.Field("btnButton", &UIPopMenuGameOption::btnButton);
    c.Field("btnGesture", &UIPopMenuGameOption::btnGesture);
    c.Field("scaleNormal", &UIPopMenuGameOption::scaleNormal);
    c.Field("scaleSelect", &UIPopMenuGameOption::scaleSelect);
    c.Handler("OnClickBtnButton", &UIPopMenuGameOption::OnClickBtnButton);
    c.Handler("OnClickBtnGesture", &UIPopMenuGameOption::OnClickBtnGesture);
    c.Handler("OnClickBtnGestureInfo", &UIPopMenuGameOption::OnClickBtnGestureInfo);
    c.Handler("OnClickBtnBack", &UIPopMenuGameOption::OnClickBtnBack);
}

void UIPopMenuGameOption::Awake() {
    UIView::Awake();
}

void UIPopMenuGameOption::Start() {
    UpdateMode();
}

void UIPopMenuGameOption::UpdateMode() {
    bool gesture = GameData::main().controlMode() == GameData::ControlMode::Gesture;
    // With the default scales, gesture control gives the button choice 1 and the gesture choice
    // 1.2; button control swaps them.
    if (btnButton) btnButton->SetScale(gesture ? scaleNormal : scaleSelect);
    if (btnGesture) btnGesture->SetScale(gesture ? scaleSelect : scaleNormal);
    // Without a game view only the sizes change; the stored mode is still there for a view that
    // reads it later.
    if (UIGameLadder* game = UIGameLadder::main()) {
        game->UpdateMode();
        // The ready panel's hint follows the mode.
        game->UpdateStatus();
    }
}

void UIPopMenuGameOption::OnClickBtnButton() {
    GameData::main().SetControlMode(GameData::ControlMode::Button);
    // The mode must be stored before this call, which takes no argument and reads the game data.
    UpdateMode();
    Close();
}

void UIPopMenuGameOption::OnClickBtnGesture() {
    GameData::main().SetControlMode(GameData::ControlMode::Gesture);
    UpdateMode();
    Close();
}

void UIPopMenuGameOption::OnClickBtnGestureInfo() {
    // Reading the guide is not a pick, so the stored mode stays as it was.
    Close();
    if (PopUpManager* manager = PopUpManager::main()) manager->ShowByKeyLogged(kGuideKey);
}
