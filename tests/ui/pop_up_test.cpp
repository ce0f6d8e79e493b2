/*
 * Opens and closes pop-ups through PopUpManager and checks their order, their panels, their close
 * callback and what happens when a template is missing. Show puts up a panel at once and the
 * pop-up itself a frame later, so Open runs that frame before it returns. The fixture supplies
 * templates whose buttons lie in the same place, so a click that gets through to a lower pop-up
 * shows a panel that doesn't cover. Closed pop-ups are noted as slot and name, which tells whose
 * callback ran.
 */
#include <gtest/gtest.h>

#include "app/core/app_constants.h"
#include "app/sound/audio_cache.h"
#include "engine/canvas/canvas.h"
#include "ui/popup/pop_up_manager.h"
#include "ui_app.h"

namespace ladder::testing {
namespace {

class TestPop : public UIViewPop {
public:
    static void Describe(engine::ClassBuilder<TestPop>& c) {
        c.Base<UIViewPop>();
        // The template's button calls this by name as TestPop.OnClickBtn, so both names have to
        // agree with it.
        c.Handler("OnClickBtn", &TestPop::OnClickBtn);
    }
    void OnClickBtn() { ++clicks; }
    int clicks = 0;
};

// The extra text is pasted in behind the TestPop entry, so it must bring its own leading comma.
std::string PopTemplate(const std::string& name, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "rect": {"anchor": "stretch"}, "TestPop": {})" + extra + R"(,
      "children": [{"name": "Btn", "rect": {"size": [300, 200]}, "Image": {}, "Button": {"onClick": "TestPop.OnClickBtn"}}]})";
}

class PopUps : public ::testing::Test {
protected:
    UiApp ui{{{"Resources/Test/PopA.prefab", PopTemplate("PopA")},
              {"Resources/Test/PopB.prefab", PopTemplate("PopB")},
              {"Resources/Test/PopAnimated.prefab",
               PopTemplate("PopAnimated", R"(, "Animator": {"controller": "Test/Pop"})")},
              {"Resources/Test/Pop.json", R"({"default": "Open", "states": [{"name": "Open"}, {"name": "Close"}]})"}},
             {},
             [](engine::Registry& registry) { registry.Add<TestPop>("TestPop"); }};
    // Taken after ui is built, as members are made in the order they are declared.
    PopUpManager& manager = *PopUpManager::main();
    std::vector<std::string> closed;

    OnPopUpCloseDelegate Record(std::string slot) {
        // The slot is copied into the callback, because the callback runs long after Record has
        // returned.
        return OnPopUpCloseDelegate::Unbound(
            [this, slot](UIViewPop* pop) { closed.push_back(slot + ":" + pop->object().name); });
    }
    TestPop* Open(const std::string& path, std::string slot = "") {
        // The callback writes to this local variable, so the pop-up has to come within the one
        // frame below. It stays null if nothing opened.
        TestPop* opened = nullptr;
        manager.Show<TestPop>(path, engine::Delegate<void(TestPop*)>::Unbound([&](TestPop* pop) { opened = pop; }),
                              slot.empty() ? OnPopUpCloseDelegate() : Record(slot));
        ui.app->Frame();
        return opened;
    }
    engine::Image* PanelBehind(UIViewPop* pop) {
        engine::GameObject* canvas = pop->object().parent();
        // Looks at the sibling drawn directly before the pop-up, so a panel further down doesn't
        // count. The pop-up must not be the first child.
        engine::GameObject* before = canvas->GetChild(pop->object().GetSiblingIndex() - 1);
        return before->name == "Panel" ? before->GetComponent<engine::Image>() : nullptr;
    }
};

TEST_F(PopUps, APopUpOpensOneFrameLaterOverAPanelThatFadesInGameTime) {
    manager.Show<TestPop>("Test/PopA");
    // Nothing is open yet, and the request must not be remembered and used on the pop-up that
    // comes a frame later.
    manager.ClosePopup();
    EXPECT_EQ(ui.CountNamed("PopA"), 0) << "not before the next frame";
    ui.app->Frame();
    ASSERT_EQ(ui.All<TestPop>().size(), 1u) << "a close asked for before it opened closes nothing";
    UIViewPop* pop = ui.All<TestPop>()[0];
    engine::Image* panel = PanelBehind(pop);
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->color.a, PopUpManager::kPanelAlpha);
    EXPECT_EQ(UIRoot::ListPopup().size(), 1u);

    ui.run().time.timeScale = 0;
    ui.app->Wait(1);
    EXPECT_FLOAT_EQ(panel->color.a, PopUpManager::kPanelAlpha) << "the fade stops with the game's time";
    ui.run().time.timeScale = 1;
    ui.app->Wait(0.5);
    // The second spent at time scale 0 added nothing, so the panel darkens within this half second
    // of game time and stops at its end value.
    EXPECT_GT(panel->color.a, 0.8f);
    EXPECT_LE(panel->color.a, PopUpManager::kPanelAlphaEnd);
}

TEST_F(PopUps, OnlyTheTopTakesTouchesAndEveryCloseGoesToTheLatestCallback) {
    TestPop* a = Open("Test/PopA", "a");
    TestPop* b = Open("Test/PopB", "b");
    ASSERT_TRUE(a && b);
    // Both buttons lie in the middle of the screen. Button 0 is A's and is covered, button 1 is
    // B's and is free.
    EXPECT_THROW(ui.app->Click("TestPop.OnClickBtn", 0), std::runtime_error) << "the panel over A covers it";
    ui.app->Click("TestPop.OnClickBtn", 1);
    EXPECT_EQ(b->clicks, 1);

    b->Close();
    EXPECT_FALSE(b->IsAlive()) << "without an animator it goes at once";
    a->Close();
    // The second Show put B's callback in place of A's, and closing B does not bring A's back, so
    // A's close is reported under slot b.
    EXPECT_EQ(closed, (std::vector<std::string>{"b:PopB", "b:PopA"})) << "one slot: A's own callback is never called";
    EXPECT_TRUE(UIRoot::ListPopup().empty());
    ui.app->Wait(0.3);
    EXPECT_EQ(ui.CountNamed("Panel"), 0) << "panels fade out and go";
}

TEST_F(PopUps, ThePanelCoversTheScreenFromTheAskingAndEachPopUpComesRightOverItsOwn) {
    TestPop* a = Open("Test/PopA");
    ASSERT_TRUE(a);
    manager.Show<TestPop>("Test/PopB");
    // The panel stands between A and the pointer from the moment of asking, so a quick double tap
    // can't open something twice.
    EXPECT_THROW(ui.app->Click("TestPop.OnClickBtn", 0), std::runtime_error) << "a second tap before B has come";
    EXPECT_EQ(a->clicks, 0);

    // Two asked for in one frame: each opens over its own panel, not over the other's.
    manager.Show<TestPop>("Test/PopA");
    ui.app->Frame();
    std::vector<TestPop*> pops = ui.All<TestPop>();
    ASSERT_EQ(pops.size(), 3u);
    for (TestPop* pop : pops) EXPECT_NE(PanelBehind(pop), nullptr) << pop->object().GetSiblingIndex();
    EXPECT_EQ(manager.currentPopups.size(), 3u);
}

TEST_F(PopUps, APopUpWithAnAnimatorGoesWhenItsCloseHasPlayedAndClosesOnce) {
    Open("Test/PopA");
    TestPop* pop = Open("Test/PopAnimated");
    pop->Close();
    pop->Close();
    // The pop-up leaves the list at its first close, while its object still plays, so what is
    // counted here is PopA below it.
    EXPECT_EQ(manager.currentPopups.size(), 1u) << "a second close while it plays does not close the one below";
    // The object is still there after 0.45 seconds and gone after 0.55, so it goes in between,
    // when its Close state has played.
    ui.app->Wait(0.45);
    EXPECT_TRUE(pop->IsAlive());
    ui.app->Wait(0.1);
    EXPECT_EQ(ui.CountNamed("PopAnimated"), 0);
}

TEST_F(PopUps, ATemplateThatIsMissingOpensNothingAndLeavesNoPanel) {
    manager.Show<TestPop>("Test/Missing");
    ui.app->Frame();
    EXPECT_EQ(ui.Errors(), 1);
    // The panel was already up when the load failed, so it has to be taken down again or it would
    // go on blocking touches.
    EXPECT_EQ(ui.CountNamed("Panel"), 0);
    EXPECT_TRUE(manager.currentPanels.empty());
}

TEST(PopUpSounds, ThePopUpAndButtonSoundsAreWhereTheFrameworkPlaysThem) {
    UiApp ui;
    // Loaded by the constants that the code itself uses, so a moved or renamed sound file fails
    // here.
    for (const char* path : {UIViewPop::kSoundOpen, UIViewPop::kSoundClose, AppRes::AUDIO_BTN_CLICK}) {
        EXPECT_NE(AudioCache::main().Load(path), nullptr) << path;
    }
}

}  // namespace
}  // namespace ladder::testing
