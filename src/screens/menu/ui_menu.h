#pragma once
/// The tap-ladder game's in-game menu: its content and buttons are all its template's (`GameMenuButtons` answers the
/// ones that leave it). The game's gesture guide is `UIGuideGesture`, in ui_guide_gesture.h.
///
///     PopUpManager::main()->ShowByKey<UIMenu>("UIMenu");

#include "ui/popup/ui_view_pop.h"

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
