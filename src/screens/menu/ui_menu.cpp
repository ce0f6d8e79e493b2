/*
 * Runs the in-game menu's way out: a button first closes the pop-up and only then acts on the
 * game. The close doubles as a guard, since a pop-up already closing refuses it and the action is
 * dropped.
 */
#include "screens/menu/ui_menu.h"

#include "games/frame/game_manager.h"
#include "games/frame/game_view_controller.h"
#include "games/frame/ui_game_base.h"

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
    // False also when no pop-up sits on this object. A second tap during closing therefore cannot
    // start another game or go back twice.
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
