/*
 * Holds the item views of one row and points them at the records the row stands for. `AddItem`
 * builds the row from left to right; `UpdateItem` needs `rowIndex`, `oneCellNum` and `totalItem`
 * set beforehand.
 */
#include "ui/lists/ui_cell_base.h"

#include "engine/scene/log.h"

void UICellBase::UpdateItem(const UIListItems& list) {
    engine::Log::Debug("UICellBase UpdateItem count=", listItem.size());
    engine::Ref<UICellBase> self(this);
    for (size_t k = 0; k < listItem.size() && self; ++k) {
        UICellItemBase* item = listItem[k].Get();
        // A destroyed item keeps its slot, so the items after it keep their indices.
        if (!item) continue;
        // Row 2 with 3 items per row covers 6, 7 and 8; of 7 records only 6 exists, so the other
        // two are hidden.
        item->index = static_cast<int>(k) + rowIndex * oneCellNum;
        bool hasRecord = item->index < totalItem;
        item->ShowContent(hasRecord);
        if (hasRecord) item->UpdateItem(list);
    }
}

void UICellBase::AddItem(UICellItemBase& item) {
    float place = static_cast<float>(listItem.size());
    listItem.emplace_back(&item);
    engine::GameObject& obj = item.object();
    if (!obj.isRect()) return;
    // Items hang from the row's left edge, vertically centred.
    obj.SetAnchors({0, 0.5f}, {0, 0.5f});
    obj.SetSizeDelta({item.width, item.height});
    float pivotX = obj.rect()->pivot.x;
    // At place 2, with width 100 and pivot 0.5, x is 2 * 110 + 50 = 270.
    obj.SetAnchoredPosition({place * (item.width + kItemSpace) + item.width * pivotX, 0});
}

void UICellBase::ClearAllItem() {
    for (auto& item : listItem) {
        if (item) Destroy(&item->object());
    }
    listItem.clear();
}

UICellItemBase* UICellBase::GetItem(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(listItem.size())) return nullptr;
    return listItem[static_cast<size_t>(idx)].Get();
}
