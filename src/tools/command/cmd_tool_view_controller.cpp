/*
 * Starts the job as soon as the tool's root view exists: ViewDidLoad creates UICmdTool from the
 * prefab that Init loaded, and the view's Start calls ShowContent, which settles the job.
 */
#include "tools/command/cmd_tool_view_controller.h"

#include "tools/command/cmd_tool_data.h"
#include "ui/widgets/ui_text.h"

void UICmdTool::Describe(engine::ClassBuilder<UICmdTool>& c) {
    c.Base<UIView>();
    c.Field("textTitle", &UICmdTool::textTitle);
}

void UICmdTool::Start() {
    UIView::Start();
    LayOut();
    ShowContent();
}

void UICmdTool::LayOut() {
    UIView::LayOut();
}

void UICmdTool::ShowContent() {
    CmdToolData& job = CmdToolData::main();
    if (textTitle) {
        textTitle->SetText(job.type);
        textTitle->SetVisible(false);
    }
    // A job file that could not be read has already ended the run.
    if (!job.error.empty()) return;
    if (job.type == CmdToolData::TypeIconRound) {
        // DoIconRound does not quit after a success, so Finish must; a failure has already quit
        // through Fail.
        if (job.DoIconRound()) CmdToolData::Finish();
        return;
    }
    if (!job.CheckPageJob()) return;
    if (auto* navi = dynamic_cast<NaviViewController*>(controller())) navi->Push(job.controller());
}

void CmdToolViewController::Init() {
    uiPrefab = LoadViewPrefabByKey("UICmdTool");
}

void CmdToolViewController::ViewDidLoad() {
    NaviViewController::ViewDidLoad();
    ui = CreateView<UICmdTool>(uiPrefab);
}
