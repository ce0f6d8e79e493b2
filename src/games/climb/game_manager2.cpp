/*
 * Connects the scene's parts without running the climb itself. Awake settles the time scale and
 * the stored switches, so that Start can already hand the button choice to the canvas. GameStart
 * gives the climber control, and the climber's fall calls GameOver, which passes the end on to the
 * records, the canvas and the sound. The references are tested before use, so a scene may leave
 * some unset.
 */
#include "games/climb/game_manager2.h"

#include "games/climb/audio_manager.h"
#include "games/climb/camera_controller.h"
#include "games/climb/climb_prefs.h"
#include "games/climb/combo_sc.h"
#include "games/climb/ladder_generator.h"
#include "games/climb/player_movement.h"
#include "games/climb/score_sc.h"
#include "games/climb/shop_system.h"
#include "games/climb/skybox_controller.h"
#include "games/climb/ui_functions.h"

namespace {
constexpr float kCloudsLengthUnit = 11;
}

void GameManager2::Describe(engine::ClassBuilder<GameManager2>& c) {
    c.Field("clouds", &GameManager2::clouds);
    c.Field("ladderGenerator", &GameManager2::ladderGenerator);
    c.Field("cam", &GameManager2::cam);
    c.Field("canvas", &GameManager2::canvas);
    c.Field("plMovement", &GameManager2::plMovement);
    c.Field("skybox", &GameManager2::skybox);
    c.Field("score", &GameManager2::score);
    c.Field("combo", &GameManager2::combo);
    c.Field("shop", &GameManager2::shop);
    c.Field("buttonsControl", &GameManager2::buttonsControl);
    c.Field("started", &GameManager2::started);
    c.Field("audioManager", &GameManager2::audioManager);
}

void GameManager2::Awake() {
    SetMain(this);
    // The time scale belongs to the run, and a fall's slow motion lowers it, so a new climb sets
    // it back.
    run().time.timeScale = 1;
    if (!ClimbPrefs::GetBool("FirstTimeDone")) {
        for (const char* key : {"FirstTimeDone", "Vibrate", "Sound", "Buttons"}) ClimbPrefs::SetBool(key, true);
        // Must follow the loop, which turns every switch on: a wide screen starts without button
        // control.
        if (run().screen.width > run().screen.height) ClimbPrefs::SetBool("Buttons", false);
    }
}

void GameManager2::Start() {
    if (UIFunctions* functions = canvas.Get() ? canvas.Get() : UIFunctions::main()) {
        functions->SetButtonsControlState(ClimbPrefs::GetBool("Buttons"));
    }
    // Lifts the clouds by the ladder's height and sizes them to its length: 22 steps at distance 1
    // raise them by 22 and scale them by 22 / 11 = 2.
    if (ladderGenerator && !ladderGenerator->endless && clouds) {
        LadderGenerator& generator = *ladderGenerator;
        glm::vec3 position = clouds->position();
        position.y += generator.stepDistance * static_cast<float>(generator.stepsLength);
        clouds->SetPosition(position);
        float scale = static_cast<float>(generator.stepsLength) / kCloudsLengthUnit;
        clouds->SetLocalScale({scale, scale, scale});
    }
}

void GameManager2::GameStart() {
    started = true;
    if (cam) cam->CamStart();
    if (plMovement) plMovement->control = true;
    // The tutorial is for tap and swipe control only, and only until "Tuto" is stored.
    if (!ClimbPrefs::GetBool("Tuto") && !ClimbPrefs::GetBool("Buttons")) {
        if (UIFunctions* functions = canvas.Get()) functions->TutoFunc();
    }
}

void GameManager2::GameOver() {
    if (combo) combo->CheckHighCombo();
    if (score) score->CheckHighScore();
    if (plMovement) plMovement->CheckMaxSteps();
    if (canvas) canvas->GameOver();
    if (audioManager) audioManager->PlayLose();
}

void GameManager2::Shoping(bool isShoping) {
    if (cam) cam->Shoping(isShoping);
    if (isShoping && shop) shop->DisplayShopPanel();
}
