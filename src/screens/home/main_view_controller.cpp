/*
 * Sets up the root navigation stack: Init turns banners off, if there is an ad kit, before it
 * pushes the home controller.
 */
#include "screens/home/main_view_controller.h"

#include "engine/scene/log.h"
#include "platform/ads/ad_kit_common.h"
#include "screens/home/home_view_controller.h"

void MainViewController::Init() {
    title = "Main";
    if (AdKitCommon* ads = AdKitCommon::main()) ads->enableBanner = false;
    Push(&HomeViewController::main());
}

void MainViewController::ViewDidLoad() {
    NaviViewController::ViewDidLoad();
    engine::Log::Debug("MainViewController ViewDidLoad");
}
