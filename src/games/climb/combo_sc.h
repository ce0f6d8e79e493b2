#pragma once
/// The climb's combo: each rung caught within `comboTime` of the last raises the counter ("x2", "x3" ...), refills
/// the bar and lowers the sky's horizon; running out of time or a miss breaks it and records the best.
///
/// Not the score (score_sc.h).
///
///     combo->Recharge();               // a rung was caught
///     score->score += combo->comboCounter;

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/canvas/text.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

class GameManager2;

class ComboSc : public engine::Component {
public:
    static constexpr float kBarFill = 0.1f;

    engine::Ref<engine::GameObject> bar;
    engine::Tween mySequence;
    int comboCounter = 1;
    float comboTime = 0.9f;
    engine::Ref<engine::Text> comboTxt, comboPopupTxt;
    engine::Ref<engine::Animator> anim;
    engine::Ref<GameManager2> gameManager;
    int topCombo = 0;
    /// The object shown while a combo runs (the bar and labels).
    engine::Ref<engine::GameObject> comboObject;

    static void Describe(engine::ClassBuilder<ComboSc>& c);
    void Awake() override;

    void Recharge();
    void ResetCombo();
    void UpgradeCombo();
    void CheckHighCombo();

private:
    engine::Sequence waitToResetCombo();
};
