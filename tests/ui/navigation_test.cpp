/*
 * Drives a navigation stack of two counting screens and checks when their views are built and
 * dropped and what the bar shows. Push, Pop and Replace change the stack, but a view is built only
 * once the navigation has a parent, so most tests call Show first. The load and unload counters
 * tell a rebuilt view from one that was kept. Further tests cover the binding of views to their
 * controller and pop-overs shown above a screen.
 */
#include <gtest/gtest.h>

#include "ui/view/navi_view_controller.h"
#include "ui/view/pop_view_controller.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_text.h"
#include "ui_app.h"

namespace ladder::testing {
namespace {

// Inner has no UIView on purpose: Deep must find its controller past a level that has none. The
// offsets are four different numbers, so that swapped sides would show.
constexpr const char* kScreen = R"({
  "name": "Screen", "rect": {"anchor": "stretch", "offset": [10, 20, 30, 40]}, "UIView": {},
  "children": [{"name": "Inner", "rect": {}, "children": [{"name": "Deep", "rect": {}, "UIView": {}}]}]
})";

/// A screen that counts its loads and builds its view as every screen does.
class CountingController : public UIViewController {
public:
    explicit CountingController(std::string screenTitle) { title = std::move(screenTitle); }
    void ViewDidLoad() override {
        UIViewController::ViewDidLoad();
        ++loads;
        // The view is made here, on each load, and not in the constructor, because the navigation
        // drops a covered screen's objects and loads it again on the way back.
        CreateView(PrefabCache::main().Load("Test/Screen"));
    }
    void ViewDidUnLoad() override {
        UIViewController::ViewDidUnLoad();
        ++unloads;
    }
    int loads = 0, unloads = 0;
};

class Navigation : public ::testing::Test {
protected:
    // Declared first, so the app exists before the controllers are made and outlives them.
    UiApp ui{{{"Resources/Test/Screen.prefab", kScreen}}};
    NaviViewController navi;
    // The navigation holds plain pointers to these, so the fixture keeps them alive for the whole
    // test.
    CountingController a{"Places"}, b{"Levels"};

    UINaviBar& Bar() { return *navi.uiNaviBar; }
    bool BackShown() { return Bar().btnBack->object().activeSelf(); }
    std::string Title() { return Bar().textTitle->text(); }
    void Show() { navi.SetViewParent(&ui.Canvas()); }
};

TEST_F(Navigation, PushAndPopRebuildTheTopAndSetTheBar) {
    Show();
    navi.Push(&a);
    ASSERT_TRUE(a.objController);
    EXPECT_EQ(a.loads, 1);
    EXPECT_FALSE(BackShown());
    EXPECT_EQ(Title(), "Places");

    navi.Push(&b);
    // A covered screen loses its objects at once, and the controller alone stays on the stack.
    EXPECT_FALSE(a.objController);
    EXPECT_EQ(a.unloads, 1);
    EXPECT_FALSE(a.isActive);
    EXPECT_TRUE(b.objController && b.isActive);
    EXPECT_TRUE(BackShown());
    EXPECT_EQ(Title(), "Levels");

    navi.Pop();
    EXPECT_FALSE(b.objController);
    EXPECT_EQ(b.unloads, 1);
    EXPECT_EQ(a.loads, 2) << "going back builds the view again";
    EXPECT_FALSE(BackShown());
    EXPECT_EQ(Title(), "Places");

    navi.Pop();
    EXPECT_EQ(a.unloads, 2);
    EXPECT_EQ(navi.objContent->childCount(), 0);
    EXPECT_EQ(Title(), "Places") << "an empty stack leaves the bar as it was";
    // Popping an empty stack does nothing and logs no error.
    navi.Pop();
    EXPECT_TRUE(navi.listController.empty());
    EXPECT_EQ(ui.Errors(), 0);
}

TEST_F(Navigation, ControllersWaitForTheNavigationToBeShownAndReplaceOnAnEmptyStackPushes) {
    navi.Replace(&a);
    EXPECT_EQ(a.loads, 0);
    // The controller knows its navigation from the start, although its view has yet to be built.
    EXPECT_EQ(a.naviController, &navi);
    Show();
    EXPECT_EQ(a.loads, 1);
    navi.Replace(&b);
    // Replace swaps the top instead of adding to it, so one controller is left and there is
    // nothing to go back to.
    EXPECT_EQ(navi.listController, std::vector<UIViewController*>{&b});
    EXPECT_EQ(a.unloads, 1);
    EXPECT_FALSE(BackShown());
}

TEST_F(Navigation, AScreenViewIsBoundAndKeepsItsTemplatesMargins) {
    Show();
    navi.Push(&a);
    ui.app->Wait(0.5);
    UIView& view = *a.view;
    EXPECT_EQ(view.object().parent(), a.objController.Get());
    EXPECT_EQ(view.object().offsetMin(), glm::vec2(10, 20));
    // Measured from the parent's upper right corner, so the template's margins of 30 and 40 come
    // out negative.
    EXPECT_EQ(view.object().offsetMax(), glm::vec2(-30, -40));
    EXPECT_FALSE(Bar().object().activeSelf()) << "a screen's view hides the navigation bar";

    auto* deep = view.object().Find("Inner/Deep")->GetComponent<UIView>();
    EXPECT_EQ(deep->controller(), &a) << "two levels below a bound view";
    auto* loose = ui.Instantiate<UIView>("Test/Screen");
    // A view made without a controller has none above it to bind to.
    EXPECT_EQ(loose->controller(), nullptr);
}

TEST_F(Navigation, APopControllerTellsItsDelegateBeforeItsObjectGoes) {
    struct Delegate : IPopViewControllerDelegate {
        void OnPopViewControllerDidClose(PopViewController* closed) override {
            // Read during the call, because after Close the object is gone in either case.
            stillShown = static_cast<bool>(closed->objController);
        }
        // Starts as false, so true also proves that the delegate was called.
        bool stillShown = false;
    } delegate;
    Show();
    navi.Push(&a);
    PopViewController over;
    over.Show(&a, &delegate);
    ASSERT_TRUE(over.objController);
    EXPECT_EQ(over.objController->parent(), a.objController.Get());
    EXPECT_EQ(over.objController->GetSiblingIndex(), a.objController->childCount() - 1) << "drawn above";
    over.Close();
    EXPECT_TRUE(delegate.stillShown);
    EXPECT_FALSE(over.objController);

    // The navigation is no longer the root after this, so the pop-over must land on b and not on
    // the screen it covered before.
    AppSceneBase::main()->SetRootViewController(&b);
    over.Show(nullptr, nullptr);
    EXPECT_EQ(over.objController->parent(), b.objController.Get()) << "no parent: over the root controller";
}

}  // namespace
}  // namespace ladder::testing
