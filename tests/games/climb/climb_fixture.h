#pragma once
/// The climb as a player reaches it: the app started on a stepped clock, the privacy notice accepted, Play pressed
/// on the home screen, and (with `Start`) the start overlay tapped and the two-step tutorial played through.
///
///     ClimbGame game({.width = 1920, .height = 1080, .fps = 60, .seed = 3});
///     game.Start();
///     game.app.Key("space");
///     EXPECT_EQ(game.climber()->stepPassed, 3);

#include "engine/scene/run.h"
#include "games/climb/combo_sc.h"
#include "games/climb/game_manager2.h"
#include "games/climb/hand_movement.h"
#include "games/climb/player_movement.h"
#include "games/climb/score_sc.h"
#include "support/app_run.h"

namespace ladder::testing {

class ClimbGame {
public:
    explicit ClimbGame(AppRunOptions options = {.width = 1920, .height = 1080}) : app(std::move(options)) {
        app.Wait(1);
        app.Click("UIPrivacy.OnClickBtnYes");
        app.Wait(1);
        app.Click("UIHomeCenterBar.OnClickBtnPlay");
        app.Wait(1);
    }

    /// Taps the start overlay; in gesture control plays the tutorial's tap and swipe too.
    void Start() {
        app.Click("UIFunctions.TapStart");
        app.Wait(0.5);
        // The tutorial takes a touch anywhere on its veil; low on the screen, clear of its speech bubbles.
        engine::Screen& screen = run().screen;
        for (int step = 0; step < 2 && !climber()->control; ++step) {
            app.Down(screen.width * 0.5f, screen.height * 0.12f);
            app.Up(screen.width * 0.5f, screen.height * 0.12f);
            app.Wait(0.6);
        }
    }

    engine::Run& run() { return app.run(); }
    GameManager2* manager() { return GameManager2::main(); }
    PlayerMovement* climber() { return run().scene.FindObjectOfType<PlayerMovement>(); }
    HandMovement* right() { return climber()->rHand.Get(); }
    HandMovement* left() { return climber()->lHand.Get(); }
    float Height(HandMovement* hand) { return hand->object().position().y; }
    int Pref(const char* key) { return app.Prefs().value(key, 0); }

    AppRun app;
};

}  // namespace ladder::testing
