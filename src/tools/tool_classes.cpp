/*
 * Ties each tool class to the text name by which a template can ask for it. The single function
 * fills the registry it is handed and keeps no state of its own, so it has to run before a
 * template that names one of these classes is loaded.
 */
#include "tools/tool_classes.h"

#include "engine/scene/registry.h"
#include "tools/clicker/auto_click.h"
#include "tools/command/cmd_tool_view_controller.h"
#include "tools/generators/auto_guanka_json.h"
#include "tools/generators/photo_tool.h"
#include "tools/pages/ad_home_view_controller.h"
#include "tools/pages/copy_right_view_controller.h"
#include "tools/pages/icon_view_controller.h"
#include "tools/samples/test_flows.h"
#include "tools/screenshot/screen_shot_scene.h"
#include "tools/screenshot/screen_shot_view_controller.h"
#include "tools/screenshot/shot_base.h"
#include "tools/screenshot/ui_shot_base.h"

// A name registered here is a key held as text: renaming a class does not change it, and a changed
// string no longer matches templates that carry the old one.
void RegisterToolClasses(engine::Registry& registry) {
    registry.Add<UICmdTool>("UICmdTool");
    registry.Add<UIShotBase>("UIShotBase");
    registry.Add<UIIconController>("UIIconController");
    registry.Add<UIIcon>("UIIcon");
    registry.Add<UIAdHomeController>("UIAdHomeController");
    registry.Add<UIAdHome>("UIAdHome");
    registry.Add<UICopyRightBase>("UICopyRightBase");
    registry.Add<UICopyRightHuawei>("UICopyRightHuawei");
    registry.Add<UICopyRightHuaweiCmd>("UICopyRightHuaweiCmd");
    registry.Add<UIScreenShotController>("UIScreenShotController");
    // The key repeats the class name's spelling exactly, so templates must spell it this way too.
    registry.Add<UIEditroScreenShot>("UIEditroScreenShot");
    registry.Add<ShotBase>("ShotBase");
    registry.Add<ScreenShotScene>("ScreenShotScene");
    registry.Add<AutoClick>("AutoClick");
    registry.Add<AutoGuankaJson>("AutoGuankaJson");
    registry.Add<PhotoTool>("PhotoTool");
    registry.Add<TestFlows>("TestFlows");
    registry.Add<TintedSampleCell>("TintedSampleCell");
    registry.Add<TestCompression>("TestCompression");
}
