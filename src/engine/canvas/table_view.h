#pragma once
/// A vertically scrolling table with reusable cells. It asks its data source for the number of rows, each row's height
/// and the cell of each row that comes into view, stacks the rows from the top of its content, and keeps cells that
/// leave the view for reuse, so that a long list costs only the cells on screen.
///
///     class LanguageList : public Component, public ITableViewDataSource {
///         int GetNumberOfRowsForTableView(TableView&) override { return count; }
///         float GetHeightForRowInTableView(TableView&, int) override { return 160; }
///         TableViewCell* GetCellForRowInTableView(TableView& table, int row) override {
///             auto* cell = dynamic_cast<LanguageCell*>(table.DequeueReusableCell("LanguageCell"));
///             if (!cell) cell = cellTemplate->Instantiate().GetComponent<LanguageCell>();
///             cell->Show(row);
///             return cell;
///         }
///     };
///     table->SetDataSource(list);     // the table reloads at its next update
///
/// A cell's reuse identifier is the registered name of its class. The table takes the cells it is given into its
/// content, makes them as wide as the content and places them; a cell waiting for reuse is inactive. Rows within
/// `visibleMargin` of the viewport's top and bottom keep their cells too, so that a row does not appear late.
///
/// A data source that is a component is dropped when that component is destroyed; the table then keeps the cells it
/// has and asks for no more. The data source may destroy the table, or itself, from inside any of its answers.
/// Not a grid and not horizontal: a row that holds several items places them itself.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/scroll_rect.h"

namespace engine {

class TableView;

/// A row of a table view. Subclass it for each kind of row.
class TableViewCell : public Component {
public:
    static void Describe(ClassBuilder<TableViewCell>&) {}
    /// The registered name of the cell's class.
    std::string reuseIdentifier() const { return ClassName(); }
    /// The row the cell shows, or -1 while it waits for reuse.
    int row() const { return row_; }

private:
    friend class TableView;
    int row_ = -1;
};

class ITableViewDataSource {
public:
    virtual ~ITableViewDataSource() = default;
    virtual int GetNumberOfRowsForTableView(TableView& tableView) = 0;
    virtual float GetHeightForRowInTableView(TableView& tableView, int row) = 0;
    /// A cell for the row: a reused one (`DequeueReusableCell`) or a new one.
    virtual TableViewCell* GetCellForRowInTableView(TableView& tableView, int row) = 0;
    /// A row gained a cell (it came into view) or lost it.
    virtual void TableViewCellVisibilityChanged(TableView& /*tableView*/, int /*row*/, bool /*isVisible*/) {}
};

class TableView : public ScrollRect {
public:
    /// Canvas units beyond the viewport's top and bottom in which rows keep their cells.
    float visibleMargin = 100;

    static void Describe(ClassBuilder<TableView>& c);

    /// Sets the data source; the table reloads at its next update.
    void SetDataSource(ITableViewDataSource* source);
    /// The data source, or null when there is none or its component was destroyed.
    ITableViewDataSource* dataSource() const;
    /// Asks the data source again for the rows, their heights and the cells of the visible rows, now.
    void ReloadData();
    /// A cell of that identifier that has left the view, or null.
    TableViewCell* DequeueReusableCell(std::string_view identifier);

    int rowCount() const { return static_cast<int>(rowTops_.empty() ? 0 : rowTops_.size() - 1); }
    /// The cell that shows a row, or null when the row is not in view.
    TableViewCell* GetCellAtRow(int row) const;
    /// The rows that have cells, in order.
    std::vector<int> VisibleRows() const;
    /// How far a row's top lies below the content's top.
    float RowTop(int row) const;
    /// How far the viewport's top lies below the content's top.
    float scrollY() const;
    /// Scrolls so that the viewport's top is `y` below the content's top, within the content; stops any movement.
    void SetScrollY(float y);

    void Awake() override;
    void LateUpdate() override;

protected:
    void ContentChanged() override { RefreshVisibleRows(); }

private:
    bool SourceAlive() const;
    void SizeContent();
    void RefreshVisibleRows();
    /// The rows between the viewport's top and bottom, with the margin: first and last, or last < first.
    std::pair<int, int> RowsInView() const;
    TableViewCell* AskCell(int row);
    void PlaceCell(TableViewCell& cell, int row);
    void Recycle(TableViewCell& cell);
    void ReleaseAll();

    ITableViewDataSource* source_ = nullptr;
    bool sourceOwned_ = false;
    std::weak_ptr<Life> sourceLife_;
    bool reloadPending_ = false;
    bool refreshing_ = false;
    std::vector<float> rowTops_;  // row i spans rowTops_[i] to rowTops_[i + 1] below the content's top
    std::map<int, Ref<TableViewCell>> visible_;
    std::vector<Ref<TableViewCell>> pool_;
    std::vector<Ref<TableViewCell>> dequeued_;  // taken from the pool during one request for a cell
};

}  // namespace engine
