/*
 * Tests the segment, the page dots and the drag report of a scroll area inside a running app. The
 * segment and the dots are shown by kit helpers, measured or tapped, and their state is read back
 * through Selected and Highlighted, which turn it into one flag per item. Layout is measured after
 * at least one frame has run. The scroll test sends pointer events and watches both the callback
 * and the scrolling content, since the two share one object.
 */
#include <vector>

#include <gtest/gtest.h>

#include "app/config/color_config.h"
#include "app/core/common.h"
#include "engine/canvas/scroll_rect.h"
#include "support/kit_views.h"
#include "ui/paging/ui_scroll_view_dot.h"
#include "ui/paging/ui_scroll_view_touch_event.h"
#include "ui/paging/ui_segment.h"
#include "ui/ui_app.h"

namespace ladder::testing {
namespace {

// Keeps the calls in order, so a test can see repeats as well as wrong indices.
struct SegmentListener : ISegmentDelegate {
    std::vector<int> told;
    void SegmentDidClick(UISegment* /*segment*/, SegmentItem* item) override { told.push_back(item->index); }
};

std::vector<bool> Selected(UISegment& segment) {
    std::vector<bool> selected;
    engine::Color on = ColorConfig::main().GetColor("MainAction");
    // Read from the title's colour, which is what a user sees, and not from indexSelect, since the
    // two can differ.
    for (int i = 0; i < segment.GetCount(); ++i) selected.push_back(segment.GetItem(i)->textTitle->color == on);
    return selected;
}

std::vector<bool> Highlighted(UIScrollViewDot& dots) {
    std::vector<bool> highlighted;
    for (int i = 0; i < dots.GetCount(); ++i) highlighted.push_back(dots.GetItem(i)->isSelected());
    return highlighted;
}

TEST(Segment, ItemsStandSideBySideAsWideAsTheirTitles) {
    UiApp ui;
    UISegment* segment = ShowKitSegment();
    ASSERT_NE(segment, nullptr);
    ui.app->Wait(0.3);
    ASSERT_EQ(segment->GetCount(), 3);
    engine::Rect content = segment->objContent->worldRect();
    // Starts at the content's left side, so the first item may not stick out there either.
    float lastRight = content.x;
    for (int i = 0; i < 3; ++i) {
        SegmentItem* item = segment->GetItem(i);
        engine::Rect rect = item->object().worldRect();
        // The font and size must match those the segment measures with, or the widths differ by
        // more than the half unit allowed.
        float titleWidth = Common::GetStringLength(item->infoItem.title, "Arial", 56);
        EXPECT_NEAR(rect.width, titleWidth, 0.5) << i;
        EXPECT_NEAR(rect.height, content.height, 0.5) << i;
        EXPECT_GE(rect.x, lastRight) << i << " overlaps the item before it";
        lastRight = rect.x + rect.width;
    }
    float leftGap = segment->GetItem(0)->object().worldRect().x - content.x;
    // What is left over is split evenly: the gap before the first item equals the gap after the
    // last one within a unit.
    EXPECT_NEAR(leftGap, content.x + content.width - lastRight, 1) << "the row is centred";
    EXPECT_GT(leftGap, 0);
}

TEST(Segment, ATapSelectsTheItemAndTellsTheListenerOnce) {
    UiApp ui;
    UISegment* segment = ShowKitSegment();
    ui.app->Frame();
    EXPECT_EQ(segment->indexSelect, 0);
    EXPECT_EQ(segment->numRows, 0);
    EXPECT_EQ(Selected(*segment), (std::vector<bool>{true, false, false}));

    SegmentListener listener;
    segment->SetDelegate(&listener);
    ui.app->Click("SegmentItem.OnClick", 2);
    EXPECT_EQ(listener.told, std::vector<int>{2});
    EXPECT_EQ(segment->indexSelect, 2);
    EXPECT_EQ(Selected(*segment), (std::vector<bool>{false, false, true}));

    // There is no item 5. The index is kept as given and the old highlight goes out, so no item
    // looks selected.
    segment->Select(5);
    EXPECT_EQ(segment->indexSelect, 5);
    EXPECT_EQ(Selected(*segment), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(listener.told.size(), 1u) << "Select alone tells nobody";

    segment->UpdateList();
    // UpdateList goes back to the first item and reports it, so the listener hears 0 after the 2
    // from the tap, while the 5 never reached it.
    EXPECT_EQ(listener.told, (std::vector<int>{2, 0}));
    EXPECT_EQ(segment->GetItem(7), nullptr);
    segment->ShowItemImageBg(false);
    EXPECT_FALSE(segment->GetItem(1)->imageSel->object().activeSelf());
}

TEST(ScrollViewDot, EachTotalRebuildsTheDotsWithTheFirstHighlighted) {
    UiApp ui;
    UIScrollViewDot* dots = ShowKitDots();
    ASSERT_NE(dots, nullptr);
    ui.app->Frame();
    // The kit starts with five dots and the third highlighted, which makes the return to dot 0
    // after SetTotal visible.
    EXPECT_EQ(Highlighted(*dots), (std::vector<bool>{false, false, true, false, false}));

    dots->SetTotal(4);
    // A dot's side is the height of the whole row, so the dots are square whatever their number.
    float h = dots->object().localRect().height;
    for (int i = 0; i < 4; ++i) {
        engine::Rect rect = dots->GetItem(i)->object().localRect();
        EXPECT_FLOAT_EQ(rect.width, h);
        EXPECT_FLOAT_EQ(rect.height, h);
    }
    EXPECT_EQ(Highlighted(*dots), (std::vector<bool>{true, false, false, false}));
    dots->SetTotal(2);
    // The four earlier dots are gone without a frame in between, so old and new ones never stand
    // side by side.
    EXPECT_EQ(ui.All<UIDot>().size(), 2u);
    EXPECT_EQ(Highlighted(*dots), (std::vector<bool>{true, false})) << "dot 0 again, after a rebuild";

    dots->UpdateItem(7);
    EXPECT_EQ(dots->indexSel, 7);
    // Unlike the segment, the dots keep the last valid highlight when the index is out of range,
    // although indexSel takes the 7.
    EXPECT_EQ(Highlighted(*dots), (std::vector<bool>{true, false}));
    ui.app->Frame();
    // A dot may reach into the next by less than half a unit, which leaves room for rounding.
    EXPECT_LT(dots->GetItem(0)->object().worldRect().x + h, dots->GetItem(1)->object().worldRect().x + 0.5f)
        << "the dots stand in a row";
    EXPECT_EQ(ui.Errors(), 0);
}

// The content is three times as high as the area, so there is something to scroll. The touch event
// and the ScrollRect sit on the same object, where one could take the drag away from the other.
constexpr const char* kPages = R"({
  "name": "Pages", "rect": {"size": [600, 600]}, "Image": {},
  "UIScrollViewTouchEvent": {}, "ScrollRect": {"content": "@Content", "horizontal": false},
  "children": [{"name": "Content", "rect": {"size": [600, 1800]}, "Image": {"color": "#1495B4"}}]
})";

TEST(ScrollViewTouchEvent, ReportsTheStartAndEndOfADragWhileTheAreaStillScrolls) {
    UiApp ui{{{"Resources/Test/Pages.prefab", kPages}}};
    engine::GameObject& pages = ui.Place("Test/Pages");
    std::vector<int> statuses;
    pages.GetComponent<UIScrollViewTouchEvent>()->callbackTouch = OnUIScrollViewTouchEventDelegate::Unbound(
        [&](engine::PointerEventData&, int status) { statuses.push_back(status); });
    ui.app->Frame();
    float before = pages.Find("Content")->localPosition().y;
    ui.app->Down(540, 900);
    ui.app->Move(540, 960);
    ui.app->Move(540, 1020);
    // Two moves give one begin: later moves of the same drag are not reported.
    EXPECT_EQ(statuses, std::vector<int>{UIScrollViewTouchEvent::DRAG_BEGIN});
    EXPECT_TRUE(pages.GetComponent<engine::ScrollRect>()->dragging());
    ui.app->Up(540, 1020);
    EXPECT_EQ(statuses, (std::vector<int>{UIScrollViewTouchEvent::DRAG_BEGIN, UIScrollViewTouchEvent::DRAG_END}));
    EXPECT_FALSE(pages.GetComponent<engine::ScrollRect>()->dragging());
    // The pointer went up by 120. More than 50 of it must reach the content, which shows that
    // reporting the drag doesn't swallow it.
    EXPECT_GT(pages.Find("Content")->localPosition().y, before + 50);
}

}  // namespace
}  // namespace ladder::testing
