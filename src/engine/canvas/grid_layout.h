#pragma once
/// A grid of equal cells: children fill rows (or columns) from a start corner, with spacing between cells and padding
/// inside the edges. The number of columns follows the width, or is fixed, or follows a fixed number of rows.
///
///     auto* grid = keypad.AddComponent<GridLayoutGroup>();
///     grid->cellSize = {200, 160};
///     grid->spacing = {20, 20};
///     grid->constraint = GridConstraint::FixedColumnCount;
///     grid->constraintCount = 3;
///
/// Cells take `cellSize` whatever their content asks; see layout_group.h for when a group lays out. Not a table of
/// cells of different sizes: a long list of rows is a TableView.

#include "engine/canvas/layout_group.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
inline std::span<const EnumEntry<GridCorner>> EnumNames(GridCorner) {
    static constexpr EnumEntry<GridCorner> names[] = {{"UpperLeft", GridCorner::UpperLeft},
                                                      {"UpperRight", GridCorner::UpperRight},
                                                      {"LowerLeft", GridCorner::LowerLeft},
                                                      {"LowerRight", GridCorner::LowerRight}};
    return names;
}
/// Which way the cells run first: along a row, or down a column.
enum class GridAxis { Horizontal, Vertical };
inline std::span<const EnumEntry<GridAxis>> EnumNames(GridAxis) {
    static constexpr EnumEntry<GridAxis> names[] = {{"Horizontal", GridAxis::Horizontal},
                                                    {"Vertical", GridAxis::Vertical}};
    return names;
}
/// Flexible: as many columns as fit the width. Otherwise `constraintCount` columns, or rows.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
inline std::span<const EnumEntry<GridConstraint>> EnumNames(GridConstraint) {
    static constexpr EnumEntry<GridConstraint> names[] = {{"Flexible", GridConstraint::Flexible},
                                                          {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                                          {"FixedRowCount", GridConstraint::FixedRowCount}};
    return names;
}

class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    static void Describe(ClassBuilder<GridLayoutGroup>& c);

protected:
    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;
    void AddSettings(StampHash& hash) const override;

private:
    /// Columns and rows that the grid has room for, or that its constraint fixes.
    glm::ivec2 CellCounts() const;
    int FlexibleColumns() const;
};

}  // namespace engine
