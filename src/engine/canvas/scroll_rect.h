#pragma once
/// A scrolling area: a finger drags its content inside the viewport, a flick coasts on and slows down, and the content
/// springs back (or stops) at its ends. The mouse wheel scrolls it too.
///
///     auto* scroll = listObject.AddComponent<ScrollRect>();
///     scroll->content = &contentObject;             // a child of the viewport
///     scroll->horizontal = false;
///     scroll->onValueChanged.AddListener(this, [this](glm::vec2 position) { OnListMoved(position); });
///     scroll->SetVerticalNormalizedPosition(1);    // the top
///
/// The viewport is the scroll rect's own object unless one is named; give it a graphic (an Image with no sprite will
/// do) so that presses between the content's children land on it, and a Mask to clip the content. A press on a
/// button in the content still drags the list once it moves, and the button then does not click.
///
/// Movement runs on unscaled time, so a list keeps coasting while the game is paused. Positions and velocities are in
/// the viewport's units. Not a scroll bar: none is drawn.

#include <glm/glm.hpp>

#include "engine/canvas/events.h"
#include "engine/canvas/widget_event.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

/// Unrestricted: the content goes anywhere. Elastic: it may be pulled past its ends and springs back. Clamped: it
/// stops at its ends.
enum class MovementType { Unrestricted, Elastic, Clamped };
inline std::span<const EnumEntry<MovementType>> EnumNames(MovementType) {
    static constexpr EnumEntry<MovementType> names[] = {{"Unrestricted", MovementType::Unrestricted},
                                                        {"Elastic", MovementType::Elastic},
                                                        {"Clamped", MovementType::Clamped}};
    return names;
}

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<GameObject> content;
    /// The visible window; null means the scroll rect's own object.
    Ref<GameObject> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Roughly the seconds that an elastic spring takes to pull the content back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of its speed that coasting content keeps after one second.
    float decelerationRate = 0.135f;
    /// Viewport units per unit of wheel movement.
    float scrollSensitivity = 1;
    /// Reports the normalized position whenever the content moves or the content or viewport change size.
    WidgetEvent<glm::vec2> onValueChanged;
    /// Viewport units per second; set it to throw the content.
    glm::vec2 velocity{0};

    static void Describe(ClassBuilder<ScrollRect>& c);

    /// 0 at the left or bottom end, 1 at the right or top end. Setting one stops the movement on that axis.
    glm::vec2 normalizedPosition() const;
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetNormalizedPosition(glm::vec2 position);
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    void StopMovement() { velocity = glm::vec2(0); }
    bool dragging() const { return dragging_; }

    /// The viewport's object: `viewport`, or this object.
    GameObject& viewRect() const;
    /// The viewport's rectangle and the content's, in the viewport's local units. A content smaller than the viewport
    /// counts as the viewport's size, placed by the content's pivot.
    Rect viewBounds() const;
    Rect contentBounds() const;

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;
    void LateUpdate() override;
    void OnDisable() override;

protected:
    /// Called after the content moved or changed size, before the listeners. Subclasses lay out what depends on it.
    virtual void ContentChanged() {}
    /// Moves the content to an anchored position, on the scrolling axes only.
    void SetContentAnchoredPosition(glm::vec2 position);
    /// How far the content must move to come back inside its limits if it moved by `delta` first.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    /// Lays out the content now if a layout group or size fitter controls it, so that bounds are current.
    void RefreshContentLayout() const;
    /// Follows the content and viewport bounds and reports a change; called by LateUpdate.
    void NoteChanges();
    /// Takes the bounds that CalculateOffset works from.
    void UpdateBounds();
    /// Moves `current` towards `target` like a critically damped spring that takes about `smoothTime` to arrive,
    /// never past it; `speed` carries over from frame to frame.

private:
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    void Coast(float deltaTime, glm::vec2 offset);
    glm::vec2 LocalCursor(glm::vec2 screen) const;

    Rect viewBounds_, contentBounds_;
    Rect prevViewBounds_, prevContentBounds_;
    glm::vec2 prevPosition_{0};
    bool hasPrev_ = false;
    bool dragging_ = false;
    bool scrolling_ = false;
    glm::vec2 pointerStart_{0};
    glm::vec2 contentStart_{0};
};

}  // namespace engine
