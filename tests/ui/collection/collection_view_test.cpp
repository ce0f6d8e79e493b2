/*
 * Drives the cover-flow view with simulated drags, taps, keys and direct calls, then reads back
 * the current index, the cells in use and where the cards appear on the screen. The index is
 * checked straight after the input, the cells after a frame, and moved cards after waiting
 * `kSettled`, because cards glide to their places over several frames. Some tests write
 * `CurrentIndex` directly to start from an exact place. The last fixture runs the same scene for
 * touch.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "collection_fixture.h"
#include "engine/input/input.h"

namespace ladder::testing {
namespace {

// Half of 1080 × 1920, so it holds for the portrait tests; the landscape test measures against 960
// instead.
constexpr glm::vec2 kMiddle{540, 960};
constexpr float kSettled = 1.0f;  // seconds: longer than the cards' moves

using CoverFlowView = CollectionScene;

/// The place the active layout gives a cell now.
glm::vec3 TargetOf(UICollectionView& view, iCollectionViewCell& cell) {
    CollectionViewLayout& layout = *view.m_layout;
    // The layout's result is relative to its own object. Adding that object's position makes it
    // comparable with a cell's `position()`.
    return layout.Position(cell.FlowIndexOffset, cell.Index) + layout.object().position();
}

TEST_F(CoverFlowView, ShowsColouredNumberedCardsWithTheFirstInTheMiddle) {
    EXPECT_EQ(view->Data().size(), 12u);
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(IndicesOf(view->m_cells), Span(0, 9)) << "the window of nine reaches from the start of the data";
    glm::vec2 first = ScreenOf(0);
    EXPECT_NEAR(first.x, kMiddle.x, 2);
    EXPECT_NEAR(first.y, kMiddle.y, 2);
    EXPECT_GT(ScreenOf(1).y, first.y) << "portrait: the flow runs up the screen";
    auto* cover = dynamic_cast<UICellCover*>(CellOf(3));
    // Asserted rather than expected, since the lines below dereference the pointer.
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->textTitle->text, "3");
    auto* flow = run().scene.FindObject("CoverFlow")->GetComponent<UICoverFlow>();
    auto* paint = cover->object().GetComponentInChildren<engine::MeshRenderer>();
    EXPECT_EQ(paint->OwnMaterial().GetColor("_Color"), flow->ColourOf(3).vec());
    EXPECT_EQ(run().Errors(), 0);
}

TEST_F(CoverFlowView, StepsStopAtTheEndsUnlessTheLayoutWraps) {
    // Ten items make 0 and 9 the end indices used below.
    view->SetData(QuadItems(10));
    app->Frame();
    view->m_layout->CurrentIndex = 9;
    view->StepRight();
    EXPECT_EQ(Current(), 9);
    // The frame above left the flag clear, and a step that cannot move must not set it. The step
    // from 0 to 1 further down does.
    EXPECT_FALSE(view->Dirty) << "nothing to lay out";
    view->m_layout->CurrentIndex = 0;
    view->StepLeft();
    EXPECT_EQ(Current(), 0);
    view->StepRight();
    EXPECT_EQ(Current(), 1);
    EXPECT_TRUE(view->Dirty);

    app->Key("2");  // the carousel, which wraps
    ASSERT_TRUE(view->m_layout->IndexWrap());
    EXPECT_EQ(Current(), 1) << "a new layout carries on from the same index";
    view->m_layout->CurrentIndex = 9;
    view->StepRight();
    EXPECT_EQ(Current(), 0);
    view->StepLeft();
    EXPECT_EQ(Current(), 9);
}

TEST_F(CoverFlowView, StoppingADragLandsOnAWholeIndexInsideTheData) {
    view->SetData(QuadItems(10));
    struct Case {
        bool wrap;
        float before, after;
    };
    // With ten items the valid indices are 0 to 9. The index is first rounded, with halves going
    // to the even neighbour: 3.5 gives 4, but 2.5 gives 2. Then -0.6 becomes -1 and 9.6 becomes
    // 10, which are clamped to 0 and 9, or wrap round to 9 and 0.
    const Case cases[] = {{false, 3.5f, 4}, {false, 2.5f, 2}, {false, -0.6f, 0}, {false, 9.6f, 9},
                          {true, -0.6f, 9}, {true, 9.6f, 0},  {true, 4.4f, 4}};
    auto layouts = input->Layouts();
    for (const Case& c : cases) {
        view->SetLayout(c.wrap ? layouts[1] : layouts[0]);
        // Set after `SetLayout`, because a new layout takes over the index of the one before.
        view->m_layout->CurrentIndex = c.before;
        view->StopDrag();
        EXPECT_EQ(Current(), c.after) << (c.wrap ? "wrapping, " : "") << c.before;
        EXPECT_EQ(view->m_dragState, UICollectionView::DragState::None);
    }
}

TEST_F(CoverFlowView, ADragSideWaysMovesTheFlowAndSettlesOnACard) {
    Drag({900, 700}, {200, 700});
    float landed = Current();
    EXPECT_GE(landed, 2) << "a long drag to the left moves on by several cards";
    EXPECT_EQ(landed, std::round(landed));
    app->Wait(kSettled);
    glm::vec2 middle = ScreenOf(static_cast<int>(landed));
    // Only y is measured, as the portrait flow runs along that axis.
    EXPECT_NEAR(middle.y, kMiddle.y, 2);

    Drag({200, 700}, {900, 700});
    EXPECT_LT(Current(), landed) << "and back to the right";

    Drag({540, 700}, {560, 700}, 2);
    EXPECT_EQ(view->m_dragState, UICollectionView::DragState::None);
    EXPECT_EQ(run().Errors(), 0);
}

TEST_F(CoverFlowView, ATappedCardComesToTheMiddleButNotDuringADrag) {
    Tap(ScreenOf(2));
    EXPECT_EQ(Current(), 2);
    app->Wait(kSettled);
    EXPECT_NEAR(ScreenOf(2).y, kMiddle.y, 2);

    app->Down(900, 700);
    // Several moves, so that the view sees a drag under way; the assertion below confirms the
    // state before the tap is tried.
    for (float x : {850.0f, 800.0f, 750.0f}) app->Move(x, 700);
    ASSERT_EQ(view->m_dragState, UICollectionView::DragState::Dragging);
    float dragged = Current();
    // The handler is called directly because the pointer is still held down by the drag.
    view->OnCellClickEvent(CellOf(4), {});
    EXPECT_EQ(Current(), dragged) << "a tap while dragging is ignored";
    app->Up(750, 700);

    view->m_tapSelectEnabled = false;
    app->Wait(kSettled);
    // Read after the release has settled, so that a change of index by the drag's end is not taken
    // for an effect of the tap.
    float before = Current();
    // Taps the neighbour, since tapping the middle card would leave the index alone even with
    // selection enabled.
    Tap(ScreenOf(static_cast<int>(before) + 1));
    EXPECT_EQ(Current(), before);
}

TEST_F(CoverFlowView, ArrowKeysStepAndNewCardsArePlacedAtOnceWhileTheOthersGlide) {
    app->Key("right");
    EXPECT_EQ(Current(), 1);
    app->Key("left");
    EXPECT_EQ(Current(), 0);
    app->Wait(kSettled);

    // The steps run with no frame between them, so the window moves in one go. From index 6 it
    // reaches four cards either way, 2 to 10: card 10 is new, while card 5 was already in use and
    // has to travel.
    for (int i = 0; i < 6; ++i) view->StepRight();
    app->Frame();
    // Asserted first, because the two cells fetched next must be in the window.
    ASSERT_EQ(IndicesOf(view->m_cells), Span(2, 10));
    iCollectionViewCell* entered = CellOf(10);
    iCollectionViewCell* moving = CellOf(5);
    EXPECT_LT(glm::distance(entered->object().position(), TargetOf(*view, *entered)), 1e-4f) << "placed at once";
    EXPECT_GT(glm::distance(moving->object().position(), TargetOf(*view, *moving)), 0.5f) << "still on its way";
    app->Wait(kSettled);
    EXPECT_LT(glm::distance(moving->object().position(), TargetOf(*view, *moving)), 1e-4f);
}

TEST_F(CoverFlowView, NewDataRepaintsTheCardsInUse) {
    UIListItems reds;
    // Twelve items again, as at the start, so the indices in the window stay the same and only the
    // colour tells old data from new.
    for (int i = 0; i < 12; ++i) reds.emplace_back(QuadCell::QuadCellData{engine::Color::Hex("#F0525F")});
    view->SetData(reds);
    app->Frame();
    for (auto& cell : view->m_cells) {
        auto* paint = cell->object().GetComponentInChildren<engine::MeshRenderer>();
        EXPECT_EQ(paint->OwnMaterial().GetColor("_Color"), engine::Color::Hex("#F0525F").vec()) << cell->Index;
    }
    view->SetData(QuadItems(3));
    app->Frame();
    EXPECT_EQ(IndicesOf(view->m_cells), Span(0, 2)) << "cards for items that have gone are freed";
    view->SetData({});
    app->Frame();
    EXPECT_TRUE(view->m_cells.empty());
    EXPECT_EQ(run().Errors(), 0);
}

TEST_F(CoverFlowView, LandscapeRunsTheFlowAcross) {
    app->Resize(1920, 1080);
    view->Relayout();
    app->Wait(kSettled);
    glm::vec2 first = ScreenOf(0);
    EXPECT_NEAR(first.x, 960, 2);
    // In landscape the next card lies to the right, where in portrait it lies above.
    EXPECT_GT(ScreenOf(1).x, first.x + 150);
}

class CoverFlowByTouch : public CollectionScene {
protected:
    // Replaces the inherited `SetUp` without calling it, so the scene is started here with these
    // arguments.
    void SetUp() override { Start(1080, 1920, true); }
};

TEST_F(CoverFlowByTouch, OneFingerDragsAndASecondEndsTheDrag) {
    Drag({900, 700}, {200, 700});
    EXPECT_GE(Current(), 2);
    EXPECT_EQ(Current(), std::round(Current()));

    app->Down(900, 700);
    for (float x : {850.0f, 800.0f, 750.0f}) app->Move(x, 700);
    ASSERT_EQ(view->m_dragState, UICollectionView::DragState::Dragging);
    // The first finger is still down, so the drag has to end because of the second touch, not a
    // release. The index must land on a whole card all the same.
    run().system<engine::Input>().BeginTouch(4, {300, 300});
    app->Frame();
    EXPECT_EQ(view->m_dragState, UICollectionView::DragState::None);
    EXPECT_EQ(Current(), std::round(Current()));
    app->Up(750, 700);
}

}  // namespace
}  // namespace ladder::testing
