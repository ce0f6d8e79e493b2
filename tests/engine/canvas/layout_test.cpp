/*
 * Checks where layout groups put their children and how size fitters follow them. Each test builds
 * a small tree under the canvas, runs a frame so that layout happens, and compares world
 * rectangles with positions worked out by hand. Children are made at sizes unlike the expected
 * ones wherever the group should set the size. Later steps change children, settings or text and
 * run another frame, without asking for a layout, to show that groups and fitters notice by
 * themselves.
 */
#include <functional>
#include <vector>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/content_size_fitter.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/layout_group.h"

using namespace engine;

namespace {

using LayoutTest = CanvasFixture;

/// Where a child's top-left corner lies from its parent's, x to the right and y down.
glm::vec2 TopLeftIn(const GameObject& child, const GameObject& parent) {
    // World y grows upwards and a Rect's x and y are its lower left corner, so a top edge is y +
    // height. In a grid spanning y 560 to 1360, a cell at y 1220 and 100 high has its top at 1320,
    // which gives 40 down.
    Rect c = child.worldRect(), p = parent.worldRect();
    return {c.x - p.x, (p.y + p.height) - (c.y + c.height)};
}

TEST_F(LayoutTest, AGridPlacesCellsFromItsCornerWithSpacingAndPadding) {
    struct Expect {
        int child;
        glm::vec2 topLeft;
    };
    struct Case {
        const char* name;
        std::function<void(GridLayoutGroup&)> setup;
        std::vector<Expect> cells;
    };
    // 7 cells of 200×100 in a 1000-wide grid, 10 apart across and 20 down, padded 30 at the left and 40 at the top.
    const Case cases[] = {
        {"four columns fit", [](GridLayoutGroup&) {}, {{0, {30, 40}}, {3, {660, 40}}, {5, {240, 160}}}},
        {"three columns",
         [](GridLayoutGroup& g) {
             // Cell 6 starts the third row: 40 + 2 × (100 + 20) = 280 down.
             g.constraint = GridConstraint::FixedColumnCount;
             g.constraintCount = 3;
         },
         {{2, {450, 40}}, {5, {450, 160}}, {6, {30, 280}}}},
        {"two rows, filled down first",
         [](GridLayoutGroup& g) {
             // Filling down first, cell 5 is column 2, row 1, at x 30 + 2 × 210 = 450, and cell 6
             // is column 3, row 0.
             g.constraint = GridConstraint::FixedRowCount;
             g.constraintCount = 2;
             g.startAxis = GridAxis::Vertical;
         },
         {{1, {30, 160}}, {5, {450, 160}}, {6, {660, 40}}}},
        {"from the upper right",
         [](GridLayoutGroup& g) { g.startCorner = GridCorner::UpperRight; },
         {{0, {660, 40}}, {5, {450, 160}}}},
        {"from the lower left",
         [](GridLayoutGroup& g) { g.startCorner = GridCorner::LowerLeft; },
         {{0, {30, 160}}, {4, {30, 40}}}},
        {"centred", [](GridLayoutGroup& g) { g.childAlignment = TextAnchor::UpperCenter; }, {{0, {100, 40}}}},
    };
    // Left padding leaves 970: four columns need 4 × 200 + 3 × 10 = 830 and five would need 1040,
    // so four fit. Cell 5 is then row 1, column 1, at (240, 160). A start corner only changes the
    // order within the block, which stays at the upper left: from the lower left, cell 0 is in the
    // bottom row and cell 4 above it. Centring moves the block by half of the spare 140, so x is
    // 30 + 70 = 100.
    for (const Case& c : cases) {
        GameObject& gridObject = Box("Grid", *canvas, {1000, 800});
        auto* grid = gridObject.AddComponent<GridLayoutGroup>();
        grid->cellSize = {200, 100};
        grid->spacing = {10, 20};
        grid->padding = {.left = 30, .top = 40};
        c.setup(*grid);
        // The cells start at 50×50, so the 200×100 checked below can only come from the grid.
        for (int i = 0; i < 7; ++i) Panel("Cell", gridObject, {50, 50});
        Frames(1);
        for (const Expect& e : c.cells) {
            GameObject& cell = *gridObject.GetChild(e.child);
            EXPECT_EQ(TopLeftIn(cell, gridObject), e.topLeft) << c.name << ", cell " << e.child;
            EXPECT_EQ(cell.worldRect().Size(), glm::vec2(200, 100)) << c.name;
        }
        run->scene.Destroy(&gridObject);
    }
}

TEST_F(LayoutTest, ASecondPassMovesNothingAndChangesToTheChildrenLayOutAgain) {
    GameObject& gridObject = Box("Grid", *canvas, {1000, 800});
    auto* grid = gridObject.AddComponent<GridLayoutGroup>();
    grid->cellSize = {200, 100};
    grid->spacing = {10, 20};
    for (int i = 0; i < 5; ++i) Panel("Cell", gridObject, {50, 50});
    Frames(1);
    std::vector<Rect> placed;
    for (auto& child : gridObject.children()) placed.push_back(child->worldRect());

    // Refresh returns whether it ran a pass. The frame above has already laid out the grid, so it
    // takes SetLayoutDirty to get another, and that pass must reproduce the same rectangles rather
    // than drift.
    EXPECT_FALSE(grid->Refresh()) << "nothing changed, so no pass";
    grid->SetLayoutDirty();
    EXPECT_TRUE(grid->Refresh());
    for (size_t i = 0; i < placed.size(); ++i) {
        Rect now = gridObject.GetChild(static_cast<int>(i))->worldRect();
        EXPECT_EQ(now.Min(), placed[i].Min()) << i;
        EXPECT_EQ(now.Size(), placed[i].Size()) << i;
    }

    GameObject& added = Panel("Added", gridObject, {50, 50});
    Frames(1);
    EXPECT_EQ(TopLeftIn(added, gridObject), glm::vec2(210, 120)) << "the sixth cell, second in the second row";
    run->scene.Destroy(gridObject.GetChild(0));
    Frames(1);
    EXPECT_EQ(TopLeftIn(added, gridObject), glm::vec2(0, 120)) << "one cell fewer before it";
    // The destroyed cell is gone from the list, so this is another one. Three active cells are
    // left before the added one, which puts it in column 3 at 3 × 210 = 630.
    gridObject.GetChild(0)->SetActive(false);
    Frames(1);
    EXPECT_EQ(TopLeftIn(added, gridObject), glm::vec2(630, 0)) << "an inactive cell takes no place";
    // Set directly, with no SetLayoutDirty. Without gaps five columns fit, and the cell of index 3
    // lies at 3 × 200 = 600.
    grid->spacing = {0, 0};
    Frames(1);
    EXPECT_EQ(TopLeftIn(added, gridObject), glm::vec2(600, 0)) << "a changed setting lays out again";
    EXPECT_EQ(run->Errors(), 0);
}

TEST_F(LayoutTest, AColumnStacksItsChildrenAndItsFitterFollowsThem) {
    // Anchor and pivot both sit at the top, so the list grows downwards as the fitter raises its
    // height from 0.
    GameObject& list = Box("List", *canvas, {600, 0}, {0, 0}, {0.5f, 1}, {0.5f, 1});
    list.SetPivot({0.5f, 1});
    auto* column = list.AddComponent<VerticalLayoutGroup>();
    column->spacing = 10;
    column->padding = {.left = 15, .right = 25, .top = 20, .bottom = 30};
    // The rows keep their own heights, and spare height is not shared out among them. Widths stay
    // under the group's control, so rows made 10 wide end up 560.
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
    list.AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    GameObject* rows[3];
    const float heights[3] = {100, 150, 50};
    for (int i = 0; i < 3; ++i) rows[i] = &Panel("Row", list, {10, heights[i]});
    Frames(1);
    EXPECT_EQ(list.worldRect().height, 20 + 100 + 10 + 150 + 10 + 50 + 30);
    // Padding, the first row and a gap: 20 + 100 + 10 = 130. The next row adds 150 + 10, giving
    // 290.
    EXPECT_EQ(TopLeftIn(*rows[1], list), glm::vec2(15, 130));
    EXPECT_EQ(TopLeftIn(*rows[2], list), glm::vec2(15, 290));
    EXPECT_EQ(rows[2]->worldRect().width, 600 - 15 - 25) << "widths are the group's to set";

    // A hidden row takes its gap with it: the list shrinks by 150 + 10, from 370 to 210.
    rows[1]->SetActive(false);
    Frames(1);
    EXPECT_EQ(list.worldRect().height, 20 + 100 + 10 + 50 + 30);
    EXPECT_EQ(TopLeftIn(*rows[2], list), glm::vec2(15, 130));
}

TEST_F(LayoutTest, AGroupInsideAGroupIsSizedInTheSameFrameWhicheverWasMadeFirst) {
    GameObject& list = Box("List", *canvas, {600, 1000});
    auto* column = list.AddComponent<VerticalLayoutGroup>();  // its hooks run before the inner grid's
    column->childForceExpandHeight = false;
    GameObject& inner = Box("Inner", list, {10, 10});
    auto* grid = inner.AddComponent<GridLayoutGroup>();
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 1;
    for (int i = 0; i < 3; ++i) Panel("Cell", inner, {10, 10});
    // A single frame has to do: the column sizes the inner object from the grid's preferred
    // height, so that height must be worked out first although the column was added first.
    Frames(1);
    EXPECT_EQ(inner.worldRect().height, 300) << "three cells of 100 asked for";
    EXPECT_EQ(TopLeftIn(*inner.GetChild(2), list), glm::vec2(0, 200));
}

TEST_F(LayoutTest, ARowSharesOutItsSpareWidthAndATextFitsItsWords) {
    GameObject& rowObject = Box("Row", *canvas, {900, 100});
    auto* row = rowObject.AddComponent<HorizontalLayoutGroup>();
    GameObject& a = Panel("A", rowObject, {10, 10});
    GameObject& b = Panel("B", rowObject, {10, 10});
    a.AddComponent<LayoutElement>()->preferredWidth = 100;
    b.AddComponent<LayoutElement>()->preferredWidth = 200;
    Frames(1);
    // The two ask for 100 and 200 of the 900, which leaves 600. Each gets 300 on top of its
    // preferred width: 400 and 500.
    EXPECT_EQ(a.worldRect().width, 400) << "300 to spare, shared by two";
    EXPECT_EQ(b.worldRect().width, 500);
    EXPECT_EQ(TopLeftIn(b, rowObject), glm::vec2(400, 0));
    // Without expansion each child stays at its preferred width, so B starts right after A, at
    // 100.
    row->childForceExpandWidth = false;
    Frames(1);
    EXPECT_EQ(b.worldRect().width, 200);
    EXPECT_EQ(TopLeftIn(b, rowObject), glm::vec2(100, 0));

    GameObject& labelObject = Box("Label", *canvas, {10, 80});
    auto* label = labelObject.AddComponent<Text>();
    label->text = "Sky Ladder";
    labelObject.AddComponent<ContentSizeFitter>()->horizontalFit = FitMode::PreferredSize;
    Frames(1);
    // Glyph widths depend on the font, so the width is compared with the text's own preferred
    // width and later with itself, not with a fixed number.
    float oneLine = labelObject.worldRect().width;
    EXPECT_GT(oneLine, 100);
    EXPECT_FLOAT_EQ(oneLine, label->preferredWidth());
    label->text = "Sky Ladder Sky Ladder";
    Frames(1);
    EXPECT_GT(labelObject.worldRect().width, oneLine * 1.8f) << "a changed text is fitted again";
    EXPECT_EQ(run->Errors(), 0);
}

}  // namespace
