#pragma once
/// The level screen: the levels of the current place as a grid of numbered cells that show which are done, which is
/// being played and which are still locked. A click on an open level makes it current and starts the game, or pushes
/// the screen that the opener asked for. The place screen and the fallback home open it.
///
/// Not the place screen (place/place_view_controller.h) nor the progress rules (level/level_manager.h).
///
///     GuankaViewController::main().indexPlace = 2;
///     navi->Push(&GuankaViewController::main());
///
/// The view is the template "AppCommon/Prefab/Guanka/UIGuanka" + app type, else
/// "Common/Prefab/Guanka/UIGuankaController"; its root carries a UIGuankaBase.

#include <memory>

#include "app/core/singleton.h"
#include "engine/scene/handle.h"
#include "engine/scene/prefab.h"
#include "ui/lists/ui_table_view_controller_base.h"
#include "ui/view/ui_view_controller.h"

/// The base of every level view: a grid list of one place's levels.
class UIGuankaBase : public UITableViewControllerBase {
public:
    int indexPlace = 0;

    static void Describe(engine::ClassBuilder<UIGuankaBase>& c);
    virtual void PreLoadDataForWeb() {}
};

class GuankaViewController : public UIViewController, public Singleton<GuankaViewController> {
public:
    static constexpr const char* kKeyGuanka = "UIGuanka";
    static constexpr const char* kPathAppCommon = "AppCommon/Prefab/Guanka/";
    static constexpr const char* kPathDefault = "Common/Prefab/Guanka/UIGuankaController";

    /// The place handed to the view when it is made.
    int indexPlace = 0;
    std::shared_ptr<const engine::Prefab> uiGuankaPrefab;
    engine::Ref<UIGuankaBase> uiGuanka;

    void Init();
    void ViewDidLoad() override;
    void LayOutView() override;
    /// Forwards to the live view, else to the template's.
    void PreLoadDataForWeb();
};
