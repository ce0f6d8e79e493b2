/*
 * Loads the settings template in Init and builds a new view from it on each load.
 */
#include "screens/setting/setting_view_controller.h"

void SettingViewController::Init() {
    uiSettingPrefab = LoadViewPrefab(kPrefabName);
}

void SettingViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    uiSetting = engine::Ref<UISettingControllerBase>(CreateView<UISettingControllerBase>(uiSettingPrefab));
}
