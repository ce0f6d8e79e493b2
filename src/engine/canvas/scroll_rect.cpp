/*
 * Moves a content object inside a viewport by drag, wheel, throw and spring, and reports where it
 * is. Pointer handlers place the content directly, while LateUpdate measures the drag speed,
 * coasts or springs the content and then reports changes. The limits come from CalculateOffset,
 * which works on cached bounds, so UpdateBounds has to run after a move or layout change and
 * before the limits are asked for. Velocity links the stages: a drag builds it up, and coasting
 * uses it up after release.
 */
#include "engine/canvas/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/canvas/layout_group.h"
#include "engine/scene/run.h"
#include "engine/scene/smooth_damp.h"

namespace engine {

namespace {
/// Overshoot below this is no overshoot; speeds below `kRestSpeed` units a second are rest.
constexpr float kBoundsSlack = 0.001f;
constexpr float kRestSpeed = 1;
/// How much an elastic pull gives: the content follows the finger less the further it is pulled.
constexpr float kRubberGive = 0.55f;
/// A wheel pulling past the end springs back this much slower than a released finger.
constexpr float kWheelSpringFactor = 3;
/// How quickly the measured speed of a drag follows the finger, per second.
constexpr float kDragVelocityFollow = 10;
/// A normalized position closer than this to the current one moves nothing.
constexpr float kPositionSlack = 0.01f;

// Turns the distance pulled past an end into the distance the content really goes, keeping the
// sign. A pull of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43. However long the
// pull, the result stays below the view size.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * kRubberGive / viewSize + 1)) * viewSize * (overStretching < 0 ? -1 : 1);
}

bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

void ScrollRect::Describe(ClassBuilder<ScrollRect>& c) {
    c.Field("content", &ScrollRect::content);
    c.Field("viewport", &ScrollRect::viewport);
    c.Field("horizontal", &ScrollRect::horizontal);
    c.Field("vertical", &ScrollRect::vertical);
    c.Field("movementType", &ScrollRect::movementType);
    c.Field("elasticity", &ScrollRect::elasticity);
    c.Field("inertia", &ScrollRect::inertia);
    c.Field("decelerationRate", &ScrollRect::decelerationRate);
    c.Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    c.Field("onValueChanged", &ScrollRect::onValueChanged);
}

GameObject& ScrollRect::viewRect() const {
    GameObject* view = viewport.Get();
    return view ? *view : object();
}

Rect ScrollRect::viewBounds() const {
    return viewRect().localRect();
}

Rect ScrollRect::contentBounds() const {
    GameObject* target = content.Get();
    Rect view = viewBounds();
    if (!target || !target->isRect()) return view;
    // The content's corners in the viewport's units.
    GameObject& viewObject = viewRect();
    Rect local = target->localRect();
    glm::vec2 a(viewObject.InverseTransformPoint(target->TransformPoint({local.x, local.y, 0})));
    glm::vec2 b(
        viewObject.InverseTransformPoint(target->TransformPoint({local.x + local.width, local.y + local.height, 0})));
    // Sorting the two corners keeps the size positive when the content is mirrored by a negative
    // scale.
    glm::vec2 min = glm::min(a, b), max = glm::max(a, b);
    glm::vec2 size = max - min, center = (min + max) / 2.0f;
    // A content smaller than the viewport counts as viewport-sized, held where its pivot says.
    glm::vec2 excess = view.Size() - size;
    glm::vec2 pivot = target->rect()->pivot;
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0) {
            // A content 200 tall with pivot 1 in a view of 300 has an excess of 100, so its centre
            // drops by 50 while its height grows to 300. The top edge stays where it was and the
            // added space lies below it.
            center[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = view.Size()[axis];
        }
    }
    return Rect{center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

void ScrollRect::UpdateBounds() {
    viewBounds_ = viewBounds();
    contentBounds_ = contentBounds();
}

void ScrollRect::RefreshContentLayout() const {
    if (GameObject* target = content.Get()) RefreshLayout(*target);
}

// With a view from 0 to 300 and content from 0 to 900, a delta of 40 leaves a gap at the left and
// gives -40, while a delta of -650 puts the right edge at 250 and gives 50. contentBounds makes
// the content at least as large as the view, so an axis has a gap at one end at most. An axis that
// does not scroll gives 0.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0);
    if (movementType == MovementType::Unrestricted) return offset;
    glm::vec2 min = contentBounds_.Min() + delta, max = contentBounds_.Max() + delta;
    if (horizontal) {
        float minOffset = viewBounds_.Min().x - min.x, maxOffset = viewBounds_.Max().x - max.x;
        if (minOffset < -kBoundsSlack) {
            offset.x = minOffset;
        } else if (maxOffset > kBoundsSlack) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        float minOffset = viewBounds_.Min().y - min.y, maxOffset = viewBounds_.Max().y - max.y;
        if (maxOffset > kBoundsSlack) {
            offset.y = maxOffset;
        } else if (minOffset < -kBoundsSlack) {
            offset.y = minOffset;
        }
    }
    return offset;
}

// The bounds are taken again after a move, so a following CalculateOffset starts from the new
// position.
void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    GameObject* target = content.Get();
    if (!target || !target->rect()) return;
    glm::vec2 current = target->rect()->anchoredPosition;
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) {
        target->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

// Normalized position.

float ScrollRect::NormalizedPosition(int axis) const {
    Rect view = viewBounds(), bounds = contentBounds();
    float hidden = bounds.Size()[axis] - view.Size()[axis];
    // With nothing hidden there is no range to divide by, so the answer is one of the two ends.
    if (hidden <= kBoundsSlack) return view.Min()[axis] > bounds.Min()[axis] + kBoundsSlack ? 1.0f : 0.0f;
    return (view.Min()[axis] - bounds.Min()[axis]) / hidden;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    return {NormalizedPosition(0), NormalizedPosition(1)};
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

// For content 900 tall in a view of 300, 600 is hidden; a value of 1 puts the content's lower edge
// 600 below the view's, so the top edges meet. The value is not clamped, and the position is set
// directly, so this also works on an axis whose scrolling is off.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    GameObject* target = content.Get();
    if (!target || !target->rect()) return;
    RefreshContentLayout();
    UpdateBounds();
    float hidden = contentBounds_.Size()[axis] - viewBounds_.Size()[axis];
    float wantedMin = viewBounds_.Min()[axis] - value * hidden;
    float move = wantedMin - contentBounds_.Min()[axis];
    if (std::abs(move) <= kPositionSlack) return;
    glm::vec2 position = target->rect()->anchoredPosition;
    position[axis] += move;
    target->SetAnchoredPosition(position);
    velocity[axis] = 0;
    UpdateBounds();
}

// Pointer events.

glm::vec2 ScrollRect::LocalCursor(glm::vec2 screen) const {
    return glm::vec2(viewRect().InverseTransformPoint({screen, 0}));
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A finger landing on a coasting list stops it.
    velocity = glm::vec2(0);
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    GameObject* target = content.Get();
    if (!target || !target->rect()) return;
    UpdateBounds();
    // OnDrag works from this pair of starting points instead of adding up steps, so rounding and
    // the resistance past an end do not build up during the drag. The cursor is taken in the
    // viewport's units because the viewport stays still while the content moves.
    pointerStart_ = LocalCursor(event.position);
    contentStart_ = target->rect()->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    GameObject* target = content.Get();
    if (!dragging_ || !target || !target->rect()) return;
    UpdateBounds();
    glm::vec2 position = contentStart_ + (LocalCursor(event.position) - pointerStart_);
    // Past an end the content either stops there or follows the finger less and less.
    glm::vec2 offset = CalculateOffset(position - target->rect()->anchoredPosition);
    // This puts the content exactly at its end. For an elastic view the next step lets part of the
    // pull back in: an offset of -100 in a view of 200 ends about 43 past the end.
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewBounds_.Size()[axis]);
        }
    }
    SetContentAnchoredPosition(position);
}

// The velocity is left as it is, so that LateUpdate can carry the throw on.
void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& event) {
    GameObject* target = content.Get();
    if (!target || !target->rect()) return;
    UpdateBounds();
    // A wheel turned away from the reader gives a positive y and brings the top of the content into view.
    glm::vec2 delta = event.scrollDelta;
    delta.y = -delta.y;
    if (vertical && !horizontal) {
        // With one scrolling axis, the stronger of the two wheel directions drives it, so a
        // sideways wheel also moves a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // Tells Coast to use the slower spring; LateUpdate clears it once the frame's movement is
    // done.
    scrolling_ = true;
    glm::vec2 position = target->rect()->anchoredPosition + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - target->rect()->anchoredPosition);
    SetContentAnchoredPosition(position);
}

// The frame.

void ScrollRect::Coast(float deltaTime, glm::vec2 offset) {
    // The caller has already checked the content and its rect, and has just taken the bounds that
    // match this start position.
    glm::vec2 start = content->rect()->anchoredPosition;
    glm::vec2 position = start;
    for (int axis = 0; axis < 2; ++axis) {
        if (movementType == MovementType::Elastic && offset[axis] != 0) {
            float speed = velocity[axis];
            float smoothTime = scrolling_ ? elasticity * kWheelSpringFactor : elasticity;
            // The spring starts from the current velocity and its new speed is stored back, so a
            // throw past an end turns round smoothly over several frames.
            position[axis] = engine::SmoothDamp(start[axis], start[axis] + offset[axis], speed, smoothTime, deltaTime);
            if (std::abs(speed) < kRestSpeed) speed = 0;
            velocity[axis] = speed;
        } else if (inertia) {
            // Raising the rate to the frame time makes the slowdown independent of the frame rate:
            // at 0.135, a speed of 1000 falls to about 367 after half a second and 135 after a
            // full one.
            velocity[axis] *= std::pow(decelerationRate, deltaTime);
            if (std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0;
            position[axis] += velocity[axis] * deltaTime;
        } else {
            velocity[axis] = 0;
        }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - start);
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    GameObject* target = content.Get();
    if (!target || !target->rect()) return;
    RefreshContentLayout();
    UpdateBounds();
    float deltaTime = run().time.unscaledDeltaTime;
    glm::vec2 offset = CalculateOffset(glm::vec2(0));
    if (!dragging_ && deltaTime > 0 && (offset != glm::vec2(0) || velocity != glm::vec2(0))) Coast(deltaTime, offset);
    if (dragging_ && hasPrev_ && deltaTime > 0) {
        glm::vec2 measured = (target->rect()->anchoredPosition - prevPosition_) / deltaTime;
        // At 60 frames a second this closes a sixth of the gap to the measured speed, which evens
        // out jerky input. The cap of 1 keeps a long frame from overshooting the measured speed.
        velocity += (measured - velocity) * std::min(1.0f, deltaTime * kDragVelocityFollow);
    }
    scrolling_ = false;
    // This has to follow the speed measurement, which needs the previous position before it is
    // overwritten here. It also comes last because listeners may destroy this object.
    NoteChanges();
}

void ScrollRect::NoteChanges() {
    GameObject* target = content.Get();
    if (!target || !target->rect() || !IsAlive()) return;
    UpdateBounds();
    glm::vec2 position = target->rect()->anchoredPosition;
    if (hasPrev_ && SameRect(viewBounds_, prevViewBounds_) && SameRect(contentBounds_, prevContentBounds_) &&
        position == prevPosition_) {
        return;
    }
    // The new state is stored before anyone is told, so a listener that moves the content causes a
    // fresh report at the next check. The first check reports even if nothing has moved.
    hasPrev_ = true;
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = position;
    Ref<ScrollRect> self(this);
    ContentChanged();
    if (self) onValueChanged.Invoke(*this, normalizedPosition());
}

// Drops a drag or throw in progress, so that enabling the view again does not resume it.
void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity = glm::vec2(0);
}

}  // namespace engine
