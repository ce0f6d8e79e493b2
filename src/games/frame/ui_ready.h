#pragma once
/// The tap-ladder game's panels. `UIReady` stands before the first climb: the best score, combo and step count,
/// and the buttons that open the hand-skin chooser and the control options. `UIPlay` shows the running game's
/// score and steps, and opens the in-game menu. The game view (UIGameLadder) shows one or the other and refreshes
/// both after every caught rung.
///
///     uiReady->UpdateStatus();   // reads GameData's best results
///     uiPlay->UpdateStatus();    // reads GameData's score and steps

#include "engine/canvas/events.h"
#include "engine/scene/handle.h"
#include "ui/view/ui_view.h"

class UIText;
class UITouchEvent;

class UIReady : public UIView {
public:
    static constexpr const char* kSkinKey = "UISkin";
    static constexpr const char* kOptionKey = "UIPopMenuGameOption";

    engine::Ref<UIText> textMaxScore;
    engine::Ref<UIText> textMaxCombo;
    engine::Ref<UIText> textMaxStep;
    /// How to start by gestures: shown in gesture control only, where no bar of buttons says it.
    engine::Ref<engine::GameObject> objGestureHint;
    /// The keys' line of the hint, shown where there is a keyboard.
    engine::Ref<engine::GameObject> objKeysHint;

    static void Describe(engine::ClassBuilder<UIReady>& c);
    void Awake() override;
    void Start() override;

    /// The best results, and the hint that suits the control mode.
    void UpdateStatus();
    void OnClickBtnSkin();
    void OnClickBtnOption();
    void OnUITouchEvent(UITouchEvent* ev, engine::PointerEventData& eventData, int status);
};

class UIPlay : public UIView {
public:
    static constexpr const char* kMenuKey = "UIMenu";

    engine::Ref<UIText> textStep;
    engine::Ref<UIText> textScore;

    static void Describe(engine::ClassBuilder<UIPlay>& c);
    void Start() override;
    void UpdateLanguage() override;

    void UpdateStatus();
    void OnClickBtnMenu();
};
