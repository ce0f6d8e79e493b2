#pragma once
/// The state that both ladder games share for one run: the score of the current game (its last finished count-up),
/// the combo and step count of the tap-ladder game, and that game's control-mode and best-result preferences.
///
/// Not the climb game's own records ("HighScore", "HighCombo", "MaxSteps"): those live with its components.
///
///     GameData::main().score *= 2;
///     GameData::main().OnRest();

#include "app/core/singleton.h"

class GameData : public Singleton<GameData> {
public:
    enum class ControlMode { Button = 0, Gesture = 1 };
    static constexpr int ErrorCountMax = 2;

    float stepDistance = 1;
    int score = 0;
    int combo = 1;
    int stepPassed = 2;
    bool isFail = false;
    bool isAutoClick = false;
    bool isMouseDown = false;
    bool isMouseUp = false;
    int autoClickCount = 200;

    ControlMode controlMode() const;
    void SetControlMode(ControlMode mode);
    int maxStep() const;
    void SetMaxStep(int value);
    int maxScore() const;
    void SetMaxScore(int value);
    int maxCombo() const;
    void SetMaxCombo(int value);

    /// A new game: score 0, no steps, not failed. The combo keeps its value.
    void OnRest();
};
