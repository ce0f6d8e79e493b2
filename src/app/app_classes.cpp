#include "app/app_classes.h"

#include "app/core/script_base.h"
#include "app/util/delay_run.h"
#include "app/util/show_fps.h"

void RegisterAppClasses(engine::Registry& registry) {
    registry.Add<ScriptBase>("ScriptBase");
    registry.Add<ScriptController>("ScriptController");
    registry.Add<ShowFPS>("ShowFPS");
    registry.Add<DelayRun>("DelayRun");
}
