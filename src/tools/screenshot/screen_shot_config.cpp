/*
 * Chooses the controller that shows a given page of a capture target. The target's name is checked
 * first, so the icon, feature graphic and certificate entries get their own page whatever idx is;
 * for the others idx decides between home and the game.
 */
#include "tools/screenshot/screen_shot_config.h"

#include "app/core/singleton.h"
#include "games/frame/game_view_controller.h"
#include "screens/home/home_view_controller.h"
#include "screens/level/level_manager.h"
#include "tools/pages/ad_home_view_controller.h"
#include "tools/pages/copy_right_view_controller.h"
#include "tools/pages/icon_view_controller.h"
#include "tools/screenshot/screen_device_info.h"

namespace {
enum Page { kPageStart = 0, kPageClimb = 1, kPageGameOver = 2, kPageShop = 3 };
constexpr int kShopLevel = 1;
}  // namespace

ScreenShotConfig& ScreenShotConfig::main() {
    return Singleton<ScreenShotConfig>::main();
}

ShotItemInfo ScreenShotConfig::GetPage(const ScreenShotInfo& dev, int idx) const {
    ShotItemInfo info;
    if (dev.name == ScreenDeviceInfo::DEVICE_NAME_ICON) {
        info.controller = &IconViewController::main();
    } else if (dev.name == ScreenDeviceInfo::DEVICE_NAME_AD) {
        info.controller = &AdHomeViewController::main();
    } else if (dev.name == ScreenDeviceInfo::DEVICE_NAME_COPY_RIGHT_HUAWEI) {
        info.controller = &CopyRightViewController::main();
    } else if (idx > kPageShop) {
        info.controller = &HomeViewController::main();
    } else {
        LevelManager& levels = LevelManager::main();
        // Pages 0 and 2 are played at level 0 and page 3 at level 1; page 1 keeps the level
        // already set. UIScreenShotController::LayOut calls GetPage too, so a layout of these
        // pages sets the level again.
        if (idx == kPageStart || idx == kPageGameOver) levels.SetGameLevel(0);
        if (idx == kPageShop) levels.SetGameLevel(kShopLevel);
        info.controller = &GameViewController::main();
    }
    return info;
}
