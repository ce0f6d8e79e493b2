#pragma once
/// The pages of the store-screenshot tool: for a device, five pages of the real game (start, climbing, game over,
/// shop) and the home screen; for the icon, feature-graphic and certificate entries, their one special page.
///
///     ScreenShotConfig config;
///     ShotItemInfo page = config.GetPage(info, 2);   // the game screen, staged as game over

#include "tools/screenshot/screen_shot_info.h"

class UIViewController;

/// One page to show.
struct ShotItemInfo {
    /// The capture reads the screen; true for every page of this app.
    bool isRealGameUI = true;
    UIViewController* controller = nullptr;
};

class ScreenShotConfig {
public:
    static constexpr int kTotalPage = 5;

    static ScreenShotConfig& main();
    int GetTotalPage() const { return kTotalPage; }
    /// The page `idx` of the entry `dev`; a game page also sets the level it is played at.
    ShotItemInfo GetPage(const ScreenShotInfo& dev, int idx) const;
};
