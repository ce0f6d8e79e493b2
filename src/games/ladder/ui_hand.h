#pragma once
/// The tap-ladder game's two hands. `UIHand` holds them and turns the game's two moves into hand moves: a tap moves
/// the next hand two rungs up, a switch moves the hands half a step against each other. `UIHandItem` is one hand:
/// its moves, the catch check a moment after each, the slide back after a miss, and the steps, combo and score that
/// a caught rung counts.
///
/// Each hand may miss once; its second miss ends the game. A rung counts towards the combo only when it is caught
/// two or more whole seconds after the one before: quicker steps bring the combo back to 1.
///
/// Not the ladder (ui_ladder.h) nor the choice of skin (the skin chooser calls `UpdateSkinLeft`/`UpdateSkinRight`).
///
///     UIHand::main()->OnTap();
///     UIHand::main()->UpdateSkinLeft(2);   // stores the left hand's skin and dresses the hand
///
///     {"name": "HandR", "UIHandItem": {"isRightHand": true, "model": "@HandR/Model", "stepLayer": [8],
///                                      "dustEffect": "@HandR/Dust"}}

#include "app/core/singleton.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/world.h"
#include "engine/scene/sequence.h"
#include "ui/view/ui_view.h"

class UIHandItem : public UIView {
public:
    /// A hand holds a rung when a sphere of this radius round its grip point touches the rung's collider.
    static constexpr float kGripRadius = 0.2f;
    static constexpr int kMissesAllowed = 2;
    static constexpr float kHalfMoveFactor = 4;
    /// The name of the hand model's part that a skin dresses.
    static constexpr const char* kSkinPart = "Skin";

    /// The hand's model; its skin part's renderer wears the skin (`meshRender`).
    engine::Ref<engine::ModelInstance> model;
    float stepDistance = 2;
    engine::Ref<engine::Animator> anim;
    engine::LayerMask stepLayer;
    glm::vec3 lastHandPos{0};
    bool check = true;
    float moveTime = 0.09f;
    bool isRightHand = false;
    engine::Ref<engine::ParticleSystem> dustEffect;
    bool stopped = false;
    /// Misses left; the game ends when none is left.
    int errorCount = kMissesAllowed;
    float comboTime = 1;
    int64_t tickStepPre = 0;
    int64_t tickStepCur = 0;

    static void Describe(engine::ClassBuilder<UIHandItem>& c);
    void Awake() override;
    void LayOut() override;

    /// The renderer of the hand's skin part, or nullptr before the model is built.
    engine::MeshRenderer* meshRender() const;

    void MoveOne();
    void MoveHalfOne(int up);
    /// Starts a new catch check after `time` seconds of game time, replacing the pending one.
    void CheckStepCollision(float time, bool checkOtherHand = false);
    void ReturnToLastPos(bool switchNextHand = true);
    /// A caught rung: a step, the combo, the score, the records, one more rung on the ladder, the panels.
    void OneStepMoved();
    /// The point tested for a rung: the hand's own x, its height, on the ladder's plane.
    glm::vec3 GetPos() const;
    /// Dresses the hand in skin `idx` of the skin list; an index outside the list means the first skin.
    void UpdateSkin(int idx);
    /// Holds the hand still for a second.
    void stopForAnAmountOfTime();
    /// After `wait` seconds, the dust of a catch, and a short buzz when `vibrate` is set.
    void playDustEffect(float wait, bool vibrate, bool sound);

private:
    engine::Sequence WaitToCheck(float time, bool checkOtherHand);
    engine::Sequence DustLater(float wait, bool vibrate);
    void Caught(bool afterTap);
    void Missed();
    void Unstop() { stopped = false; }
    engine::Tween move_;
};

class UIHand : public UIView, public SceneMain<UIHand> {
public:
    engine::Ref<UIHandItem> uiHandItemLeft;
    engine::Ref<UIHandItem> uiHandItemRight;
    /// The hand that moves on the next tap, and the other one.
    engine::Ref<UIHandItem> uiHandItemClimbNext;
    engine::Ref<UIHandItem> uiHandItemClimbLast;
    float ladderStepY = 1;

    static void Describe(engine::ClassBuilder<UIHand>& c);
    void Awake() override;
    void Start() override;
    void LayOut() override;

    void OnTap();
    void OnSwitchHand();
    void SwitchNextHand();
    /// Store the hand's skin index (`SkinData`) and dress that hand.
    void UpdateSkinLeft(int idx);
    void UpdateSkinRight(int idx);
    /// The fall at the end of a game: both hands let go.
    void LetGo();

private:
    void MarkNextHand();
};
