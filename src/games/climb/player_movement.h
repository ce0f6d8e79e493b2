#pragma once
/// The climber: reads taps, swipes and the space and S keys, decides which hand moves, counts the steps, takes hearts
/// after a miss and makes the final fall in slow motion.
///
/// A tap moves the lower hand (the next one) two rungs up, over the other; a swipe trades the hands' heights so that
/// the other hand becomes next. A press in the upper 40 % of the screen is left to the buttons there.
///
/// Not a hand's own move and catch check (hand_movement.h).
///
///     PlayerMovement* climber = GameManager2::main()->plMovement.Get();
///     climber->control = true;
///     climber->Tap();

#include "engine/input/input.h"
#include "engine/render/world.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "games/climb/hand_movement.h"

class CameraController;
class LadderGenerator;
class ComboSc;
class ScoreSc;
class GameManager2;

class PlayerMovement : public engine::Component {
public:
    static constexpr float kHoldSeconds = 0.1f;
    static constexpr float kReleaseSeconds = 0.5f;
    static constexpr float kFallDepth = 3.5f;
    static constexpr float kFallFloor = -2.5f;
    static constexpr float kFallSeconds = 3.5f;
    static constexpr int kFallVibrationMs = 150;

    engine::Ref<HandMovement> rHand, lHand;
    engine::Ref<HandMovement> nextHandStep, lastHandStep;
    engine::Ref<engine::GameObject> camPos;
    float stepDistance = 2;
    engine::Ref<CameraController> cam;
    engine::Ref<LadderGenerator> ladderGenerator;
    engine::Ref<ComboSc> combo;
    engine::Ref<ScoreSc> score;
    engine::Ref<GameManager2> gameManager;
    bool fell = false;
    int stepPassed = 2;
    bool control = false;
    glm::vec3 touchPos{0};
    float tapTime = 0;
    float minSwipeDis = 0;
    float maxHeight = 0;
    int hearts = 2;
    engine::Ref<engine::ParticleSystem> windFx;
    float windFx_Emission = 0;

    static void Describe(engine::ClassBuilder<PlayerMovement>& c);
    void Awake() override;
    void Start() override;
    void Update() override;

    void Tap();
    void Swipe();
    void SwitchNextHand();
    void SwitchHands();
    void OneStepMoved();
    void MoveCamPosOne();
    void MoveCamPosMinceOne();

    /// Takes one heart and returns the hearts left; the last one makes the climber fall.
    int FaultGetHearts();
    void HandReturnedToLastPos(bool switchNextHand = true);
    void Fall();
    void Won();
    void CheckMaxSteps();

private:
    void ReadInput();
    static bool KeysAreOurs(const engine::Input& input);
    void ReadButtonKeys();
    bool CanAct() const;
    engine::Sequence SlowMotion();
    bool pressLive_ = false;
};
