#pragma once
/// Timed actions: components that run an effect on their object every frame, for a duration or in a loop, and may
/// report their end. An action is paused when it is added; set it up, then `Run` it. A non-looping action removes
/// itself when it finishes.
///
///     auto* spin = object.AddComponent<ActionRotation360>();
///     spin->duration = 2;
///     spin->callbackComplete = OnActionCompleteDelegate(this, [this](engine::GameObject*) { ShowIcon(); });
///     spin->Run();
///
/// Not tweens (engine/animation/tween.h), which move one value to another; these are per-frame effects.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/delegate.h"
#include "engine/scene/registry.h"

using OnActionCompleteDelegate = engine::Delegate<void(engine::GameObject*)>;

class ActionBase : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    float percentage = 0;
    float duration = 0;
    /// Free; the picture action keeps its frame index here.
    int index = 0;
    bool isLoop = false;
    /// Advance `percentage` from game time every frame.
    bool isUpdateByPercent = true;
    OnActionCompleteDelegate callbackComplete;

    static void Describe(engine::ClassBuilder<ActionBase>& c);
    void Awake() override;
    void Update() override;

    void Run() { isPaused = false; }
    void Pause() { isPaused = true; }
    bool isRunning() const { return _isRunning; }
    bool paused() const { return isPaused; }

    virtual void InitAction() {}
    virtual void UpdateAction() {}
    virtual void OnActionComplete() {}

protected:
    /// The end of a run: a looping action starts again, another pauses, completes and removes itself.
    void Finish();

private:
    float runningTime = 0;
    bool isPaused = true;
    bool _isRunning = false;
};

/// Shows its target for one frame in every `count`, and leaves it shown at the end.
class ActionBlink : public ActionBase {
public:
    int count = 20;

    static void Describe(engine::ClassBuilder<ActionBlink>& c);
    void InitAction() override;
    void UpdateAction() override;
    void OnActionComplete() override;

private:
    int count_step = 0;
};

/// Plays pictures one after another over `duration`, on the object's sprite renderer, image or raw image.
class ActionImage : public ActionBase {
public:
    std::vector<std::string> listPic;

    static void Describe(engine::ClassBuilder<ActionImage>& c);
    void InitAction() override;
    void UpdateAction() override;
    void OnActionComplete() override;
    void AddPic(const std::string& path) { listPic.push_back(path); }

private:
    void ShowPicture(int at);
    float deltaTime = 0;
    float animationTimeDelay = 0;
};

/// Turns its object once round the z axis over `duration`.
class ActionRotation360 : public ActionBase {
public:
    static void Describe(engine::ClassBuilder<ActionRotation360>& c);
    void InitAction() override;
    void UpdateAction() override;
};
