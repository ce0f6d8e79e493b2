#pragma once
/// The climb's score: each caught rung adds the combo, and the label counts up to it over about a second; the steps
/// label; the best score in "HighScore".
///
/// Not the combo (combo_sc.h).
///
///     ScoreSc::main()->ReUpdateScore();   // shows GameData's score and records it

#include <string>

#include "app/core/singleton.h"
#include "engine/animation/animator.h"
#include "engine/canvas/text.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

class UIText;

class ScoreSc : public engine::Component, public SceneMain<ScoreSc> {
public:
    engine::Ref<engine::Text> scoreTxt;
    int score = 0;
    float currentDisplayedScore = 0;
    float increaseTime = 1;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Text> stepsTxt;
    engine::Ref<UIText> textStep;

    static void Describe(engine::ClassBuilder<ScoreSc>& c);
    void Start() override;

    void UpdateScoreTxt();
    void SetStepsTxt(int steps);
    void CheckHighScore();
    void ReUpdateScore();
    void IncreaseScoreBy(int increament);
    /// A whole number with at least two digits: 7 is "07".
    static std::string Format00(float value);

private:
    engine::Sequence increaseScoreOvertime();
};
