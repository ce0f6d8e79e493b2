#pragma once
/// The home screen's side bar: a column (portrait) or a row (landscape) of round buttons, 168 units a cell, tinted
/// blue when on and grey when a toggle is off.
///
/// Not the top bar (ui_home_top_bar.h), which no screen of this app loads.
///
///     side->UpdateLayoutBtnSide();   // n visible buttons: 168 × 168n in portrait, 168n × 168 in landscape

#include "engine/scene/color.h"
#include "engine/scene/handle.h"
#include "ui/view/pop_view_controller.h"
#include "ui/view/ui_view.h"

class LayOutGrid;
class UIButton;
class UIViewAlert;

class UIHomeSideBar : public UIView, public IPopViewControllerDelegate {
public:
    static constexpr const char* STR_KEYNAME_VIEWALERT_UPDATE_VERSION = "STR_KEYNAME_VIEWALERT_UPDATE_VERSION";
    static constexpr const char* STR_KEYNAME_VIEWALERT_EXIT_APP = "STR_KEYNAME_VIEWALERT_EXIT_APP";
    static constexpr float kCellSize = 168;

    engine::Ref<UIButton> btnMusic;
    engine::Ref<UIButton> btnSound;
    engine::Ref<UIButton> btnSetting;
    engine::Ref<UIButton> btnMore;
    engine::Ref<UIButton> btnShare;
    engine::Ref<LayOutGrid> layoutBtnSide;
    engine::Color colorNormal = engine::Color::Bytes(20, 149, 180, 190);
    engine::Color colorGrey = engine::Color::Bytes(52, 52, 52, 190);

    static void Describe(engine::ClassBuilder<UIHomeSideBar>& c);
    void Awake() override;
    void Start() override;
    void LayOut() override;

    void UpdateBtnMusic();
    void UpdateBtnSound();
    void UpdateBtns();
    void UpdateLayoutBtnSide();

    void OnClickBtnMusic();
    void OnClickBtnSound();
    void OnClickBtnAdVideo();
    void OnClickBtnMore();
    void OnClickBtnSetting() { DoClickBtnSetting(); }
    /// Opens the settings over the root controller.
    void DoClickBtnSetting();
    /// The settings can change music and sound: the toggles show the new state.
    void OnPopViewControllerDidClose(PopViewController* controller) override;
    void OnUIViewAlertFinished(UIViewAlert* alert, bool isYes);

private:
    void Tint(UIButton* btn, engine::Color color);
};
