/*
 * Keeps the run's root component and fits its UI canvas to the screen. InitScalerMatch() first
 * orients the scaler's reference resolution, then InitUiScaler() measures the canvas and stores
 * the results in the root's fields. CameraUtil reads the canvas size back through Root() to turn
 * canvas sizes into world sizes, so those measurements must exist before it is asked about a
 * canvas object.
 */
#include "app/core/script_base.h"

#include "app/core/common.h"
#include "app/util/show_fps.h"
#include "engine/canvas/canvas.h"
#include "engine/physics/physics.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"

namespace {

// Lives in the run, so a new run starts with no root.
struct RootSlot {
    engine::Ref<ScriptBase> root;
};

glm::vec2 ScreenSize() {
    const engine::Screen& screen = engine::Run::Current().screen;
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

// Sorting the two sides makes the result independent of how they were entered, and of repeated
// calls. A reference of 2048 x 1536 becomes 1536 x 2048 with match 1 on a 1080 x 1920 screen, and
// stays 2048 x 1536 with match 0 on a 1920 x 1080 one.
void MatchScaler(engine::CanvasScaler& scaler) {
    glm::vec2 ref = scaler.referenceResolution;
    glm::vec2 screen = ScreenSize();
    // A square screen counts as portrait, as it does for the safe-area offsets.
    if (screen.x <= screen.y) {
        scaler.matchWidthOrHeight = 1;
        scaler.referenceResolution = {std::min(ref.x, ref.y), std::max(ref.x, ref.y)};
    } else {
        scaler.matchWidthOrHeight = 0;
        scaler.referenceResolution = {std::max(ref.x, ref.y), std::min(ref.x, ref.y)};
    }
}

}  // namespace

void ScriptBase::Describe(engine::ClassBuilder<ScriptBase>& c) {
    c.Field("mainCamera", &ScriptBase::mainCamera);
}

ScriptBase* ScriptBase::Root() {
    return engine::Run::Current().Main<RootSlot>().root.Get();
}

void ScriptBase::SetRoot(ScriptBase* root) {
    engine::Run::Current().Main<RootSlot>().root = engine::Ref<ScriptBase>(root);
}

engine::GameObject* ScriptBase::GetUICanvas() const {
    engine::Scene& scene = run().scene;
    if (engine::GameObject* canvas = scene.FindObject("Canvas")) return canvas;
    return scene.FindObject("UI");
}

// A scaler on this component's own object wins over the one on the canvas found by name.
engine::CanvasScaler* ScriptBase::FindScaler() const {
    if (auto* own = object().GetComponent<engine::CanvasScaler>()) return own;
    engine::GameObject* canvas = GetUICanvas();
    return canvas ? canvas->GetComponent<engine::CanvasScaler>() : nullptr;
}

void ScriptBase::SetCanvasScalerMatch(engine::GameObject* obj) {
    if (!obj) return;
    if (auto* scaler = obj->GetComponent<engine::CanvasScaler>()) {
        // Saved before MatchScaler() may swap the sides. On a second call the scaler already holds
        // the oriented value, and that is what gets saved.
        sizeRef = scaler->referenceResolution;
        MatchScaler(*scaler);
    }
}

void ScriptBase::InitScalerMatch() {
    engine::CanvasScaler* scaler = FindScaler();
    if (!scaler) {
        engine::Log::Debug("InitScalerMatch canvasScaler is null");
        return;
    }
    sizeRef = scaler->referenceResolution;
    MatchScaler(*scaler);
}

// Call it after InitScalerMatch(), because the match and the reference resolution are taken from
// the scaler as they stand. It overwrites sizeRef with the oriented resolution. If no scaler is
// found, the fields keep their earlier values.
void ScriptBase::InitUiScaler() {
    if (!GetUICanvas()) engine::Log::Debug("InitUiScaler not Find UI");
    engine::CanvasScaler* scaler = FindScaler();
    if (!scaler) {
        engine::Log::Debug("InitUiScaler canvasScaler is null");
        return;
    }
    // Measured now, not as the canvas was sized at the end of the last frame.
    if (auto* canvas = scaler->object().GetComponent<engine::Canvas>()) canvas->Fit();
    const engine::RectTransform* rect = scaler->object().rect();
    sizeCanvas = rect ? rect->sizeDelta : glm::vec2(0);
    sizeRef = scaler->referenceResolution;
    float m = scaler->matchWidthOrHeight;
    glm::vec2 screen = ScreenSize();
    // The match weighs the two ratios, and after MatchScaler() just one counts: a 1080 x 1920
    // screen with reference 1536 x 2048 has m = 1, so the scale is 1920 / 2048 = 0.9375.
    scaleUI = (1 - m) * screen.x / sizeRef.x + m * screen.y / sizeRef.y;
}

void ScriptBase::ShowFPS() {
    // The leading :: is needed because inside the class the plain name means this method, not the
    // component type. Each call adds another overlay.
    object().AddComponent<::ShowFPS>();
}

glm::vec3 CameraUtil::ScreenPointToWorldPoint(const engine::Camera& cam, glm::vec2 screenPoint,
                                              float distanceToCamera) {
    return cam.ScreenToWorldPoint({screenPoint.x, screenPoint.y, distanceToCamera});
}

// For an orthographic camera the distance plays no part and z is 1. For a perspective one,
// opposite screen edges are projected at the given distance and subtracted; z is then the world z
// of that plane, not a size.
glm::vec3 CameraUtil::GetWorldSize(const engine::Camera& cam, float distanceToCamera) {
    if (cam.orthographic) return {2 * Common::GetCameraWorldSizeWidth(cam), 2 * cam.orthographicSize, 1};
    glm::vec2 screen = ScreenSize();
    auto at = [&](float x, float y) { return ScreenPointToWorldPoint(cam, {x, y}, distanceToCamera); };
    glm::vec3 origin = at(0, 0);
    // Pixels count from 0, so the far edge of a 1080-wide screen is 1079.
    return {at(screen.x - 1, 0).x - origin.x, at(0, screen.y - 1).y - origin.y, origin.z};
}

// Treats the object's position as the screen point of its centre. Width and height are converted
// from canvas units to pixels, and both edges are projected: a centre at x 500 with a width of 200
// measures from 400 to 600. Only the object's own local scale is applied, not its parents'.
glm::vec3 CameraUtil::GetWorldSizeOfCanvasUI(const engine::Camera& cam, const engine::GameObject& objUI,
                                             float distanceToCamera) {
    ScriptBase* root = ScriptBase::Root();
    // The root's sizeCanvas is (0, 0) until InitUiScaler() has measured it.
    glm::vec2 canvasSize = root ? root->sizeCanvas : ScreenSize();
    glm::vec2 p(objUI.position());
    glm::vec2 rectSize = objUI.rect() ? objUI.rect()->sizeDelta : glm::vec2(0);
    glm::vec2 size = rectSize * glm::vec2(objUI.localScale());
    float w = Common::CanvasToScreenWidth(canvasSize, size.x);
    float h = Common::CanvasToScreenHeight(canvasSize, size.y);
    auto at = [&](float x, float y) { return ScreenPointToWorldPoint(cam, {x, y}, distanceToCamera); };
    return {at(p.x + w / 2, 0).x - at(p.x - w / 2, 0).x, at(0, p.y + h / 2).y - at(0, p.y - h / 2).y,
            at(p.x - w / 2, 0).z};
}

glm::vec3 CameraUtil::GetWorldPositionByRay(const engine::Camera& cam, glm::vec2 screenPoint) {
    engine::Ray ray = cam.ScreenPointToRay(screenPoint);
    engine::RaycastHit hit;
    if (!engine::Physics::Of(cam.run()).Raycast(ray.origin, ray.direction, engine::Physics::kNoLimit,
                                                engine::kAllLayers, &hit)) {
        return {0, 0, 0};
    }
    engine::Log::Debug("GetWorldPositionByRay posworld=", hit.point.x, ",", hit.point.y, ",", hit.point.z);
    return hit.point;
}
