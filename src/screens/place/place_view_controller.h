#pragma once
/// The place screen: the places (worlds) of the place list as a grid of pictures. A click makes the place current and
/// opens its level list (or, for one app type, the game at once); a "video" or "lock" place asks for an ad on the way
/// in. The fallback home opens it when there is more than one place.
///
/// Not the level list (guanka/guanka_view_controller.h) nor the reading of the place list (level/level_manager.h).
///
///     navi->Push(&PlaceViewController::main());
///
/// The view is the template "AppCommon/Prefab/Place/UIPlace" + app type, else "Common/Prefab/Place/UIPlaceController";
/// its root carries a UIPlaceBase.

#include <memory>

#include "app/core/singleton.h"
#include "engine/scene/handle.h"
#include "engine/scene/prefab.h"
#include "ui/lists/ui_table_view_controller_base.h"
#include "ui/view/ui_view_controller.h"

/// The base of every place view: a grid list that a web build may fill before it is shown.
class UIPlaceBase : public UITableViewControllerBase {
public:
    static void Describe(engine::ClassBuilder<UIPlaceBase>& c) { c.Base<UITableViewControllerBase>(); }
    virtual void PreLoadDataForWeb() {}
};

class PlaceViewController : public UIViewController, public Singleton<PlaceViewController> {
public:
    static constexpr const char* kKeyPlace = "UIPlace";
    static constexpr const char* kPathAppCommon = "AppCommon/Prefab/Place/";
    static constexpr const char* kPathDefault = "Common/Prefab/Place/UIPlaceController";

    /// The view template, loaded once.
    std::shared_ptr<const engine::Prefab> uiPrefab;
    /// The live view; null while the screen is not shown.
    engine::Ref<UIPlaceBase> ui;

    void Init();
    void ViewDidLoad() override;
    void LayOutView() override;
    /// Forwards to the live view, else to the template's.
    void PreLoadDataForWeb();
};
