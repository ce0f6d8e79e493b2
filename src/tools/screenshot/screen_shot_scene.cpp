/*
 * Starts the base app, then installs the screenshot tool as root controller.
 */
#include "tools/screenshot/screen_shot_scene.h"

#include "tools/screenshot/screen_shot_view_controller.h"

void ScreenShotScene::RunApp() {
    AppSceneBase::RunApp();
    SetRootViewController(&ScreenShotViewController::main());
}
