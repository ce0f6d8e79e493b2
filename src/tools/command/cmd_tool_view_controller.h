#pragma once
/// The root of the command-job tool: a navigation controller with no bar that shows the job's type (hidden), does an
/// "iconround" job at once and pushes the page of any other job, which draws itself, captures the screen and ends
/// the run (icon_view_controller.h, ad_home_view_controller.h, copy_right_view_controller.h).
///
///     SetRootViewController(&CmdToolViewController::main());   // on a desktop player given a job file

#include <memory>

#include "app/core/singleton.h"
#include "engine/scene/handle.h"
#include "engine/scene/prefab.h"
#include "ui/view/navi_view_controller.h"
#include "ui/view/ui_view.h"

class UIText;

class UICmdTool : public UIView {
public:
    engine::Ref<UIText> textTitle;

    static void Describe(engine::ClassBuilder<UICmdTool>& c);
    void Start() override;
    void LayOut() override;

    /// Does the job: rounds the icon, or pushes the job's page on the tool's navigation.
    void ShowContent();
};

class CmdToolViewController : public NaviViewController, public Singleton<CmdToolViewController> {
public:
    std::shared_ptr<const engine::Prefab> uiPrefab;
    engine::Ref<UICmdTool> ui;

    void Init();
    void ViewDidLoad() override;
};
