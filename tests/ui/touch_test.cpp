/*
 * Sends presses, moves and releases to pads at fixed screen points and checks the statuses the
 * touch components report, the movement of a dragged object and the time of an animated button's
 * click. Listen attaches a touch component whose callback appends to the fixture's status list,
 * and Tap plays a press and release with an optional hold. The list therefore holds the exact
 * order of events, and a test that reuses a component clears it between cases.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/touch/animate_button.h"
#include "ui/touch/ui_drag_event.h"
#include "ui/touch/ui_touch_event.h"
#include "ui_app.h"

namespace ladder::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Pad and Drag have no touch component here; Listen adds one, so each test picks the class it
// needs.
constexpr const char* kPads = R"({
  "name": "Pads", "rect": {"anchor": "stretch"},
  "children": [
    {"name": "Pad", "rect": {"size": [400, 400]}, "Image": {}},
    {"name": "Drag", "rect": {"size": [200, 200], "pos": [0, 500]}, "Image": {}, "UIDragEvent": {}},
    {"name": "Animated", "rect": {"size": [300, 160], "pos": [0, -500]}, "Image": {}, "AnimateButton": {}}
  ]
})";

// Each point is the middle of the 1080 x 1920 canvas, (540, 960), plus the pad's "pos": Drag is at
// 960 + 500 = 1460 and Animated at 960 - 500 = 460. Moving a pad in the template means changing
// its point too.
constexpr glm::vec2 kPad{540, 960};
constexpr glm::vec2 kDrag{540, 1460};
constexpr glm::vec2 kAnimated{540, 460};

// Left unscoped so that the values convert to int and compare directly with the recorded statuses.
enum Status {
    DOWN = UITouchEvent::STATUS_TOUCH_DOWN,
    MOVE = UITouchEvent::STATUS_TOUCH_MOVE,
    UP = UITouchEvent::STATUS_TOUCH_UP,
    CLICK = UITouchEvent::STATUS_Click,
    LONG = UITouchEvent::STATUS_LongPress
};

class Touches : public ::testing::Test {
protected:
    UiApp ui{{{"Resources/Test/Pads.prefab", kPads}}};
    engine::GameObject& pads = ui.Place("Test/Pads");
    std::vector<int> statuses;

    template <class T>
    T* Listen(const std::string& name) {
        auto* touch = pads.Find(name)->AddComponent<T>();
        touch->callBackTouch = OnUITouchEventDelegate::Unbound(
            [this](UITouchEvent*, engine::PointerEventData&, int status) { statuses.push_back(status); });
        return touch;
    }
    void Tap(glm::vec2 at, double hold = 0) {
        ui.app->Down(at.x, at.y);
        if (hold > 0) ui.app->Wait(hold);
        ui.app->Up(at.x, at.y);
    }
};

TEST_F(Touches, AReleaseIsAClickOrALongPress) {
    struct Case {
        double hold;
        bool enableLongPress;
        std::vector<int> expected;
    } cases[] = {{0.3, false, {DOWN, UP, CLICK}}, {2.5, true, {DOWN, LONG}}, {2.5, false, {DOWN, UP, CLICK}}};
    auto* touch = Listen<UITouchEvent>("Pad");
    for (const Case& c : cases) {
        statuses.clear();
        touch->enableLongPress = c.enableLongPress;
        Tap(kPad, c.hold);
        EXPECT_THAT(statuses, ElementsAreArray(c.expected)) << "held " << c.hold;
    }
}

TEST_F(Touches, ReleasesTooSoonAfterThePreviousOneAreDropped) {
    auto* touch = Listen<UITouchEvent>("Pad");
    touch->timeTouchMin = 1.0f;
    // With a minimum of 1 s, the first tap clicks, those after 0.4 and 0.7 s are dropped, and the
    // one after 1.2 s clicks. Measured from the last accepted release instead, the third would
    // come about 1.1 s later and pass, giving 3 clicks.
    for (double gap : {0.0, 0.4, 0.7, 1.2}) {
        if (gap > 0) ui.app->Wait(gap);
        Tap(kPad);
    }
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), CLICK), 2)
        << "the gap is measured from the previous release, dropped or not";
}

TEST_F(Touches, ADragReportsMovesAndADragViewFollowsIt) {
    Listen<UITouchEventWithMove>("Drag");
    auto* drag = pads.Find("Drag")->GetComponent<UIDragEvent>();
    // Replaces the callback that Listen set: it still records the status, and also hands the event
    // to the drag view, which gets its events from here.
    drag->object().GetComponent<UITouchEventWithMove>()->callBackTouch =
        OnUITouchEventDelegate::Unbound([&](UITouchEvent*, engine::PointerEventData& event, int status) {
            statuses.push_back(status);
            drag->OnUIDragEvent(event, status);
        });
    glm::vec3 start = drag->object().position();
    ui.app->Down(kDrag.x, kDrag.y);
    ui.app->Move(kDrag.x + 100, kDrag.y + 50);
    ui.app->Up(kDrag.x + 100, kDrag.y + 50);
    EXPECT_EQ(drag->object().position(), start) << "dragging is off";

    drag->enableDrag = true;
    ui.app->Down(kDrag.x, kDrag.y);
    ui.app->Move(kDrag.x + 100, kDrag.y + 50);
    ui.app->Up(kDrag.x + 100, kDrag.y + 50);
    EXPECT_EQ(drag->object().position(), start + glm::vec3(100, 50, 0));
    // The statuses are the same with dragging off and on, and a move between press and release
    // does not suppress the click.
    EXPECT_THAT(statuses, ElementsAre(DOWN, MOVE, UP, CLICK, DOWN, MOVE, UP, CLICK));
}

TEST_F(Touches, AnAnimatedButtonClicksOnceAFifthOfASecondAfterAnAcceptedPress) {
    auto* button = pads.Find("Animated")->GetComponent<AnimateButton>();
    std::vector<double> clicks;
    button->onClick().AddListener(nullptr, [&] { clicks.push_back(ui.run().time.time); });
    double first = ui.run().time.time;
    Tap(kAnimated);
    ui.app->Wait(0.1);
    Tap(kAnimated);
    ui.app->Wait(1);
    ASSERT_EQ(clicks.size(), 1u) << "a double tap is one click";
    // 0.2 s plus two frames is about 0.233 s; one frame of tolerance allows roughly 0.217 to 0.25
    // s.
    EXPECT_NEAR(clicks[0] - first, 0.2 + 2.0 / 60, 1.0 / 60);

    clicks.clear();
    Tap(kAnimated);
    // Longer than the delay of the first click, so the second tap counts as a press of its own.
    ui.app->Wait(0.3);
    Tap(kAnimated);
    ui.app->Wait(1);
    EXPECT_EQ(clicks.size(), 2u);
}

}  // namespace
}  // namespace ladder::testing
