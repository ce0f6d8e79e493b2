/*
 * Works out a width and a height for one object and writes them as its size delta. Each setter
 * stores its value and calls `LayOut`, which runs one or two `UpdateSize` passes. A pass checks
 * the parent and targets, asks `SideOf` for each axis, takes off margins and banner, and may make
 * the result square. `sized_` carries the last pass's outcome to the next one, where `OwnSize`
 * uses it so that a size read from the object is not reduced twice.
 */
#include "ui/layout/lay_out_size.h"

#include <algorithm>

#include "engine/scene/log.h"
#include "ui/layout/lay_out_util.h"

using engine::EnumEntry;
using engine::GameObject;

std::span<const EnumEntry<LayOutSize::Type>> EnumNames(LayOutSize::Type) {
    using T = LayOutSize::Type;
    // The array is static because the returned span only points at it and must stay valid after
    // the call.
    static constexpr EnumEntry<T> names[] = {{"MATCH_CONTENT", T::MATCH_CONTENT},
                                             {"MATCH_PARENT", T::MATCH_PARENT},
                                             {"MATCH_TARGET", T::MATCH_TARGET},
                                             {"MATCH_PARENT_MIN", T::MATCH_PARENT_MIN},
                                             {"MATCH_PARENT_MAX", T::MATCH_PARENT_MAX},
                                             {"MATCH_WIDTH", T::MATCH_WIDTH},
                                             {"MATCH_HEIGHT", T::MATCH_HEIGHT},
                                             {"BETWEEN_SIDE_TARGET", T::BETWEEN_SIDE_TARGET},
                                             {"BETWEEN_TWO_TARGET", T::BETWEEN_TWO_TARGET},
                                             {"MATCH_VALUE", T::MATCH_VALUE},
                                             {"MATCH_VALUE_Canvas", T::MATCH_VALUE_Canvas}};
    return names;
}

std::span<const EnumEntry<LayOutSize::TypeWidthHeightScale>> EnumNames(LayOutSize::TypeWidthHeightScale) {
    using T = LayOutSize::TypeWidthHeightScale;
    static constexpr EnumEntry<T> names[] = {{"NONE", T::NONE}, {"MIN", T::MIN}, {"MAX", T::MAX}};
    return names;
}

void LayOutSize::Describe(engine::ClassBuilder<LayOutSize>& c) {
    c.Base<LayOutBase>();
    c.Field("ratioW", &LayOutSize::ratioW);
    c.Field("ratioH", &LayOutSize::ratioH);
    c.Field("target", &LayOutSize::target);
    c.Field("target2", &LayOutSize::target2);
    c.Field("widthH", &LayOutSize::widthH);
    c.Field("heightH", &LayOutSize::heightH);
    c.Field("sideType", &LayOutSize::sideType);
    c.Field("width", &LayOutSize::width);
    c.Field("height", &LayOutSize::height);
    c.Field("offsetMin", &LayOutSize::offsetMin);
    c.Field("offsetMax", &LayOutSize::offsetMax);
    c.Field("typeX", &LayOutSize::typeX);
    c.Field("typeY", &LayOutSize::typeY);
    c.Field("typeWidthHeightScale", &LayOutSize::typeWidthHeightScale);
}

// For a sprite the margins come out as 0 while there is no main camera or the canvas has no size,
// because `CanvasToWorld` returns 0 then.
glm::vec2 LayOutSize::GetOffsetMin() const {
    return IsSprite() ? LayOutUtil::CanvasToWorld(offsetMin) : offsetMin;
}

glm::vec2 LayOutSize::GetOffsetMax() const {
    return IsSprite() ? LayOutUtil::CanvasToWorld(offsetMax) : offsetMax;
}

// Writes the field that `GetWidth` reads in the present orientation; the other orientation keeps
// its own value.
void LayOutSize::SetWidth(float value) {
    (IsUseLandscape() ? widthH : width) = value;
    LayOut();
}

void LayOutSize::SetHeight(float value) {
    (IsUseLandscape() ? heightH : height) = value;
    LayOut();
}

void LayOutSize::SetOffsetMin(glm::vec2 value) {
    offsetMin = value;
    LayOut();
}

void LayOutSize::SetOffsetMax(glm::vec2 value) {
    offsetMax = value;
    LayOut();
}

void LayOutSize::SetTypeX(Type value) {
    typeX = value;
    LayOut();
}

void LayOutSize::SetTypeY(Type value) {
    typeY = value;
    LayOut();
}

void LayOutSize::SetTypeWidthHeightScale(TypeWidthHeightScale value) {
    typeWidthHeightScale = value;
    LayOut();
}

// With `typeX` MATCH_HEIGHT and a fixed height going from 100 to 160, no margins, the first pass
// gives 100 x 160 and the second 160 x 160.
void LayOutSize::LayOut() {
    if (!Enable()) return;
    UpdateSize();
    // The copied axis must see the other axis's new value.
    if (typeX == Type::MATCH_HEIGHT || typeY == Type::MATCH_WIDTH) UpdateSize();
}

// `SideOf` dereferences the targets without a check, so this must hold before it runs.
// BETWEEN_SIDE_TARGET needs its target even on the axis that `sideType` does not measure.
bool LayOutSize::HasTargets() const {
    for (Type type : {typeX, typeY}) {
        bool needsOne = type == Type::MATCH_TARGET || type == Type::BETWEEN_SIDE_TARGET;
        if (needsOne && !target) return false;
        if (type == Type::BETWEEN_TWO_TARGET && (!target || !target2)) return false;
    }
    return true;
}

// Undoes this rule's own deductions. A 200 wide object with margins of 20 and 20 is set to 160 and
// 200 is remembered; the next pass finds 160 untouched and starts from 200 again, not from 160,
// which would shrink it to 120.
glm::vec2 LayOutSize::OwnSize() const {
    glm::vec2 own = LayOutUtil::Size(object());
    if (!sized_.has) return own;
    glm::vec2 sizeDelta = object().rect()->sizeDelta;
    for (int axis = 0; axis < 2; ++axis) {
        // Each axis is judged alone. If either value differs, the object was resized since the
        // last pass, and its present size becomes the new starting point.
        if (sizeDelta[axis] == sized_.sizeDelta[axis] && own[axis] == sized_.size[axis])
            own[axis] = sized_.before[axis];
    }
    return own;
}

// `own` is the size before this rule's deductions, `current` the size with them. The ratio applies
// to parent and single-target sources only: MATCH_PARENT_MIN with a 600 x 1000 parent and `ratioW`
// 0.9 gives a width of 540.
float LayOutSize::SideOf(Type type, int axis, glm::vec2 own, glm::vec2 current, glm::vec2 parent) const {
    float ratio = axis == 0 ? ratioW : ratioH;
    bool sideOnAxis = axis == 0 ? (sideType == SideType::LEFT || sideType == SideType::RIGHT)
                                : (sideType == SideType::UP || sideType == SideType::DOWN);
    LayOutUtil& util = LayOutUtil::main();
    switch (type) {
        case Type::MATCH_CONTENT:
            return own[axis];
        case Type::MATCH_PARENT:
            return parent[axis] * ratio;
        case Type::MATCH_TARGET:
            return LayOutUtil::Size(*target)[axis] * ratio;
        case Type::MATCH_PARENT_MIN:
            return std::min(parent.x, parent.y) * ratio;
        case Type::MATCH_PARENT_MAX:
            return std::max(parent.x, parent.y) * ratio;
        // The same axis from the object itself; the other axis as it stands now.
        case Type::MATCH_WIDTH:
            return axis == 0 ? own.x : current.x;
        case Type::MATCH_HEIGHT:
            return axis == 1 ? own.y : current.y;
        case Type::BETWEEN_SIDE_TARGET:
            // LEFT and RIGHT measure a horizontal gap, so only the width can use it, and UP and
            // DOWN only the height; the other axis keeps its own size.
            return sideOnAxis ? util.GetBetweenSideAndTargetSize(*target, sideType) * ratio : own[axis];
        case Type::BETWEEN_TWO_TARGET:
            return util.GetBetweenTwoTargetSize(*target, *target2, axis == 1);
        case Type::MATCH_VALUE:
            return axis == 0 ? GetWidth() : GetHeight();
        case Type::MATCH_VALUE_Canvas: {
            glm::vec2 value{GetWidth(), GetHeight()};
            return (IsSprite() ? LayOutUtil::CanvasToWorld(value) : value)[axis];
        }
    }
    return own[axis];
}

void LayOutSize::UpdateSize() {
    GameObject& obj = object();
    // Leaving here keeps both the object's size and the `sized_` record of the last pass.
    if (!obj.isRect() || !LayOutUtil::HasRectParent(obj) || !HasTargets()) return;
    glm::vec2 parent = LayOutUtil::ParentSize(obj);
    glm::vec2 current = LayOutUtil::Size(obj);
    if (obj.name == "Board") {
        glm::vec2 world = LayOutUtil::CameraWorldSize();
        engine::Log::Debug("Board w_parent = ", parent.x, " h_parent=", parent.y, " cam=", world.x, ",", world.y);
    }
    glm::vec2 own = OwnSize();
    glm::vec2 before{SideOf(typeX, 0, own, current, parent), SideOf(typeY, 1, own, current, parent)};
    glm::vec2 size = before - (GetOffsetMin() + GetOffsetMax());
    // Taken off before the sides are made equal, so with MIN the banner can narrow the width too:
    // 300 x 320 less a banner of 50 is 300 x 270, then 270 x 270.
    if (enableOffsetAdBanner) size.y -= AdBannerHeight();
    if (typeWidthHeightScale == TypeWidthHeightScale::MAX) size = glm::vec2(std::max(size.x, size.y));
    if (typeWidthHeightScale == TypeWidthHeightScale::MIN) size = glm::vec2(std::min(size.x, size.y));
    obj.SetSizeDelta(size);
    // Size delta and size are read back after the write, because the next `OwnSize` compares
    // against what the object then reports.
    sized_ = {true, obj.rect()->sizeDelta, LayOutUtil::Size(obj), before};
}

// The flag is set before the base class's `Awake`, so that start-up already runs with it.
void LayOutSizeH::Awake() {
    isOnlyForLandscape = true;
    LayOutSize::Awake();
}

void LayOutSizeV::Awake() {
    isOnlyForPortrait = true;
    LayOutSize::Awake();
}
