// The climb's canvas and shirt shop, played through the whole app: home, Play, and the climb scene.

#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/language/language.h"
#include "engine/canvas/page_scroll_view.h"
#include "engine/input/input.h"
#include "engine/render/world.h"
#include "engine/scene/run.h"
#include "engine/storage/preferences.h"
#include "games/climb/ad_manager.h"
#include "games/climb/audio_manager.h"
#include "games/climb/climb_fixture.h"
#include "games/climb/combo_sc.h"
#include "games/climb/game_manager2.h"
#include "games/climb/hand_movement.h"
#include "games/climb/item_card.h"
#include "games/climb/player_customize.h"
#include "games/climb/player_movement.h"
#include "games/climb/score_sc.h"
#include "games/climb/shop_system.h"
#include "games/climb/skybox_controller.h"
#include "games/climb/ui_functions.h"
#include "games/climb/vibration.h"
#include "games/frame/game_data.h"
#include "games/frame/game_manager.h"
#include "support/app_run.h"
#include "support/climb_bot.h"
#include "ui/widgets/ui_text.h"

namespace ladder::testing {
namespace {

// Tests call Open first, then reach the live scene through the accessors below. Each accessor
// looks its object up again through a static main(), because a new game or a restart replaces the
// scene's objects. A reference kept across such a change would point at the old scene.
class ClimbTest : public ::testing::Test {
protected:
    /// Starts the app and goes from home into the climb; `beforePlay` runs on the home screen.
    void Open(AppRunOptions options = {}, const std::function<void()>& beforePlay = {}) {
        // Frees the old run before the new one is built. Plain assignment would build the new
        // AppRun first and only then destroy the old, so two apps would be alive together around
        // the same static main() objects.
        app.reset();
        app = std::make_unique<AppRun>(std::move(options));
        EnterClimb(beforePlay);
    }

    // Kept apart from Open so that a test can enter the climb again after app->Restart() with the
    // same app and what it has stored. The privacy panel is answered only when it shows, since a
    // later start may not bring it up.
    void EnterClimb(const std::function<void()>& beforePlay = {}) {
        app->Wait(2);
        if (!app->Find("UIPrivacy").empty()) {
            app->Click("UIPrivacy.OnClickBtnYes");
            app->Wait(1);
        }
        // Runs after the privacy answer and before Play, so preferences and flags set here are
        // already in place when the climb scene loads and reads them.
        if (beforePlay) beforePlay();
        app->Click("UIHomeCenterBar.OnClickBtnPlay");
        app->Wait(2);
        ASSERT_NE(UIFunctions::main(), nullptr) << "the climb scene did not open";
    }

    engine::Preferences& prefs() { return app->run().prefs(); }
    // Dereferences without a check, so it is valid only while the climb scene is open. After
    // leaving for home, tests must ask UIFunctions::main() itself, which is then null.
    UIFunctions& canvas() { return *UIFunctions::main(); }
    GameManager2& game() { return *GameManager2::main(); }
    PlayerMovement& climber() { return *game().plMovement; }
    ShopSystem& shop() { return *game().shop; }
    // The index is the child's place in the list. The tests count on card 2, shop().items[2] and
    // the key shirt_2 being the same shirt.
    ItemCard& card(int index) { return *shop().listItems->GetChild(index)->GetComponent<ItemCard>(); }
    // Tells whether the lock is drawn, not whether the shirt is owned: in screenshot mode a shirt
    // that is still locked shows no lock.
    bool locked(int index) { return card(index).lockObj->activeSelf(); }
    // Returns the raw material pointer, or null when the hand has no sleeve renderer. Tests
    // compare it with a shop item's material by address, so wearing a shirt means sharing its
    // material, not having one that looks alike.
    engine::Material* sleeve(bool left) {
        PlayerCustomize& dress = *shop().customize;
        engine::MeshRenderer* renderer = PlayerCustomize::SleeveOf(left ? dress.handL.Get() : dress.handR.Get());
        return renderer ? renderer->material.get() : nullptr;
    }
    // The wait lets the shop finish opening before a card is used. The tests close the shop with
    // the same handler at index 1.
    void OpenShop() {
        app->Click("UIFunctions.Shopfunc");
        app->Wait(0.6);
    }
    int Errors() { return app->Stats()["errors"].get<int>(); }
    ADManager& ads() { return *canvas().object().GetComponent<ADManager>(); }

    // Null until Open runs. Tests that loop over cases call Open in each round and so get a fresh
    // app every time.
    std::unique_ptr<AppRun> app;
};

// Relies on the default options being portrait, where button control is chosen without any stored
// preference. The climber stands at step 2 before the start, so 3 means exactly one rung.
TEST_F(ClimbTest, TheFirstPortraitGameUsesButtonsAndItsStartTapClimbsOneRung) {
    Open();
    EXPECT_EQ(prefs().GetInt("Buttons"), 1);
    EXPECT_TRUE(canvas().panelControlButtons->activeSelf());
    app->Click("UIFunctions.TapStart");
    app->Wait(0.5);
    EXPECT_TRUE(game().started);
    EXPECT_FALSE(canvas().tapSpace->activeSelf());
    EXPECT_FALSE(canvas().tutorial->activeSelf()) << "button control needs no tutorial";
    EXPECT_EQ(climber().stepPassed, 3);
    app->Click("PlayerMovement.Tap");
    app->Wait(0.5);
    // The ladder decides whether this tap is right: it either climbs from 3 to 4 or costs one of
    // the two hearts. Either result proves that the button reached the climber, and a dead button
    // gives neither.
    EXPECT_TRUE(climber().stepPassed == 4 || climber().hearts == 1) << "the on-screen climb button moves a hand";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ClimbTest, EitherOnScreenButtonPressedFirstStartsTheGameAsTheStartTapDoes) {
    for (const char* button : {"PlayerMovement.Tap", "PlayerMovement.Swipe"}) {
        SCOPED_TRACE(button);
        Open();
        ASSERT_TRUE(canvas().panelControlButtons->activeInHierarchy());
        // Before the start the overlay lies over the buttons: a press where a button shows is the start tap.
        EXPECT_THROW(app->Click(button), std::runtime_error) << "covered by the start overlay";
        // Click finds a button by its handler, while the entries from Find carry the object's
        // name, so the handler is mapped to the name here.
        std::string name = std::string(button) == "PlayerMovement.Tap" ? "BtnTap" : "BtnSwipe";
        glm::vec2 centre{};
        for (const auto& entry : app->Find("Button")) {
            if (entry["object"] != name) continue;
            const auto& rect = entry["rect"];
            // The rect is x, y, width, height. For example, 100, 200, 80, 40 gives the centre 140,
            // 220.
            centre = {rect[0].get<float>() + rect[2].get<float>() / 2, rect[1].get<float>() + rect[3].get<float>() / 2};
        }
        // A centre still at zero means that no button of that name was found, and the press below
        // would land in the screen's corner.
        ASSERT_NE(centre, glm::vec2{});
        // A raw press goes to whatever lies on top at that point, which is the start overlay.
        // Click cannot be used here because it refuses a covered button.
        app->Down(centre.x, centre.y);
        app->Up(centre.x, centre.y);
        app->Wait(0.5);
        EXPECT_TRUE(game().started);
        EXPECT_FALSE(canvas().tapSpace->activeSelf());
        EXPECT_TRUE(climber().control);
        EXPECT_EQ(climber().stepPassed, 3) << "the first press climbs the first rung, and only that";
        // Remembers which hand is due next. A swap is seen as a change of this pointer, since it
        // does not have to add a step.
        HandMovement* next = climber().nextHandStep.Get();
        app->Click("PlayerMovement.Swipe");
        app->Wait(0.6);
        EXPECT_NE(climber().nextHandStep.Get(), next) << "once started, the swap button swaps";
        EXPECT_EQ(Errors(), 0);
    }
}

// The first round opens with a keyboard and keeps portrait's button control. The second opens
// without one, gains it while running and switches to gestures, so both ways of showing the key
// caps are covered.
TEST_F(ClimbTest, SpaceAndSMoveTheHandsInBothControlsAndTheKeyCapsShowOnlyWithAKeyboard) {
    for (bool buttons : {true, false}) {
        SCOPED_TRACE(buttons ? "button control" : "gesture control");
        Open({.keyboard = buttons});
        ASSERT_EQ(canvas().keyHints->activeSelf(), buttons) << "key caps only where the input has a keyboard";
        if (buttons) {
            EXPECT_THAT(app->Texts(), ::testing::Contains("Mouse: click the two buttons below"));
        }
        if (!buttons) {
            // Sets the flag on the input system directly. One frame must be enough, so the canvas
            // has to follow the flag while running and not read it only when the scene opens.
            app->run().system<engine::Input>().hasKeyboard = true;
            app->Frame();
            EXPECT_TRUE(canvas().keyHints->activeSelf()) << "a keyboard found later shows them too";
            app->Click("UIFunctions.ControlFunc");
            app->Wait(0.5);
            app->Click("UIFunctions.ControlGestures");
            app->Wait(0.5);
            EXPECT_THAT(app->Texts(), ::testing::Contains("Mouse: click to climb, drag sideways to swap"));
            // Marks the tutorial as done. Otherwise the first Space in gesture control would open
            // step 1 and leave control false, and the checks below would fail.
            prefs().SetInt("Tuto", 1);
        }
        app->Key("space");
        app->Wait(0.6);
        ASSERT_TRUE(game().started);
        ASSERT_EQ(game().buttonsControl, buttons);
        ASSERT_TRUE(climber().control);
        int steps = climber().stepPassed;
        HandMovement* next = climber().nextHandStep.Get();
        app->Key("s");
        app->Wait(0.6);
        EXPECT_NE(climber().nextHandStep.Get(), next) << "S swaps the hands";
        // A second swap puts the hands back as they were, so the Space that follows acts on the
        // same hand order as before the first S.
        app->Key("s");
        app->Wait(0.6);
        app->Key("space");
        app->Wait(0.6);
        EXPECT_TRUE(climber().stepPassed == steps + 1 || climber().hearts == 1) << "Space moves a hand";
        EXPECT_EQ(Errors(), 0);
    }
}

// A hand's extent round its grip, in world units.
constexpr float kHandHalfWidth = 0.16f, kHandBelowGrip = 0.3f, kHandAboveGrip = 0.14f, kHandHalfDepth = 0.1f;

// The comparisons are strict, so rectangles that only share an edge do not overlap: with a from 0
// to 10 and b starting at 10, the test 10 < 10 fails and the result is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(ClimbTest, TheTutorialsBubblesKeepClearOfTheirPointerAndTheHudAtEverySize) {
    const std::pair<int, int> kSizes[] = {{480, 800}, {1080, 1920}, {1920, 1080}, {2732, 2048}, {2048, 2732}};
    const char* kHud[] = {"Hud/Score/Value", "Hud/Score/Steps", "Hud/Hearts", "Hud/BtnPause", "Options"};
    for (auto [width, height] : kSizes) {
        SCOPED_TRACE(::testing::Message() << width << "x" << height);
        Open({.width = width, .height = height});
        // Portrait starts in button control, which has no tutorial, so gestures are chosen first.
        // Landscape already uses gestures.
        if (width < height) {
            app->Click("UIFunctions.ControlFunc");
            app->Wait(0.5);
            app->Click("UIFunctions.ControlGestures");
            app->Wait(0.5);
        }
        app->Click("UIFunctions.TapStart");
        app->Wait(0.6);
        // The order matters: clicking TutoFunc at the end of the first round is what brings up
        // Step2 for the second.
        for (const char* step : {"Tutorial/Step1", "Tutorial/Step2"}) {
            SCOPED_TRACE(step);
            engine::GameObject* shown = canvas().object().Find(step);
            ASSERT_TRUE(shown && shown->activeInHierarchy());
            engine::Rect bubble = shown->Find("Bubble")->worldRect();
            EXPECT_FALSE(Overlap(bubble, shown->Find("Hand")->worldRect())) << "the pointer";
            for (const char* path : kHud) {
                engine::GameObject* other = canvas().object().Find(path);
                // HUD parts that are missing or hidden at this size cannot be covered, so they are
                // passed over.
                if (!other || !other->activeInHierarchy()) continue;
                EXPECT_FALSE(Overlap(bubble, other->worldRect())) << path;
            }
            app->Click("UIFunctions.TutoFunc");
            app->Wait(0.8);
        }
    }
}

/// Where a hand shows on the screen: its palm, fingers and thumb round the rung it holds, with their bright outline,
/// in screen pixels; not the forearm below the wrist.
engine::Rect HandOnScreen(engine::Camera& camera, HandMovement& hand) {
    const glm::vec3 grip = hand.object().position();
    // Starts inside out, so the first projected corner replaces both values. All eight corners of
    // the box are projected, because in perspective any of them may be outermost. A grip at height
    // 2 gives corners at heights 1.7 and 2.14.
    glm::vec2 low(1e9f), high(-1e9f);
    for (float x : {-kHandHalfWidth, kHandHalfWidth}) {
        for (float y : {-kHandBelowGrip, kHandAboveGrip}) {
            for (float z : {-kHandHalfDepth, kHandHalfDepth}) {
                glm::vec2 at(camera.WorldToScreenPoint(grip + glm::vec3(x, y, z)));
                low = glm::min(low, at);
                high = glm::max(high, at);
            }
        }
    }
    // Corner and size in screen pixels, the same form as worldRect, so that the two can be handed
    // to Overlap together.
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

TEST_F(ClimbTest, BeforeTheFirstTapBothHandsShowBesideTheWaysToPlay) {
    const std::pair<int, int> kSizes[] = {{480, 800},   {540, 960},   {1080, 1920}, {1280, 720},
                                          {1920, 1080}, {2732, 2048}, {2048, 2732}};
    for (auto [width, height] : kSizes) {
        for (bool keyboard : {false, true}) {
            SCOPED_TRACE(::testing::Message() << width << "x" << height << (keyboard ? " with keys" : ""));
            // Every size is opened with and without a keyboard, because the key caps are part of
            // what is laid out beside the hands.
            Open({.width = width, .height = height, .keyboard = keyboard});
            engine::Camera* camera = game().skybox->cam.Get();
            ASSERT_TRUE(camera);
            engine::GameObject& overlay = *canvas().startHints;
            for (const char* part : {"TapHint", "CardArea/HowToFit"}) {
                engine::Rect words = overlay.Find(part)->worldRect();
                for (HandMovement* hand : {climber().rHand.Get(), climber().lHand.Get()}) {
                    engine::Rect seen = HandOnScreen(*camera, *hand);
                    // The hand must lie wholly inside the screen. Without this check a hand pushed
                    // off the screen would pass the overlap test below simply by being out of the
                    // way.
                    EXPECT_TRUE(seen.x >= 0 && seen.y >= 0 && seen.x + seen.width <= width &&
                                seen.y + seen.height <= height);
                    EXPECT_FALSE(Overlap(seen, words))
                        << part << " over the " << (hand->isRightHand ? "right" : "left") << " hand";
                }
                for (const char* other : {"Options/Column", "ControlButtons"}) {
                    engine::GameObject* shown = canvas().object().Find(other);
                    // The control buttons are hidden in landscape, and a hidden object still has a
                    // rectangle, so only a visible one counts as covered.
                    EXPECT_FALSE(shown->activeInHierarchy() && Overlap(words, shown->worldRect()))
                        << part << ", " << other;
                }
            }
        }
    }
}

// Uses ClimbGame and not the fixture above, as the bot has to play on a ladder with a fixed seed.
// The overlap is measured during real climbing, when the hands and the camera have moved on from
// the start.
TEST(ClimbHud, TheHeadsUpDisplayKeepsClearOfTheHandsAtEverySize) {
    const std::pair<int, int> kSizes[] = {{480, 800},  {1080, 1920}, {2048, 2732},
                                          {1280, 720}, {1920, 1080}, {2732, 2048}};
    const char* kHud[] = {"Hud/Score/Value",       "Hud/Score/Steps",       "Hud/Hearts",     "Hud/BtnPause",
                          "Hud/Combo/Group/Label", "Hud/Combo/Group/BarBg", "Hud/Combo/Popup"};
    for (auto [width, height] : kSizes) {
        SCOPED_TRACE(::testing::Message() << width << "x" << height);
        ClimbGame game({.width = width, .height = height, .seed = 5});
        if (width < height) game.ChooseGestures();
        game.Start();
        engine::Camera* camera = game.manager()->skybox->cam.Get();
        engine::GameObject& hud = UIFunctions::main()->object();
        // Counts frames for each HUD part, so a long overlap gives one failure with its length and
        // not one failure per frame. A part that was never covered has no entry and reads as 0.
        std::map<std::string, int> covered;
        ClimbBot bot(game.app);
        // The callback runs while Climb plays and captures by reference, so the game, the camera,
        // the HUD and the counts must all outlive that call.
        bot.onFrame = [&] {
            // While both hands hold on: a hand on its way up may pass under the HUD for a moment.
            if (!game.climber() || !game.right()->check || !game.left()->check) return;
            for (HandMovement* hand : {game.right(), game.left()}) {
                engine::Rect seen = HandOnScreen(*camera, *hand);
                for (const char* part : kHud) {
                    if (Overlap(seen, hud.Find(part)->worldRect())) ++covered[part];
                }
            }
        };
        ClimbBot::Result result = bot.Climb(40, 120);
        // Guards the zero counts below: a bot that stopped at once would also have covered
        // nothing.
        EXPECT_GE(result.steps, 40) << result.stopped;
        for (const char* part : kHud) EXPECT_EQ(covered[part], 0) << part << " over a hand";
        // Nor over each other: the score, the hearts, pause and the combo each keep their own corner.
        const char* kBoxes[] = {"Hud/Score", "Hud/Hearts", "Hud/BtnPause", "Hud/Combo"};
        // Starting b after a compares each pair once and no box with itself; four boxes make six
        // pairs.
        for (size_t a = 0; a < std::size(kBoxes); ++a) {
            for (size_t b = a + 1; b < std::size(kBoxes); ++b) {
                EXPECT_FALSE(Overlap(hud.Find(kBoxes[a])->worldRect(), hud.Find(kBoxes[b])->worldRect()))
                    << kBoxes[a] << " and " << kBoxes[b];
            }
        }
    }
}

TEST_F(ClimbTest, TheFirstFrameKeepsTheStoredSoundAndVibrationAndTheTuneRunsMuted) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        Open({}, [&] {
            prefs().SetInt("FirstTimeDone", 1);
            prefs().SetInt("KEY_ENABLE_PLAYSOUND", on ? 1 : 0);
            prefs().SetInt("Vibrate", on ? 1 : 0);
        });
        // Only KEY_ENABLE_PLAYSOUND was stored above, so the climb has to bring Sound into line
        // with it and not the other way round.
        EXPECT_EQ(prefs().GetInt("Sound"), on ? 1 : 0);
        EXPECT_EQ(prefs().GetInt("KEY_ENABLE_PLAYSOUND"), on ? 1 : 0);
        EXPECT_EQ(prefs().GetInt("Vibrate"), on ? 1 : 0);
        AudioManager& audio = *game().audioManager;
        // Sound off means muted and not stopped. The tune keeps running, so the switch further
        // down only has to lift the mute for it to be heard.
        EXPECT_EQ(audio.audioSourceBackground->mute, !on);
        EXPECT_EQ(audio.audioSource->mute, !on);
        EXPECT_EQ(canvas().soundBtn->sprite, on ? canvas().soundImg : canvas().muteImg);
        EXPECT_EQ(canvas().vibrateBtn->sprite, on ? canvas().vibrateImg : canvas().noVibrateImg);
        EXPECT_EQ(Vibration::enabled(), on);
        EXPECT_TRUE(audio.audioSourceBackground->isPlaying()) << "the tune runs, heard or not";
        if (!on) {
            app->Click("UIFunctions.SoundFunc");
            app->Wait(0.3);
            EXPECT_FALSE(audio.audioSourceBackground->mute) << "switched on, the tune is heard at once";
            EXPECT_TRUE(audio.audioSourceBackground->isPlaying());
        }
    }
}

TEST_F(ClimbTest, InLandscapeTheButtonsCannotBeChosen) {
    Open({.width = 1920, .height = 1080});
    EXPECT_FALSE(canvas().controlChoice->activeInHierarchy());
    // Called directly because the choice is hidden in landscape and offers nothing to click. The
    // method itself must refuse.
    canvas().ControlButtons();
    app->Wait(0.2);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs().GetInt("Buttons", -1), 0);
    EXPECT_FALSE(game().buttonsControl);
    EXPECT_FALSE(canvas().panelControlButtons->activeSelf());
}

// The step count tells the stages apart: the start leaves it at 2, the first TutoFunc makes it 3,
// and the second swaps the hands. Control stays false until then, so a player cannot climb on in
// the middle of a lesson.
TEST_F(ClimbTest, GesturesTeachATapAndThenASwipeBeforeFreePlay) {
    Open();
    app->Click("UIFunctions.ControlFunc");
    app->Wait(0.4);
    app->Click("UIFunctions.ControlGestures");
    app->Wait(0.4);
    EXPECT_EQ(prefs().GetInt("Buttons"), 0);
    EXPECT_FALSE(canvas().panelControlButtons->activeSelf());

    app->Click("UIFunctions.TapStart");
    app->Wait(0.5);
    ASSERT_TRUE(canvas().tutorial->activeSelf());
    EXPECT_EQ(climber().stepPassed, 2) << "the start shows step 1 and moves nothing";
    EXPECT_FALSE(climber().control);

    app->Click("UIFunctions.TutoFunc");
    app->Wait(0.5);
    EXPECT_EQ(climber().stepPassed, 3) << "step 1 is a tap";
    EXPECT_TRUE(canvas().tutorial->activeSelf());
    EXPECT_FALSE(climber().control);

    // Must be read before the second TutoFunc. A swap shows as a changed height of the right hand.
    float rightBefore = climber().rHand->object().position().y;
    app->Click("UIFunctions.TutoFunc");
    app->Wait(0.6);
    EXPECT_NE(climber().rHand->object().position().y, rightBefore) << "step 2 is a swipe";
    EXPECT_FALSE(canvas().tutorial->activeSelf());
    EXPECT_EQ(prefs().GetInt("Tuto"), 1);
    EXPECT_TRUE(climber().control) << "free play begins after the swipe";
}

// Landscape gives gesture control with no choice to make, so the tutorial opens on the first
// Space.
TEST_F(ClimbTest, TheKeyboardStartsTheClimbAndStepsThroughTheTutorial) {
    Open({.width = 1920, .height = 1080});
    app->Key("space");
    app->Wait(0.5);
    EXPECT_TRUE(game().started);
    ASSERT_TRUE(canvas().tutorial->activeSelf());
    EXPECT_EQ(climber().stepPassed, 2);
    app->Key("space");
    app->Wait(0.5);
    // Each key press may be used once. If the tutorial and the climber both acted on the same
    // Space, the count would be 4.
    EXPECT_EQ(climber().stepPassed, 3) << "one key, one tap";
    float rightBefore = climber().rHand->object().position().y;
    app->Key("s");
    app->Wait(0.8);
    EXPECT_FALSE(canvas().tutorial->activeSelf());
    EXPECT_NE(climber().rHand->object().position().y, rightBefore) << "one swipe: a second would swap them back";
    EXPECT_TRUE(climber().control);
}

TEST_F(ClimbTest, AStartTapWhileShoppingDoesNothing) {
    Open();
    OpenShop();
    // Calls the handler itself, so the tap arrives although the shop is open, and the handler has
    // to turn it down.
    canvas().TapStart();
    app->Wait(0.5);
    EXPECT_FALSE(game().started);
    EXPECT_EQ(climber().stepPassed, 2);
    EXPECT_TRUE(canvas().tapSpace->activeSelf());
}

TEST_F(ClimbTest, TheVideoButtonWaitsForTheReviewGateAndStaysAwayFromScreenshots) {
    struct Case {
        bool gateOpen, screenshot, shown;
    };
    for (Case c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        SCOPED_TRACE(::testing::Message() << "gate " << c.gateOpen << ", screenshot " << c.screenshot);
        Open();
        // Both flags are set after the scene has opened and before GameOver, so they must be read
        // when the game ends and not kept from the scene's start.
        prefs().SetInt("app_check_finished", c.gateOpen ? 1 : 0);
        GameManager::main().isLoadGameScreenShot = c.screenshot;
        canvas().GameOver();
        app->Wait(0.5);
        EXPECT_FALSE(canvas().objBtnVideo->activeSelf()) << "not before 0.8 s";
        // The two waits make 1.0 s after GameOver, past the 0.8 s delay; the check above was made
        // at 0.5 s.
        app->Wait(0.5);
        EXPECT_EQ(canvas().objBtnVideo->activeSelf(), c.shown);
    }
}

TEST_F(ClimbTest, ADoubledScoreCountsTowardsTheBestUnlocksNoShirtAndTheNextGameStartsAtZero) {
    Open();
    // A locked card asks for a video first and is left waiting: the game-over video must not answer it.
    OpenShop();
    card(2).SetShirt();
    app->Wait(0.5);
    ASSERT_EQ(ads().itemToUnlock.Get(), &card(2));
    app->Click("StandInAdPanel.OnClickClose");
    app->Click("UIFunctions.Shopfunc", 1);
    app->Wait(0.5);
    app->Click("UIFunctions.TapStart");
    app->Wait(0.3);
    // The score is held in two places, and both get 37, so doubling must give 74 for the best
    // score whichever one is used.
    game().score->score = 37;
    GameData::main().score = 37;
    canvas().GameOver();
    app->Wait(1);
    // Kept only to compare addresses. The object behind it may be gone after the reload, so it
    // must not be dereferenced.
    UIFunctions* before = UIFunctions::main();
    app->Click("UIFunctions.OnClickBtnAdVideo");
    // Long enough for the whole video, the doubling and the start of the next game.
    app->Wait(4.5);
    EXPECT_EQ(prefs().GetInt("HighScore"), 74);
    EXPECT_NE(prefs().GetInt("shirt_2"), 1);
    ASSERT_NE(UIFunctions::main(), nullptr);
    EXPECT_NE(UIFunctions::main(), before) << "a new game";
    EXPECT_EQ(ScoreSc::main()->score, 0);
    EXPECT_EQ(GameData::main().score, 0);
    EXPECT_EQ(Errors(), 0);
}

// Covers the three outcomes against the stored records: 20 beats 15, 9 ties with 9, and the few
// steps climbed stay below 100. The first two earn a crown.
TEST_F(ClimbTest, TheGameOverCardShowsTheOldRecordsAndACrownForARecordOrATie) {
    Open({}, [this] {
        prefs().SetInt("HighScore", 15);
        prefs().SetInt("HighCombo", 9);
        prefs().SetInt("MaxSteps", 100);
    });
    app->Click("UIFunctions.TapStart");
    app->Wait(0.3);
    game().score->score = 20;    // a new record
    game().combo->topCombo = 9;  // a tie
    game().GameOver();
    app->Wait(1.5);
    EXPECT_EQ(prefs().GetInt("HighScore"), 20);
    // The new best is already stored as 20 while the card still says 15, so the old record has to
    // be read before it is overwritten.
    EXPECT_EQ(canvas().highScore->text, "15") << "the record this game beat";
    EXPECT_EQ(canvas().highCombo->text, "x9");
    EXPECT_EQ(canvas().maxSteps->text, "100");
    EXPECT_THAT(app->Texts(), ::testing::Contains("Records before this game")) << "the heading says which records";
    EXPECT_EQ(canvas().textTopCombo->title->text, Language::main().GetString("TopCombo") + " x9");
    EXPECT_TRUE(canvas().textTopCombo->object().activeSelf());
    // A crown is shown or hidden by its scale, 1 or 0, not by its active flag.
    EXPECT_EQ(canvas().crownScore->localScale().x, 1);
    EXPECT_EQ(canvas().crownCombo->localScale().x, 1);
    EXPECT_EQ(canvas().crownSteps->localScale().x, 0);
}

TEST_F(ClimbTest, ALostHeartIsTheOneOfTheCountBeforeTheLoss) {
    struct Case {
        int num;
        bool heart1Broken, heart2Broken;
    };
    Open();
    auto broken = canvas().heartBrokenImg;
    // If the broken image were null, a heart with no sprite would count as broken in the
    // comparisons below.
    ASSERT_NE(broken, nullptr);
    // The cases share one game and build on each other, so their order matters: 3 breaks nothing,
    // 2 breaks the second heart, and 1 breaks the first while the second stays broken.
    for (Case c : {Case{3, false, false}, Case{2, false, true}, Case{1, true, true}}) {
        SCOPED_TRACE(c.num);
        canvas().LoseHeart(c.num);
        app->Wait(0.7);
        EXPECT_EQ(canvas().heart1->sprite == broken, c.heart1Broken);
        EXPECT_EQ(canvas().heart2->sprite == broken, c.heart2Broken);
        EXPECT_EQ(canvas().heart1->object().parent()->localScale(), glm::vec3(1)) << "the punch springs back";
    }
}

// The time scale belongs to the app and outlives the scene, so a value left at 0 or in slow motion
// would also freeze or slow the home screen.
TEST_F(ClimbTest, LeavingAPausedOrSlowedGameGivesTheAppItsTimeBack) {
    struct Case {
        bool slowMotion, byBackKey;
    };
    for (Case c : {Case{false, false}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(::testing::Message()
                     << (c.slowMotion ? "slow motion, " : "paused, ") << (c.byBackKey ? "back key" : "home button"));
        Open();
        app->Click("UIFunctions.TapStart");
        app->Wait(0.3);
        if (c.slowMotion) {
            climber().Fall();
            app->Frame();
            ASSERT_LT(app->run().time.timeScale, 1);
        } else {
            app->Click("UIFunctions.PauseFunc");
            app->Wait(0.5);
            ASSERT_EQ(app->run().time.timeScale, 0);
        }
        if (c.byBackKey) {
            app->Key("escape");
        } else {
            app->Click("UIFunctions.OnClickBtnHome");
        }
        // The game is left while its time scale may be 0, so leaving must not depend on scaled
        // time, which would never pass.
        app->Wait(1.5);
        EXPECT_EQ(UIFunctions::main(), nullptr) << "the climb has gone";
        EXPECT_EQ(app->run().time.timeScale, 1);
    }
}

TEST_F(ClimbTest, TheScreenshotToolStagesItsPages) {
    struct Case {
        int page;
        bool started, gameOver, shopping;
    };
    for (Case c : {Case{1, true, false, false}, Case{2, false, true, false}, Case{3, false, false, true}}) {
        SCOPED_TRACE(c.page);
        // The flags are set on the home screen because the climb stages its page while it opens;
        // nothing is clicked afterwards.
        Open({}, [&] {
            GameManager::main().isLoadGameScreenShot = true;
            GameManager::main().indexScreenshot = c.page;
        });
        app->Wait(1);
        EXPECT_EQ(game().started, c.started);
        EXPECT_EQ(canvas().scoreGameOver->object().activeInHierarchy(), c.gameOver);
        EXPECT_EQ(canvas().isShoping, c.shopping);
        if (c.gameOver) {
            EXPECT_EQ(canvas().scoreGameOver->text, "200");
            EXPECT_FALSE(canvas().objBtnVideo->activeSelf());
        }
    }
}

TEST_F(ClimbTest, FreeShirtsAreStoredUnlockedOnTheFirstVisit) {
    Open();
    EXPECT_EQ(prefs().GetInt("shirt_0"), 1);
    EXPECT_EQ(prefs().GetInt("shirt_1"), 1);
    // A locked shirt has no key at all, not a stored 0.
    EXPECT_FALSE(prefs().HasKey("shirt_2"));
    // The loop below goes up to index 7 and needs eight cards.
    ASSERT_GE(shop().listItems->childCount(), 8);
    EXPECT_FALSE(locked(0));
    EXPECT_FALSE(locked(1));
    for (int i = 2; i < 8; ++i) EXPECT_TRUE(locked(i)) << i;

    // Takes the free mark off the template and builds the cards again. The stored shirt_0 must win
    // over the template.
    shop().items[0].unlocked = false;  // as a later template that asks a video for it
    shop().SpawnItems();
    app->Wait(0.1);
    EXPECT_FALSE(locked(0)) << "a shirt once given stays given";
}

TEST_F(ClimbTest, TheSameStoredShirtDressesBothHands) {
    Open({}, [this] {
        prefs().SetString("LeftShirt", "shirt_1");
        prefs().SetString("RightShirt", "shirt_1");
    });
    // Without this check, two null pointers would compare as equal and a hand with no sleeve could
    // pass.
    ASSERT_NE(sleeve(true), nullptr);
    EXPECT_EQ(sleeve(true), shop().items[1].material.get());
    EXPECT_EQ(sleeve(false), shop().items[1].material.get());
}

TEST_F(ClimbTest, AVideoClosedEarlyOrFailedLeavesTheShirtLocked) {
    using Status = AdKitCommon::AdStatus;
    // A status to hand the adapter, or none: the stand-in panel is closed before its end.
    for (std::optional<Status> status : {std::optional<Status>(), std::optional(Status::FAIL),
                                         std::optional(Status::START), std::optional(Status::CLOSE)}) {
        // The trace shows -1 for the round without a status, where closing the panel is all that
        // happens.
        SCOPED_TRACE(status ? static_cast<int>(*status) : -1);
        Open();
        OpenShop();
        card(2).SetShirt();
        app->Wait(1);
        app->Click("StandInAdPanel.OnClickClose");
        if (status) {
            ads().OnAdKitAdVideoFinish(AdKitCommon::AdType::VIDEO, *status, "");
        }
        // As long as a full video takes to unlock a shirt in the restart test, so a reward that
        // still came after the early close would be seen here.
        app->Wait(4);
        EXPECT_NE(prefs().GetInt("shirt_2"), 1);
        EXPECT_TRUE(locked(2));
        EXPECT_FALSE(shop().blockScroll->activeSelf()) << "no apply menu";
        EXPECT_EQ(shop().applyMenu->localScale().x, 0);
    }
}

TEST_F(ClimbTest, ReopeningTheShopKeepsItsPageButMovesBackFromTheLast) {
    struct Case {
        int shown, reopened;
    };
    // With eight shirts the pages run from 0 to 7. Closing on the last page, 7, reopens on 6,
    // while page 3 is kept.
    for (Case c : {Case{7, 6}, Case{3, 3}}) {
        SCOPED_TRACE(c.shown);
        Open();
        OpenShop();
        shop().scrollSnap->ChangePage(c.shown, false);
        app->Wait(0.5);
        EXPECT_EQ(shop().currentPage, c.shown);
        app->Click("UIFunctions.Shopfunc", 1);
        app->Wait(0.5);
        OpenShop();
        EXPECT_EQ(shop().currentPage, c.reopened);
        // The enlargement is on the page's first child, not on the page itself.
        auto scale = [this](int page) { return shop().listItems->GetChild(page)->GetChild(0)->localScale().x; };
        EXPECT_NEAR(scale(c.reopened), ShopSystem::kEnlargedScale, 1e-3);
        EXPECT_NEAR(scale(c.reopened + 1), 1, 1e-3) << "the page tried on the way is back to normal";
    }
}

TEST_F(ClimbTest, ScreenshotsShowNoLockButALockedShirtStillAsksForAVideo) {
    Open({}, [] { GameManager::main().isLoadGameScreenShot = true; });
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(locked(i)) << i;
    OpenShop();
    card(3).SetShirt();
    app->Wait(0.5);
    EXPECT_FALSE(app->Find("StandInAdPanel").empty()) << "a video was asked for";
    // The lock is only hidden for the picture; the shirt's own state stays locked, which is why
    // the tap still asks for a video.
    EXPECT_FALSE(card(3).shopItem.unlocked);
}

TEST_F(ClimbTest, AShirtUnlockedByAVideoIsStillWornAfterARestart) {
    Open();
    OpenShop();
    card(2).SetShirt();
    // Lets the video run to its end, which is what unlocks the shirt; closing the panel sooner
    // would not.
    app->Wait(4);
    ASSERT_TRUE(shop().blockScroll->activeSelf()) << "the unlock opens the apply menu";
    app->Click("ShopSystem.ApplyForBoth");
    app->Wait(0.5);
    app->Restart();
    // EnterClimb and not Open, which would build a new AppRun in place of the restarted one. The
    // sleeves are then compared with the materials of the newly loaded shop.
    EnterClimb();
    EXPECT_EQ(prefs().GetInt("shirt_2"), 1);
    EXPECT_FALSE(locked(2));
    EXPECT_EQ(sleeve(true), shop().items[2].material.get());
    EXPECT_EQ(sleeve(false), shop().items[2].material.get());
}

TEST_F(ClimbTest, TheApplyMenuCoversNoCardAndStaysOnScreenAtEverySize) {
    const std::pair<int, int> kSizes[] = {{1080, 1920}, {540, 960}, {1920, 1080}, {1280, 720}, {2732, 2048}};
    for (auto [width, height] : kSizes) {
        SCOPED_TRACE(::testing::Message() << width << "x" << height);
        Open({.width = width, .height = height});
        OpenShop();
        shop().scrollSnap->ChangePage(1, false);  // a free shirt with a card on either side
        app->Wait(0.5);
        app->Click("ItemCard.SetShirt", 1);
        app->Wait(0.5);
        ASSERT_TRUE(shop().blockScroll->activeSelf()) << "the menu is open";
        engine::Rect menu = shop().applyMenu->worldRect();
        EXPECT_GE(menu.x, 0);
        EXPECT_GE(menu.y, 0);
        EXPECT_LE(menu.x + menu.width, width);
        EXPECT_LE(menu.y + menu.height, height);
        for (int i = 0; i < shop().listItems->childCount(); ++i) {
            EXPECT_FALSE(Overlap(menu, card(i).button->object().worldRect())) << "card " << i;
        }
        engine::GameObject* done = shop().doneButton.Get();
        // While the menu is open, Done may either be hidden or stay clear of it. Once a choice has
        // closed the menu, it must be visible again.
        EXPECT_FALSE(done->activeInHierarchy() && Overlap(menu, done->worldRect())) << "the Done button";
        app->Click("ShopSystem.ApplyForLeft");
        app->Wait(0.5);
        EXPECT_TRUE(done->activeInHierarchy()) << "Done is back once the menu closes";
        EXPECT_EQ(Errors(), 0);
    }
}

TEST_F(ClimbTest, AVideoWithNoCardOrNoSceneLeftUnlocksNothing) {
    Open();
    // A finished video is reported before any card has asked for one, so there is no item to
    // unlock and the call must do nothing.
    ads().OnAdKitAdVideoFinish(AdKitCommon::AdType::VIDEO, AdKitCommon::AdStatus::SUCCESFULL, "advideo");
    OpenShop();
    card(2).SetShirt();
    app->Wait(1);
    // Starts a new game one second into the video, so the card that asked for it goes with its
    // scene. The wait that follows outlasts the video, whose end must neither unlock the shirt nor
    // log an error.
    GameManager::main().GotoPlayAgain();
    app->Wait(4);
    EXPECT_NE(prefs().GetInt("shirt_2"), 1);
    EXPECT_TRUE(locked(2));
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace ladder::testing
