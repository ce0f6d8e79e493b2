#include "support/climb_bot.h"

#include <cmath>

#include "games/climb/hand_movement.h"
#include "games/climb/ladder_generator.h"
#include "games/climb/player_movement.h"
#include "games/climb/step_sc.h"

namespace ladder::testing {

namespace {
/// A bar that has rested on a side for longer than this may leave before the hand gets there.
constexpr double kFreshBar = 0.45;
constexpr float kRungTolerance = 0.01f;
constexpr double kNotYet = -1;
constexpr double kLongAgo = -1e9;
constexpr float kPressHeight = 0.3f;  // of the screen, from the bottom: where a player's thumb is
constexpr float kSwipeHalf = 0.15f;   // of the screen's width, each way from the middle

bool Settled(const HandMovement& hand) {
    float y = hand.object().position().y;
    return hand.check && !hand.stopped && std::abs(y - std::round(y)) < kRungTolerance;
}
}  // namespace

ClimbBot::Result ClimbBot::Climb(int steps, double seconds) {
    engine::Run& run = app_.run();
    double end = run.time.unscaledTime + seconds;
    result_.stopped.clear();
    climber_ = run.scene.FindObjectOfType<PlayerMovement>();
    ladder_ = run.scene.FindObjectOfType<LadderGenerator>();
    PlayerMovement* climber = climber_.Get();
    if (!climber) {
        result_.stopped = "no climber";
        return result_;
    }
    int hearts = climber->hearts;
    while (run.time.unscaledTime < end) {
        climber = climber_.Get();
        if (!climber) {
            result_.stopped = "the climb ended";
            break;
        }
        result_.steps = climber->stepPassed;
        result_.hearts = climber->hearts;
        if (climber->hearts < hearts) {
            result_.stopped = "lost a heart at step " + std::to_string(climber->stepPassed);
            break;
        }
        if (climber->stepPassed >= steps) return result_;
        switch (Decide()) {
            case Move::Tap:
                Tap();
                break;
            case Move::Swipe:
                Swipe();
                break;
            case Move::Wait:
                app_.Frame();
                break;
        }
        if (onFrame) onFrame();
    }
    if (result_.stopped.empty()) result_.stopped = "out of time at step " + std::to_string(result_.steps);
    return result_;
}

ClimbBot::Move ClimbBot::Decide() {
    PlayerMovement* climber = climber_.Get();
    HandMovement* right = climber ? climber->rHand.Get() : nullptr;
    HandMovement* left = climber ? climber->lHand.Get() : nullptr;
    if (!climber || !climber->control || !right || !left || !Settled(*right) || !Settled(*left)) return Move::Wait;
    bool lowerIsRight = right->object().position().y < left->object().position().y;
    int h = static_cast<int>(std::round((lowerIsRight ? right : left)->object().position().y));
    if (Holds(lowerIsRight, h + 2)) return Move::Tap;
    // The rung above is the other hand's alone: trade places over two full rungs, then that hand goes. A moving rung
    // comes to this hand's side by itself.
    StepSc* above = RungAt(h + 2);
    bool otherSideOnly = above && above->stepType == (lowerIsRight ? StepSc::StepType::Left : StepSc::StepType::Right);
    if (otherSideOnly && IsLong(h) && IsLong(h + 1)) return Move::Swipe;
    return Move::Wait;
}

StepSc* ClimbBot::RungAt(int height) {
    LadderGenerator* ladder = ladder_.Get();
    engine::GameObject* rung = ladder ? ladder->RungAt(height) : nullptr;
    return rung ? rung->GetComponent<StepSc>() : nullptr;
}

bool ClimbBot::IsLong(int height) {
    StepSc* step = RungAt(height);
    return step && step->stepType == StepSc::StepType::Long;
}

bool ClimbBot::Holds(bool right, int height) {
    StepSc* step = RungAt(height);
    if (!step) return false;
    switch (step->stepType) {
        case StepSc::StepType::Long:
            return true;
        case StepSc::StepType::Left:
            return !right;
        case StepSc::StepType::Right:
            return right;
        case StepSc::StepType::LeftOrRight:
            break;
    }
    // A moving rung: only a bar seen coming to this side will stay long enough for the hand.
    glm::vec3 grip{right ? HandMovement::kGripX : -HandMovement::kGripX, static_cast<float>(height), 0};
    auto key = std::make_pair(height, right);
    double now = app_.run().time.unscaledTime;
    if (app_.Overlap(grip, HandMovement::kGripRadius).empty()) {
        arrived_[key] = kNotYet;
        return false;
    }
    auto seen = arrived_.find(key);
    if (seen == arrived_.end()) {
        arrived_[key] = kLongAgo;  // it was there before we looked: when it came is not known
        return false;
    }
    if (seen->second == kNotYet) seen->second = now;
    return now - seen->second < kFreshBar;
}

void ClimbBot::Tap() {
    engine::Screen& screen = app_.run().screen;
    float x = screen.width / 2.0f, y = screen.height * kPressHeight;
    app_.Down(x, y);
    if (onFrame) onFrame();
    app_.Up(x, y);
    ++result_.taps;
}

void ClimbBot::Swipe() {
    engine::Screen& screen = app_.run().screen;
    float y = screen.height * kPressHeight;
    app_.Down(screen.width * (0.5f - kSwipeHalf), y);
    if (onFrame) onFrame();
    app_.Up(screen.width * (0.5f + kSwipeHalf), y);
    ++result_.swipes;
}

}  // namespace ladder::testing
