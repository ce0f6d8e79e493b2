#pragma once
/// A placement helper, not a component: spreads a list of objects over a rectangle in `row` × `col` equal cells, row
/// by row from the rectangle's lower edge, and can shrink sprites to fit their cells.
///
///     LayOut grid;
///     grid.row = 2, grid.col = 3, grid.rect = {-300, -200, 600, 400};
///     for (auto* card : cards) grid.AddItem(*card);
///     grid.LayOutItem();
///
/// Items beyond row × col stay where they are. The helper holds handles, so a destroyed item is skipped.

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

class LayOut {
public:
    int row = 0;
    int col = 0;
    /// In the parent's units: the lower-left corner and the size.
    engine::Rect rect;
    /// Scale sprites to their cells.
    bool isAutoFitSize = false;
    float itemScaleRatio = 1;

    int count() const { return static_cast<int>(listItem_.size()); }
    void AddItem(engine::GameObject& obj) { listItem_.emplace_back(&obj); }
    /// Puts `obj` in place of the item at `idx`.
    void ReplaceItem(int idx, engine::GameObject& obj);
    /// The item at `idx`, or null.
    engine::GameObject* GetItem(int idx) const;
    void Clear() { listItem_.clear(); }
    /// Destroys every item's object at once, then empties the list.
    void DestroyAllItem();
    /// The centre of a cell.
    glm::vec2 GetItemPostion(int i_row, int j_col) const;
    void LayOutItem();

private:
    glm::vec2 CellSize() const;
    std::vector<engine::Ref<engine::GameObject>> listItem_;
};
