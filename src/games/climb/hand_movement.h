#pragma once
/// One of the climber's two hands: its tap move (two rungs up, over the other hand), its half move of a swipe, the
/// catch check a moment later, the slide back after a miss, and its bright outline while it is the next to move.
///
/// Not the input or the choice of hand (player_movement.h).
///
///     {"name": "HandR", "HandMovement": {"isRightHand": true, "anim": "@HandR", "stepLayer": [8],
///                                        "dustEffect": "@HandR/Dust", "outline": "@HandR/Model"}}

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/world.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

class PlayerMovement;

class HandMovement : public engine::Component {
public:
    /// The outline's full width, and how much of the renderer's outline width that is.
    static constexpr float kOutlineWidth = 6.97f;
    static constexpr float kOutlineWorldPerUnit = 0.0045f;
    /// Half the distance between the rails' inner sides: where a hand closes on a rung.
    static constexpr float kGripX = 0.47f;
    static constexpr float kGripRadius = 0.2f;
    static constexpr float kCatchFeedbackDelay = 0.2f;
    static constexpr float kFrozenSeconds = 1;
    static constexpr int kCatchVibrationMs = 35;

    float stepDistance = 2;
    engine::Ref<engine::Animator> anim;
    engine::LayerMask stepLayer;
    glm::vec3 lastHandPos{0};
    engine::Ref<PlayerMovement> movement;
    bool check = true;
    float moveTime = 0.09f;
    bool isRightHand = false;
    engine::Ref<engine::ParticleSystem> dustEffect;
    engine::Ref<engine::ModelInstance> outline;
    bool stopped = false;
    /// The outline's width now, 0 to `kOutlineWidth`.
    float outlineWidth = 0;

    static void Describe(engine::ClassBuilder<HandMovement>& c);
    void Start() override;

    void MoveOne();
    void MoveHalfOne(int up);
    /// Each hand keeps x and z and moves to that height.
    void SetStepDistance(float step, float yPos);
    /// Starts a new catch check after `time` seconds of game time, replacing the pending one; 0 only cancels it.
    void CheckStepCollision(float time, bool checkOtherHand = false);
    /// The point where this hand closes on a rung.
    glm::vec3 GetPos() const;
    /// Grows or shrinks the outline.
    void SetOutline(bool active);
    /// After a miss: freeze, slide back to the last rung held, break the combo.
    void ReturnToLastPos(bool switchNextHand = true);
    /// A rung is there for this hand.
    bool TouchesRung() const;

private:
    engine::Sequence WaitToCheck(float time, bool checkOtherHand);
    engine::Sequence CatchFeedback();
    engine::Sequence increaseOutlineWidthOverTime();
    engine::Sequence DecreaseOutlineWidthOverTime();
    void Catch(bool afterTap);
    void Unfreeze() { stopped = false; }
    void ApplyOutline();
    engine::Tween move_;
};
