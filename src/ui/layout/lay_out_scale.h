#pragma once
/// The scale rule: leaves the size alone and gives its object one uniform scale that fits its picture into the
/// parent (less margins), fills the canvas, or copies a target's scale.
///
///     {"name": "Logo", "Image": {"sprite": "App/UI/Home/Logo"},
///      "LayOutScale": {"scaleType": "MIN", "ratio": 0.8, "offsetMin": [40, 40], "offsetMax": [40, 40]}}
///
/// The picture's size is its texture's pixels (a sprite's in world units at 100 pixels a unit), else the object's
/// rectangle. A picture without a texture leaves the scale as it is, and so does a missing parent rectangle or target.
/// It first lays out one frame after its first frame, once pictures have been given their textures.

#include "engine/scene/handle.h"
#include "ui/layout/lay_out_base.h"

class LayOutScale : public LayOutBase {
public:
    enum class Type { MIN, MAX, SCREEN_MAX, TARGET, ByX, ByY };

    engine::Ref<engine::GameObject> target;
    Type scaleType = Type::MIN;
    float ratio = 1;
    /// Margins taken off the parent: left and bottom, right and top.
    glm::vec2 offsetMin{0, 0};
    glm::vec2 offsetMax{0, 0};

    static void Describe(engine::ClassBuilder<LayOutScale>& c);
    void Awake() override;
    void Start() override;
    void LayOut() override;
    /// Stores `ty` as the scale type and applies it.
    void UpdateType(Type ty);
    /// Fits the content into the parent: the larger of the two ratios with `isMaxFit`, else the smaller.
    void ScaleObj(engine::GameObject& obj, bool isMaxFit);
    void ScaleObjByTarget(engine::GameObject& obj);

    void SetScaleType(Type value);
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);

    friend std::span<const engine::EnumEntry<Type>> EnumNames(Type);

private:
    engine::Sequence LayOutNextFrame();
    /// The picture's size, or nothing when it has no texture.
    bool ContentSize(engine::GameObject& obj, glm::vec2& size) const;
    void ScaleToScreen(engine::GameObject& obj);
};
