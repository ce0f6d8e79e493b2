/*
 * Plays timed turns, flips, slides and a draggable progress bar in a UiApp and checks where their
 * objects stand as game time passes. The action tests start a component, then let Wait move the
 * clock, so the waits add up along a test. The progress tests load a bar from prefab text and read
 * its knob and fill.
 */
#include <gtest/gtest.h>

#include "ui/actions/action_base.h"
#include "ui/actions/action_home_btn.h"
#include "ui/actions/animate_common.h"
#include "ui/progress/ui_progress.h"
#include "ui/widgets/ui_image.h"
#include "ui_app.h"

namespace ladder::testing {
namespace {

// The bar is 400 wide and centred 60 right of the middle, so on a canvas 1080 wide it runs from x
// 400 to 800. Ft is anchored and pivoted on the left, so it fills rightwards.
constexpr const char* kBar = R"({
  "name": "Bar", "rect": {"size": [400, 40], "pos": [60, 0]}, "Image": {}, "UIImage": {},
  "UIProgress": {"imageBg": "@", "imageFt": "@Ft", "imageSlider": "@Knob"},
  "children": [
    {"name": "Ft", "rect": {"anchor": [0, 0.5], "pivot": [0, 0.5], "size": [0, 40]}, "Image": {}, "UIImage": {},
     "LayOutSize": {"typeX": "MATCH_PARENT", "ratioW": 0, "typeY": "MATCH_PARENT"}},
    {"name": "Knob", "rect": {"size": [40, 40]}, "Image": {"raycastTarget": false}, "UIImage": {}}
  ]
})";

// Measures where the turned x axis points, from -180 to 180 degrees. Near half a turn the sign can
// flip, so a check there needs the absolute value.
float ZAngle(const engine::GameObject& object) {
    glm::vec3 forwardX = object.rotation() * glm::vec3(1, 0, 0);
    return glm::degrees(std::atan2(forwardX.y, forwardX.x));
}

TEST(Actions, ATurnRunsItsDurationInGameTimeReportsOnceAndRemovesItself) {
    UiApp ui;
    engine::GameObject& spinner = ui.run().scene.Create("Spinner", &ui.Canvas());
    auto* spin = spinner.AddComponent<ActionRotation360>();
    spin->duration = 2;
    int completed = 0;
    spin->callbackComplete = OnActionCompleteDelegate::Unbound([&](engine::GameObject*) { ++completed; });
    ui.app->Wait(0.5);
    EXPECT_FLOAT_EQ(ZAngle(spinner), 0) << "paused until it runs";
    spin->Run();
    ui.app->Wait(1);
    // One second of two is half a turn; at 180 degrees a second, the tolerance of 6 is a thirtieth
    // of a second.
    EXPECT_NEAR(std::abs(ZAngle(spinner)), 180, 6);
    ui.app->Wait(1.1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(spinner.GetComponent<ActionRotation360>(), nullptr);

    auto* endless = spinner.AddComponent<ActionRotation360>();
    endless->Run();
    ui.app->Wait(1);
    EXPECT_EQ(endless->percentage, 0) << "a duration of 0 never advances";
    EXPECT_TRUE(endless->IsAlive());
}

TEST(Actions, AFlipTurnsTheFrontAwayThenTheBackIn) {
    UiApp ui;
    engine::GameObject& front = ui.run().scene.Create("Front", &ui.Canvas());
    engine::GameObject& back = ui.run().scene.Create("Back", &ui.Canvas());
    back.SetRotation(engine::EulerToQuat({0, 90, 0}));
    AnimateCommon* flips = AnimateCommon::main();
    ASSERT_NE(flips, nullptr);
    ui.run().scene.Create("Second").AddComponent<AnimateCommon>();
    EXPECT_EQ(AnimateCommon::main(), flips) << "the first one made stays the run's";

    // The 0.5 is the time of each half: the front goes from 0 to 90 degrees, then the back from 90
    // to 0, so the whole flip takes a second.
    flips->RunFlipH(&front, &back, 0.5f);
    ui.app->Wait(0.5);
    EXPECT_NEAR(glm::degrees(glm::angle(front.rotation())), 90, 1);
    EXPECT_NEAR(glm::degrees(glm::angle(back.rotation())), 90, 1) << "the back waits for the front";
    ui.app->Wait(0.55);
    EXPECT_NEAR(glm::degrees(glm::angle(back.rotation())), 0, 1);
}

TEST(Actions, AHomeButtonSlidesInFromBelowThenBobs) {
    UiApp ui;
    engine::GameObject& button = ui.run().scene.Create("Button", &ui.Canvas());
    button.MakeRect();
    button.SetSizeDelta({200, 200});
    auto* slide = button.AddComponent<ActionHomeBtn>();
    slide->ptNormal = {0, -300};
    slide->RunAction();
    // Half the canvas's height of 1920, then the button's own 200. RunAction moves the button at
    // once, so its size must be set before.
    EXPECT_FLOAT_EQ(button.rect()->anchoredPosition.y, -960 - 200) << "just below the canvas";
    ui.app->Wait(0.35);
    EXPECT_TRUE(slide->isFinished());
    EXPECT_NEAR(button.rect()->anchoredPosition.y, -300, 2);
    ui.app->Wait(1.2);
    EXPECT_NEAR(button.rect()->anchoredPosition.y, -300 + 20, 2) << "up a tenth of its height";
    ui.app->Wait(2.4);
    EXPECT_NEAR(button.rect()->anchoredPosition.y, -300 - 20, 2) << "and down as far";
}

class Progress : public ::testing::Test {
protected:
    // `bar` is loaded through `ui`, so `ui` must stay declared first.
    UiApp ui{{{"Resources/Test/Bar.prefab", kBar}}};
    UIProgress* bar = ui.Instantiate<UIProgress>("Test/Bar");
    float KnobX() { return bar->imageSlider->object().position().x; }
};

TEST_F(Progress, ThePercentageIsClampedAndTheKnobStaysInsideTheBar) {
    ui.app->Frame();
    // The knob is 40 wide, so its middle keeps 20 from either end: 0 percent stops at 420, not
    // 400, and 100 at 780, not 800. The fill still covers the full 400.
    struct Case {
        float percent, stored, knobX;
    } cases[] = {{50, 50, 600}, {100, 100, 780}, {0, 0, 420}, {150, 100, 780}, {-5, 0, 420}};
    for (const Case& c : cases) {
        bar->SetPercent(c.percent);
        EXPECT_FLOAT_EQ(bar->percent(), c.stored) << c.percent;
        EXPECT_NEAR(KnobX(), c.knobX, 0.01) << c.percent;
        EXPECT_NEAR(bar->imageFt->object().localRect().width, 400 * c.stored / 100, 0.01) << c.percent;
    }
    bar->SetType(UIProgress::Type::NO_SLIDER);
    EXPECT_FALSE(bar->imageSlider->object().activeSelf());
}

TEST_F(Progress, DraggingSetsThePercentageAndTellsTheListener) {
    ui.app->Frame();
    int told = 0;
    bar->callBackProgress = OnUIProgressDelegate::Unbound([&](UIProgress*) { ++told; });
    ui.app->Down(600, 960);
    EXPECT_EQ(told, 0) << "a tap alone changes nothing";
    // From the bar's left end at 400, x 500 is 100 of 400, or 25 percent. The release at the same
    // place does not tell the listener again.
    ui.app->Move(500, 960);
    ui.app->Up(500, 960);
    EXPECT_FLOAT_EQ(bar->percent(), 25);
    EXPECT_EQ(told, 1);
    EXPECT_NEAR(KnobX(), 500, 0.01);
}

}  // namespace
}  // namespace ladder::testing
