#pragma once
/// An item of a grid list: one place in a row that shows one data record. A list screen subclasses it to draw its own
/// record type; the list gives it its size, its position in the data (`index`) and a click listener.
///
///     class UILanguageCellItem : public UICellItemBase {
///         void UpdateItem(const UIListItems& list) override {
///             if (const ItemInfo* info = ListRecord<ItemInfo>(list, index)) textTitle->SetText(info->title);
///         }
///     };
///
/// The item template binds its button to `UICellItemBase.OnItemClick`; `objContent` is what disappears when the
/// item's place in the last row has no record.

#include <any>
#include <memory>
#include <vector>

#include "engine/scene/delegate.h"
#include "engine/scene/handle.h"
#include "ui/view/ui_view.h"

/// The records of a list, of whatever type the screen keeps: a value or a shared pointer to one.
using UIListItems = std::vector<std::any>;

/// The record at `index` when it is a T (held as a value or by shared pointer); null otherwise.
template <class T>
const T* ListRecord(const UIListItems& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    const std::any& record = list[static_cast<size_t>(index)];
    if (const T* value = std::any_cast<T>(&record)) return value;
    if (auto* shared = std::any_cast<std::shared_ptr<T>>(&record)) return shared->get();
    return nullptr;
}

class UICellItemBase;
using OnUICellItemClickDelegate = engine::Delegate<void(UICellItemBase*)>;

class UICellItemBase : public UIView {
public:
    /// The visible content; hidden when the item has no record.
    engine::Ref<engine::GameObject> objContent;
    /// The size the list gives the item.
    float width = 0;
    float height = 0;
    /// The number of records of the list.
    int totalItem = 0;
    /// A free tag that a screen's item sets from its record (a language code, say).
    int tagValue = 0;
    OnUICellItemClickDelegate callbackClick;

    static void Describe(engine::ClassBuilder<UICellItemBase>& c);

    /// The row height the item template asks for; 0: none.
    virtual float GetCellHeight() { return 0; }
    /// Fills the content from the record at `index`.
    virtual void UpdateItem(const UIListItems& list);
    virtual bool IsLock() { return false; }

    /// Tells the listener, if any, that this item was clicked.
    void OnItemClick();
    void ShowContent(bool isShow);

protected:
    bool isItemLock = false;
};
