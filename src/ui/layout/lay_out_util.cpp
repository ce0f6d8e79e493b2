/*
 * Measures rectangles and gaps for the layout rules. The gap functions take an object's edges as
 * its centre plus or minus half its size, with 0 at the parent's centre, and build on `Center`,
 * `Size` and `ParentSize`, which give 0 where a rectangle is missing. Canvas size and camera come
 * from `UIRoot` when it has them, else from a fallback, and the conversions to world units rest on
 * both.
 */
#include "ui/layout/lay_out_util.h"

#include <cmath>

#include "app/core/common.h"
#include "app/core/device.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_group.h"
#include "engine/render/world.h"
#include "ui/view/ui_root.h"

using engine::GameObject;
using Align = LayOutBase::Align;

bool LayOutUtil::HasRectParent(const GameObject& obj) {
    return obj.parent() && obj.parent()->isRect();
}

// This is the true centre only with a middle pivot and anchors in the parent's middle; other
// settings would shift the results built on it.
glm::vec2 LayOutUtil::Center(const GameObject& obj) {
    const engine::RectTransform* rect = obj.rect();
    return rect ? rect->anchoredPosition : glm::vec2(0);
}

glm::vec2 LayOutUtil::Size(const GameObject& obj) {
    return obj.isRect() ? obj.localRect().Size() : glm::vec2(0);
}

glm::vec2 LayOutUtil::ParentSize(const GameObject& obj) {
    return HasRectParent(obj) ? obj.parent()->localRect().Size() : glm::vec2(0);
}

// Either ignore mark keeps the child out even with `includeHide`, which waives only the active
// test.
bool LayOutUtil::TakesPart(const GameObject& child, bool includeHide) {
    auto* element = child.GetComponent<engine::LayoutElement>();
    if (element && element->ignoreLayout) return false;
    auto* own = child.GetComponent<LayOutElement>();
    if (own && own->ignoreLayout) return false;
    return includeHide || child.activeSelf();
}

int LayOutUtil::GetChildCount(GameObject& parent, bool includeHide) const {
    int count = 0;
    for (auto& child : parent.children()) {
        // A child that is no longer alive is not counted, even while it is still in the list.
        if (child->IsAlive() && TakesPart(*child, includeHide)) ++count;
    }
    return count;
}

namespace {

/// The middle of the gap between two objects on one axis (0: x, 1: y); the one further down the axis is `obj2`
/// when they are level.
float BetweenCenter(const GameObject& obj1, const GameObject& obj2, int axis) {
    glm::vec2 c1 = LayOutUtil::Center(obj1), c2 = LayOutUtil::Center(obj2);
    bool firstIsLow = c1[axis] < c2[axis];
    const GameObject& low = firstIsLow ? obj1 : obj2;
    const GameObject& high = firstIsLow ? obj2 : obj1;
    // Centres at -100 and 200 with sizes 100 and 60 give the facing edges -50 and 170, so the
    // middle is 60.
    float lowEdge = LayOutUtil::Center(low)[axis] + LayOutUtil::Size(low)[axis] / 2;
    float highEdge = LayOutUtil::Center(high)[axis] - LayOutUtil::Size(high)[axis] / 2;
    return (lowEdge + highEdge) / 2;
}

/// The middle between an edge of `obj` and the same edge of a frame of size `frame` centred on the parent's centre;
/// `bottom` is the frame's lower edge.
float BetweenFrameCenter(const GameObject& obj, Align align, glm::vec2 frame, float bottom) {
    glm::vec2 c = LayOutUtil::Center(obj), s = LayOutUtil::Size(obj);
    switch (align) {
        case Align::UP:
            // With the object's centre at 100, its height 40 and a frame 1000 high, the top edges
            // are 120 and 500 and the middle is 310.
            return (c.y + s.y / 2 + frame.y / 2) / 2;
        case Align::DOWN:
            return (c.y - s.y / 2 + bottom) / 2;
        case Align::LEFT:
            return (c.x - s.x / 2 - frame.x / 2) / 2;
        case Align::RIGHT:
            return (c.x + s.x / 2 + frame.x / 2) / 2;
        // Other alignments name no single edge and give the frame's centre.
        default:
            return 0;
    }
}

}  // namespace

float LayOutUtil::GetBetweenCenterX(GameObject& obj1, GameObject& obj2) const {
    return BetweenCenter(obj1, obj2, 0);
}

float LayOutUtil::GetBetweenCenterY(GameObject& obj1, GameObject& obj2) const {
    return BetweenCenter(obj1, obj2, 1);
}

float LayOutUtil::GetBetweenParentCenter(GameObject& obj, Align align, bool enableOffsetAdBanner) const {
    glm::vec2 parent = ParentSize(obj);
    float bottom = -parent.y / 2;
    // Only DOWN reads `bottom`, so the banner changes no other alignment. A parent 1000 high with
    // a banner of 100 has its lower edge at -400 instead of -500.
    if (enableOffsetAdBanner) bottom += AdBanner().canvas;
    return BetweenFrameCenter(obj, align, parent, bottom);
}

// The object's centre is still read relative to its parent, so the result fits the canvas when the
// parent is centred on it and not scaled.
float LayOutUtil::GetBetweenScreenCenter(GameObject& obj, Align align) const {
    glm::vec2 canvas = CanvasSize();
    return BetweenFrameCenter(obj, align, canvas, -canvas.y / 2);
}

// In a parent 600 wide, an object 200 wide centred at -100 has its left edge at -200, so LEFT
// gives 100. An object that sticks out gives a positive distance too.
float LayOutUtil::GetBetweenSideAndTargetSize(GameObject& obj, LayOutBase::SideType side) const {
    glm::vec2 p = ParentSize(obj), c = Center(obj), s = Size(obj);
    switch (side) {
        case LayOutBase::SideType::LEFT:
            return std::abs(-p.x / 2 - (c.x - s.x / 2));
        case LayOutBase::SideType::RIGHT:
            return std::abs(p.x / 2 - (c.x + s.x / 2));
        case LayOutBase::SideType::UP:
            return std::abs(p.y / 2 - (c.y + s.y / 2));
        case LayOutBase::SideType::DOWN:
            return std::abs(-p.y / 2 - (c.y - s.y / 2));
    }
    return 0;
}

// When the objects overlap, the result is the depth of the overlap, not 0: two objects 50 wide at
// 0 and 30 give 20.
float LayOutUtil::GetBetweenTwoTargetSize(GameObject& obj1, GameObject& obj2, bool isHeight) const {
    int axis = isHeight ? 1 : 0;
    bool firstIsLow = Center(obj1)[axis] < Center(obj2)[axis];
    const GameObject& low = firstIsLow ? obj1 : obj2;
    const GameObject& high = firstIsLow ? obj2 : obj1;
    return std::abs((Center(low)[axis] + Size(low)[axis] / 2) - (Center(high)[axis] - Size(high)[axis] / 2));
}

// The world around the rules.

bool LayOutUtil::IsLandscape() {
    return Device::isLandscape();
}

glm::vec2 LayOutUtil::CanvasSize() {
    if (UIRoot::Exists()) return UIRoot::SizeCanvas();
    // No root component (a bare scene): the UI canvas as it stands.
    GameObject* canvas = engine::Run::Current().scene.FindObject("Canvas");
    auto* component = canvas ? canvas->GetComponent<engine::Canvas>() : nullptr;
    return component ? component->size() : glm::vec2(0);
}

namespace {

// Can still be null when neither source has a camera, so callers test the result.
engine::Camera* MainCamera() {
    if (engine::Camera* camera = UIRoot::MainCamera()) return camera;
    return Common::GetMainCamera();
}

}  // namespace

glm::vec2 LayOutUtil::CanvasToWorld(glm::vec2 size) {
    engine::Camera* camera = MainCamera();
    glm::vec2 canvas = CanvasSize();
    // Without a camera or with an empty canvas there is no scale to convert by, and the result is
    // 0 rather than the unconverted size.
    if (!camera || canvas.x == 0 || canvas.y == 0) return glm::vec2(0);
    return {Common::CanvasToWorldWidth(*camera, canvas, size.x), Common::CanvasToWorldHeight(*camera, canvas, size.y)};
}

glm::vec2 LayOutUtil::CameraWorldSize() {
    engine::Camera* camera = MainCamera();
    return camera ? Common::GetWorldSize(*camera) : glm::vec2(0);
}
