/*
 * Measures and places children in a grid of equal cells. CalculateLayoutInput reports the size the
 * grid wants on each axis, and SetLayout then positions the children, doing all its work on the
 * vertical pass. Width has to be settled before height, because a flexible grid derives its
 * columns from the current width and its rows from those columns.
 */
#include "engine/canvas/grid_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
/// Keeps a width that fits a whole number of cells from losing a column to rounding.
constexpr float kFitSlack = 0.001f;

// Lines needed to hold `count` items, the last perhaps part full: 7 items at 3 a line take (7 + 2)
// / 3 = 3.
int CeilDiv(int count, int per) {
    return per <= 0 ? count : (count + per - 1) / per;
}
}  // namespace

void GridLayoutGroup::Describe(ClassBuilder<GridLayoutGroup>& c) {
    c.Base<LayoutGroup>();
    c.Field("cellSize", &GridLayoutGroup::cellSize);
    c.Field("spacing", &GridLayoutGroup::spacing);
    c.Field("startCorner", &GridLayoutGroup::startCorner);
    c.Field("startAxis", &GridLayoutGroup::startAxis);
    c.Field("constraint", &GridLayoutGroup::constraint);
    c.Field("constraintCount", &GridLayoutGroup::constraintCount);
}

// A setting that moves or sizes cells has to be hashed here, or changing it alone leaves the
// stamp's settings part as it was.
void GridLayoutGroup::AddSettings(StampHash& hash) const {
    hash.Add(cellSize), hash.Add(spacing);
    hash.Add(static_cast<int>(startCorner)), hash.Add(static_cast<int>(startAxis));
    hash.Add(static_cast<int>(constraint)), hash.Add(constraintCount);
}

int GridLayoutGroup::FlexibleColumns() const {
    if (cellSize.x + spacing.x <= 0) return std::numeric_limits<int>::max();
    // n cells have only n - 1 gaps, so one spacing is added before dividing. A width of 640 with
    // cells of 200 and spacing 20 gives 660 / 220 = 3 columns; without it the result would be 2.
    float room = RectSize(0) - padding.horizontal() + spacing.x + kFitSlack;
    return std::max(1, static_cast<int>(std::floor(room / (cellSize.x + spacing.x))));
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    int count = static_cast<int>(children_.size());
    int perLine = std::max(1, constraintCount);
    if (axis == 0) {
        // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
        // ask for 4 columns.
        int minColumns = 1, preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        if (constraint == GridConstraint::FixedColumnCount) minColumns = preferredColumns = perLine;
        if (constraint == GridConstraint::FixedRowCount) minColumns = preferredColumns = CeilDiv(count, perLine);
        auto width = [&](int columns) { return padding.horizontal() + (cellSize.x + spacing.x) * columns - spacing.x; };
        SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
        return;
    }
    int rows = 0;
    if (constraint == GridConstraint::FixedColumnCount) rows = CeilDiv(count, perLine);
    if (constraint == GridConstraint::FixedRowCount) rows = perLine;
    // Reads the rectangle's present width, so the horizontal axis must already have its final
    // size.
    if (constraint == GridConstraint::Flexible) rows = CeilDiv(count, FlexibleColumns());
    float height = padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

// For 7 children and a fixed count of 3 columns this gives 3 by 3. A flexible grid counts what
// fits in the rectangle, which may be more cells than there are children.
glm::ivec2 GridLayoutGroup::CellCounts() const {
    int count = static_cast<int>(children_.size());
    int perLine = std::max(1, constraintCount);
    glm::ivec2 cells{1, 1};
    if (constraint == GridConstraint::FixedColumnCount) {
        cells = {perLine, std::max(1, CeilDiv(count, perLine))};
    } else if (constraint == GridConstraint::FixedRowCount) {
        cells = {std::max(1, CeilDiv(count, perLine)), perLine};
    } else {
        cells.x = FlexibleColumns();
        if (cellSize.y + spacing.y <= 0) {
            cells.y = std::numeric_limits<int>::max();
        } else {
            float room = RectSize(1) - padding.vertical() + spacing.y + kFitSlack;
            cells.y = std::max(1, static_cast<int>(std::floor(room / (cellSize.y + spacing.y))));
        }
    }
    return cells;
}

void GridLayoutGroup::SetLayout(int axis) {
    // Sizes and anchors are set with the positions, once both axes are known.
    if (axis == 0 || children_.empty()) return;
    int count = static_cast<int>(children_.size());
    glm::ivec2 cells = CellCounts();
    int perMainAxis = startAxis == GridAxis::Horizontal ? cells.x : cells.y;
    glm::ivec2 actual;
    if (startAxis == GridAxis::Horizontal) {
        // Cuts the grid to the cells in use, so that alignment works on the filled block: room for
        // 5 columns but 2 children gives 2 by 1. The early return for no children keeps the upper
        // bounds at 1 or more, as std::clamp needs.
        actual.x = std::clamp(cells.x, 1, count);
        actual.y = std::clamp(cells.y, 1, CeilDiv(count, perMainAxis));
    } else {
        actual.y = std::clamp(cells.y, 1, count);
        actual.x = std::clamp(cells.x, 1, CeilDiv(count, perMainAxis));
    }
    glm::vec2 required = glm::vec2(actual) * cellSize + glm::vec2(actual - 1) * spacing;
    glm::vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // With 3 cells to a row, child 3 lands in column 0 of row 1. Starting from a right corner
        // mirrors that to column 3 - 1 - 0 = 2.
        int column = startAxis == GridAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int row = startAxis == GridAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (fromRight) column = actual.x - 1 - column;
        if (fromBottom) row = actual.y - 1 - row;
        // Both axes are set here, and the child's size is overwritten with the cell's.
        SetChildAlongAxis(*children_[i], 0, start.x + (cellSize.x + spacing.x) * column, cellSize.x);
        SetChildAlongAxis(*children_[i], 1, start.y + (cellSize.y + spacing.y) * row, cellSize.y);
    }
}

}  // namespace engine
