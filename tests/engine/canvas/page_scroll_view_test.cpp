/*
 * Checks that a paged scroll view comes to rest on whole pages and reports each change of page
 * once. The fixture lays out the cards in a fitted row, and a listener collects the reported page
 * numbers. One test drags with the simulated finger and lets the glide finish; the other calls
 * ChangePage directly. Both compare the content's position with -600 for each page turned.
 */
#include "engine/canvas/page_scroll_view.h"

#include <vector>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/content_size_fitter.h"
#include "engine/canvas/layout_group.h"

using namespace engine;

namespace {

/// Five 600-wide pages in a 600×400 view in the middle of the screen (x 240 to 840, y 760 to 1160), laid out by a row.
class PageScrollViewTest : public CanvasFixture {
protected:
    PageScrollViewTest() {
        GameObject& view = Panel("Shop", *canvas, {600, 400});
        view.AddComponent<Mask>();
        // Anchored and pivoted at the view's left edge, so an x of 0 shows page 0 and page 2 lies
        // at -1200.
        content = &Box("Cards", view, {0, 0}, {0, 0}, {0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        auto* row = content->AddComponent<HorizontalLayoutGroup>();
        // The row leaves the cards 600 wide, and the fitter then makes the content as wide as all
        // of them together.
        row->childControlWidth = false;
        row->childForceExpandWidth = false;
        content->AddComponent<ContentSizeFitter>()->horizontalFit = FitMode::PreferredSize;
        for (int i = 0; i < kPages; ++i) Panel("Card", *content, {600, 400});
        pages = view.AddComponent<PageScrollView>();
        pages->content = content;
        pages->onPageChanged.AddListener(nullptr, [this](int page) { reported.push_back(page); });
        Frames(1);
    }
    float ContentX() const { return content->rect()->anchoredPosition.x; }

    static constexpr int kPages = 5;
    GameObject* content = nullptr;
    PageScrollView* pages = nullptr;
    std::vector<int> reported;
};

TEST_F(PageScrollViewTest, ADragRestsOnTheNearestPageAndAFlickOnTheNext) {
    struct Case {
        const char* name;
        float dx;  // finger movement; left is towards later pages
        int moves, hold;
        int page;
    };
    // Holding still for 20 frames lets the speed die away, so the distance decides: 200 of 600 is
    // nearest to page 0, 400 to page 1 and 1000 to page 2. With no hold the speed decides: 120 in
    // two frames turns the page although it is far less than half of one.
    const Case cases[] = {
        {"a short slow drag comes back", -200, 20, 20, 0},      {"past half a page goes on", -400, 20, 20, 1},
        {"a quick short flick goes on", -120, 2, 0, 1},         {"a flick before the first page stays", 150, 2, 0, 0},
        {"a long drag rests on the nearest", -1000, 25, 20, 2},
    };
    for (const Case& c : cases) {
        // Jumps back without a glide. The jump itself reports when the last case ended on another
        // page, so the record is cleared after it.
        pages->ChangePage(0, false);
        Frames(1);
        reported.clear();
        Drag({540, 960}, {540 + c.dx, 960}, c.moves, c.hold);
        Frames(60);
        EXPECT_EQ(pages->currentPage(), c.page) << c.name;
        EXPECT_NEAR(ContentX(), -600.0f * c.page, 0.5) << c.name;
        EXPECT_FALSE(pages->gliding()) << c.name;
        std::vector<int> once;
        if (c.page != 0) once.push_back(c.page);
        EXPECT_EQ(reported, once) << c.name << ": reported once, when chosen";
    }
    EXPECT_EQ(run->Errors(), 0);
}

TEST_F(PageScrollViewTest, ChangingPageReportsAtOnceAndIgnoresPagesOutOfRange) {
    EXPECT_EQ(pages->pageCount(), kPages);
    EXPECT_TRUE(pages->ChangePage(3, false));
    EXPECT_FLOAT_EQ(ContentX(), -1800) << "at once";
    EXPECT_FALSE(pages->ChangePage(kPages));
    EXPECT_FALSE(pages->ChangePage(-1));
    // Asking for the current page succeeds but reports nothing, unlike the out-of-range calls
    // above, which return false.
    EXPECT_TRUE(pages->ChangePage(3));
    EXPECT_EQ(reported, (std::vector<int>{3})) << "no change, no report";

    EXPECT_TRUE(pages->ChangePage(1));
    EXPECT_EQ(reported, (std::vector<int>{3, 1})) << "reported before the glide";
    // Five frames in, the content must be strictly between the two pages, which shows that it
    // glides by default rather than jumps.
    Frames(5);
    EXPECT_GT(ContentX(), -1800);
    EXPECT_LT(ContentX(), -600);
    Frames(60);
    EXPECT_NEAR(ContentX(), -600, 0.5);
    // Arriving adds no second report.
    EXPECT_EQ(reported, (std::vector<int>{3, 1}));
}

}  // namespace
