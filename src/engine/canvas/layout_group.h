#pragma once
/// Automatic layout on the canvas: groups that place their children in a row or a column, the sizes that objects ask
/// of a layout, and per-object settings for those sizes. The grid is in grid_layout.h, the size fitter in
/// content_size_fitter.h.
///
///     auto* column = listObject.AddComponent<VerticalLayoutGroup>();
///     column->spacing = 20;
///     column->padding = {.left = 40, .right = 40, .top = 30};
///     column->childForceExpandHeight = false;      // rows keep their preferred heights
///
/// A group lays its children out in LateUpdate when something it depends on changed: children added, removed,
/// reordered, shown, hidden or resized, a text in them changed, its own size or its settings. Otherwise a frame costs
/// it one hash of those inputs and it writes nothing. Code that changes a group's fields needs no call; code that
/// needs the result in the same frame calls `Refresh()`.
///
/// Children are placed from the top left: a child's anchors on a laid-out axis become the parent's left or top edge.
/// Inactive children and those whose LayoutElement says `ignoreLayout` are left alone. Not a constraint solver: each
/// group decides its children's places from their sizes alone, children's groups before their parents'.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/canvas/text.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

/// Space kept free inside a group's edges. A template writes it [left, right, top, bottom] or as an object.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    bool operator==(const Padding&) const = default;
};
template <>
struct FieldCodec<Padding> {
    static void Read(const Json& value, Padding& field, FieldContext& context);
    static bool Write(const Padding& field, Json& out);
};

/// What an object asks of a layout on one axis: at least `min`, ideally `preferred`, and a share of any space left
/// over in proportion to `flexible`.
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

/// An object's sizes on an axis (0: width, 1: height), from its texts, pictures, layout groups and LayoutElement.
LayoutSizes GetLayoutSizes(const GameObject& object, int axis);
/// A number that changes when anything that decides the object's layout sizes may have changed.
uint64_t LayoutStamp(const GameObject& object);
/// Lays out the group and size fitter of this object now, when they are due.
void RefreshLayout(GameObject& object);

/// A running hash of layout inputs.
class StampHash {
public:
    void Add(uint64_t value);
    void Add(float value);
    void Add(glm::vec2 value) { Add(value.x), Add(value.y); }
    void Add(bool value) { Add(static_cast<uint64_t>(value)); }
    void Add(int value) { Add(static_cast<uint64_t>(static_cast<int64_t>(value))); }
    void Add(const void* pointer) { Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pointer))); }
    void Add(std::string_view text);
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 1469598103934665603ull;
};

/// Overrides the sizes that an object asks of a layout; a negative value leaves that size to the object's content.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    static void Describe(ClassBuilder<LayoutElement>& c);
};

class ContentSizeFitter;

/// The base of the layout groups.
class LayoutGroup : public Component {
public:
    Padding padding;
    /// Where children sit when they take less room than the group has.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    static void Describe(ClassBuilder<LayoutGroup>& c);
    /// Lays out now if anything it depends on changed since the last pass; returns whether it did.
    bool Refresh();
    /// Makes the next `Refresh` lay out whatever the inputs say.
    void SetLayoutDirty() { dirty_ = true; }
    /// The group's own sizes on an axis, as of its last pass.
    LayoutSizes sizes(int axis) const { return totals_[axis]; }

    void OnEnable() override { dirty_ = true; }
    void LateUpdate() override { Refresh(); }

protected:
    /// Works out the group's sizes on an axis from its children's (`children_`) and stores them.
    virtual void CalculateLayoutInput(int axis) = 0;
    /// Places and sizes the children on an axis.
    virtual void SetLayout(int axis) = 0;
    /// Adds the subclass's fields to the stamp.
    virtual void AddSettings(StampHash& hash) const = 0;

    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    /// Where content `requiredSpace` long starts on an axis, from the left or top, aligned in the free space.
    float GetStartOffset(int axis, float requiredSpace) const;
    /// 0, 0.5 or 1: the child alignment along an axis, from the left or the top.
    float GetAlignmentOnAxis(int axis) const;
    /// Puts a child `pos` from the left (axis 0) or top (axis 1) edge; a negative `size` keeps its size.
    void SetChildAlongAxis(GameObject& child, int axis, float pos, float size = -1);
    float RectSize(int axis) const;

    std::vector<GameObject*> children_;

private:
    void CollectChildren();
    uint64_t Stamp() const;

    LayoutSizes totals_[2];
    uint64_t stamp_ = 0;
    bool dirty_ = true;
};

/// What the row and the column share.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    /// Whether the group sets its children's sizes from the sizes they ask for; otherwise they keep their own.
    bool childControlWidth = true;
    bool childControlHeight = true;
    /// Whether children share out the room left over, even those that ask for no share.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    static void Describe(ClassBuilder<HorizontalOrVerticalLayoutGroup>& c);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);
    void AddSettings(StampHash& hash) const override;

private:
    LayoutSizes ChildSizes(const GameObject& child, int axis) const;
};

/// Children side by side, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void Describe(ClassBuilder<HorizontalLayoutGroup>& c);

protected:
    void CalculateLayoutInput(int axis) override { CalcAlongAxis(axis, false); }
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, false); }
};

/// Children one under another, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void Describe(ClassBuilder<VerticalLayoutGroup>& c);

protected:
    void CalculateLayoutInput(int axis) override { CalcAlongAxis(axis, true); }
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, true); }
};

}  // namespace engine
