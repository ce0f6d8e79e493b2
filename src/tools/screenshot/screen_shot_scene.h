#pragma once
/// The root scene component of a scene that holds the store-screenshot tool alone: it installs the tool at once,
/// with none of the app's start-up checks, and leaves the screenshot flags to the tool.

#include "app/shell/app_scene_base.h"

class ScreenShotScene : public AppSceneBase {
public:
    static void Describe(engine::ClassBuilder<ScreenShotScene>& c) { c.Base<AppSceneBase>(); }
    void RunApp() override;
};
