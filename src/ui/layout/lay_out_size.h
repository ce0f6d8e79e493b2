#pragma once
/// The size rule: sets its object's width and height, each from its own source (the current size, the parent, a
/// target, a gap beside or between targets, or fixed values with their own landscape values), less margins and, when
/// asked, less the ad banner's height. `LayOutSizeH` and `LayOutSizeV` are the rule in landscape or portrait only.
///
///     {"LayOutSize": {"typeX": "MATCH_PARENT", "ratioW": 0.9, "typeY": "MATCH_VALUE", "height": 160,
///                     "offsetMin": [20, 0], "offsetMax": [20, 0]}}
///
/// The result becomes the object's size delta: its size under the centred anchors that rule objects have. A size
/// taken from the object itself loses the margins once: a pass on an unchanged screen leaves it as it is. Without
/// a rect parent, or without a target that the types need, the rule does nothing.

#include "engine/scene/handle.h"
#include "ui/layout/lay_out_base.h"

class LayOutSize : public LayOutBase {
public:
    enum class Type {
        MATCH_CONTENT,
        MATCH_PARENT,
        MATCH_TARGET,
        MATCH_PARENT_MIN,
        MATCH_PARENT_MAX,
        MATCH_WIDTH,
        MATCH_HEIGHT,
        BETWEEN_SIDE_TARGET,
        BETWEEN_TWO_TARGET,
        MATCH_VALUE,
        MATCH_VALUE_Canvas
    };
    enum class TypeWidthHeightScale { NONE, MIN, MAX };

    float ratioW = 1;
    float ratioH = 1;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> target2;
    /// The fixed size used in landscape with `enableLandscape`.
    float widthH = 1;
    float heightH = 1;
    SideType sideType = SideType::LEFT;
    /// The fixed size; read and set through `GetWidth` and `SetWidth`, which pick the landscape value when in use.
    float width = 1;
    float height = 1;
    /// Margins at the left and bottom, and at the right and top, in canvas units.
    glm::vec2 offsetMin{0, 0};
    glm::vec2 offsetMax{0, 0};
    Type typeX = Type::MATCH_CONTENT;
    Type typeY = Type::MATCH_CONTENT;
    TypeWidthHeightScale typeWidthHeightScale = TypeWidthHeightScale::NONE;

    static void Describe(engine::ClassBuilder<LayOutSize>& c);
    void LayOut() override;
    /// One sizing pass.
    void UpdateSize();

    float GetWidth() const { return IsUseLandscape() ? widthH : width; }
    float GetHeight() const { return IsUseLandscape() ? heightH : height; }
    /// The margins in the object's units: world units for sprite objects.
    glm::vec2 GetOffsetMin() const;
    glm::vec2 GetOffsetMax() const;

    // Each stores the value and lays out at once.
    void SetWidth(float value);
    void SetHeight(float value);
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);
    void SetTypeX(Type value);
    void SetTypeY(Type value);
    void SetTypeWidthHeightScale(TypeWidthHeightScale value);

    friend std::span<const engine::EnumEntry<Type>> EnumNames(Type);
    friend std::span<const engine::EnumEntry<TypeWidthHeightScale>> EnumNames(TypeWidthHeightScale);

private:
    /// The targets that the types need are there.
    bool HasTargets() const;
    /// The size from the object itself: as it stands, or as it stood before this rule took the margins off.
    glm::vec2 OwnSize() const;
    float SideOf(Type type, int axis, glm::vec2 own, glm::vec2 current, glm::vec2 parent) const;

    struct Sized {
        bool has = false;
        glm::vec2 sizeDelta{0}, size{0}, before{0};
    };
    Sized sized_;
};

/// `LayOutSize` in landscape only.
class LayOutSizeH : public LayOutSize {
public:
    static void Describe(engine::ClassBuilder<LayOutSizeH>& c) { c.Base<LayOutSize>(); }
    void Awake() override;
};

/// `LayOutSize` in portrait only.
class LayOutSizeV : public LayOutSize {
public:
    static void Describe(engine::ClassBuilder<LayOutSizeV>& c) { c.Base<LayOutSize>(); }
    void Awake() override;
};
