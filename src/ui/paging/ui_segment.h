#pragma once
/// A row of text segments of which one is selected, for a screen that switches between a few pages or modes: the
/// segment makes an item from its item template for each title, sizes it to the title and sets the items side by
/// side, centred on its content. A tap on an item selects it and tells the segment's listener.
///
/// Not a tab bar (ui/tabbar), which switches controllers; the segment only reports which item was tapped.
///
///     segment->InitValue(56, orange, ink);
///     for (const char* key : {"KitEasy", "KitHard"}) segment->AddItem(info with title = the key's text);
///     segment->SetDelegate(this);   // SegmentDidClick(segment, item)
///     segment->UpdateList();        // selects item 0, as a tap would
///
/// Template: `UISegment` names `objContent` (the row, whose height the items take) and `segmentItem` (the item
/// template's path, whose root carries a SegmentItem and a Button bound to "SegmentItem.OnClick").

#include <vector>

#include "app/util/item_info.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "ui/lists/cell_template.h"
#include "ui/view/listener_ref.h"
#include "ui/view/ui_view.h"

class SegmentItem;
class UISegment;

struct ISegmentItemDelegate {
    virtual ~ISegmentItemDelegate() = default;
    virtual void SegmentItemDidClick(SegmentItem* item) = 0;
};

struct ISegmentDelegate {
    virtual ~ISegmentDelegate() = default;
    virtual void SegmentDidClick(UISegment* segment, SegmentItem* item) = 0;
};

/// One segment: a title and a selection background.
class SegmentItem : public UIView {
public:
    engine::Ref<engine::Image> imageSel;
    engine::Ref<engine::Text> textTitle;
    engine::Color colorSel = engine::Color{1, 0, 0, 1};
    engine::Color colorUnSel = engine::Color::White();
    ItemInfo infoItem;

    static void Describe(engine::ClassBuilder<SegmentItem>& c);
    // An item takes none of a view's start-up layout passes.
    void Start() override {}

    ISegmentItemDelegate* iDelegate() const { return delegate_.Get(); }
    void SetDelegate(ISegmentItemDelegate* value) { delegate_.Set(value); }
    /// Keeps the info and shows its title, unselected.
    void UpdateInfo(const ItemInfo& info);
    void SetSelect(bool isSel);
    void OnClick();
    void ShowImageBg(bool isShow);

private:
    void SetTitleColor(engine::Color color);
    ListenerRef<ISegmentItemDelegate> delegate_;
};

class UISegment : public UIView, public ISegmentItemDelegate {
public:
    static constexpr const char* kFontName = "Arial";
    /// The space between two titles, in canvas units: room for the margins of their plates and a gap.
    static constexpr float kItemSpacing = 64;

    engine::Ref<engine::GameObject> objContent;
    CellTemplate segmentItem;
    int numRows = 0;
    int indexSelect = 0;

    static void Describe(engine::ClassBuilder<UISegment>& c);
    void Awake() override;

    ISegmentDelegate* iDelegate() const { return delegate_.Get(); }
    void SetDelegate(ISegmentDelegate* value) { delegate_.Set(value); }

    /// The title size and colours of the items added after this.
    void InitValue(int fontSize, engine::Color colorSelected, engine::Color colorUnselected);
    void AddItem(const ItemInfo& info);
    /// Shows item `index` selected and the others not; with `isClick` the item is tapped as well.
    void Select(int index, bool isClick = false);
    /// Selects item 0 as a tap would.
    void UpdateList();
    void SegmentItemDidClick(SegmentItem* item) override;
    /// The first item of that index, or null.
    SegmentItem* GetItem(int index) const;
    int GetCount() const { return static_cast<int>(LiveItems().size()); }
    void ShowItemImageBg(bool isShow);
    int totalWidth() const { return totalStringWidth; }

private:
    /// Sets the items side by side, centred on the content, each as wide as its title.
    void PlaceItems();
    std::vector<SegmentItem*> LiveItems() const;

    engine::Color colorSel = engine::Color{1, 0, 0, 1};
    engine::Color colorUnSel = engine::Color::White();
    int itemFontSize = 24;
    int oneCellNum = 1;
    int heightCell = 128;
    int totalItem = 0;
    int totalStringWidth = 0;
    engine::Ref<engine::ScrollRect> scrollRect;
    std::vector<engine::Ref<SegmentItem>> listItem;
    ListenerRef<ISegmentDelegate> delegate_;
};
