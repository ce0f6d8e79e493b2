// The collection-view sample: colours in groups, its scene filling the view with tinted cards.

#include "tools/samples/test_flows.h"

#include <gtest/gtest.h>

#include "engine/scene/color.h"
#include "support/app_run.h"
#include "ui/collection/ui_cover_flow.h"

using ladder::testing::AppRun;

TEST(TestFlows, GroupsShareAColourFromTheRepeatingList) {
    const std::vector<engine::Color> three = {engine::Color::Hex("#FF0000"), engine::Color::Hex("#00FF00"),
                                              engine::Color::Hex("#0000FF")};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(UICoverFlow::GroupColour(three, 10, i).vec(), three[0].vec()) << i;
        EXPECT_EQ(UICoverFlow::GroupColour(three, 1, i).vec(), three[i % 3].vec()) << i;
        EXPECT_EQ(UICoverFlow::GroupColour(three, 0, i).vec(), three[0].vec()) << i;
    }
    EXPECT_EQ(UICoverFlow::GroupColour({}, 1, 4).vec(), QuadCell::QuadCellData{}.m_color.vec());
}

TEST(TestFlows, ItsSceneFillsTheViewWithTintedCards) {
    AppRun app({.scene = "TestFlows"});
    app.Wait(1);
    auto cells = app.Find("TintedSampleCell");
    ASSERT_TRUE(cells.is_array());
    EXPECT_FALSE(cells.empty());
    EXPECT_EQ(app.Stats()["errors"], 0);
}

TEST(TestFlows, TheOtherToolScenesStartCleanly) {
    for (const char* scene : {"TestCompression", "AutoGuankaJson"}) {
        SCOPED_TRACE(scene);
        AppRun app({.scene = scene});
        app.Wait(0.5);
        EXPECT_EQ(app.Stats()["errors"], 0);
    }
}
