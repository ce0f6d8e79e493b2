#pragma once
/// The tap-ladder game's control option: buttons or gestures. The current mode's button stands larger; a pick
/// stores the mode, tells the game view (which shows or hides its control bar) and closes. The info button leads
/// to the gesture guide.
///
///     PopUpManager::main()->ShowByKey<UIPopMenuGameOption>("UIPopMenuGameOption");

#include "engine/scene/handle.h"
#include "ui/popup/ui_view_pop.h"

class UIButton;

class UIPopMenuGameOption : public UIViewPop {
public:
    static constexpr const char* kGuideKey = "UIGuideGesture";

    engine::Ref<UIButton> btnButton;
    engine::Ref<UIButton> btnGesture;
    float scaleNormal = 1;
    float scaleSelect = 1.2f;

    static void Describe(engine::ClassBuilder<UIPopMenuGameOption>& c);
    /// Neither runs the pop-up base's own steps: the option opens without its sound, open event or close animation.
    void Awake() override;
    void Start() override;
    virtual void UpdateItem() {}

    /// Sizes the two buttons by the stored mode and tells the game view.
    void UpdateMode();
    void OnClickBtnButton();
    void OnClickBtnGesture();
    void OnClickBtnGestureInfo();
    void OnClickBtnBack() {}
};
