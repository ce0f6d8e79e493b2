/*
 * Turns a record count and a width into rows of equal items, and answers the table's questions
 * about them. A screen fills its records, sets the grid (fixed, or fitted to a width) and then
 * calls UpdateTable or ReloadGrid, which recount the rows and register this object with the table.
 * On a reload the table asks back here for rows: a pooled one is taken if there is one, otherwise
 * one is made, and either is brought to the current grid before it receives the records. The items
 * a row, the row height and the record total are shared by all these steps, so a grid change needs
 * a recount before the row number is right again.
 */
#include "ui/lists/ui_table_view_controller_base.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/log.h"
#include "ui/layout/lay_out_util.h"

void UITableViewControllerBase::Describe(engine::ClassBuilder<UITableViewControllerBase>& c) {
    c.Base<UIView>();
    c.Field("cellItemPrefab", &UITableViewControllerBase::cellItemPrefab);
    c.Field("tableView", &UITableViewControllerBase::tableView);
    c.Field("numRows", &UITableViewControllerBase::numRows);
    c.Field("oneCellNum", &UITableViewControllerBase::oneCellNum);
    c.Field("heightCell", &UITableViewControllerBase::heightCell);
    c.Field("totalItem", &UITableViewControllerBase::totalItem);
}

// An override has to call this before it sets a grid: the row height is put back to its starting
// value here, and without the row template NewRow makes nothing.
void UITableViewControllerBase::Awake() {
    UIView::Awake();
    cellPrefab = CellTemplate::Load(kCellTemplatePath);
    heightCell = kCellHeightStart;
}

// The maths.

UITableViewControllerBase::Fit UITableViewControllerBase::FitCells(float width, int cell) {
    // Works on whole units. A width of 1000 and a target of 300 give 3 items plus 1 for the
    // remainder of 100, so 4 items, each 250 high: rounding up shrinks the items below the target
    // rather than leaving a gap.
    int whole = static_cast<int>(width);
    // Also keeps a zero target away from the division and the remainder below.
    if (cell < 1 || whole < 1) return {1, std::max(whole, 0)};
    int n = static_cast<int>(width / static_cast<float>(cell)) + (whole % cell != 0 ? 1 : 0);
    n = std::max(n, 1);
    return {n, static_cast<int>(width / static_cast<float>(n))};
}

int UITableViewControllerBase::RowsFor(int total, int perRow) {
    if (total <= 0) return 0;
    perRow = std::max(perRow, 1);
    // Rounds up in integers: 10 records at 4 a row give 13 / 4 = 3 rows, the last one partly
    // filled.
    return (total + perRow - 1) / perRow;
}

void UITableViewControllerBase::FitToWidth(float width, int cell) {
    Fit fit = FitCells(width, cell);
    oneCellNum = fit.oneCellNum;
    heightCell = fit.heightCell;
}

void UITableViewControllerBase::FitToCanvasWidth(int cell) {
    FitToWidth(LayOutUtil::CanvasSize().x, cell);
}

float UITableViewControllerBase::GetItemTemplateCellHeight() const {
    if (!cellItemPrefab) return 0;
    // Built outside the scene: no hooks run, and it goes when the pointer does.
    std::unique_ptr<engine::GameObject> probe = cellItemPrefab.prefab->Build();
    auto* item = probe->GetComponent<UICellItemBase>();
    return item ? item->GetCellHeight() : 0;
}

void UITableViewControllerBase::SetGrid(int itemsPerRow, int rowHeight) {
    oneCellNum = std::max(itemsPerRow, 1);
    heightCell = rowHeight;
}

void UITableViewControllerBase::UpdateTable(bool isReload, bool isAuto) {
    float width = frame().width;
    // Fitting to a width of 0 would set the row height to 0 and lose the target that the next call
    // fits from.
    if (width == 0) return;
    if (isAuto) FitToWidth(width, heightCell);
    engine::Log::Debug("uiplace total:", ItemCount(), " oneCellNum=", oneCellNum, " heightCell=", heightCell,
                       " width=", width);
    ReloadGrid(isReload);
}

void UITableViewControllerBase::ReloadGrid(bool isReload) {
    totalItem = ItemCount();
    // The number a row is a public field, so it is held to at least 1 here, before RowsFor and
    // ItemWidth divide by it.
    oneCellNum = std::max(oneCellNum, 1);
    numRows = RowsFor(totalItem, oneCellNum);
    // The counts above are up to date even when there is no table to show them.
    if (!tableView) return;
    tableView->SetDataSource(this);
    if (isReload) tableView->ReloadData();
}

// The table's questions.

int UITableViewControllerBase::GetNumberOfRowsForTableView(engine::TableView&) {
    return numRows;
}

float UITableViewControllerBase::GetHeightForRowInTableView(engine::TableView&, int) {
    return static_cast<float>(heightCell);
}

float UITableViewControllerBase::ItemWidth() const {
    float tableWidth = tableView ? tableView->object().localRect().width : 0;
    // Only the gaps between items are taken off: four items a row lose three gaps, and the rest is
    // split in four.
    return (tableWidth - UICellBase::kItemSpace * static_cast<float>(oneCellNum - 1)) / static_cast<float>(oneCellNum);
}

// The first item speaks for the whole row, since AddCellItem gives every item of a row the same
// size. Comparing floats exactly works because the stored width came from the same ItemWidth
// calculation. A row without a first item does not fit.
bool UITableViewControllerBase::FitsGrid(const UICellBase& cell, float itemWidth) const {
    const UICellItemBase* first = cell.GetItem(0);
    return cell.oneCellNum == oneCellNum && first && first->width == itemWidth &&
           first->height == static_cast<float>(heightCell);
}

UICellBase* UITableViewControllerBase::DequeueRow(engine::TableView& table, float itemWidth) {
    // Rows made for the current grid first; the table keeps the others that were taken for later.
    UICellBase* fallback = nullptr;
    while (engine::TableViewCell* reusable = table.DequeueReusableCell(rowIdentifier_)) {
        auto* cell = dynamic_cast<UICellBase*>(reusable);
        if (!cell) continue;
        if (FitsGrid(*cell, itemWidth)) return cell;
        // The first row that does not fit is held back and used only when the pool runs out
        // without a fitting one; the caller then refills it.
        if (!fallback) fallback = cell;
    }
    return fallback;
}

// A row arrives in one of three states: pooled and fitting (its items are kept), pooled from
// another grid (emptied and filled again) or new (filled for the first time). Null means that no
// row could be made.
engine::TableViewCell* UITableViewControllerBase::GetCellForRowInTableView(engine::TableView& table, int row) {
    float itemWidth = ItemWidth();
    UICellBase* cell = DequeueRow(table, itemWidth);
    // Decided before the row's own number of items is overwritten below, because FitsGrid compares
    // that old number with the current one.
    bool refill = cell && !FitsGrid(*cell, itemWidth);
    bool made = !cell;
    if (made) {
        cell = NewRow();
        if (!cell) return nullptr;
    }
    // A pooled row waits inactive; items made under it would not wake until the table shows it, after they were
    // given their records, and so would miss them.
    if (!cell->object().activeSelf()) cell->object().SetActive(true);
    // The row's place is known before its items are made, so each item's index counts from it.
    cell->totalItem = totalItem;
    cell->rowIndex = row;
    cell->oneCellNum = oneCellNum;
    if (refill) {
        // A row made for another grid (the width or the number a row changed) is filled again.
        cell->ClearAllItem();
        AddCellItem(*cell, itemWidth);
    } else if (made) {
        AddCellItem(*cell, itemWidth);
    }
    // Runs in all three cases: a reused row still shows the records of the place it had before.
    cell->UpdateItem(listItem);
    return cell;
}

UICellBase* UITableViewControllerBase::NewRow() {
    if (!cellPrefab || !cellItemPrefab || !tableView) return nullptr;
    engine::GameObject& obj = cellPrefab.prefab->Instantiate(tableView->content.Get());
    auto* cell = obj.GetComponent<UICellBase>();
    if (!cell) {
        engine::Log::Error(cellPrefab.path, ": the row template has no UICellBase");
        Destroy(&obj);
        return nullptr;
    }
    ++numInstancesCreated;
    obj.name = "UICellBase" + std::to_string(numInstancesCreated);
    // Taken from the row itself, so that the next DequeueReusableCell asks for the identifier
    // under which such rows are pooled.
    rowIdentifier_ = cell->reuseIdentifier();
    return cell;
}

void UITableViewControllerBase::AddCellItem(UICellBase& cell, float itemWidth) {
    for (int i = 0; i < oneCellNum; ++i) {
        engine::GameObject& obj = cellItemPrefab.prefab->Instantiate(&cell.object());
        auto* item = obj.GetComponent<UICellItemBase>();
        if (!item) {
            engine::Log::Error(cellItemPrefab.path, ": the item template has no UICellItemBase");
            Destroy(&obj);
            // Every pass uses the same template, so the next one would fail in the same way.
            return;
        }
        item->width = itemWidth;
        item->height = static_cast<float>(heightCell);
        // With 4 items a row, row 2 gets indexes 8 to 11. Each row is filled completely, so with
        // 10 records indexes 10 and 11 have no record behind them.
        item->index = i + cell.rowIndex * oneCellNum;
        item->totalItem = totalItem;
        // The member is virtual, so the click reaches the screen's override.
        item->callbackClick = OnUICellItemClickDelegate(this, &UITableViewControllerBase::OnCellItemDidClick);
        cell.AddItem(*item);
    }
}

void UITableViewControllerBase::TableViewCellOnClik() {
    engine::Log::Debug("TableViewCellOnClik1111");
}

void UITableViewControllerBase::OnCellItemDidClick(UICellItemBase*) {}
