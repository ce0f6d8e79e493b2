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
#include "games/climb/ladder_generator.h"
#include "games/climb/player_movement.h"
#include "games/climb/score_sc.h"
#include "games/climb/step_sc.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"

namespace ladder::testing {

/// A ladder of one kind: every rung template but the start rung replaced by a long rung or a right-only one, laid
/// over the game's files.
class LadderOverlay {
public:
    enum class Kind { AllLong, RightOnly };
    explicit LadderOverlay(Kind kind) {
        const char* rung = kind == Kind::AllLong ? R"({"name": "Rung", "layer": 8, "StepSc": {"stepType": "Long"},
                                    "BoxCollider": {"size": [1.4, 0.18, 0.18]}})"
                                                 : R"({"name": "Rung", "layer": 8, "StepSc": {"stepType": "Right"},
                                    "BoxCollider": {"center": [0.42, 0, 0], "size": [0.56, 0.18, 0.18]}})";
        for (const char* name : {"RungLong", "RungLeft", "RungRight", "RungMoving0", "RungMoving1", "RungMoving2"}) {
            folder.Write(std::string("Resources/App/Prefab/Game/Climb/Rungs/") + name + ".prefab", rung);
        }
    }
    ScratchFolder folder;
};

class ClimbGame {
public:
    explicit ClimbGame(AppRunOptions options = {.width = 1920, .height = 1080}) : app(std::move(options)) {
        app.Wait(1);
        app.Click("UIPrivacy.OnClickBtnYes");
        app.Wait(1);
        app.Click("UIHomeCenterBar.OnClickBtnPlay");
        app.Wait(1);
    }
    /// A climb in portrait or landscape on a ladder of one kind.
    static AppRunOptions On(const LadderOverlay& ladder, int width, int height, uint64_t seed = 1) {
        return {.overlays = {ladder.folder.path()}, .width = width, .height = height, .seed = seed};
    }

    /// In portrait: chooses gestures over the on-screen buttons, as a player does in the options.
    void ChooseGestures() {
        app.Click("UIFunctions.ControlFunc");
        app.Wait(0.5);
        app.Click("UIFunctions.ControlGestures");
        app.Wait(0.5);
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
    LadderGenerator* ladder() { return run().scene.FindObjectOfType<LadderGenerator>(); }
    /// The kind of the rung at a height; the ladder is the same for the same seed.
    StepSc::StepType RungType(int height) { return ladder()->RungAt(height)->GetComponent<StepSc>()->stepType; }
    int Pref(const char* key) { return app.Prefs().value(key, 0); }

    AppRun app;
};

}  // namespace ladder::testing
