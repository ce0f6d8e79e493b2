/*
 * Checks what views do on their own: run layout rules in passes, refresh nested views on a
 * language change, hide behind the app gate and report to their controller when content is ready.
 * Two counting subclasses, registered with the app so that the templates can name them, record how
 * often a view calls a rule or refreshes. Delays are measured on the app's stepped clock, so the
 * checks can be tight to about a frame.
 */
#include <gtest/gtest.h>

#include "app/config/app_gate.h"
#include "engine/storage/preferences.h"
#include "ui/layout/lay_out_base.h"
#include "ui/view/ui_view.h"
#include "ui/view/ui_view_controller.h"
#include "ui_app.h"

namespace ladder::testing {
namespace {

// Awake and Start are emptied so that the rule does nothing by itself at start-up; runs then
// counts just the LayOut calls made on it from outside.
class CountingRule : public LayOutBase {
public:
    static void Describe(engine::ClassBuilder<CountingRule>& c) { c.Base<LayOutBase>(); }
    void Awake() override {}
    void Start() override {}
    void LayOut() override { ++runs; }
    int runs = 0;
};

class CountingView : public UIView {
public:
    static void Describe(engine::ClassBuilder<CountingView>& c) { c.Base<UIView>(); }
    void UpdateLanguage() override {
        // The base call does the real refresh, so the count is added to normal behaviour and does
        // not replace it.
        UIView::UpdateLanguage();
        ++refreshes;
    }
    int refreshes = 0;
};

// Views are nested four deep, and the last is inactive, which shows whether a walk also reaches
// objects that are switched off. Outer's rule sits on a view's own object, Hidden's far below it.
constexpr const char* kNest = R"({
  "name": "Outer", "rect": {"anchor": "stretch"}, "CountingView": {}, "CountingRule": {},
  "children": [
    {"name": "Middle", "rect": {}, "CountingView": {},
     "children": [
       {"name": "Inner", "rect": {}, "CountingView": {},
        "children": [{"name": "Hidden", "active": false, "rect": {}, "CountingView": {}, "CountingRule": {}}]}
     ]}
  ]
})";

constexpr const char* kGated = R"({"name": "Shop", "rect": {}, "UIView": {"isHideWhenAppstoreCheck": true}})";

class Views : public ::testing::Test {
protected:
    // The two classes are registered through the app's options, before any test places the
    // template that names them.
    UiApp ui{{{"Resources/Test/Nest.prefab", kNest}, {"Resources/Test/Gated.prefab", kGated}},
             {},
             [](engine::Registry& registry) {
                 registry.Add<CountingRule>("CountingRule");
                 registry.Add<CountingView>("CountingView");
             }};
};

TEST_F(Views, RulesRunInRepeatedPassesThatEndAfterTheStart) {
    engine::GameObject& nest = ui.Place("Test/Nest");
    auto* own = nest.GetComponent<CountingRule>();
    auto* hidden = nest.Find("Middle/Inner/Hidden")->GetComponent<CountingRule>();
    // Called before a frame has run, so the counts below belong to this one pass and not to the
    // passes of the start.
    nest.GetComponent<UIView>()->LayOutInternal();
    EXPECT_EQ(own->runs, 2) << "the rules on a view's own object run twice in a pass";
    EXPECT_EQ(hidden->runs, 1) << "rules under inactive objects run too";

    ui.app->Wait(0.5);
    int settled = own->runs;
    EXPECT_GT(settled, 6) << "the start's passes at 0, 0.1 and 0.2 s, each again 0.1 s later";
    ui.app->Wait(1);
    EXPECT_EQ(own->runs, settled) << "and then no more";
}

TEST_F(Views, OneLanguageWalkRefreshesEachNestedViewOnce) {
    engine::GameObject& nest = ui.Place("Test/Nest");
    nest.GetComponent<UIView>()->UpdateLanguage();
    // Inner lies below both Middle and Outer, so a walk restarted by each view on the way down
    // would refresh it more than once.
    for (const char* path : {"Middle", "Middle/Inner", "Middle/Inner/Hidden"}) {
        EXPECT_EQ(nest.Find(path)->GetComponent<CountingView>()->refreshes, 1) << path;
    }
}

TEST_F(Views, AViewHiddenForTheStoreReviewStaysHiddenWhenTheReviewEnds) {
    // The start-up store check has no store to ask here, and a failed check opens the gate: close it again.
    ui.run().prefs().SetInt(AppGate::STRING_KEY_APP_CHECK_FINISHED, 0);
    // Placed only after the gate is closed, because the view is expected to be hidden by the end
    // of the next frame.
    engine::GameObject& gated = ui.Place("Test/Gated");
    ui.app->Frame();
    EXPECT_FALSE(gated.activeSelf());
    ui.run().prefs().SetInt(AppGate::STRING_KEY_APP_CHECK_FINISHED, 1);
    ASSERT_TRUE(AppGate::appCheckHasFinished());
    ui.app->Wait(0.5);
    EXPECT_FALSE(gated.activeSelf());
}

TEST_F(Views, AViewTellsItsControllerWhenItsContentIsReady) {
    // Delays of 0 and -1 are both answered after 0.1 s, while 2 s is kept as given.
    for (auto [delay, expected] : {std::pair{0.0f, 0.1}, std::pair{-1.0f, 0.1}, std::pair{2.0f, 2.0}}) {
        UIViewController owner;
        // Stays at -1 if the callback never comes, which puts the difference below far outside the
        // tolerance.
        double toldAt = -1;
        owner.callbackUIFinish = OnUIViewDidFinishDelegate::Unbound([&] { toldAt = ui.run().time.time; });
        auto* view = ui.Instantiate<UIView>("Test/Gated");
        view->AssignController(&owner);
        double asked = ui.run().time.time;
        view->OnUIDidFinish(delay);
        ui.app->Wait(expected + 0.2);
        EXPECT_NEAR(toldAt - asked, expected, 1.5 / 60) << "delay " << delay;
    }
}

}  // namespace
}  // namespace ladder::testing
