#pragma once
/// The tap-ladder game as a player reaches it in its own edition: the app started on a stepped clock, the privacy
/// notice accepted and Play pressed on the home screen.
///
///     TapLadderGame game({.editions = {"tap-ladder"}});
///     game.app.Key("space");
///     EXPECT_EQ(GameData::main().stepPassed, 1);

#include <string>

#include "engine/scene/run.h"
#include "games/frame/game_data.h"
#include "games/ladder/game_ladder.h"
#include "games/ladder/ui_hand.h"
#include "games/ladder/ui_ladder.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"

namespace ladder::testing {

/// A ladder of one kind above its first three full rungs: full rungs all the way, or gaps with nothing to hold.
class RungOverlay {
public:
    enum class Kind { AllFull, Gaps };
    explicit RungOverlay(Kind kind) {
        const char* rung = kind == Kind::AllFull ? R"({"prefab": "App/Prefab/Game/Climb/Rungs/RungLong",
                                                      "name": "Full", "UILadderItem": {}})"
                                                 : R"({"name": "Gap", "UILadderItem": {}})";
        for (const char* name : {"UILadderItemL", "UILadderItemR", "UILadderItemLAnim", "UILadderItemRAnim",
                                 "UILadderItemLRAnim", "UILadderItemLorRAnim"}) {
            folder.Write(std::string("Resources/App/Prefab/Game/Ladder/Rungs/") + name + ".prefab", rung);
        }
    }
    ScratchFolder folder;
};

class TapLadderGame {
public:
    static constexpr const char* kEdition = "tap-ladder";

    explicit TapLadderGame(AppRunOptions options = {.editions = {kEdition}}) : app(std::move(options)) {
        app.Wait(1);
        app.Click("UIPrivacy.OnClickBtnYes");
        app.Wait(1);
        app.Click("UIHomeCenterBar.OnClickBtnPlay");
        app.Wait(1);
    }
    static AppRunOptions On(const RungOverlay& ladder, int width = 1080, int height = 1920) {
        return {.editions = {kEdition}, .overlays = {ladder.folder.path()}, .width = width, .height = height};
    }

    engine::Run& run() { return app.run(); }
    UIHand* hands() { return run().scene.FindObjectOfType<UIHand>(); }
    UIHandItem* right() { return hands()->uiHandItemRight.Get(); }
    UIHandItem* left() { return hands()->uiHandItemLeft.Get(); }
    float Height(UIHandItem* hand) { return hand->object().position().y; }
    UILadder* ladder() { return run().scene.FindObjectOfType<UILadder>(); }
    int Pref(const char* key) { return app.Prefs().value(key, 0); }
    /// A move of the game and the wait for its catch check.
    void Tap() {
        app.Key("space");
        app.Wait(0.5);
    }
    void Swipe() {
        app.Key("s");
        app.Wait(0.5);
    }

    AppRun app;
};

}  // namespace ladder::testing
