/*
 * Runs per-frame effects through one shared loop. Awake resets the state and calls InitAction;
 * after Run, Update advances the percentage from game time, calls UpdateAction and goes to Finish
 * once the percentage reaches 1. The picture action switches the percentage off and calls Finish
 * itself after its last picture. Awake overwrites the loop flag and the picture list, so these are
 * set after the action is added.
 */
#include "ui/actions/action_base.h"

#include <algorithm>

#include "app/resources/texture_cache.h"
#include "engine/canvas/canvas.h"
#include "engine/render/world.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"

using engine::Log;

namespace {
constexpr float kFullTurn = 360;
}

void ActionBase::Describe(engine::ClassBuilder<ActionBase>& c) {
    c.Field("target", &ActionBase::target);
    c.Field("duration", &ActionBase::duration);
}

void ActionBase::Awake() {
    runningTime = 0;
    percentage = 0;
    _isRunning = false;
    isPaused = true;
    isLoop = false;
    isUpdateByPercent = true;
    InitAction();
}

void ActionBase::Update() {
    if (isPaused) return;
    _isRunning = true;
    if (isUpdateByPercent) {
        runningTime += run().time.deltaTime;
        // With duration 2 and frames of 0.5 seconds the percentage goes 0.25, 0.5, 0.75, 1.
        // Duration 0 skips the division, so the percentage stays put and does not end the action.
        if (duration != 0) {
            percentage = std::min(runningTime / duration, 1.0f);
            Log::Debug("UpdatePercentage:percentage=", percentage);
        }
    }
    UpdateAction();
    // UpdateAction may already have ended this action, hence the check that it is still alive.
    if (IsAlive() && percentage >= 1) Finish();
}

void ActionBase::Finish() {
    _isRunning = false;
    if (isLoop) {
        runningTime = 0;
        percentage = 0;
        return;
    }
    isPaused = true;
    OnActionComplete();
    if (callbackComplete) callbackComplete(&object());
    // The callback may have destroyed the object, and this action with it.
    if (IsAlive()) object().scene().Destroy(this);
}

void ActionBlink::Describe(engine::ClassBuilder<ActionBlink>& c) {
    c.Base<ActionBase>();
    c.Field("count", &ActionBlink::count);
}

void ActionBlink::InitAction() {
    Log::Debug("ActionBlink:InitAction");
}

void ActionBlink::UpdateAction() {
    // With count 20 the target shows on steps 0, 20, 40; count 0 shows it on step 0 alone and
    // avoids a modulo by zero.
    bool shown = count == 0 ? count_step == 0 : count_step % count == 0;
    if (engine::GameObject* shownObject = target.Get()) shownObject->SetActive(shown);
    ++count_step;
}

void ActionBlink::OnActionComplete() {
    if (engine::GameObject* shownObject = target.Get()) shownObject->SetActive(true);
}

void ActionImage::Describe(engine::ClassBuilder<ActionImage>& c) {
    c.Base<ActionBase>();
    c.Field("listPic", &ActionImage::listPic);
}

void ActionImage::InitAction() {
    listPic.clear();
    index = 0;
    isUpdateByPercent = false;
    percentage = 0;
    deltaTime = 0;
    Log::Debug("ActionImage:InitAction index=", 0);
}

void ActionImage::UpdateAction() {
    if (listPic.empty()) return;
    // 68 pictures over 3 seconds get about 0.044 seconds each. The first picture also waits that
    // long, and a frame changes at most one picture.
    animationTimeDelay = duration / static_cast<float>(listPic.size());
    deltaTime += run().time.deltaTime;
    if (deltaTime < animationTimeDelay) return;
    deltaTime = 0;
    ShowPicture(index);
    ++index;
    if (index >= static_cast<int>(listPic.size())) {
        Finish();
        index = 0;
    }
}

void ActionImage::ShowPicture(int at) {
    if (at < 0 || at >= static_cast<int>(listPic.size())) return;
    auto texture = TextureCache::main().Load(listPic[at], true);
    if (!texture) {
        Log::Debug("UpdateImage:index=", at, " tex=null");
        return;
    }
    engine::GameObject& self = object();
    if (auto* renderer = self.GetComponent<engine::SpriteRenderer>()) {
        renderer->sprite = engine::Sprite::Whole(texture);
        return;
    }
    if (auto* image = self.GetComponent<engine::Image>()) {
        image->SetSprite(engine::Sprite::Whole(texture));
    } else if (auto* raw = self.GetComponent<engine::RawImage>()) {
        raw->texture = texture;
    } else {
        return;
    }
    self.SetSizeDelta({texture->width(), texture->height()});
}

void ActionImage::OnActionComplete() {
    if (engine::GameObject* shown = target.Get()) shown->SetActive(true);
}

void ActionRotation360::Describe(engine::ClassBuilder<ActionRotation360>& c) {
    c.Base<ActionBase>();
}

void ActionRotation360::InitAction() {
    Log::Debug("ActionRotation360:InitAction");
}

void ActionRotation360::UpdateAction() {
    // Sets the whole rotation rather than adding to it: 0.25 gives 90 degrees, and 1 gives 360,
    // which looks the same as the start of the next loop.
    object().SetRotation(engine::EulerToQuat({0, 0, percentage * kFullTurn}));
}
