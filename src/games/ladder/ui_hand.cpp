/*
 * Lifts the hands by tweens and decides afterwards, with a physics test at the spot where a hand
 * arrives, whether it caught a rung. `UIHand` picks the hand and passes the turn on at once; the
 * moved `UIHandItem` starts a delayed check that ends in `OneStepMoved` and `Caught`, or in
 * `Missed`. Steps, combo, score and the fail flag live in `GameData` and are shared by both hands,
 * while the misses left and the time stamps are each hand's own. Once `isFail` is set, `OnTap` and
 * `OnSwitchHand` do nothing.
 */
#include "games/ladder/ui_hand.h"

#include "app/core/common.h"
#include "app/sound/audio_play.h"
#include "engine/physics/physics.h"
#include "engine/scene/log.h"
#include "games/climb/step_sc.h"
#include "games/climb/vibration.h"
#include "games/frame/game_data.h"
#include "games/frame/ui_game_ladder.h"
#include "games/ladder/ui_ladder.h"
#include "screens/skin/skin_data.h"

namespace {
constexpr int kDustVibrationMs = 35;
constexpr float kStopSeconds = 1;
// The climb's own sounds: a breath of air as a hand reaches, a wooden knock as it catches, two falling notes on a miss.
constexpr const char* kReachSound = "App/Audio/reach";
constexpr const char* kCatchSound = "App/Audio/catch";
constexpr const char* kMissSound = "App/Audio/back";

void PlaySound(const char* file) {
    if (AudioPlay* audio = AudioPlay::main()) audio->PlayFile(file);
}

/// Keeps the best of a record.
void Raise(int value, int (GameData::*read)() const, void (GameData::*write)(int)) {
    GameData& data = GameData::main();
    // The record is written only when it is beaten; an equal value causes no write.
    if (value > (data.*read)()) (data.*write)(value);
}
}  // namespace

void UIHandItem::Describe(engine::ClassBuilder<UIHandItem>& c) {
    c.Base<UIView>();
    c.Field("model", &UIHandItem::model);
    c.Field("stepDistance", &UIHandItem::stepDistance);
    c.Field("anim", &UIHandItem::anim);
    c.Field("stepLayer", &UIHandItem::stepLayer);
    c.Field("check", &UIHandItem::check);
    c.Field("isRightHand", &UIHandItem::isRightHand);
    c.Field("dustEffect", &UIHandItem::dustEffect);
    c.Field("stopped", &UIHandItem::stopped);
    c.Field("errorCount", &UIHandItem::errorCount);
}

void UIHandItem::Awake() {
    UIView::Awake();
    // Two rungs, because the hands stand on neighbouring rungs: a tap carries the lower hand past
    // the other one to the next rung above it.
    stepDistance = 2 * GameData::main().stepDistance;
    errorCount = kMissesAllowed;
    // The first catch is timed from here, as there is no earlier step to time it from.
    tickStepPre = Common::GetCurrentTimeSecond();
    tickStepCur = tickStepPre;
    lastHandPos = object().position();
}

void UIHandItem::LayOut() {
    UIView::LayOut();
}

// Takes the first part named `kSkinPart` that has a renderer; a part of that name without one
// leaves `found` null and the search goes on.
engine::MeshRenderer* UIHandItem::meshRender() const {
    if (!model) return nullptr;
    engine::MeshRenderer* found = nullptr;
    model->object().Walk([&](engine::GameObject& part) {
        if (!found && part.name == kSkinPart) found = part.GetComponent<engine::MeshRenderer>();
    });
    return found;
}

// The running move is completed before the height is read, so that start and target stay on the
// rungs rather than between two of them. `lastHandPos` is stored before the new tween starts, as a
// miss slides the hand back to it. The check waits `moveTime`, the length of the tween, and so
// tests the place of arrival.
void UIHandItem::MoveOne() {
    move_.Complete();
    lastHandPos = object().position();
    StopSequence("waitToCheck");
    move_ = engine::Tweens::MoveY(*this, object(), object().position().y + stepDistance, moveTime);
    if (anim) anim->SetTrigger("OpenAndClose");
    PlaySound(kReachSound);
    CheckStepCollision(moveTime, false);
}

// Half of `stepDistance` is one rung, up for 1 and down for -1. It takes four times as long as a
// tap's move, 4 * 0.09 = 0.36 seconds by default, and the catch check waits just as long.
void UIHandItem::MoveHalfOne(int up) {
    move_.Complete();
    StopSequence("waitToCheck");
    float seconds = kHalfMoveFactor * moveTime;
    float target = object().position().y + stepDistance * 0.5f * static_cast<float>(up);
    move_ = engine::Tweens::MoveY(*this, object(), target, seconds);
    if (anim) anim->SetTrigger("OpenAndClose");
    CheckStepCollision(seconds, true);
}

void UIHandItem::CheckStepCollision(float time, bool checkOtherHand) {
    StopSequence("waitToCheck");
    StartSequence("waitToCheck", WaitToCheck(time, checkOtherHand));
}

// The rungs are placed at z 0, so the hand's own depth is dropped; otherwise a hand standing in
// front of the ladder could miss a rung at its own height.
glm::vec3 UIHandItem::GetPos() const {
    glm::vec3 position = object().position();
    return {position.x, position.y, 0};
}

// A tap passes `checkOtherHand` as false, a switch passes true. Each hand's catch counts as a step
// either way, so a switch in which both hands catch adds two steps. Only after a tap is the caught
// rung's animation stopped.
engine::Sequence UIHandItem::WaitToCheck(float time, bool checkOtherHand) {
    check = false;
    co_await engine::Seconds(time);
    auto touched = engine::Physics::Of(run()).OverlapSphere(GetPos(), kGripRadius, stepLayer);
    if (touched.empty()) {
        Missed();
        co_return;
    }
    OneStepMoved();
    engine::Log::Debug("waitToCheckStepCollision OverlapSphere length >0");
    if (!checkOtherHand) {
        check = true;
        if (auto* step = touched.front()->object().GetComponentInParent<StepSc>()) step->StopAnimation();
        Caught(true);
    } else {
        Caught(false);
    }
}

void UIHandItem::Caught(bool afterTap) {
    if (dustEffect) dustEffect->Play();
    // After a switch both hands catch at once: one knock is enough.
    if (afterTap || isRightHand) PlaySound(kCatchSound);
}

// With two misses allowed, the first takes `errorCount` from 2 to 1 and slides the hand back; the
// second brings it to 0 and ends the game without a slide.
void UIHandItem::Missed() {
    check = false;
    errorCount -= 1;
    if (anim) anim->SetTrigger("DidntCatch");
    if (errorCount > 0) PlaySound(kMissSound);
    if (errorCount <= 0) {
        errorCount = 0;
        GameData& data = GameData::main();
        // After a switch both hands can run out of misses, so `isFail` lets the finish be reported
        // only once. The view is told before the flag is set.
        if (!data.isFail) {
            if (UIGameLadder* view = UIGameLadder::main()) view->OnGameFinish(true);
            data.isFail = true;
        }
        if (UIHand* hands = UIHand::main()) hands->LetGo();
        return;
    }
    ReturnToLastPos();
}

// After a tap the turn has already gone to the other hand, so switching again gives it back to the
// hand that missed.
void UIHandItem::ReturnToLastPos(bool /*switchNextHand*/) {
    move_.Complete();
    move_ = engine::Tweens::MoveY(*this, object(), lastHandPos.y, kHalfMoveFactor * moveTime);
    if (UIHand* hands = UIHand::main()) hands->SwitchNextHand();
}

// With `combo` at 3 and `score` at 10, a catch two seconds after this hand's last one makes the
// combo 4 and the score 14. After one second, 1 > 1 is false, so the combo falls to 1 and the
// score becomes 11.
void UIHandItem::OneStepMoved() {
    GameData& data = GameData::main();
    data.stepPassed += 1;
    Raise(data.stepPassed, &GameData::maxStep, &GameData::SetMaxStep);
    int64_t now = Common::GetCurrentTimeSecond();
    tickStepCur = now;
    // The combo rewards a steady, unhurried climb: a step two or more whole seconds after the last one raises it.
    if (static_cast<float>(now - tickStepPre) > comboTime) {
        data.combo += 1;
        Raise(data.combo, &GameData::maxCombo, &GameData::SetMaxCombo);
    } else {
        data.combo = 1;
    }
    tickStepPre = now;
    data.score += data.combo;
    Raise(data.score, &GameData::maxScore, &GameData::SetMaxScore);
    if (UILadder* ladder = UILadder::main()) ladder->GenerateLadder();
    // The panels are refreshed last, when the new steps, combo and score are already in
    // `GameData`.
    if (UIGameLadder* view = UIGameLadder::main()) view->UpdateStatus();
}

// Without a material or a built model the hand keeps the look it has.
void UIHandItem::UpdateSkin(int idx) {
    std::shared_ptr<engine::Material> material = SkinData::main().MaterialAt(idx);
    engine::MeshRenderer* renderer = meshRender();
    if (material && renderer) renderer->material = material;
}

void UIHandItem::stopForAnAmountOfTime() {
    stopped = true;
    CancelInvoke(&UIHandItem::Unstop);
    Invoke(&UIHandItem::Unstop, kStopSeconds);
}

void UIHandItem::playDustEffect(float wait, bool vibrate, bool /*sound*/) {
    StartSequence(DustLater(wait, vibrate));
}

engine::Sequence UIHandItem::DustLater(float wait, bool vibrate) {
    co_await engine::Seconds(wait);
    if (dustEffect) dustEffect->Play();
    if (vibrate) Vibration::Vibrate(kDustVibrationMs);
}

void UIHand::Describe(engine::ClassBuilder<UIHand>& c) {
    c.Base<UIView>();
    c.Field("uiHandItemLeft", &UIHand::uiHandItemLeft);
    c.Field("uiHandItemRight", &UIHand::uiHandItemRight);
    c.Field("uiHandItemClimbNext", &UIHand::uiHandItemClimbNext);
    c.Field("uiHandItemClimbLast", &UIHand::uiHandItemClimbLast);
}

// The right hand starts at height 0 and the left at `ladderStepY`; the right, being the lower,
// moves first. `lastHandPos` is set again because this placement moves the hands, and a miss must
// lead back to the new spot.
void UIHand::Awake() {
    UIView::Awake();
    SetMain(this);
    uiHandItemClimbNext = uiHandItemRight;
    if (uiHandItemRight) {
        glm::vec3 p = uiHandItemRight->object().position();
        uiHandItemRight->object().SetPosition({p.x, 0, p.z});
        uiHandItemRight->lastHandPos = uiHandItemRight->object().position();
    }
    if (uiHandItemLeft) {
        glm::vec3 p = uiHandItemLeft->object().position();
        uiHandItemLeft->object().SetPosition({p.x, ladderStepY, p.z});
        uiHandItemLeft->lastHandPos = uiHandItemLeft->object().position();
    }
}

void UIHand::Start() {
    UIView::Start();
    // The models are built once their objects wake, so the stored skins are put on here.
    UpdateSkinLeft(SkinData::main().handLeft());
    UpdateSkinRight(SkinData::main().handRight());
    MarkNextHand();
}

void UIHand::LayOut() {
    UIView::LayOut();
}

void UIHand::SwitchNextHand() {
    if (uiHandItemClimbNext == uiHandItemRight) {
        uiHandItemClimbNext = uiHandItemLeft;
        uiHandItemClimbLast = uiHandItemRight;
    } else {
        uiHandItemClimbNext = uiHandItemRight;
        uiHandItemClimbLast = uiHandItemLeft;
    }
    MarkNextHand();
}

// The turn passes at once, not after the catch check, so a quick second tap lifts the other hand
// while the first is still on its way.
void UIHand::OnTap() {
    if (GameData::main().isFail) return;
    if (uiHandItemClimbNext) uiHandItemClimbNext->MoveOne();
    SwitchNextHand();
}

// The next hand goes up and the other down: with the right at 0 and the left at 1 they trade
// heights, and the turn then falls to the left, now the lower one.
void UIHand::OnSwitchHand() {
    if (GameData::main().isFail || !uiHandItemRight || !uiHandItemLeft) return;
    bool rightNext = uiHandItemClimbNext == uiHandItemRight;
    uiHandItemRight->MoveHalfOne(rightNext ? 1 : -1);
    uiHandItemLeft->MoveHalfOne(rightNext ? -1 : 1);
    SwitchNextHand();
}

// The index is stored even when there is no hand to dress.
void UIHand::UpdateSkinLeft(int idx) {
    SkinData::main().SetHandLeft(idx);
    if (uiHandItemLeft) uiHandItemLeft->UpdateSkin(idx);
}

void UIHand::UpdateSkinRight(int idx) {
    SkinData::main().SetHandRight(idx);
    if (uiHandItemRight) uiHandItemRight->UpdateSkin(idx);
}

// The higher hand gets its own fall animation; at equal heights the right one counts as the top.
void UIHand::LetGo() {
    if (!uiHandItemLeft || !uiHandItemRight) return;
    bool leftHigher = uiHandItemLeft->object().position().y > uiHandItemRight->object().position().y;
    UIHandItem* top = leftHigher ? uiHandItemLeft.Get() : uiHandItemRight.Get();
    UIHandItem* down = leftHigher ? uiHandItemRight.Get() : uiHandItemLeft.Get();
    if (top->anim) top->anim->SetTrigger("FallTopHand");
    if (down->anim) down->anim->SetTrigger("FallDownHand");
}

void UIHand::MarkNextHand() {
    // The hand that moves next wears a bright outline, so a child always sees which one the tap lifts.
    for (UIHandItem* hand : {uiHandItemLeft.Get(), uiHandItemRight.Get()}) {
        if (!hand || !hand->model) continue;
        for (engine::MeshRenderer* renderer : hand->model->Renderers()) {
            // Written for both hands, so the outline also comes off the hand that wore it before.
            renderer->outlined = hand == uiHandItemClimbNext.Get();
        }
    }
}
