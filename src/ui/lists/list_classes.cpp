/*
 * Enters the grid lists' row, item, controller and screen classes in the registry, each under its
 * own class name.
 */
#include "ui/lists/list_classes.h"

#include "ui/lists/ui_list_screen.h"
#include "ui/lists/ui_table_view_controller_base.h"

void RegisterUiListClasses(engine::Registry& registry) {
    registry.Add<UICellBase>("UICellBase");
    registry.Add<UICellItemBase>("UICellItemBase");
    registry.Add<UITableViewControllerBase>("UITableViewControllerBase");
    registry.Add<UIListScreen>("UIListScreen");
}
