/*
 * Builds a row of tappable titles from a template and keeps one of them highlighted. Each added
 * item takes its colours, font size and index from the row, which is then laid out again as a
 * whole. A tap goes from the item through its delegate to the row, which recolours the items
 * before it tells its own listener. References in the list go empty when an item is destroyed, so
 * the methods that walk the row use a snapshot of the live items.
 */
#include "ui/paging/ui_segment.h"

#include <algorithm>

#include "app/core/common.h"
#include "engine/scene/log.h"

using engine::GameObject;

namespace {
constexpr glm::vec2 kCentre{0.5f, 0.5f};
}

void SegmentItem::Describe(engine::ClassBuilder<SegmentItem>& c) {
    c.Base<UIView>();
    c.Field("imageSel", &SegmentItem::imageSel);
    c.Field("textTitle", &SegmentItem::textTitle);
    c.Field("colorSel", &SegmentItem::colorSel);
    c.Field("colorUnSel", &SegmentItem::colorUnSel);
    c.Handler("OnClick", &SegmentItem::OnClick);
}

void SegmentItem::UpdateInfo(const ItemInfo& info) {
    infoItem = info;
    SetTitleColor(colorUnSel);
    if (engine::Text* title = textTitle.Get()) title->SetText(info.title);
}

// Only the title's colour changes with the selection; the image behind it is switched separately
// by ShowImageBg.
void SegmentItem::SetSelect(bool isSel) {
    SetTitleColor(isSel ? colorSel : colorUnSel);
}

void SegmentItem::SetTitleColor(engine::Color color) {
    if (engine::Text* title = textTitle.Get()) title->color = color;
}

void SegmentItem::OnClick() {
    if (ISegmentItemDelegate* listener = iDelegate()) listener->SegmentItemDidClick(this);
}

void SegmentItem::ShowImageBg(bool isShow) {
    if (engine::Image* background = imageSel.Get()) background->object().SetActive(isShow);
}

void UISegment::Describe(engine::ClassBuilder<UISegment>& c) {
    c.Base<UIView>();
    c.Field("objContent", &UISegment::objContent);
    c.Field("segmentItem", &UISegment::segmentItem);
    c.Field("indexSelect", &UISegment::indexSelect);
    c.Field("numRows", &UISegment::numRows);
}

void UISegment::Awake() {
    UIView::Awake();
    oneCellNum = 1;
    heightCell = 128;
    scrollRect = object().GetComponent<engine::ScrollRect>();
}

void UISegment::InitValue(int fontSize, engine::Color colorSelected, engine::Color colorUnselected) {
    itemFontSize = fontSize;
    colorSel = colorSelected;
    colorUnSel = colorUnselected;
}

void UISegment::AddItem(const ItemInfo& info) {
    // Dead references go first, so an empty list means that no live item is left and the width sum
    // can restart from zero.
    std::erase_if(listItem, [](const engine::Ref<SegmentItem>& item) { return !item; });
    if (listItem.empty()) totalStringWidth = 0;
    if (!scrollRect) scrollRect = object().GetComponent<engine::ScrollRect>();
    GameObject* content = objContent.Get();
    if (!segmentItem || !content) {
        engine::Log::Warn("UISegment AddItem: ", !content ? "no objContent" : "no segmentItem template");
        return;
    }
    GameObject& instance = segmentItem.prefab->Instantiate(content);
    auto* item = instance.GetComponent<SegmentItem>();
    if (!item) {
        engine::Log::Warn(segmentItem.path, ": its root has no SegmentItem");
        instance.scene().Destroy(&instance);
        return;
    }
    item->SetDelegate(this);
    // Counted before the item joins the list, so the first item gets 0 and, while none has been
    // destroyed, the third gets 2.
    item->index = GetCount();
    listItem.emplace_back(item);
    // The colours must be in place before UpdateInfo, which paints the title in the item's own
    // colorUnSel.
    item->colorSel = colorSel;
    item->colorUnSel = colorUnSel;
    if (engine::Text* title = item->textTitle.Get()) title->fontSize = static_cast<float>(itemFontSize);
    item->UpdateInfo(info);

    float w = Common::GetStringLength(info.title, kFontName, static_cast<float>(itemFontSize));
    totalStringWidth += static_cast<int>(w);
    instance.SetAnchors(kCentre, kCentre);
    instance.SetSizeDelta({w, content->localRect().height});
    instance.SetLocalScale({1, 1, 1});
    PlaceItems();
}

// Measures the whole row first, then walks it from the left edge. Widths of 100 and 200 with the
// 64 spacing make 364, so x starts at -182 and the items land at -132 and 82.
void UISegment::PlaceItems() {
    std::vector<SegmentItem*> items = LiveItems();
    float total = 0;
    for (SegmentItem* item : items) total += item->object().localRect().width;
    // The maximum gives an empty row zero gaps; the unsigned size minus one would otherwise wrap
    // to a huge number.
    total += kItemSpacing * static_cast<float>(std::max<size_t>(items.size(), 1) - 1);
    float x = -total / 2;
    for (SegmentItem* item : items) {
        float w = item->object().localRect().width;
        item->object().SetAnchoredPosition({x + w / 2, 0});
        x += w + kItemSpacing;
    }
}

std::vector<SegmentItem*> UISegment::LiveItems() const {
    std::vector<SegmentItem*> items;
    for (const auto& ref : listItem) {
        if (SegmentItem* item = ref.Get()) items.push_back(item);
    }
    return items;
}

void UISegment::Select(int index, bool isClick) {
    indexSelect = index;
    SegmentItem* selected = nullptr;
    for (SegmentItem* item : LiveItems()) {
        bool isSel = item->index == index;
        item->SetSelect(isSel);
        if (isSel && !selected) selected = item;
    }
    // The click waits until the loop has recoloured the row, so a listener finds the new selection
    // in place. It comes back through SegmentItemDidClick, which calls Select with isClick false,
    // and that ends the round.
    if (isClick && selected) selected->OnClick();
}

void UISegment::UpdateList() {
    Select(0, true);
    numRows = totalItem;
}

void UISegment::SegmentItemDidClick(SegmentItem* item) {
    if (!item || !item->IsAlive()) return;
    Select(item->index, false);
    if (ISegmentDelegate* listener = iDelegate()) listener->SegmentDidClick(this, item);
}

SegmentItem* UISegment::GetItem(int index) const {
    for (SegmentItem* item : LiveItems()) {
        if (item->index == index) return item;
    }
    return nullptr;
}

void UISegment::ShowItemImageBg(bool isShow) {
    for (SegmentItem* item : LiveItems()) item->ShowImageBg(isShow);
}
