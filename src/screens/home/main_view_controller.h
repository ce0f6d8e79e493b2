#pragma once
/// The app's root once start-up is done: a navigation stack whose first and only entry is the home screen. No screen
/// reached from here shows a banner.
///
/// Not the home screen itself (home_view_controller.h).
///
///     AppSceneBase::main()->SetRootViewController(&MainViewController::main());

#include "app/core/singleton.h"
#include "ui/view/navi_view_controller.h"

class MainViewController : public NaviViewController, public Singleton<MainViewController> {
public:
    void Init();
    void ViewDidLoad() override;
};
