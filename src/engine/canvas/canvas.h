#pragma once
/// The UI canvas: a root object whose rectangle covers the screen, scaled so that its design size (1080×1920 by
/// default) fits, and the things drawn on it. A canvas object's world position is in screen pixels.
///
///     GameObject& canvasObject = scene.Create("Canvas");
///     canvasObject.AddComponent<Canvas>();
///     canvasObject.AddComponent<CanvasScaler>()->matchWidthOrHeight = 1;
///
/// Graphics (Image, RawImage, Text) are drawn in tree order, later ones on top, clipped by the Masks above them.

#include <memory>
#include <vector>

#include "engine/render/batch2d.h"
#include "engine/render/texture2d.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
inline std::span<const EnumEntry<RenderMode>> EnumNames(RenderMode) {
    static constexpr EnumEntry<RenderMode> names[] = {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                      {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                                      {"WorldSpace", RenderMode::WorldSpace}};
    return names;
}

class Camera;

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    /// The camera of a ScreenSpaceCamera canvas; drawn after that camera's world, before overlay canvases.
    Ref<Camera> worldCamera;
    /// Canvas units to screen pixels; the scaler sets it.
    float scaleFactor = 1;

    static void Describe(ClassBuilder<Canvas>& c);
    void Awake() override;
    void LateUpdate() override;
    /// Sizes the canvas's rectangle to the screen now (it does so itself every frame).
    void Fit();
    /// The canvas size in canvas units.
    glm::vec2 size() const;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
inline std::span<const EnumEntry<ScaleMode>> EnumNames(ScaleMode) {
    static constexpr EnumEntry<ScaleMode> names[] = {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                                                     {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}};
    return names;
}

class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1080, 1920};
    /// 0 fits the width, 1 the height, in between a blend of the two on a log scale.
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;

    static void Describe(ClassBuilder<CanvasScaler>& c);
    /// The scale for a screen of this size.
    float ScaleFor(glm::vec2 screen) const;
};

/// Fades and blocks a subtree: alpha multiplies every graphic below; without `blocksRaycasts` nothing below is hit;
/// without `interactable` buttons below do not respond.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    static void Describe(ClassBuilder<CanvasGroup>& c);
};

/// Vertices of UI geometry in screen pixels, as graphics emit them.
struct UiVertex {
    glm::vec2 position{};
    glm::vec2 uv{};
    Color color;
};
struct UiQuad {
    UiVertex corners[4];  // lower left, lower right, upper right, upper left
};
enum class UiQuadKind { Picture, Glyphs };
struct UiBatchItem {
    const Texture2D* texture = nullptr;  // null: plain colour
    UiQuadKind kind = UiQuadKind::Picture;
    int glyphPage = -1;  // for glyphs: the atlas page
    bool clip = false;
    Rect clipRect;  // screen pixels
    UiQuad quad;
};

/// A thing drawn on the canvas.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    static void Describe(ClassBuilder<Graphic>& c);
    /// Adds this graphic's quads, in screen pixels. `alpha` comes from the canvas groups above it.
    virtual void Emit(std::vector<UiBatchItem>& out, float alpha) const = 0;
    /// Whether a screen point falls on it, for hit-testing (its rectangle, by default).
    virtual bool Contains(glm::vec2 screenPoint) const;
    /// Sizes the rectangle to the content's natural size (a sprite's pixels, a text's preferred size).
    virtual void SetNativeSize() {}
};

enum class ImageType { Simple, Sliced, Filled };
inline std::span<const EnumEntry<ImageType>> EnumNames(ImageType) {
    static constexpr EnumEntry<ImageType> names[] = {
        {"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}};
    return names;
}
inline std::span<const EnumEntry<FillMethod>> EnumNames(FillMethod) {
    static constexpr EnumEntry<FillMethod> names[] = {{"Horizontal", FillMethod::Horizontal},
                                                      {"Vertical", FillMethod::Vertical},
                                                      {"Radial360", FillMethod::Radial360}};
    return names;
}

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    bool preserveAspect = false;
    /// Scales a sliced sprite's borders; 1 draws them at their pixel size in canvas units.
    float pixelsPerUnitMultiplier = 1;

    static void Describe(ClassBuilder<Image>& c);
    void SetSprite(std::shared_ptr<Sprite> newSprite);
    void Emit(std::vector<UiBatchItem>& out, float alpha) const override;
    void SetNativeSize() override;
};

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0, 0, 1, 1};
    static void Describe(ClassBuilder<RawImage>& c);
    void Emit(std::vector<UiBatchItem>& out, float alpha) const override;
    void SetNativeSize() override;
};

/// Clips what lies below it to its rectangle. With `showGraphic` false its own image is not drawn.
class Mask : public Component {
public:
    bool showMaskGraphic = true;
    static void Describe(ClassBuilder<Mask>& c);
};

/// Walks the canvases and gathers what they draw, in drawing order.
class CanvasDrawList {
public:
    /// Every root canvas of the scene, overlay and camera ones, sorted by their order.
    static std::vector<Canvas*> Canvases(Scene& scene);
    /// The quads of one canvas, in drawing order.
    static void Gather(Canvas& canvas, std::vector<UiBatchItem>& out);
    /// The graphics of a canvas that can be hit, topmost first, with their clip rectangles.
    struct Target {
        Graphic* graphic = nullptr;
        bool clip = false;
        Rect clipRect;
    };
    static void HitTargets(Canvas& canvas, std::vector<Target>& out);
};

/// Field codecs for pictures named by resource path in templates ("Common/UI/btn"): loaded through the run's assets
/// and cached.
template <>
struct FieldCodec<std::shared_ptr<Sprite>> {
    static void Read(const Json& value, std::shared_ptr<Sprite>& field, FieldContext& context);
    static bool Write(const std::shared_ptr<Sprite>& field, Json& out);
};
template <>
struct FieldCodec<std::shared_ptr<Texture2D>> {
    static void Read(const Json& value, std::shared_ptr<Texture2D>& field, FieldContext& context);
    static bool Write(const std::shared_ptr<Texture2D>& field, Json& out);
};

}  // namespace engine
