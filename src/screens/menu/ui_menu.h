#pragma once
/// The tap-ladder game's small pop-ups. `UIMenu` is the in-game menu: its content and buttons are all its
/// template's (`GameMenuButtons` answers the ones that leave it). `UIGuideGesture` explains the two gestures: a tap on
/// it turns between the tap explanation and the swipe explanation, each with its own hand picture.
///
///     PopUpManager::main()->ShowByKey<UIMenu>("UIMenu");
///     PopUpManager::main()->ShowByKey<UIGuideGesture>("UIGuideGesture");

#include "engine/canvas/events.h"
#include "engine/scene/handle.h"
#include "ui/popup/ui_view_pop.h"

class UIImage;
class UIText;
class UITouchEvent;

class UIMenu : public UIViewPop {
public:
    static void Describe(engine::ClassBuilder<UIMenu>& c) { c.Base<UIViewPop>(); }
    void Start() override;
};

/// What the in-game menu's template binds its other buttons to: a new game, and back to the screen the game was
/// opened from. Both close the menu first.
class GameMenuButtons : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<GameMenuButtons>& c);

    void OnClickBtnRestart();
    void OnClickBtnHome();

private:
    /// Closes the pop-up this sits on; false when it is already closing.
    bool ClosePopup();
};

class UIGuideGesture : public UIViewPop {
public:
    static constexpr const char* kTextTap = "GuideTap";
    static constexpr const char* kTextSwipe = "GuideSwipe";
    static constexpr const char* kImageTap = "IconHandTap";
    static constexpr const char* kImageSwipe = "IconHandSwipe";

    engine::Ref<UIText> textTitle;
    engine::Ref<UIText> textDetail;
    engine::Ref<UIImage> imageHand;
    bool isTap = true;

    static void Describe(engine::ClassBuilder<UIGuideGesture>& c);
    void Awake() override;
    void Start() override;

    void OnClickBtnBack();
    void OnUITouchEvent(UITouchEvent* ev, engine::PointerEventData& eventData, int status);
    void LoadPrefab() {}
    void UpdateItem() {}

private:
    void Show();
};
