/*
 * Binds each component class to a text name equal to its C++ name; a new class belongs below its
 * own base.
 */
#include "app/app_classes.h"

#include "app/core/script_base.h"
#include "app/util/delay_run.h"
#include "app/util/show_fps.h"
#include "app/util/work_flow.h"

void RegisterAppClasses(engine::Registry& registry) {
    registry.Add<ScriptBase>("ScriptBase");
    registry.Add<ScriptController>("ScriptController");
    registry.Add<ShowFPS>("ShowFPS");
    registry.Add<DelayRun>("DelayRun");
    registry.Add<WorkFlow>("WorkFlow");
}
