#pragma once
/// The grid list that every list screen stands on: a vertically scrolling table whose rows each hold the same number
/// of equally wide items. It owns the table's data source, the maths that fits the items to the width, the row and
/// item templates and the item click; a screen gives it its records and item template and handles the click.
///
///     class UILanguage : public UITableViewControllerBase {
///         void Start() override {
///             UITableViewControllerBase::Start();
///             listItem = LanguageRecords();
///             SetGrid(1, 160);               // one item a row, 160 high
///             UpdateTable(true, false);
///         }
///         void OnCellItemDidClick(UICellItemBase* item) override { Choose(item->tagValue); }
///     };
///
/// Fitting from a target size s over a width w: n = (w div s) + (1 when w mod s is not 0) items a row, each row
/// w ÷ n high, rows = ceil(records ÷ n). Rows are made only for the rows in view and reused as they scroll out, so
/// scrolling makes no objects once the visible rows exist.

#include <string>

#include "engine/canvas/table_view.h"
#include "engine/scene/handle.h"
#include "ui/lists/cell_template.h"
#include "ui/lists/ui_cell_base.h"
#include "ui/lists/ui_cell_item_base.h"
#include "ui/view/ui_view.h"

class UITableViewControllerBase : public UIView, public engine::ITableViewDataSource {
public:
    static constexpr const char* kCellTemplatePath = "Common/Prefab/TableView/UICellBase";
    static constexpr int kCellHeightStart = 512;

    /// The item template, named in the list's template.
    CellTemplate cellItemPrefab;
    /// The row template, loaded when the list is made.
    CellTemplate cellPrefab;
    engine::Ref<engine::TableView> tableView;
    /// Rows reported to the table.
    int numRows = 0;
    /// Rows made so far; numbers the rows' names.
    int numInstancesCreated = 0;
    /// Items a row.
    int oneCellNum = 1;
    /// Row height in canvas units, and every item's height.
    int heightCell = kCellHeightStart;
    int totalItem = 0;
    /// The records; the screen's item views read the record at their index.
    UIListItems listItem;

    static void Describe(engine::ClassBuilder<UITableViewControllerBase>& c);
    void Awake() override;

    /// Items a row and row height for a target size `cell` over `width`: the fit described above.
    struct Fit {
        int oneCellNum;
        int heightCell;
    };
    static Fit FitCells(float width, int cell);
    /// ceil(total ÷ perRow); 0 for no records.
    static int RowsFor(int total, int perRow);

    /// Recounts the records and hands the table its data source; with `isReload` the table reloads now. With
    /// `isAuto` the items are first fitted to the list's own width from the last row height. A list of width 0 (not
    /// laid out yet) changes nothing.
    void UpdateTable(bool isReload, bool isAuto = true);
    /// Fits from a target size over a width of the screen's choosing.
    void FitToWidth(float width, int cell);
    /// Fits from a target size over the canvas's width, as most list screens do.
    void FitToCanvasWidth(int cell);
    /// The row height that the item template asks for (its `GetCellHeight`), read without showing it; 0: none.
    float GetItemTemplateCellHeight() const;
    /// A fixed number of items a row and a fixed row height.
    void SetGrid(int itemsPerRow, int rowHeight);
    /// Recounts the records and hands the table its data source, keeping the grid as it is.
    void ReloadGrid(bool isReload);

    int GetNumberOfRowsForTableView(engine::TableView& table) override;
    float GetHeightForRowInTableView(engine::TableView& table, int row) override;
    engine::TableViewCell* GetCellForRowInTableView(engine::TableView& table, int row) override;
    void TableViewCellVisibilityChanged(engine::TableView&, int, bool) override {}
    void TableViewCellOnClik();
    /// The screen's click handler; the item's `index` names the record.
    virtual void OnCellItemDidClick(UICellItemBase* item);
    /// The number of records; a screen whose items read their own table may count those instead.
    virtual int ItemCount() const { return static_cast<int>(listItem.size()); }

protected:
    /// Gives a new or emptied row its `oneCellNum` items, each `itemWidth` wide and a row high, clicking back here.
    void AddCellItem(UICellBase& cell, float itemWidth);

private:
    bool FitsGrid(const UICellBase& cell, float itemWidth) const;
    UICellBase* DequeueRow(engine::TableView& table, float itemWidth);
    UICellBase* NewRow();
    float ItemWidth() const;
    /// The rows' reuse identifier, known once the first row is made.
    std::string rowIdentifier_ = "UICellBase";
};
