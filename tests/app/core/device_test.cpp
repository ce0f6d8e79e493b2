/*
 * Checks how Device follows the screen size and orientation, and how ScriptBase fits a canvas
 * scaler to them. The tests set the screen through the fixture's options or by assigning the run's
 * screen, and feed bar heights and the package name in as Java replies. Device remembers the
 * screen it last saw, so asking twice can give two different answers. For the canvas,
 * InitScalerMatch chooses the reference resolution and InitUiScaler then measures with it, so they
 * run in that order.
 */
#include "app/core/device.h"

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/core/app_info.h"
#include "app/core/script_base.h"
#include "engine/canvas/canvas.h"
#include "platform/common/common_platform_wrapper.h"

using ladder::testing::AppFixture;

namespace {

TEST(Device, ARotationIsReportedAsAWidthChangeThenAHeightChange) {
    AppFixture app;
    EXPECT_FALSE(Device::isScreenDidChange());  // the first test records the screen
    EXPECT_FALSE(Device::isDeviceDidRotation());
    EXPECT_FALSE(Device::isScreenDidChange());
    app.run().screen = {.width = 1920, .height = 1080};
    // The rotation test keeps its own record: it reports the turn once and leaves both size
    // changes for isScreenDidChange to report.
    EXPECT_TRUE(Device::isDeviceDidRotation());
    // Each call settles only one side, so a caller that asks once per frame hears of a single
    // rotation on two frames.
    EXPECT_TRUE(Device::isScreenDidChange());  // the width
    EXPECT_TRUE(Device::isScreenDidChange());  // the height, on the next test
    EXPECT_FALSE(Device::isScreenDidChange());
    EXPECT_FALSE(Device::isDeviceDidRotation());
}

TEST(Device, SafeAreaOffsetsFollowTheOrientation) {
    struct Case {
        int width, height;
        ScreenOrientation reported;
        float left, right, top, bottom;
    };
    const float topBar = 60, homeBar = 120;
    // Portrait takes both offsets from the bars, top and bottom. In landscape only the right
    // offset is used: the top bar's height for LandscapeLeft, the bottom bar's for LandscapeRight,
    // while the left stays 0.
    for (Case c : {Case{1080, 1920, ScreenOrientation::Portrait, 0, 0, topBar, homeBar},
                   Case{1000, 1000, ScreenOrientation::Unknown, 0, 0, topBar, homeBar},  // square is portrait
                   Case{1920, 1080, ScreenOrientation::LandscapeLeft, 0, topBar, 0, 0},
                   Case{1920, 1080, ScreenOrientation::LandscapeRight, 0, homeBar, 0, 0}}) {
        AppFixture app({.width = c.width, .height = c.height});
        app.android->Answer(CommonAndroidWrapper::JAVA_CLASS_SCREEN_UTIL, "getTopBarHeight", static_cast<int>(topBar));
        app.android->Answer(CommonAndroidWrapper::JAVA_CLASS_SCREEN_UTIL, "getBottomNavigationBarHeight",
                            static_cast<int>(homeBar));
        // Width and height alone cannot tell the two landscape directions apart, so the reported
        // orientation has to decide.
        Device::main().reportedOrientation = c.reported;
        EXPECT_EQ(Device::offsetLeft(), c.left) << c.width << "x" << c.height;
        EXPECT_EQ(Device::offsetRight(), c.right) << c.width << "x" << c.height;
        EXPECT_EQ(Device::offsetTop(), c.top) << c.width << "x" << c.height;
        EXPECT_EQ(Device::offsetBottom(), c.bottom) << c.width << "x" << c.height;
    }
}

TEST(Device, OnlyThePadEditionTurnsToLandscape) {
    for (const char* package : {"com.quorvat.ladder", "com.quorvat.ladder.pad"}) {
        AppFixture app;
        app.android->Answer(CommonAndroidWrapper::JAVA_CLASS_COMMON_UTILS, "getPackage", package);
        Device::InitOrientation();
        bool pad = std::string(package).ends_with(".pad");
        // Both editions ask for auto rotation. What holds one of them upright is the set of
        // allowed directions, not the request.
        EXPECT_EQ(Device::main().allowed.requested, ScreenOrientation::AutoRotation);
        EXPECT_EQ(Device::main().allowed.landscapeLeft, pad) << package;
        EXPECT_EQ(Device::main().allowed.portrait, !pad) << package;
    }
}

// One screen and the scaler's expected result: entered is the resolution the scaler starts with,
// reference the one it must end with. A match of 1 scales by height, 0 by width.
struct ScalerCase {
    int width, height;
    glm::vec2 entered;
    glm::vec2 reference;
    float match;
};

class ScalerMatch : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(ScalerMatch, TheReferenceFollowsTheOrientationAndTheCanvasIsMeasured) {
    const ScalerCase& c = GetParam();
    AppFixture app({.width = c.width, .height = c.height});
    engine::GameObject& canvasObject = app.run().scene.Create("Canvas");
    canvasObject.MakeRect();
    canvasObject.AddComponent<engine::Canvas>();
    auto* scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = c.entered;
    // The script sits on an object of its own and is handed no canvas, so it has to find the one
    // in the scene.
    auto* root = app.run().scene.Create("Root").AddComponent<ScriptBase>();

    root->InitScalerMatch();
    EXPECT_EQ(scaler->referenceResolution, c.reference);
    EXPECT_EQ(scaler->matchWidthOrHeight, c.match);
    // sizeRef still holds the resolution as entered, although the scaler already has the new one.
    // It catches up in InitUiScaler.
    EXPECT_EQ(root->sizeRef, c.entered);

    root->InitUiScaler();
    // A blend of the width and height ratios weighted by match. For 720x1280 with match 1 only the
    // height counts: 1280 / 1920, about 0.667.
    float expected = (1 - c.match) * c.width / c.reference.x + c.match * c.height / c.reference.y;
    EXPECT_FLOAT_EQ(root->scaleUI, expected);
    EXPECT_EQ(root->sizeRef, c.reference);
    // The canvas's own height (portrait) or width (landscape) is the reference's.
    if (c.match == 1) {
        // Screen height divided by the scale gives back the reference height: 1280 / 0.667 = 1920.
        // The width comes out as whatever the screen's shape leaves.
        EXPECT_FLOAT_EQ(root->sizeCanvas.y, c.reference.y);
    } else {
        EXPECT_FLOAT_EQ(root->sizeCanvas.x, c.reference.x);
    }
}

// The scaler's starting resolution need not suit the screen: the third case enters a landscape one
// on a portrait screen and has it turned. A square screen counts as portrait, and the last case
// has a ratio unlike the reference, 2732 / 1920.
INSTANTIATE_TEST_SUITE_P(ScriptBase, ScalerMatch,
                         ::testing::Values(ScalerCase{1080, 1920, {1080, 1920}, {1080, 1920}, 1},
                                           ScalerCase{1920, 1080, {1080, 1920}, {1920, 1080}, 0},
                                           ScalerCase{720, 1280, {1920, 1080}, {1080, 1920}, 1},
                                           ScalerCase{1000, 1000, {1080, 1920}, {1080, 1920}, 1},
                                           ScalerCase{2732, 2048, {1080, 1920}, {1920, 1080}, 0}));

}  // namespace
