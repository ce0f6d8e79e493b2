#include "engine/canvas/scroll_rect.h"

#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_fixture.h"

using namespace engine;

namespace {

/// A 600×800 list in the middle of the screen (x 240 to 840, y 560 to 1360) over a 2000-high content whose top starts
/// at the list's top.
class ScrollRectTest : public CanvasFixture {
protected:
    ScrollRectTest() {
        list = &Panel("List", *canvas, {600, 800});
        list->AddComponent<Mask>();
        content = &Panel("Content", *list, {0, 2000}, {0, 0}, {0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        scroll = list->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        Frames(1);
    }
    float ContentY() const { return content->rect()->anchoredPosition.y; }
    /// Frames until the content rests, at most `limit`.
    int Settle(int limit = 600) {
        int frames = 0;
        while (frames < limit &&
               (scroll->velocity != glm::vec2(0) || ContentY() < -kRest || ContentY() > kBottom + kRest)) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    static constexpr float kRest = 0.01f;
    static constexpr float kBottom = 1200;  // the content's position with its bottom at the list's bottom
    GameObject* list = nullptr;
    GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, ContentFollowsTheFingerAndStaysWhereASlowDragLeavesIt) {
    std::vector<glm::vec2> reported;
    scroll->onValueChanged.AddListener(nullptr, [&](glm::vec2 position) { reported.push_back(position); });
    // Twenty-pixel steps: the drag begins at the first step, past the event system's threshold.
    Drag({540, 800}, {540, 1100}, 15, 30);
    EXPECT_NEAR(ContentY(), 280, 0.5);
    Settle();
    EXPECT_NEAR(ContentY(), 280, 3) << "a finger that stopped before lifting throws almost nothing";
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back().y, 1 - ContentY() / kBottom, 1e-4);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - ContentY() / kBottom, 1e-4);

    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(ContentY(), kBottom);
    EXPECT_EQ(run->Errors(), 0);
}

TEST_F(ScrollRectTest, AFlingCoastsOnPausedTimeSlowsDownAndStops) {
    run->time.timeScale = 0;  // the game is paused; lists still move
    Drag({540, 700}, {540, 1000}, 5);
    float released = ContentY();
    float thrown = scroll->velocity.y;
    ASSERT_GT(thrown, 1000) << "content moving up: y grows";
    Frames(1);
    float speedAfterOne = scroll->velocity.y;
    EXPECT_GT(ContentY(), released) << "it goes on after the finger lifts";
    int frames = Settle();
    EXPECT_LT(frames, 600) << "and comes to rest";
    EXPECT_GT(ContentY(), released + 100);
    EXPECT_LE(ContentY(), kBottom);
    EXPECT_GT(speedAfterOne, 0.0f);
    EXPECT_LT(speedAfterOne, thrown);

    Drag({540, 1000}, {540, 700}, 5);
    Press({540, 960});
    float caught = ContentY();
    Frames(10);
    EXPECT_FLOAT_EQ(ContentY(), caught) << "a finger landing on a coasting list stops it";
    Release({540, 960});
    EXPECT_EQ(run->Errors(), 0);
}

TEST_F(ScrollRectTest, EndsEitherGiveAndSpringBackOrHoldFirm) {
    struct Case {
        MovementType movement;
        float pull;       // finger movement past the top, downwards
        float maxPulled;  // how far the content may follow
        float minPulled;
    };
    const Case cases[] = {
        {MovementType::Elastic, -400, 300, 40},
        {MovementType::Clamped, -400, 0, 0},
        {MovementType::Unrestricted, -400, 381, 379},
    };
    for (const Case& c : cases) {
        scroll->movementType = c.movement;
        scroll->StopMovement();
        content->SetAnchoredPosition({0, 0});
        Frames(1);
        Press({540, 1200});
        for (int i = 1; i <= 20; ++i) MoveTo({540, 1200 + c.pull * i / 20});
        float pulled = -ContentY();
        EXPECT_LE(pulled, c.maxPulled) << static_cast<int>(c.movement);
        EXPECT_GE(pulled, c.minPulled) << static_cast<int>(c.movement);
        for (int i = 0; i < 20; ++i) MoveTo({540, 1200 + c.pull});
        Release({540, 1200 + c.pull});
        Frames(90);
        if (c.movement != MovementType::Unrestricted) {
            EXPECT_NEAR(ContentY(), 0, 0.5) << "back at the top, " << static_cast<int>(c.movement);
        }
    }
    // The far end too: a fling past the bottom comes back to it.
    scroll->movementType = MovementType::Elastic;
    content->SetAnchoredPosition({0, kBottom - 50});
    Frames(1);
    Drag({540, 700}, {540, 1100}, 4);
    Settle();
    EXPECT_NEAR(ContentY(), kBottom, 0.5);
    EXPECT_EQ(run->Errors(), 0);
}

TEST_F(ScrollRectTest, TheWheelScrollsByItsSensitivityAndStopsAtTheEnds) {
    scroll->scrollSensitivity = 40;
    scroll->movementType = MovementType::Clamped;
    events->Pointer(0, {540, 960}, PointerPhase::Scroll, {0, -3});  // towards the reader: further down the list
    Frames(1);
    EXPECT_FLOAT_EQ(ContentY(), 120);
    events->Pointer(0, {540, 960}, PointerPhase::Scroll, {0, 10});
    Frames(1);
    EXPECT_FLOAT_EQ(ContentY(), 0);
}

TEST_F(ScrollRectTest, AButtonInTheListClicksOnATapAndNotWhenTheListIsDragged) {
    GameObject& buttonObject = Panel("Play", *content, {400, 150}, {0, -200}, {0.5f, 1}, {0.5f, 1});
    int clicks = 0;
    buttonObject.AddComponent<Button>()->AddListener(scroll, [&] { ++clicks; });
    // The button's middle is 200 below the list's top: y 1160.
    Tap({540, 1160});
    EXPECT_EQ(clicks, 1);
    Drag({540, 1160}, {540, 1400}, 12, 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(ContentY(), 200) << "the list took the drag that began on its button";
    EXPECT_EQ(run->Errors(), 0);
}

}  // namespace
