/*
 * Turns presses and keys into hand moves and keeps the climb's turn, steps, hearts and end. Tap
 * and Swipe start the moves and pass the turn on at once, before it is known whether the hand
 * catches. The hands report back later: a caught tap through OneStepMoved, a miss through
 * FaultGetHearts and then HandReturnedToLastPos, which can give the turn back. `nextHandStep` is
 * the lower hand and the next to move; `lastHandStep` is the one whose catch CanAct waits for.
 * Fall and Won both end control.
 */
#include "games/climb/player_movement.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "games/climb/audio_manager.h"
#include "games/climb/camera_controller.h"
#include "games/climb/combo_sc.h"
#include "games/climb/game_manager2.h"
#include "games/climb/ladder_generator.h"
#include "games/climb/score_sc.h"
#include "games/climb/skybox_controller.h"
#include "games/climb/ui_functions.h"
#include "games/climb/vibration.h"
#include "games/frame/ui_game_base.h"

namespace {
constexpr float kSwipeShare = 5;     // a swipe crosses a fifth of the screen's width
constexpr float kPressShare = 0.6f;  // presses count in the lower 60 % of the screen
constexpr float kWindPerCombo = 50, kWindOffset = 100, kWindMin = 50, kWindMax = 350;
constexpr float kWonRise = 4, kWonSeconds = 2;
constexpr float kSlowest = 0.01f, kSlowestSeconds = 0.5f, kSlow = 0.5f, kSlowSeconds = 1;
constexpr const char* kMaxSteps = "MaxSteps";
}  // namespace

void PlayerMovement::Describe(engine::ClassBuilder<PlayerMovement>& c) {
    c.Field("rHand", &PlayerMovement::rHand);
    c.Field("lHand", &PlayerMovement::lHand);
    c.Field("camPos", &PlayerMovement::camPos);
    c.Field("stepDistance", &PlayerMovement::stepDistance);
    c.Field("cam", &PlayerMovement::cam);
    c.Field("ladderGenerator", &PlayerMovement::ladderGenerator);
    c.Field("combo", &PlayerMovement::combo);
    c.Field("score", &PlayerMovement::score);
    c.Field("gameManager", &PlayerMovement::gameManager);
    c.Field("fell", &PlayerMovement::fell);
    c.Field("stepPassed", &PlayerMovement::stepPassed);
    c.Field("control", &PlayerMovement::control);
    c.Field("minSwipeDis", &PlayerMovement::minSwipeDis);
    c.Field("maxHeight", &PlayerMovement::maxHeight);
    c.Field("hearts", &PlayerMovement::hearts);
    c.Field("windFx", &PlayerMovement::windFx);
    c.Handler("Tap", &PlayerMovement::Tap);
    c.Handler("Swipe", &PlayerMovement::Swipe);
}

void PlayerMovement::Awake() {
    // On a 1080 by 1920 screen a swipe needs more than 216 across, and presses count below 1152.
    minSwipeDis = static_cast<float>(run().screen.width) / kSwipeShare;
    maxHeight = static_cast<float>(run().screen.height) * kPressShare;
}

void PlayerMovement::Start() {
    if (auto* generator = run().scene.FindObjectOfType<LadderGenerator>()) {
        ladderGenerator = generator;
        stepDistance = 2 * generator->stepDistance;
    }
    if (rHand) rHand->SetStepDistance(stepDistance, 0);
    if (lHand) lHand->SetStepDistance(stepDistance, stepDistance * 0.5f);
    // The right hand starts at 0 and the left one rung higher. Naming the left as next and then
    // switching makes the lower right hand move first and also sets the camera's side.
    nextHandStep = lHand;
    lastHandStep = rHand;
    SwitchNextHand();
    // Must follow the switch, which has just lit the right hand: no outline shows until the first
    // move.
    if (rHand) rHand->SetOutline(false);
    if (lHand) lHand->SetOutline(false);
    if (windFx) windFx_Emission = windFx->rateOverTime;
}

// A hand's `check` starts true, so the first move is allowed, and is false while its catch is
// undecided.
bool PlayerMovement::CanAct() const {
    return lastHandStep && lastHandStep->check;
}

void PlayerMovement::Update() {
    if (!control) return;
    if (gameManager && gameManager->buttonsControl) {
        ReadButtonKeys();
    } else {
        ReadInput();
    }
}

bool PlayerMovement::KeysAreOurs(const engine::Input& input) {
    // Only a pressed key asks, as asking walks the screens; under a pop-up or a picker the keys are not the climb's.
    return (input.GetKeyDown("space") || input.GetKeyDown("s")) && UIGameBase::HasTheKeys();
}

void PlayerMovement::ReadButtonKeys() {
    // In button control Space and S are the two on-screen buttons, and act as they do.
    engine::Input& input = run().system<engine::Input>();
    if (run().time.timeScale == 0 || !KeysAreOurs(input)) return;
    if (input.GetKeyDown("space")) Tap();
    if (input.GetKeyDown("s")) Swipe();
}

void PlayerMovement::ReadInput() {
    engine::Input& input = run().system<engine::Input>();
    float now = static_cast<float>(run().time.time);
    glm::vec2 pointer = input.pointerPosition();
    // While paused no press or key moves a hand: its tween would wait, and finish on resume.
    bool paused = run().time.timeScale == 0;
    // `pressLive_` marks a press that began in the valid area and has not been used up. Holding
    // and lifting both depend on it.
    if (input.GetPointerDown() && pointer.y < maxHeight && !paused) {
        pressLive_ = true;
        touchPos = {pointer, 0};
        tapTime = now;
    }
    if (!paused && KeysAreOurs(input)) {
        if (input.GetKeyDown("space") && CanAct()) Tap();
        if (input.GetKeyDown("s") && CanAct()) Swipe();
    }
    // Held: only while the finger is still down, so that a long press lifted where it began is not a tap.
    if (pressLive_ && input.GetPointer() && now - tapTime > kHoldSeconds && pointer.x == touchPos.x && CanAct()) {
        // A tap that moves a hand clears `pressLive_`, so lifting the same finger does not tap
        // again.
        Tap();
    }
    if (input.GetPointerUp()) {
        if (pressLive_ && CanAct() && now - tapTime < kReleaseSeconds) {
            // Only the sideways distance counts, in either direction: with a limit of 216, a drag
            // of 250 swipes and one of 100 taps.
            if (std::abs(touchPos.x - pointer.x) > minSwipeDis) {
                Swipe();
            } else {
                Tap();
            }
        }
        pressLive_ = false;
    }
}

void PlayerMovement::Tap() {
    if (!control || !nextHandStep || nextHandStep->stopped) return;
    nextHandStep->MoveOne();
    // The turn passes before the catch is checked; a miss passes it back.
    SwitchNextHand();
    pressLive_ = false;
    tapTime = static_cast<float>(run().time.time);
    int counter = combo ? combo->comboCounter : 1;
    if (cam) cam->SetCombo(counter > 1);
    if (counter > 1 && windFx) {
        // A combo of 2 gives 100 - 100 = 0, raised to 50; 4 gives 100; from 9 on it stays at 350.
        windFx->rateOverTime = std::clamp(kWindPerCombo * counter - kWindOffset, kWindMin, kWindMax);
        windFx->Play();
    }
    if (gameManager && gameManager->audioManager) gameManager->audioManager->PlayWhoof();
}

void PlayerMovement::Swipe() {
    if (!control) return;
    SwitchHands();
    if (gameManager && gameManager->audioManager) gameManager->audioManager->PlayWhoof();
}

// The next hand is the lower one, so it goes up a rung while the other comes down and they trade
// heights. Both directions depend on the old turn, so the switch comes last.
void PlayerMovement::SwitchHands() {
    if (!rHand || !lHand) return;
    bool rightNext = nextHandStep == rHand;
    rHand->MoveHalfOne(rightNext ? 1 : -1);
    lHand->MoveHalfOne(rightNext ? -1 : 1);
    SwitchNextHand();
}

void PlayerMovement::SwitchNextHand() {
    bool rightNext = nextHandStep == rHand;
    nextHandStep = rightNext ? lHand : rHand;
    lastHandStep = rightNext ? rHand : lHand;
    if (cam) cam->SetSide(rightNext ? -1 : 1);
    if (nextHandStep) nextHandStep->SetOutline(true);
    if (lastHandStep) lastHandStep->SetOutline(false);
}

void PlayerMovement::OneStepMoved() {
    ++stepPassed;
    // Equality is enough because the count rises by one per caught tap and so cannot jump over the
    // threshold.
    if (ladderGenerator && stepPassed == ladderGenerator->nextStepForReSpawn) {
        ladderGenerator->GenerateLadder();
        if (rHand && lHand) {
            // Measured from the lower hand, so that rungs under both hands are kept.
            ladderGenerator->RetireBelow(std::min(rHand->object().position().y, lHand->object().position().y));
        }
        if (gameManager && gameManager->skybox) gameManager->skybox->ChangeRandomSkybox();
    }
    // Tested after the ladder has grown: with the endless defaults the length is already 15 at
    // step 5, so the count does not catch up with it.
    if (ladderGenerator && stepPassed == ladderGenerator->stepsLength) Won();
    if (combo) combo->Recharge();
    if (score) {
        // Recharge has run by now, so the points use the combo counter as it leaves it.
        score->score += combo ? combo->comboCounter : 1;
        score->UpdateScoreTxt();
        score->SetStepsTxt(stepPassed);
    }
}

void PlayerMovement::MoveCamPosOne() {
    if (camPos) camPos->SetPosition(camPos->position() + glm::vec3(0, stepDistance * 0.5f, 0));
}

void PlayerMovement::MoveCamPosMinceOne() {
    if (camPos) camPos->SetPosition(camPos->position() - glm::vec3(0, stepDistance * 0.5f, 0));
}

// The canvas gets the count before the loss. Losing the last heart starts the fall and returns 0,
// which tells the hand not to slide back.
int PlayerMovement::FaultGetHearts() {
    int before = hearts;
    if (UIFunctions* canvas = UIFunctions::main()) canvas->LoseHeart(before);
    --hearts;
    if (before == 1) Fall();
    return hearts;
}

void PlayerMovement::HandReturnedToLastPos(bool switchNextHand) {
    if (switchNextHand) SwitchNextHand();
    MoveCamPosMinceOne();
    if (cam) cam->DidntCatch();
}

void PlayerMovement::Fall() {
    // Keeps a second call from restarting the tween and the slow motion or reporting the game over
    // twice.
    if (fell) return;
    control = false;
    fell = true;
    if (nextHandStep && nextHandStep->anim) nextHandStep->anim->SetTrigger("FallDownHand");
    if (lastHandStep && lastHandStep->anim) lastHandStep->anim->SetTrigger("FallTopHand");
    if (cam) cam->Fall();
    float y = object().position().y;
    // The drop is kFallDepth, but the target never lies below kFallFloor, which matters for a fall
    // near the ground.
    engine::Tweens::MoveY(*this, object(), std::max(y - kFallDepth, kFallFloor), kFallSeconds)
        .SetEase(engine::Ease::InOutQuad);
    StartSequence(SlowMotion());
    Vibration::Vibrate(kFallVibrationMs);
    if (rHand) rHand->SetOutline(true);
    if (lHand) lHand->SetOutline(true);
    if (gameManager) gameManager->GameOver();
}

// Waits in real time, since half a second of game time at scale 0.01 would last 50 seconds. The
// 1.5 real seconds pass only 0.005 + 0.5 = 0.505 seconds of game time.
engine::Sequence PlayerMovement::SlowMotion() {
    run().time.timeScale = kSlowest;
    co_await engine::RealSeconds(kSlowestSeconds);
    run().time.timeScale = kSlow;
    co_await engine::RealSeconds(kSlowSeconds);
    run().time.timeScale = 1;
}

void PlayerMovement::Won() {
    control = false;
    if (nextHandStep && nextHandStep->anim) nextHandStep->anim->SetTrigger("FinishDownHand");
    if (lastHandStep && lastHandStep->anim) lastHandStep->anim->SetTrigger("FinishTopHand");
    engine::Tweens::MoveY(*this, object(), object().position().y + kWonRise, kWonSeconds)
        .SetEase(engine::Ease::OutQuad);
}

void PlayerMovement::CheckMaxSteps() {
    engine::Preferences& prefs = run().prefs();
    // Written only when beaten, so an equal climb, or one without a step, stores nothing.
    if (prefs.GetInt(kMaxSteps, 0) < stepPassed) prefs.SetInt(kMaxSteps, stepPassed);
}
