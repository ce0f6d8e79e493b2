#pragma once
/// Arranging rules: they place the direct children of their object in rows and columns, each child keeping its own
/// size unless the rule controls it, with `space` between them. `LayOutHorizontal` makes one row of all children,
/// `LayOutVertical` one column (the first child at the top by default).
///
///     {"name": "Buttons", "rect": {"size": [900, 160]},
///      "LayOutHorizontal": {"space": [20, 0]}, "children": [...]}
///
/// Positions are the children's centres from the object's centre. Children marked ignore-layout never take part;
/// inactive ones take part unless `enableHide` is off, and then the rest close up on the next pass. A child without
/// a rectangle is counted but not moved.

#include <vector>

#include "engine/scene/handle.h"
#include "ui/layout/lay_out_base.h"

class HorizontalOrVerticalLayoutBase : public LayOutBase {
public:
    /// The children that take part, rebuilt at every pass.
    std::vector<engine::Ref<engine::GameObject>> listItem;
    bool childControlHeight = false;
    bool childControlWidth = false;
    /// Spread the children over the whole height or width: the gaps grow to fill it.
    bool childForceExpandHeight = false;
    bool childForceExpandWidth = false;
    int row = 1;
    int col = 1;

    static void Describe(engine::ClassBuilder<HorizontalOrVerticalLayoutBase>& c);
    /// By itself the rule runs only in the layout passes of views.
    void Awake() override {}
    void Start() override {}
    void LayOut() override;

    void GetTotalItem();
    float GetWidthItem(engine::GameObject& obj, int r, int c) const;
    float GetHeightItem(engine::GameObject& obj, int r, int c) const;
    /// The widths of items 0 to `end` (all of them when negative) with a gap before each and one after the last.
    float GetWidthTotalItem(int end = -1) const;
    float GetHeightTotalItem(int end = -1) const;
    /// The anchored position of `obj` at row r (0 at the bottom) and column c; sizes it first when controlled.
    glm::vec2 GetItemPostion(engine::GameObject& obj, int r, int c);

protected:
    /// Row and column of the k-th item.
    glm::ivec2 CellOf(int k) const;

private:
    /// The items before `obj` in its row (axis 0) or below it in its column (axis 1), with a gap after each.
    float PlacedBefore(int rowOrCol, int index, int axis) const;
};

/// One row of all children.
class LayOutHorizontal : public HorizontalOrVerticalLayoutBase {
public:
    static void Describe(engine::ClassBuilder<LayOutHorizontal>& c) { c.Base<HorizontalOrVerticalLayoutBase>(); }
    void Awake() override;
    void Start() override { LayOut(); }
    void LayOut() override;
};

/// One column of all children.
class LayOutVertical : public HorizontalOrVerticalLayoutBase {
public:
    static void Describe(engine::ClassBuilder<LayOutVertical>& c) { c.Base<HorizontalOrVerticalLayoutBase>(); }
    void Awake() override;
    void Start() override { LayOut(); }
    void LayOut() override;
};
