/*
 * Registers the component classes of the app lists with the engine; each string equals its class
 * name, and templates rely on that string, so keep it when renaming a class.
 */
#include "platform/app_center/app_center_classes.h"

#include "engine/scene/registry.h"
#include "platform/app_center/more_view_controller.h"
#include "platform/app_center/ui_app_center.h"

void RegisterAppCenterClasses(engine::Registry& registry) {
    registry.Add<UIAppCenterBase>("UIAppCenterBase");
    registry.Add<UIHomeAppCenter>("UIHomeAppCenter");
    registry.Add<UIGameAppCenter>("UIGameAppCenter");
    registry.Add<UIMoreAppController>("UIMoreAppController");
    registry.Add<UIMoreAppCellItem>("UIMoreAppCellItem");
}
