// The tap-ladder game's small pop-ups: the gesture guide turns between its two explanations, and the menu's
// Continue closes it.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "screens/menu/ui_guide_gesture.h"
#include "screens/menu/ui_menu.h"
#include "support/app_run.h"
#include "ui/popup/pop_up_manager.h"
#include "ui/widgets/ui_image.h"

namespace ladder::testing {
namespace {

// Compares whole strings: a label that only contains the wanted words does not count.
bool Shows(AppRun& app, const std::string& text) {
    auto texts = app.Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Brings the app to the state both pop-up tests start from: consent is given first, then the
// pop-up is shown by its key and given time to open. The options reach the app before it starts,
// so a locale passed here already holds for the first screen.
struct PopApp {
    explicit PopApp(const char* key, AppRunOptions options = {}) : app(std::move(options)) {
        app.Wait(1);
        app.Click("UIPrivacy.OnClickBtnYes");
        app.Wait(0.5);
        PopUpManager::main()->ShowByKey(key);
        app.Wait(1);
    }
    /// A press and release in the middle of the screen, above the guide's picture.
    void Touch(bool release = true) {
        engine::Screen& screen = app.run().screen;
        app.Down(screen.width * 0.5f, screen.height * 0.55f);
        // With release false the press stays held, and the caller has to send the matching Up
        // itself.
        if (release) app.Up(screen.width * 0.5f, screen.height * 0.55f);
        app.Wait(0.3);
    }
    AppRun app;
};

constexpr const char* kTapText = "Tap: the lower hand reaches up past the other hand.";
constexpr const char* kSwipeText = "Swipe left or right: the two hands swap heights.";

TEST(GestureGuide, EachClickTurnsToTheOtherGestureAndAPressAloneChangesNothing) {
    PopApp guide("UIGuideGesture");
    UIGuideGesture* shown = guide.app.run().scene.FindObjectOfType<UIGuideGesture>();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(Shows(guide.app, kTapText));
    // Reads the sprite afresh on each call, since a turn of the guide puts another one in the same
    // image.
    auto picture = [&] { return shown->imageHand->image->sprite.get(); };
    // Kept for its address alone, to compare with later; it is not dereferenced after the guide
    // has turned.
    const engine::Sprite* tapPicture = picture();
    ASSERT_NE(tapPicture, nullptr);
    guide.Touch(false);
    EXPECT_TRUE(shown->isTap) << "a press without its release";
    // Ends the press that Touch(false) left held, at the same point, so that the two together make
    // one click.
    guide.app.Up(guide.app.run().screen.width * 0.5f, guide.app.run().screen.height * 0.55f);
    guide.app.Wait(0.3);
    EXPECT_FALSE(shown->isTap);
    EXPECT_TRUE(Shows(guide.app, kSwipeText));
    ASSERT_NE(picture(), nullptr);
    EXPECT_NE(picture(), tapPicture) << "the swipe has a picture of its own, found by its image key";
    guide.Touch();
    EXPECT_TRUE(shown->isTap);
    EXPECT_TRUE(Shows(guide.app, kTapText));
    guide.app.Click("UIGuideGesture.OnClickBtnBack");
    guide.app.Wait(1);
    EXPECT_TRUE(guide.app.Find("UIGuideGesture").empty());
    EXPECT_EQ(guide.app.Stats()["errors"], 0);
}

TEST(GestureGuide, ShowsItsWordsInChinese) {
    PopApp guide("UIGuideGesture", {.locale = "zh_CN"});
    EXPECT_TRUE(Shows(guide.app, "点一下：下面的手越过另一只手，向上抓。"));
}

TEST(InGameMenu, ContinueClosesItAndTheBackKeyToo) {
    PopApp menu("UIMenu");
    EXPECT_TRUE(Shows(menu.app, "Menu"));
    menu.app.Click("UIViewPop.Close");
    menu.app.Wait(1);
    EXPECT_TRUE(menu.app.Find("UIMenu").empty());
    // The first half closed the menu, so it is opened again for the back key to have something to
    // close.
    PopUpManager::main()->ShowByKey("UIMenu");
    menu.app.Wait(1);
    menu.app.Key("escape");
    menu.app.Wait(1);
    EXPECT_TRUE(menu.app.Find("UIMenu").empty());
    EXPECT_EQ(menu.app.Stats()["errors"], 0);
}

}  // namespace
}  // namespace ladder::testing
