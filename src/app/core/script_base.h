#pragma once
/// The base of the root scene component: it matches the UI canvas's scaler to the screen's orientation and measures
/// the canvas, and its fields (main camera, canvas size, reference size, UI scale) are what the whole app reads
/// through the root component. `ScriptController` marks a view controller's scene object; `CameraUtil` converts
/// screen points and sizes for perspective cameras.
///
///     class AppSceneBase : public ScriptBase { ... };
///     void AppSceneBase::Awake() { SetRoot(this); InitScalerMatch(); ... }
///     float w = ScriptBase::Root()->sizeCanvas.x;       // canvas units
///
/// The designer enters the reference resolution either way round; the scaler's copy follows the orientation
/// (portrait matches the height, landscape the width) while `sizeRef` keeps what was read.

#include <glm/glm.hpp>

#include "engine/render/world.h"
#include "engine/scene/component.h"
#include "engine/scene/delegate.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace engine {
class CanvasScaler;
}
class UIViewController;

using OnInitUIFinishDelegate = engine::Delegate<void()>;

class ScriptBase : public engine::Component {
public:
    engine::Ref<engine::Camera> mainCamera;
    glm::vec2 sizeRef{0, 0};
    float scaleUI = 1;
    glm::vec2 sizeCanvas{0, 0};
    bool isHasStarted = false;
    float topBarOffsetYNormal = 0;
    OnInitUIFinishDelegate callbackInitUIFinish;

    static void Describe(engine::ClassBuilder<ScriptBase>& c);

    /// The root component of this run, once it has claimed the slot; nullptr before.
    static ScriptBase* Root();
    static void SetRoot(ScriptBase* root);

    /// Matches the scaler on `obj` to the orientation; nothing when it has none.
    void SetCanvasScalerMatch(engine::GameObject* obj);
    /// The same for the UI canvas's scaler (on this object, else "Canvas", else "UI").
    void InitScalerMatch();
    /// Measures `sizeCanvas`, `sizeRef` and `scaleUI` from the UI canvas.
    void InitUiScaler();
    /// The scene object named "Canvas", else the one named "UI".
    engine::GameObject* GetUICanvas() const;
    /// The canvas that layout measures; the root component names its main canvas.
    virtual engine::GameObject* MainCanvasObject() const { return GetUICanvas(); }
    /// Adds the frame-rate overlay to this object.
    void ShowFPS();

private:
    engine::CanvasScaler* FindScaler() const;
};

/// Put by every view controller on its scene object.
class ScriptController : public engine::Component {
public:
    UIViewController* controller = nullptr;
};

class CameraUtil {
public:
    static constexpr float k_NearClip = 9.5f;
    static glm::vec3 ScreenPointToWorldPoint(const engine::Camera& cam, glm::vec2 screenPoint,
                                             float distanceToCamera = k_NearClip);
    static glm::vec3 GetWorldSize(const engine::Camera& cam, float distanceToCamera = k_NearClip);
    /// The world size of a canvas object seen at that distance.
    static glm::vec3 GetWorldSizeOfCanvasUI(const engine::Camera& cam, const engine::GameObject& objUI,
                                            float distanceToCamera = k_NearClip);
    /// The point that a physics ray from the camera through the screen point hits; (0, 0, 0) when none.
    static glm::vec3 GetWorldPositionByRay(const engine::Camera& cam, glm::vec2 screenPoint);
};
