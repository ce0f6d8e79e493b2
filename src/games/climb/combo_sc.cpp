/*
 * Counts catches that follow each other quickly and shows the count. Recharge is called for each
 * catch: it raises the counter if the bar's tween from the last catch is still playing, then
 * restarts both that tween and a wait that ends in ResetCombo. ResetCombo records the best count
 * before clearing it.
 */
#include "games/climb/combo_sc.h"

#include "engine/animation/tween_sequence.h"
#include "engine/storage/preferences.h"
#include "games/climb/camera_controller.h"
#include "games/climb/game_manager2.h"
#include "games/climb/player_movement.h"
#include "games/climb/skybox_controller.h"

namespace {
constexpr const char* kHighCombo = "HighCombo";
constexpr int kResetHeightFactor = 5;
}  // namespace

void ComboSc::Describe(engine::ClassBuilder<ComboSc>& c) {
    c.Field("bar", &ComboSc::bar);
    c.Field("comboCounter", &ComboSc::comboCounter);
    c.Field("comboTxt", &ComboSc::comboTxt);
    c.Field("comboPopupTxt", &ComboSc::comboPopupTxt);
    c.Field("anim", &ComboSc::anim);
    c.Field("gameManager", &ComboSc::gameManager);
    c.Field("topCombo", &ComboSc::topCombo);
    c.Field("comboObject", &ComboSc::comboObject);
}

void ComboSc::Awake() {
    // With no tween playing, the first catch starts at 1 instead of raising the counter.
    mySequence = {};
    ResetCombo();
}

void ComboSc::Recharge() {
    // The old wait must stop first, or it would reset the combo in the middle of the new one. The
    // name must match the one given to StartSequence below.
    StopSequence("waitToResetCombo");
    // The tween is the combo's clock: it plays for kBarFill + comboTime, 1 second by default.
    if (mySequence.IsPlaying()) {
        mySequence.Kill();
        UpgradeCombo();
    } else {
        comboCounter = 1;
    }
    if (bar) {
        engine::TweenSequence sequence = engine::Tweens::NewSequence(*this);
        sequence.Append(engine::Tweens::ScaleX(*this, *bar, 1, kBarFill).SetEase(engine::Ease::Linear))
            .Append(engine::Tweens::ScaleX(*this, *bar, 0, comboTime).SetEase(engine::Ease::Linear));
        mySequence = sequence;
    } else {
        // Without a bar, an empty delay of the same length keeps the timing unchanged.
        mySequence = engine::Tweens::Delay(*this, kBarFill + comboTime);
    }
    // Checked after UpgradeCombo, which may just have activated comboObject.
    engine::GameObject* shown = comboObject ? comboObject.Get() : &object();
    if (shown->activeInHierarchy()) StartSequence("waitToResetCombo", waitToResetCombo());
}

engine::Sequence ComboSc::waitToResetCombo() {
    co_await engine::Seconds(comboTime);
    ResetCombo();
}

void ComboSc::UpgradeCombo() {
    // Only the step from 1 to 2 shows the combo; later steps just change the labels and repeat the
    // popup.
    if (comboCounter == 1) {
        if (comboObject) comboObject->SetActive(true);
        if (anim) anim->SetBool("Combo", true);
    }
    if (anim) anim->SetBool("ComboXPopup", true);
    ++comboCounter;
    std::string label = "x" + std::to_string(comboCounter);
    if (comboTxt) comboTxt->text = label;
    if (comboPopupTxt) comboPopupTxt->text = label;
    if (gameManager && gameManager->skybox) gameManager->skybox->SetHeight(comboCounter);
}

void ComboSc::ResetCombo() {
    // Must come before the counter goes back to 1, or the finished combo's length would be lost.
    CheckHighCombo();
    comboCounter = 1;
    if (comboTxt) comboTxt->text.clear();
    if (comboPopupTxt) comboPopupTxt->text = comboTxt ? comboTxt->text : std::string();
    if (anim) anim->SetBool("Combo", false);
    if (gameManager && gameManager->cam) gameManager->cam->SetCombo(false);
    // The wind blows while a combo runs and dies down with it.
    if (gameManager && gameManager->plMovement && gameManager->plMovement->windFx) {
        gameManager->plMovement->windFx->Stop();
    }
    // The counter is 1 here, so the sky gets 5; a running combo passes the counter itself, from 2
    // upwards.
    if (gameManager && gameManager->skybox) gameManager->skybox->SetHeight(comboCounter * kResetHeightFactor);
}

// The stored record is written only when beaten, while topCombo keeps the best value in this
// component.
void ComboSc::CheckHighCombo() {
    engine::Preferences& prefs = run().prefs();
    if (comboCounter > prefs.GetInt(kHighCombo, 0)) prefs.SetInt(kHighCombo, comboCounter);
    topCombo = std::max(topCombo, comboCounter);
}
