/*
 * Sends the back key to a stack of screens, pop-ups, an input field and a navigation bar, and
 * checks that one of them takes it. BackScreen lies at the bottom and counts what reaches it, so
 * an unchanged count shows that something above took the key.
 */
#include "ui/view/back_key.h"

#include <gtest/gtest.h>

#include "engine/canvas/input_field.h"
#include "ui/popup/pop_up_manager.h"
#include "ui/view/navi_view_controller.h"
#include "ui_app.h"

namespace ladder::testing {
namespace {

/// A screen whose Back button counts.
class BackScreen : public UIView, public IBackKeyHandler {
public:
    static void Describe(engine::ClassBuilder<BackScreen>& c) { c.Base<UIView>(); }
    // Returning true reports the key as handled.
    bool OnKeyBack() override {
        ++backs;
        return true;
    }
    int backs = 0;
};

constexpr const char* kScreen = R"({
  "name": "Screen", "rect": {"anchor": "stretch"}, "BackScreen": {},
  "children": [
    {"name": "Field", "rect": {"size": [600, 140], "pos": [0, -600]}, "Image": {},
     "InputField": {"textComponent": "@Field/Text"},
     "children": [{"name": "Text", "rect": {"anchor": "stretch"}, "Text": {"color": "#24324A"}}]}
  ]
})";

constexpr const char* kPop = R"({"name": "Pop", "rect": {"anchor": "stretch"}, "UIViewPop": {},
  "children": [{"name": "Card", "rect": {"size": [400, 400]}, "Image": {}}]})";

class BackKeys : public ::testing::Test {
protected:
    // The registry callback gives BackScreen the name that kScreen uses for it. This has to happen
    // before `screen` is instantiated, so `ui` must stay declared first.
    UiApp ui{{{"Resources/Test/Screen.prefab", kScreen}, {"Resources/Test/Pop.prefab", kPop}},
             {},
             [](engine::Registry& registry) { registry.Add<BackScreen>("BackScreen"); }};
    BackScreen* screen = ui.Instantiate<BackScreen>("Test/Screen");

    void OpenPop() {
        PopUpManager::main()->Show("Test/Pop");
        ui.app->Frame();
    }
};

TEST_F(BackKeys, EachReleaseActsOnTheTopmostScreenOrPopUpOnly) {
    // Two pop-ups over the screen take three keys: the count goes from 2 to 1 to 0, and only the
    // third key reaches the screen.
    OpenPop();
    OpenPop();
    ui.app->Key("escape");
    EXPECT_EQ(ui.All<UIViewPop>().size(), 1u);
    ui.app->Key("escape");
    EXPECT_EQ(ui.All<UIViewPop>().size(), 0u);
    EXPECT_EQ(screen->backs, 0) << "closing a pop-up does not also go back on the screen below";
    ui.app->Key("escape");
    EXPECT_EQ(screen->backs, 1);
}

TEST_F(BackKeys, AReleaseThatEndsTheEditingOfAFieldGoesToTheFieldAlone) {
    auto* field = screen->object().Find("Field")->GetComponent<engine::InputField>();
    field->ActivateInputField();
    ui.app->Frame();
    ui.app->Key("escape");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(screen->backs, 0);
    ui.app->Key("escape");
    EXPECT_EQ(screen->backs, 1);
}

TEST_F(BackKeys, TheNavigationBarsBackButtonTakesTheKeyWhileItIsShown) {
    struct Plain : UIViewController {};
    // The bar keeps pointers to these controllers. Declared before `navi`, they are destroyed
    // after it, so its list does not outlive them.
    Plain first, second;
    NaviViewController navi;
    navi.SetViewParent(&ui.Canvas());
    navi.Push(&first);
    ui.app->Key("escape");
    EXPECT_EQ(navi.listController.size(), 1u) << "no back button on the first screen";
    EXPECT_EQ(screen->backs, 1) << "so the screen below takes it";
    navi.Push(&second);
    // With two controllers pushed the back button is shown: the key pops `second`, and the
    // screen's count stays at the 1 from before.
    ui.app->Key("escape");
    EXPECT_EQ(navi.listController.size(), 1u);
    EXPECT_EQ(screen->backs, 1);
}

}  // namespace
}  // namespace ladder::testing
