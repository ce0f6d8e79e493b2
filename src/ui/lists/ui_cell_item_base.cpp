/*
 * Gives list items their default behaviour: a click passes the item to its listener, and the
 * content can be hidden while the item's object stays in the row.
 */
#include "ui/lists/ui_cell_item_base.h"

#include "engine/scene/log.h"

void UICellItemBase::Describe(engine::ClassBuilder<UICellItemBase>& c) {
    c.Base<UIView>();
    c.Field("objContent", &UICellItemBase::objContent);
    c.Handler("OnItemClick", &UICellItemBase::OnItemClick);
}

// Draws nothing, so an override need not call it.
void UICellItemBase::UpdateItem(const UIListItems&) {
    engine::Log::Debug("UICellItemBase UpdateItem");
}

void UICellItemBase::OnItemClick() {
    if (callbackClick) callbackClick(this);
}

void UICellItemBase::ShowContent(bool isShow) {
    if (objContent && objContent->activeSelf() != isShow) objContent->SetActive(isShow);
}
