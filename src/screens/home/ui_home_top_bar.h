#pragma once
/// The framework's other home button strip, with the same actions as the side bar. No screen of this app loads it.
///
///     {"name": "UIHomeTopBar", "UIHomeTopBar": {"btnMusic": "@BtnMusic", "btnSound": "@BtnSound"}}

#include "engine/canvas/button.h"
#include "engine/scene/handle.h"
#include "ui/view/ui_view.h"

class UIHomeTopBar : public UIView {
public:
    engine::Ref<engine::Button> btnShare;
    engine::Ref<engine::Button> btnSetting;
    engine::Ref<engine::Button> btnMore;
    engine::Ref<engine::Button> btnAdVideo;
    engine::Ref<engine::Button> btnMusic;
    engine::Ref<engine::Button> btnSound;
    engine::Ref<engine::Button> btnLearn;

    static void Describe(engine::ClassBuilder<UIHomeTopBar>& c);
    void Awake() override;
    void Start() override;
    void LayOut() override { UIView::LayOut(); }

    void UpdateBtnSound();
    void OnClickBtnMusic();
    void OnClickBtnSound();
    void OnClickBtnAdVideo();
    void OnClickBtnMore();
    void OnClickBtnLearn() {}
    void ShowShop() {}
};
