/*
 * Keeps the running total and lets the label chase it. A gain changes `score` at once; a sequence
 * then raises the displayed number frame by frame until it catches up and hands the total to
 * GameData. Reloading goes the other way, from GameData straight to the label and then to the
 * stored best.
 */
#include "games/climb/score_sc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/language/language.h"
#include "engine/storage/preferences.h"
#include "games/frame/game_data.h"
#include "ui/widgets/ui_text.h"

namespace {
constexpr const char* kHighScore = "HighScore";
}  // namespace

void ScoreSc::Describe(engine::ClassBuilder<ScoreSc>& c) {
    c.Field("scoreTxt", &ScoreSc::scoreTxt);
    c.Field("score", &ScoreSc::score);
    c.Field("currentDisplayedScore", &ScoreSc::currentDisplayedScore);
    c.Field("increaseTime", &ScoreSc::increaseTime);
    c.Field("anim", &ScoreSc::anim);
    c.Field("stepsTxt", &ScoreSc::stepsTxt);
    c.Field("textStep", &ScoreSc::textStep);
}

void ScoreSc::Start() {
    if (scoreTxt) scoreTxt->text.clear();
    if (stepsTxt) stepsTxt->text.clear();
    if (textStep) textStep->SetText("");
    SetMain(this);
}

std::string ScoreSc::Format00(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d", static_cast<int>(std::lround(value)));
    return text;
}

void ScoreSc::UpdateScoreTxt() {
    // A running count is stopped first, so that two never add to currentDisplayedScore together;
    // the new one goes on from the number reached.
    StopSequence("increaseScoreOvertime");
    if (anim) anim->SetBool("ScoreIncreasing", true);
    StartSequence("increaseScoreOvertime", increaseScoreOvertime());
}

engine::Sequence ScoreSc::increaseScoreOvertime() {
    float frame = std::max(run().time.deltaTime, 1e-4f);
    // The gap divided by the frames in increaseTime: 120 points over 1 s at 0.02 s a frame give
    // 120 / 50 = 2.4 a frame. The floor of 1 lets small gains finish sooner, 30 points in 30
    // frames.
    float step = std::max((static_cast<float>(score) - currentDisplayedScore) / (increaseTime / frame), 1.0f);
    while (currentDisplayedScore < static_cast<float>(score)) {
        co_await engine::EndOfFrame();
        currentDisplayedScore += step;
        if (scoreTxt) scoreTxt->text = Format00(currentDisplayedScore);
        if (currentDisplayedScore < static_cast<float>(score)) co_await engine::NextFrame();
    }
    // The last step can overshoot the total, so the end value is set exactly.
    currentDisplayedScore = static_cast<float>(score);
    GameData::main().score = score;
    if (scoreTxt) scoreTxt->text = Format00(static_cast<float>(score));
    if (anim) anim->SetBool("ScoreIncreasing", false);
}

void ScoreSc::SetStepsTxt(int steps) {
    if (stepsTxt) stepsTxt->text = "Steps: " + std::to_string(steps);
    if (textStep) textStep->SetText(Language::main().GetString("Step") + ": " + std::to_string(steps));
}

void ScoreSc::ReUpdateScore() {
    score = GameData::main().score;
    if (scoreTxt) scoreTxt->text = Format00(static_cast<float>(score));
    CheckHighScore();
}

void ScoreSc::IncreaseScoreBy(int increament) {
    score += increament;
    UpdateScoreTxt();
}

void ScoreSc::CheckHighScore() {
    engine::Preferences& prefs = run().prefs();
    if (score > prefs.GetInt(kHighScore, 0)) prefs.SetInt(kHighScore, score);
}
