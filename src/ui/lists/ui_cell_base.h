#pragma once
/// A row of a grid list: the item views of one row, side by side, refreshed from the data whenever the table shows
/// the row, also after it was reused for another row. Its template is "Common/Prefab/TableView/UICellBase".
///
///     row->rowIndex = 5; row->oneCellNum = 3; row->totalItem = list.size();
///     row->UpdateItem(list);   // items 15, 16 and 17, or hidden places past the end
///
/// Not the list's maths (UITableViewControllerBase) nor what an item draws (UICellItemBase).

#include <vector>

#include "engine/canvas/table_view.h"
#include "engine/scene/handle.h"
#include "ui/lists/ui_cell_item_base.h"

class UICellBase : public engine::TableViewCell {
public:
    /// Canvas units between two items of a row; none at the row's ends.
    static constexpr float kItemSpace = 10;

    int totalItem = 0;
    /// The row the cell shows now.
    int rowIndex = 0;
    /// Items per row when the row was last filled.
    int oneCellNum = 0;
    /// The row's items, left to right.
    std::vector<engine::Ref<UICellItemBase>> listItem;

    static void Describe(engine::ClassBuilder<UICellBase>& c) { c.Base<engine::TableViewCell>(); }

    /// Re-indexes the items for `rowIndex` and refreshes those that have a record; hides the others' content.
    void UpdateItem(const UIListItems& list);
    /// Appends an item at the right end of the row, sized as the list gave it.
    void AddItem(UICellItemBase& item);
    /// Destroys every item's object at once and empties the row.
    void ClearAllItem();
    /// The item at a place in the row, or null.
    UICellItemBase* GetItem(int idx) const;
};
