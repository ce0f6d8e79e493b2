/*
 * Keeps the control mode and best results in the run's preferences, read afresh on each call,
 * while the other state lives in the object. The setters store what they are given, so a caller
 * must compare with the old best before writing.
 */
#include "games/frame/game_data.h"

#include "engine/storage/preferences.h"

namespace {
constexpr const char* kControlMode = "key_control_mode";
constexpr const char* kMaxStep = "key_max_step";
constexpr const char* kMaxScore = "key_max_score";
constexpr const char* kMaxCombo = "key_max_combo";

int Read(const char* key) {
    return engine::Run::Current().prefs().GetInt(key, 0);
}
void Write(const char* key, int value) {
    engine::Run::Current().prefs().SetInt(key, value);
}
}  // namespace

// Button is 0, the default in Read, so it applies until a mode is stored; renumbering the enum
// would change the meaning of saved values.
GameData::ControlMode GameData::controlMode() const {
    return static_cast<ControlMode>(Read(kControlMode));
}
void GameData::SetControlMode(ControlMode mode) {
    Write(kControlMode, static_cast<int>(mode));
}
int GameData::maxStep() const {
    return Read(kMaxStep);
}
void GameData::SetMaxStep(int value) {
    Write(kMaxStep, value);
}
int GameData::maxScore() const {
    return Read(kMaxScore);
}
void GameData::SetMaxScore(int value) {
    Write(kMaxScore, value);
}
int GameData::maxCombo() const {
    return Read(kMaxCombo);
}
void GameData::SetMaxCombo(int value) {
    Write(kMaxCombo, value);
}

void GameData::OnRest() {
    score = 0;
    stepPassed = 0;
    isFail = false;
}
