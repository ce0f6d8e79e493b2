#pragma once
/// The one door into the game and back into it: screens, ads and the screenshot tool enter the game through
/// `GotoGame`, and replay, revive and restart go through `GotoPlayAgain`. Also holds the ad banner's height for the
/// game views' layout.
///
/// Not the game screen (game_view_controller.h) nor a game view (ui_game_base.h).
///
///     GameManager::main().GotoGame(this);    // from a screen on a navigation stack
///     GameManager::main().GotoPlayAgain();   // a new game in the live game view

#include <string>

#include "app/core/singleton.h"

class UIViewController;

class GameManager : public Singleton<GameManager> {
public:
    /// The screen the game was last opened from.
    UIViewController* fromUIViewController = nullptr;
    /// Page of the store-screenshot tool; the climb canvas reads it.
    int indexScreenshot = 0;
    float heightAdWorld = 0;
    float heightAdScreen = 0;
    float heightAdCanvas = 0;
    /// The screenshot tool is running: the game views skip pop-ups, ad buttons and lock marks.
    bool isLoadGameScreenShot = false;
    /// The last interstitial check of a game view asked for an interstitial.
    bool isShowGameAdInsert = false;
    /// The place's template path, set by the place-list parser.
    std::string pathGamePrefab;

    /// The game view's mode, 0 without a live game view.
    int gameMode() const;
    void SetGameMode(int value);

    /// Pushes the game screen on `fromController`'s navigation stack; nothing when it has none.
    void GotoGame(UIViewController* fromController);
    /// Starts a new game in the live game view with the current level.
    void GotoPlayAgain();
    void PreLoadDataForWeb() {}
    /// Opens the privacy data guide unless in screenshot mode or switched off.
    void ShowPrivacyDataGuide();
};
