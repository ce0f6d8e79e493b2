/*
 * Drives a tab bar inside a running app and checks which tab is selected, which page object exists
 * and how far an item has turned. The fixture starts the app, then shows the kit's tab bar in it,
 * and taps are sent by handler name and item index. A tap on another tab takes effect only once
 * the item's flip is over, so the tests step the clock and look both during the turn and after it.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "app/config/color_config.h"
#include "support/kit_views.h"
#include "ui/tabbar/tab_bar_view_controller.h"
#include "ui/ui_app.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_text.h"

namespace ladder::testing {
namespace {

constexpr const char* kTap = "UITabBarItem.OnClickBtnItem";

// Turns the forward axis by the object's rotation and reads its heading in the x-z plane, in
// degrees from -180 to 180. An unturned object gives atan2(0, 1) = 0, and a forward of (1, 0, 0)
// gives 90. The sign follows the direction of the turn, so callers that want only the amount take
// std::abs.
float YAngle(const engine::GameObject& object) {
    glm::vec3 forward = object.rotation() * glm::vec3(0, 0, 1);
    return glm::degrees(std::atan2(forward.x, forward.z));
}

class TabBar : public ::testing::Test {
protected:
    UiApp ui;
    // Must stay below ui: members are initialised in order, and the bar needs a running app.
    TabBarViewController& tabs = ShowKitTabBar();
    UIViewController* Page(int index) { return tabs.GetItem(index)->controller; }
    UITabBarItem* Item(int index) { return tabs.uiTabBar->GetItem(index); }
};

TEST_F(TabBar, ATapShowsItsTabAfterTheFlipAndOnlyThatTabHasAPage) {
    ui.app->Frame();
    ASSERT_TRUE(Page(0)->objController);
    EXPECT_EQ(Page(0)->objController->parent(), tabs.objContent.Get());
    EXPECT_GT(tabs.GetBarHeight(), 0);

    ui.app->Click(kTap, 1);
    ui.app->Wait(0.1);
    EXPECT_EQ(tabs.selectIndex, 0) << "the tap is reported once the item has turned back";
    EXPECT_TRUE(Item(1)->isFlipping());
    EXPECT_GT(std::abs(YAngle(Item(1)->object())), 30);
    // The first 0.1 s lands inside the flip; this brings the total to 0.35 s, past its end.
    ui.app->Wait(0.25);

    EXPECT_EQ(tabs.selectIndex, 1);
    EXPECT_FALSE(Page(0)->objController) << "the page that was shown is gone";
    ASSERT_TRUE(Page(1)->objController);
    EXPECT_EQ(Page(1)->objController->parent(), tabs.objContent.Get());
    for (int i = 0; i < 3; ++i) {
        engine::Color expected = ColorConfig::main().GetColor(i == 1 ? "TabBarTitleSel" : "TabBarTitle");
        EXPECT_EQ(Item(i)->textTitle->color(), expected) << i;
    }
    EXPECT_NEAR(YAngle(Item(1)->object()), 0, 0.5);
    EXPECT_EQ(ui.Errors(), 0);
}

TEST_F(TabBar, TheShownTabAndASecondTapDuringTheFlipOnlyReportAgain) {
    ui.app->Frame();
    int reports = 0;
    // Takes the place of the bar's own callback, so it has to forward to the controller or the
    // selection would not follow the taps.
    tabs.uiTabBar->callbackClick = OnUITabBarClickDelegate::Unbound([&](UITabBar* bar, UITabBarItem* item) {
        ++reports;
        tabs.OnUITabBarClick(bar, item);
    });
    engine::GameObject* shown = Page(0)->objController.Get();
    ui.app->Click(kTap, 0);
    ui.app->Wait(0.4);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Page(0)->objController.Get(), shown) << "the shown tab is not built again";

    ui.app->Click(kTap, 2);
    ui.app->Wait(0.1);
    float turned = std::abs(YAngle(Item(2)->object()));
    ui.app->Click(kTap, 2);
    // A flip started afresh would drop the angle back towards 0, so it may not fall more than 1
    // degree below the earlier reading.
    EXPECT_GE(std::abs(YAngle(Item(2)->object())), turned - 1) << "the second tap starts no flip of its own";
    ui.app->Wait(0.5);
    // One report from the tap on tab 0 and one from each of the two taps on tab 2.
    EXPECT_EQ(reports, 3);
    EXPECT_EQ(tabs.selectIndex, 2);
    EXPECT_TRUE(Page(2)->objController);
    EXPECT_NEAR(YAngle(Item(2)->object()), 0, 0.5);
}

TEST_F(TabBar, IndexesWithoutATabFindNothingAndChangeNothing) {
    // With three tabs the valid indexes are 0 to 2, so these are the nearest misses at either end.
    for (int index : {-1, 3}) EXPECT_EQ(tabs.GetItem(index), nullptr) << index;
    tabs.SelectItem(3);
    EXPECT_EQ(tabs.selectIndex, 0);
    EXPECT_TRUE(Page(0)->objController);
    tabs.ShowImageBg(false);
    EXPECT_FALSE(tabs.uiTabBar->imageBg->object().activeSelf());
}

}  // namespace
}  // namespace ladder::testing
