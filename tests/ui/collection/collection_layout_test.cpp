/*
 * Checks which cells the flow layouts keep for a current index, how CellPoolService lends and
 * takes back those cells, and where each layout puts a card. Layout fills a list with cells from
 * the pool and returns those that leave the window, so several tests call it again on the same
 * list and compare. Position and EulerAngle are also called directly with an offset, and the
 * colour test needs no layout at all.
 */
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "collection_fixture.h"
#include "support/scratch_folder.h"

namespace ladder::testing {
namespace {

using ::testing::Each;
using ::testing::Ge;
using ::testing::Le;

using CollectionWindows = CollectionScene;

TEST_F(CollectionWindows, HoldCellsForTheIndicesRoundTheCurrentOneAndNoneOutsideTheData) {
    struct Case {
        bool wrap;
        int count, maxCells;
        float current;
        std::set<int> shown;
    };
    // Half of 16 cells lies on each side of index 0, from -8 to 8, which makes 17 cells with the
    // current one. Below zero the indices wrap: -8 + 30 is 22.
    std::set<int> wrappedRound0 = Span(22, 29);
    for (int i : Span(0, 8)) wrappedRound0.insert(i);
    // Away from the ends, five cells reach two to each side: at 2 they show 0 to 4. A window that
    // would pass an end is moved inside and holds one more, so at 29 it shows 24 to 29. Halves go
    // to the even neighbour: 2.5 centres on 2, but 3.5 on 4. With fewer items than cells, all are
    // shown.
    const Case cases[] = {
        {true, 10, 16, 0, Span(0, 9)},    {false, 30, 5, 2, Span(0, 4)},    {false, 30, 5, 1, Span(0, 5)},
        {false, 30, 5, 29, Span(24, 29)}, {false, 30, 5, 2.5f, Span(0, 4)}, {false, 30, 5, 3.5f, Span(2, 6)},
        {false, 3, 16, 2, Span(0, 2)},    {true, 30, 16, 0, wrappedRound0}, {false, 1, 16, 0, Span(0, 0)},
    };
    for (const Case& c : cases) {
        auto& layout = NewLayout<CoverFlowLayout>(c.maxCells);
        layout.m_wrap = c.wrap;
        layout.CurrentIndex = c.current;
        CollectionCells cells;
        layout.Layout(QuadItems(c.count), cells);
        EXPECT_EQ(IndicesOf(cells), c.shown) << c.count << " items, " << c.maxCells << " cells, at " << c.current;
        // A set hides duplicates, so the size is what shows up two cells with the same index.
        EXPECT_EQ(cells.size(), c.shown.size()) << "one cell an index";
        // No data: every cell goes back to the pool, hidden.
        std::vector<engine::Ref<iCollectionViewCell>> used(cells.begin(), cells.end());
        // This empties `cells`, so the references copied into `used` are what is left to look at
        // the freed cells.
        layout.Layout({}, cells);
        EXPECT_TRUE(cells.empty());
        for (auto& cell : used) EXPECT_FALSE(cell->IsActive || cell->object().activeSelf());
    }
}

TEST_F(CollectionWindows, AWrappingLayoutCountsOffsetsTheShortWayRound) {
    auto& layout = NewLayout<CarouselFlowLayout>(16);
    CollectionCells cells;
    layout.Layout(QuadItems(10), cells);
    for (auto& cell : cells) {
        // With ten items round index 0, cell 5 is still 5 ahead, but cell 6 is nearer backwards,
        // at 6 - 10 = -4.
        float expected = cell->Index <= 5 ? static_cast<float>(cell->Index) : static_cast<float>(cell->Index - 10);
        EXPECT_FLOAT_EQ(cell->FlowIndexOffset, expected) << "cell " << cell->Index;
    }
}

TEST_F(CollectionWindows, CellsThatLeaveTheWindowAreTakenAgainBeforeNewOnesAreMade) {
    auto& layout = NewLayout<CoverFlowLayout>(5);
    CollectionCells cells;
    UIListItems items = QuadItems(30);
    layout.Layout(items, cells);
    CellPoolService* pool = CellPoolService::Instance();
    size_t made = pool->m_pools["UICellCover"].size();
    // The jumps are longer than the window: at 10 it covers 8 to 12, at 20 it covers 18 to 22. No
    // index carries over, so without reuse every jump would need a whole set of new cells.
    for (float at : {10.0f, 20.0f, 29.0f, 3.0f}) {
        layout.CurrentIndex = at;
        layout.Layout(items, cells);
    }
    EXPECT_LE(pool->m_pools["UICellCover"].size(), made + 1) << "at most the one more that the window's end holds";
    EXPECT_EQ(IndicesOf(cells), Span(1, 5));
    // Half of one cell rounds down to nothing on either side, so only index 3 itself remains.
    layout.m_maxCells = 1;
    layout.Layout(items, cells);
    EXPECT_EQ(IndicesOf(cells), Span(3, 3)) << "a window of one index frees the others";
}

TEST_F(CollectionWindows, TheCellPoolFreesCellsBareAndRefusesUnknownNames) {
    CellPoolService* pool = CellPoolService::Instance();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool, CellPoolService::Instance());
    EXPECT_EQ(pool->object().name, "(singleton) CellPoolService");
    engine::GameObject& owner = run().scene.Create("Owner");
    iCollectionViewCell* cell = pool->CreateCell("UICellCover", &owner);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->object().parent(), &owner);
    cell->Index = 7;
    cell->SetData(QuadCell::QuadCellData{});
    cell->OnClickEvent.Add(CollectionEventHandler::Unbound([](engine::Component*, const CollectionEventArgs&) {}));
    // Freeing a cell must undo all that was set on it above. A listener or data left behind would
    // turn up with the next user, because the pool hands this same cell out again.
    cell->SetActive(false, nullptr);
    EXPECT_EQ(cell->Index, 0);
    EXPECT_FALSE(cell->Data.has_value());
    EXPECT_FALSE(cell->OnClickEvent.HasListeners());
    EXPECT_EQ(cell->object().parent(), &pool->object());
    EXPECT_FALSE(cell->object().activeSelf());
    EXPECT_EQ(pool->CreateCell("UICellCover", &owner), cell) << "the freed cell comes back first";
    // Caught by hand, not just expected, so that the message can be checked for the name asked
    // for.
    try {
        pool->CreateCell("NoSuchCell", &owner);
        ADD_FAILURE() << "an unknown name made a cell";
    } catch (const CellPoolError& error) {
        EXPECT_STREQ(error.what(), "No Prefab registered for NoSuchCell");
    }
}

TEST(CellPool, OneSingletonInTheSceneAndNoneOnceItHasGone) {
    ScratchFolder overlay;
    overlay.Write("Resources/Scenes/Main.prefab", R"({"name": "Main", "children": [
        {"name": "PoolA", "CellPoolService": {}}, {"name": "PoolB", "CellPoolService": {}}]})");
    AppRun app({.overlays = {overlay.path()}});
    // Read before the first Instance() call, because it is that lookup which finds the two pools
    // and reports them once.
    int64_t errors = app.run().Errors();
    CellPoolService* pool = CellPoolService::Instance();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->object().name, "PoolA");
    EXPECT_EQ(app.run().Errors(), errors + 1) << "two in the scene is reported";
    // PoolB is still in the scene, but it does not take the place of the pool that has gone.
    app.run().scene.Destroy(&pool->object());
    EXPECT_EQ(CellPoolService::Instance(), nullptr) << "not made again once the instance has gone";
}

TEST_F(CollectionWindows, LayoutsPlaceCellsByTheirOffset) {
    auto& cover = NewLayout<CoverFlowLayout>(16);
    // Portrait: the flow runs up the screen and the cards turn about x.
    EXPECT_EQ(cover.Position(0.5f, 0), glm::vec3(0, 0.5f, 0.5f));
    // The turn is 90 degrees for each whole step, so 0.5 gives 45, and it stops at 90: an offset
    // of -2 gives -90, not -180. Beyond the nearest cards the spacing shrinks too, with offset 2
    // lying at 1.4.
    EXPECT_EQ(cover.EulerAngle(0.5f, 0), glm::vec3(45, 0, 0));
    EXPECT_NEAR(cover.Position(2, 0).y, 1.4f, 1e-6f);
    EXPECT_EQ(cover.EulerAngle(-2, 0), glm::vec3(-90, 0, 0));
    // The same layout answers differently right after the resize, so the orientation is not fixed
    // when the layout is made.
    app->Resize(1920, 1080);
    EXPECT_EQ(cover.Position(0.5f, 0), glm::vec3(0.5f, 0, 0.5f));
    EXPECT_EQ(cover.EulerAngle(0.5f, 0), glm::vec3(0, 45, 0));
    EXPECT_NEAR(cover.Position(2, 0).x, 1.4f, 1e-6f);
    EXPECT_EQ(cover.Position(2, 0).z, 0);
    EXPECT_EQ(cover.EulerAngle(2, 0), glm::vec3(0, 90, 0));

    auto& carousel = NewLayout<CarouselFlowLayout>(16);
    // The circle has a few more places than cells, here the next multiple of five: 8 cells get 10
    // places, 36 degrees apart. No cells must give an angle of 0 rather than a division by zero.
    for (auto [cells, places] : {std::pair{8, 10}, {7, 10}, {3, 5}, {0, 0}}) {
        CollectionCells some(static_cast<size_t>(cells));
        // The entries of `some` are empty references; only their number matters here.
        carousel.PreLayout({}, some, false);
        EXPECT_DOUBLE_EQ(carousel.Angle, places ? 2 * std::numbers::pi / places : 0) << cells << " cells";
    }
    carousel.m_width = 2, carousel.m_depth = 3;
    // PreLayout sets Angle from the number of cells, so it is set by hand only after the loop.
    // Offset 1 is then a quarter turn: the full width of 2 across and the full depth of 3 back.
    carousel.Angle = std::numbers::pi / 2;
    glm::vec3 quarter = carousel.Position(1, 0);
    EXPECT_NEAR(quarter.x, 2, 1e-6f);
    EXPECT_NEAR(quarter.z, 3, 1e-6f);

    auto& depth = NewLayout<DepthFlowLayout>(16);
    EXPECT_EQ(depth.Position(3, 3), glm::vec3(0));
    EXPECT_EQ(depth.EulerAngle(3, 3), glm::vec3(0));
    EXPECT_EQ(depth.Scale(3, 3), glm::vec3(1));
}

TEST_F(CollectionWindows, PaperLiesTheSameWayForTheSameNumberOfSheets) {
    auto& paper = NewLayout<MessyPaperFlowLayout>(16);
    paper.m_leftPosition = {-2, -1, 0}, paper.m_rightPosition = {2, -1, 0}, paper.m_centralPosition = {0, 1, -1};
    CollectionCells none;
    // The offsets follow the number of items, not of cells, so 40 sheets get 40 even with an empty
    // cell list.
    paper.PreLayout(QuadItems(40), none, false);
    ASSERT_EQ(paper.RandomCount(), 40);
    std::vector<float> turns = paper.m_rotationOffsetsLeft;
    turns.insert(turns.end(), paper.m_rotationOffsetsRight.begin(), paper.m_rotationOffsetsRight.end());
    EXPECT_THAT(turns, Each(Ge(-10.0f)));
    EXPECT_THAT(turns, Each(Le(9.0f)));
    // Turns are whole degrees from -10 to 9; the upper limit of 10 is never reached.
    for (float turn : turns) EXPECT_EQ(turn, std::trunc(turn));
    std::vector<glm::vec3> first = paper.m_positionOffsetsLeft;
    for (glm::vec3 offset : first) EXPECT_TRUE(glm::all(glm::lessThan(offset, glm::vec3(1)))) << "scaled by 1";
    // Asks for the offsets to be drawn again although the number of sheets is the same.
    paper.ReRandom = true;
    paper.PreLayout(QuadItems(40), none, false);
    EXPECT_EQ(paper.m_positionOffsetsLeft, first) << "seeded alike every time";

    // Whole steps land on the piles; the current sheet lies in the middle, the one coming in between.
    glm::vec3 right = paper.m_rightPosition + paper.m_positionOffsetsRight[5];
    // Sheet 5 takes x and y from the right pile plus its own offset, but not z. At offset 0.5 its
    // y is halfway between the centre's 1 and the pile's. A negative offset uses the left pile's
    // arrays instead.
    EXPECT_EQ(paper.Position(2, 5), glm::vec3(right.x, right.y, 0.002f));
    EXPECT_EQ(paper.Position(0, 5), paper.m_centralPosition);
    EXPECT_NEAR(paper.Position(0.5f, 5).y, 1 + 0.5f * (right.y - 1), 1e-6f);
    EXPECT_EQ(paper.EulerAngle(-3, 5), glm::vec3(0, 0, paper.m_rotationOffsetsLeft[5]));

    paper.m_rotationOffsetScale = 2;
    paper.ReRandom = true;
    paper.PreLayout(QuadItems(40), none, false);
    EXPECT_THAT(paper.m_rotationOffsetsLeft, Each(0.0f)) << "too small a scale turns no sheet";
}

TEST(CoverFlowColours, RepeatTheColoursInGroupsOfNeighbours) {
    ScratchFolder overlay;
    overlay.Write("Resources/Scenes/Main.prefab", R"({"name": "Main"})");
    AppRun app({.overlays = {overlay.path()}});
    UICoverFlow flow;
    flow.m_colourData = {engine::Color::Hex("#F88816"), engine::Color::Hex("#1495B4"), engine::Color::Hex("#4CC26B")};
    struct Case {
        int group;
        std::vector<int> colours;
    };
    // An item's colour is its index divided by the group size, wrapped round the three colours: in
    // groups of 2, item 3 gets colour 1 and item 6 starts again at 0. A group size of 0 must not
    // divide, and gives the first colour throughout.
    const Case cases[] = {{1, {0, 1, 2, 0, 1, 2, 0}}, {2, {0, 0, 1, 1, 2, 2, 0}}, {0, {0, 0, 0, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        flow.m_groupSizes = c.group;
        for (size_t i = 0; i < c.colours.size(); ++i) {
            engine::Color want = flow.m_colourData[static_cast<size_t>(c.colours[i])];
            EXPECT_EQ(flow.ColourOf(static_cast<int>(i)).vec(), want.vec()) << "group " << c.group << ", item " << i;
        }
    }
    // With no colours to wrap round, an item falls back to white.
    flow.m_colourData.clear();
    EXPECT_EQ(flow.ColourOf(4).vec(), engine::Color::White().vec());
}

}  // namespace
}  // namespace ladder::testing
