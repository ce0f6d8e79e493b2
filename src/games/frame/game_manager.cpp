/*
 * Leads other screens into the game and restarts it through the live view reported by
 * GameViewController::gameBase(). Without such a view, setting the mode or replaying does nothing,
 * so both must come after the view exists.
 */
#include "games/frame/game_manager.h"

#include "app/config/key_tables.h"
#include "app/core/common.h"
#include "app/core/device.h"
#include "engine/scene/log.h"
#include "games/frame/game_view_controller.h"
#include "games/frame/ui_game_base.h"
#include "screens/level/level_manager.h"
#include "ui/popup/pop_up_manager.h"
#include "ui/view/navi_view_controller.h"

// The number itself is kept for the run, outside any view, so a new game view starts with the mode
// the last one had.
int GameManager::gameMode() const {
    return GameViewController::gameBase() ? UIGameBase::gameMode() : 0;
}

void GameManager::SetGameMode(int value) {
    if (!GameViewController::gameBase()) return;
    engine::Log::Debug("GameScene.gameBase.gameMode = ", value);
    UIGameBase::gameMode() = value;
}

void GameManager::GotoGame(UIViewController* fromController) {
    // Recorded before the stack check, so the field changes even when nothing is pushed.
    fromUIViewController = fromController;
    if (fromController && fromController->naviController) {
        fromController->naviController->Push(&GameViewController::main());
    }
}

void GameManager::GotoPlayAgain() {
    if (UIGameBase* game = GameViewController::gameBase()) game->UpdateLevel(LevelManager::main().gameLevel());
}

void GameManager::ShowPrivacyDataGuide() {
    if (Device::main().isScreenShot || Common::GetBool("KEY_DISABLE_UIPrivacyDataGuide")) return;
    std::string path = ConfigPrefab::main().GetPrefab("UIPrivacy");
    engine::Log::Debug("ShowPrivacy strPrefab=", path);
    if (PopUpManager* popups = PopUpManager::main()) {
        popups->Show<UIViewPop>(path, engine::Delegate<void(UIViewPop*)>::Unbound(
                                          [](UIViewPop*) { engine::Log::Debug("UIViewAlert Open "); }));
    }
}
