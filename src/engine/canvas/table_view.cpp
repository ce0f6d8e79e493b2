/*
 * Shows a long list of rows with cells for just those near the viewport. Reloading asks the data
 * source for the row count and heights, stores the running tops, sizes the content and fills the
 * view; refreshing then gives back cells that left and asks for cells of rows that entered. Cells
 * move between the visible map and a pool, from which the data source takes them again. Calls to
 * the source can destroy the table or the source itself, so both are checked again along the way.
 */
#include "engine/canvas/table_view.h"

#include <algorithm>

#include "engine/scene/log.h"

namespace engine {

void TableView::Describe(ClassBuilder<TableView>& c) {
    c.Base<ScrollRect>();
    c.Field("visibleMargin", &TableView::visibleMargin);
}

void TableView::Awake() {
    horizontal = false;
    vertical = true;
}

// The data source.

void TableView::SetDataSource(ITableViewDataSource* source) {
    source_ = source;
    auto* owner = dynamic_cast<Component*>(source);
    sourceOwned_ = owner != nullptr;
    sourceLife_ = owner ? owner->Lifetime() : nullptr;
    reloadPending_ = source != nullptr;
}

bool TableView::SourceAlive() const {
    if (!source_) return false;
    if (!sourceOwned_) return true;
    auto life = sourceLife_.lock();
    return life && life->alive;
}

ITableViewDataSource* TableView::dataSource() const {
    return SourceAlive() ? source_ : nullptr;
}

void TableView::LateUpdate() {
    Ref<TableView> self(this);
    // Reloading first lets the base class work with the new content size in the same frame.
    if (reloadPending_) ReloadData();
    if (self) ScrollRect::LateUpdate();
}

void TableView::ReloadData() {
    if (refreshing_) {
        // Asked from inside one of the data source's answers: once that is done, at the next update.
        reloadPending_ = true;
        return;
    }
    reloadPending_ = false;
    if (!SourceAlive() || !content) return;
    Ref<TableView> self(this);
    int rows = source_->GetNumberOfRowsForTableView(*this);
    if (!self || !SourceAlive()) return;
    // One entry more than there are rows, so that a row's height is the difference of two
    // neighbours: heights 50 and 30 give 0, 50, 80. Negative heights count as 0, which keeps the
    // tops in rising order for the binary searches in RowsInView. The old tops stay in place until
    // the new ones are complete.
    std::vector<float> tops(static_cast<size_t>(std::max(0, rows)) + 1, 0.0f);
    for (int row = 0; row < rows; ++row) {
        float height = source_->GetHeightForRowInTableView(*this, row);
        if (!self || !SourceAlive()) return;
        tops[row + 1] = tops[row] + std::max(0.0f, height);
    }
    rowTops_ = std::move(tops);
    ReleaseAll();
    if (!self) return;
    SizeContent();
    RefreshVisibleRows();
}

// Placing rows.

void TableView::SizeContent() {
    GameObject* target = content.Get();
    if (!target) return;
    // The content hangs from the viewport's top, as wide as it, as tall as the rows.
    const RectTransform* rect = target->rect();
    glm::vec2 anchorMin{0, 1}, anchorMax{1, 1}, pivot{0.5f, 1};
    if (!rect || rect->anchorMin != anchorMin || rect->anchorMax != anchorMax) target->SetAnchors(anchorMin, anchorMax);
    if (target->rect()->pivot != pivot) target->SetPivot(pivot);
    glm::vec2 size{0, rowTops_.empty() ? 0 : rowTops_.back()};
    if (target->rect()->sizeDelta != size) target->SetSizeDelta(size);
    // The vertical position is kept, so a reload does not throw the list back to its top.
    glm::vec2 position = target->rect()->anchoredPosition;
    if (position.x != 0) target->SetAnchoredPosition({0, position.y});
}

float TableView::RowTop(int row) const {
    if (rowTops_.empty()) return 0;
    return rowTops_[std::clamp(row, 0, rowCount())];
}

// The distance from the content's top down to the viewport's top, in the content's units: 0 at the
// start of the list, and negative when the list is pulled down past it.
float TableView::scrollY() const {
    GameObject* target = content.Get();
    if (!target || !target->isRect()) return 0;
    GameObject& view = viewRect();
    Rect viewLocal = view.localRect();
    Rect contentLocal = target->localRect();
    glm::vec3 viewTop = target->InverseTransformPoint(view.TransformPoint({0, viewLocal.y + viewLocal.height, 0}));
    return contentLocal.y + contentLocal.height - viewTop.y;
}

void TableView::SetScrollY(float y) {
    GameObject* target = content.Get();
    if (!target || !target->isRect()) return;
    // With 1000 units of rows in a view of 300 the furthest scroll is 700, so a request for 900
    // stops there. Rows that fit in the view leave no room, and the result is 0.
    float room = std::max(0.0f, RowTop(rowCount()) - viewRect().localRect().height);
    float move = std::clamp(y, 0.0f, room) - scrollY();
    StopMovement();
    target->SetAnchoredPosition(target->rect()->anchoredPosition + glm::vec2(0, move));
    RefreshVisibleRows();
}

std::pair<int, int> TableView::RowsInView() const {
    int rows = rowCount();
    if (rows == 0 || !content) return {0, -1};
    float top = scrollY() - visibleMargin;
    float bottom = scrollY() + viewRect().localRect().height + visibleMargin;
    // Row r is in view when it ends below `top` and starts above `bottom`.
    auto begin = rowTops_.begin();
    // With four rows of 50, a top of 60 and a bottom of 140, the first row ending after 60 is row
    // 1, and the last one starting before 140 is row 2. A window wholly outside the rows gives a
    // first above the last, which callers treat as empty.
    int first = static_cast<int>(std::upper_bound(begin + 1, rowTops_.end(), top) - (begin + 1));
    int last = static_cast<int>(std::lower_bound(begin, begin + rows, bottom) - begin) - 1;
    return {std::max(first, 0), std::min(last, rows - 1)};
}

void TableView::RefreshVisibleRows() {
    if (refreshing_ || !SourceAlive() || !content) return;
    // Blocks a nested refresh and makes ReloadData wait while the source is being called. The
    // early returns below leave it set, which is harmless because the table no longer exists
    // there.
    refreshing_ = true;
    Ref<TableView> self(this);
    auto [first, last] = RowsInView();
    // Rows that left give their cells back before new rows ask, so that a fast scroll reuses them at once.
    std::vector<int> left;
    // The rows are gathered first because erasing from the map, or calling the source, during this
    // loop could upset the iteration.
    for (auto& [row, cell] : visible_) {
        if (row < first || row > last || !cell) left.push_back(row);
    }
    for (int row : left) {
        Ref<TableViewCell> cell = visible_[row];
        visible_.erase(row);
        if (cell) Recycle(*cell);
        if (SourceAlive()) source_->TableViewCellVisibilityChanged(*this, row, false);
        if (!self) return;
    }
    for (int row = first; row <= last && SourceAlive(); ++row) {
        if (visible_.contains(row)) continue;
        TableViewCell* cell = AskCell(row);
        if (!self) return;
        // A row without a cell is not recorded as visible, so the next refresh asks for it again.
        if (!cell) continue;
        PlaceCell(*cell, row);
        visible_[row] = cell;
        source_->TableViewCellVisibilityChanged(*this, row, true);
        if (!self) return;
    }
    refreshing_ = false;
}

// Gets a cell from the source and tracks what it took from the pool meanwhile. A null result
// leaves the row empty.
TableViewCell* TableView::AskCell(int row) {
    Ref<TableView> self(this);
    dequeued_.clear();
    TableViewCell* cell = source_->GetCellForRowInTableView(*this, row);
    if (!self) return nullptr;
    // Cells taken from the pool but not handed back stay reusable.
    for (auto& taken : dequeued_) {
        if (taken && taken.Get() != cell) pool_.push_back(taken);
    }
    dequeued_.clear();
    if (!cell || !cell->IsAlive()) {
        Log::Warn(object().Path(), ": the table's data source gave no cell for row ", row);
        return nullptr;
    }
    // A cell can stand in one place at a time, so accepting it twice would leave the earlier row
    // blank.
    for (auto& [shown, inUse] : visible_) {
        if (inUse.Get() == cell) {
            Log::Warn(object().Path(), ": the table's data source gave row ", row, " the cell of row ", shown);
            return nullptr;
        }
    }
    // The source may hand back a pooled cell it kept a pointer to without dequeuing it; left in
    // the pool, it could be given out again while shown.
    std::erase_if(pool_, [&](const Ref<TableViewCell>& pooled) { return pooled.Get() == cell || !pooled; });
    return cell;
}

void TableView::PlaceCell(TableViewCell& cell, int row) {
    GameObject& cellObject = cell.object();
    GameObject* target = content.Get();
    if (cellObject.parent() != target) cellObject.SetParent(target);
    cell.row_ = row;
    float top = rowTops_[row], height = rowTops_[row + 1] - rowTops_[row];
    glm::vec2 pivot = cellObject.rect() ? cellObject.rect()->pivot : glm::vec2(0.5f);
    cellObject.SetAnchors({0, 1}, {1, 1});
    cellObject.SetSizeDelta({0, height});
    // The anchored position refers to the pivot, so a row at 100 with height 50 and a middle pivot
    // goes to -125, and with a pivot at the top to -100.
    cellObject.SetAnchoredPosition({0, -top - height * (1 - pivot.y)});
    if (!cellObject.activeSelf()) cellObject.SetActive(true);
}

void TableView::Recycle(TableViewCell& cell) {
    cell.row_ = -1;
    cell.object().SetActive(false);
    // Switching the object off can run other code, so the cell is pooled only if it is still alive
    // afterwards.
    if (cell.IsAlive()) pool_.emplace_back(&cell);
}

void TableView::ReleaseAll() {
    Ref<TableView> self(this);
    // The map is moved into a local, so the loop stays valid even if a callback changes the
    // visible rows or destroys the table.
    auto shown = std::move(visible_);
    visible_.clear();
    for (auto& [row, cell] : shown) {
        if (cell) Recycle(*cell);
        if (!self) return;
        if (SourceAlive()) source_->TableViewCellVisibilityChanged(*this, row, false);
        if (!self) return;
    }
}

// Meant to be called while the source answers for a row: AskCell then returns unused cells to the
// pool. Null means no pooled cell has this identifier, and the source has to supply another.
TableViewCell* TableView::DequeueReusableCell(std::string_view identifier) {
    std::erase_if(pool_, [](const Ref<TableViewCell>& cell) { return !cell; });
    for (auto it = pool_.begin(); it != pool_.end(); ++it) {
        TableViewCell* cell = it->Get();
        if (cell->reuseIdentifier() != identifier) continue;
        dequeued_.push_back(*it);
        pool_.erase(it);
        return cell;
    }
    return nullptr;
}

TableViewCell* TableView::GetCellAtRow(int row) const {
    auto it = visible_.find(row);
    return it == visible_.end() ? nullptr : it->second.Get();
}

std::vector<int> TableView::VisibleRows() const {
    std::vector<int> rows;
    for (auto& [row, cell] : visible_) {
        // A destroyed cell can stay in the map until the next refresh, so its row is skipped.
        if (cell) rows.push_back(row);
    }
    return rows;
}

}  // namespace engine
