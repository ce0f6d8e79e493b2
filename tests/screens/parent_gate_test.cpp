/*
 * Opens the parent gate over a running app and checks its question, answers, closing and layout,
 * then that settings and shop put it before their store pages. GateApp accepts the privacy notice,
 * opens the gate and records each pass its delegate reports. Tests read the two factors from the
 * live view, type the product on the number keys, and wait out the delay before the gate closes or
 * clears. The last test uses a plain AppRun, because there the gate must be opened by the screens
 * themselves.
 */
#include <algorithm>
#include <any>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/config/app_gate.h"
#include "app/util/item_info.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/storage/preferences.h"
#include "screens/parent_gate/parent_gate_view_controller.h"
#include "screens/setting/setting_view_controller.h"
#include "screens/setting/ui_setting_controller_base.h"
#include "screens/shop/ui_shop.h"
#include "support/app_run.h"
#include "support/drive_screens.h"

namespace ladder::testing {
namespace {

// Seconds stepped so that a screen has opened or closed before it is looked at.
constexpr double kStarted = 1.0;
/// The keys run 1 to 9, then 0.
int KeyIndex(int digit) {
    // Digit 1 gives 10 % 10 = 0, digit 9 gives 18 % 10 = 8 and digit 0 gives 9. Adding 9 instead
    // of subtracting 1 keeps the result for 0 from going negative.
    return (digit + 9) % 10;
}

// Gives the first object of that class and name, or a null JSON value when there is none.
nlohmann::json FindNamed(AppRun& app, const std::string& className, const std::string& object) {
    for (const auto& found : app.Find(className)) {
        if (found["object"] == object) return found;
    }
    return nullptr;
}

/// The app at home, with a gate opened over it whose passes are counted.
struct GateApp {
    // The notice has to be answered first, so that the gate opens over a plain home screen.
    explicit GateApp(AppRunOptions options = {}) : app(std::move(options)) {
        app.Wait(kStarted);
        app.Click("UIPrivacy.OnClickBtnYes");
        app.Wait(kStarted);
        Open();
    }
    void Open() {
        // The callback holds this object's address, so a GateApp must stay in place while its gate
        // is open.
        ParentGateViewController::ShowParentGate(OnUIParentGateDidCloseDelegate::Unbound(
            [this](UIParentGate*, bool isLongPress) { passes.push_back(isLongPress); }));
        app.Wait(kStarted);
    }
    // Null once the gate has closed, which is how the tests see that it is gone.
    nlohmann::json Gate() {
        auto found = app.Find("UIParentGate");
        return found.empty() ? nullptr : found.at(0);
    }
    // Needs an open gate. The factors are read from the view's fields at each call, so the product
    // belongs to the question now shown.
    int Product() {
        auto fields = Gate()["fields"];
        return fields["randomNum0"].get<int>() * fields["randomNum1"].get<int>();
    }
    // The tens go first because the boxes fill in the order of typing. For 42 the keys clicked are
    // those at index 3 and 1.
    void Type(int tens, int units) {
        app.Click("UIParentGate.OnClickImageNum", KeyIndex(tens));
        app.Click("UIParentGate.OnClickImageNum", KeyIndex(units));
    }
    // Valid only while the gate is open, as are Boxes and MarkShown, which go through it.
    UIParentGate& View() { return *ParentGateViewController::main().ui; }
    std::vector<std::string> Boxes() { return {View().textResult0->text, View().textResult1->text}; }
    bool MarkShown() { return View().imageStatus->object().activeInHierarchy(); }

    AppRun app;
    // One entry for each call of the delegate, holding its long-press flag. Empty means that
    // nothing has passed.
    std::vector<bool> passes;
};

TEST(ParentGate, TheRightProductPassesHalfASecondLaterAndCloses) {
    GateApp gate;
    int product = gate.Product();
    // These bounds keep the product at two digits, which is what Type and the two boxes can hold.
    EXPECT_GE(product, 12);
    EXPECT_LE(product, 81);
    gate.Type(product / 10, product % 10);
    EXPECT_TRUE(gate.MarkShown());
    EXPECT_EQ(gate.Boxes(), (std::vector<std::string>{std::to_string(product / 10), std::to_string(product % 10)}));
    // The mark and both digits are visible at once, but the pass must not be reported until the
    // delay is over.
    EXPECT_TRUE(gate.passes.empty());
    // Just over the half second, so the pass is due while little else has time to happen.
    gate.app.Wait(0.6);
    EXPECT_EQ(gate.passes, std::vector<bool>{true});
    EXPECT_TRUE(gate.Gate().is_null());
    EXPECT_EQ(gate.app.Stats()["errors"], 0);
}

TEST(ParentGate, AWrongAnswerClearsAfterASecondAndKeepsTheQuestion) {
    GateApp gate;
    int product = gate.Product();
    // Must differ from the product and still have two digits. 81 becomes 82; 99 would become 100,
    // so 98 is taken instead.
    int wrong = product == 99 ? 98 : product + 1;
    // Kept from before the wrong answer, to compare with the question left after the boxes are
    // cleared.
    auto question = gate.Gate()["fields"];
    gate.Type(wrong / 10, wrong % 10);
    EXPECT_TRUE(gate.MarkShown());
    // A little more than the second after which the mark and the digits go away.
    gate.app.Wait(1.1);
    EXPECT_FALSE(gate.MarkShown());
    EXPECT_EQ(gate.Boxes(), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(gate.Gate()["fields"]["randomNum0"], question["randomNum0"]);
    EXPECT_EQ(gate.Gate()["fields"]["randomNum1"], question["randomNum1"]);
    EXPECT_TRUE(gate.passes.empty());
    // The same question, answered right now, still passes.
    gate.Type(product / 10, product % 10);
    // This wait covers the shorter delay of a right answer. A single entry in the list shows that
    // the wrong attempt left none.
    gate.app.Wait(0.6);
    EXPECT_EQ(gate.passes, std::vector<bool>{true});
}

TEST(ParentGate, BackAndEscapeCloseWithoutPassing) {
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "escape" : "back");
        GateApp gate;
        if (escape) {
            gate.app.Key("escape");
        } else {
            gate.app.Click("UIParentGate.OnClickBtnBack");
        }
        gate.app.Wait(kStarted);
        EXPECT_TRUE(gate.Gate().is_null());
        EXPECT_TRUE(gate.passes.empty());
        // The home screen is still there, and the key went to the gate alone: no exit alert.
        EXPECT_TRUE(gate.app.Find("UIViewAlert").empty());
        EXPECT_FALSE(gate.app.Find("UIHomeBase").empty());
    }
}

TEST(ParentGate, EveryOpeningAsksAFreshQuestionOnAFreshView) {
    GateApp gate;
    // Closes the gate opened by the constructor, so that each round below starts with none.
    gate.app.Click("UIParentGate.OnClickBtnBack");
    gate.app.Wait(kStarted);
    std::vector<int> products;
    for (int i = 0; i < 6; ++i) {
        gate.Open();
        ASSERT_EQ(gate.app.Find("UIParentGate").size(), 1u);
        products.push_back(gate.Product());
        gate.app.Click("UIParentGate.OnClickBtnBack");
        gate.app.Wait(kStarted);
    }
    // The count is 6 only if all six products equal the first. Some repeats are allowed, since
    // random questions may coincide.
    EXPECT_NE(std::count(products.begin(), products.end(), products[0]), 6);
}

TEST(ParentGate, LogoAboveTheKeysInPortraitAndBesideThemInLandscape) {
    struct Case {
        int width, height;
        bool sideBySide;
    };
    // The last size is a portrait one with sides much closer in length, and must still put the
    // logo above the keys.
    for (Case c : {Case{1080, 1920, false}, Case{1920, 1080, true}, Case{2048, 2732, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        GateApp gate({.width = c.width, .height = c.height});
        // A rect holds left, bottom, width and height, so a centre is the start plus half the
        // size.
        auto logo = FindNamed(gate.app, "Image", "Logo")["rect"];
        auto num = FindNamed(gate.app, "Image", "Num")["rect"];
        float logoX = logo[0].get<float>() + logo[2].get<float>() / 2,
              logoY = logo[1].get<float>() + logo[3].get<float>() / 2;
        float numX = num[0].get<float>() + num[2].get<float>() / 2,
              numY = num[1].get<float>() + num[3].get<float>() / 2;
        if (c.sideBySide) {
            EXPECT_LT(logoX, numX);
            EXPECT_NEAR(logoY, numY, 1);
        } else {
            // The vertical axis points up: the logo above the keys has the larger value.
            EXPECT_GT(logoY, numY);
            EXPECT_NEAR(logoX, numX, 1);
        }
        // Every key is on screen, square, and none overlaps the next.
        std::vector<nlohmann::json> keyRects;
        // Collected by key name, so the position in this list is the number in the name.
        for (int d = 0; d < 10; ++d)
            keyRects.push_back(FindNamed(gate.app, "Button", "Key" + std::to_string(d))["rect"]);
        for (const auto& r : keyRects) {
            EXPECT_NEAR(r[2].get<float>(), r[3].get<float>(), 1);
            EXPECT_GE(r[0].get<float>(), 0);
            EXPECT_LE(r[0].get<float>() + r[2].get<float>(), c.width);
        }
        // The right edge of Key1 against the left edge of Key2, with one unit allowed for
        // rounding.
        EXPECT_LE(keyRects[1][0].get<float>() + keyRects[1][2].get<float>(), keyRects[2][0].get<float>() + 1);
        // The title keeps clear of the close button, which stands over the card's top right corner.
        // The gate's own, over everything: the last of their names.
        nlohmann::json title, close;
        // There is no break, so a later match replaces an earlier one from a screen below the
        // gate.
        for (const auto& text : gate.app.Find("Text")) {
            if (text["object"] == "Title") title = text["rect"];
        }
        for (const auto& button : gate.app.Find("Button")) {
            if (button["object"] == "BtnBack") close = button["rect"];
        }
        ASSERT_FALSE(title.is_null() || close.is_null());
        // The two are apart if the title ends left of the button or stays below its lower edge.
        // Either is enough, and touching edges count as apart.
        bool apart = title[0].get<float>() + title[2].get<float>() <= close[0].get<float>() ||
                     title[1].get<float>() + title[3].get<float>() <= close[1].get<float>();
        EXPECT_TRUE(apart) << title << " " << close;
    }
}

TEST(ParentGate, InAKidsAppTheStorePagesOfSettingsAndShopWaitForIt) {
    struct Case {
        const char* name;
        std::function<void(AppRun&)> rate;
    };
    // Finds the rating row by its tag, so the test does not depend on the order of the settings
    // rows. The cast throws if an item holds anything but an ItemInfo.
    auto settingsRow = [](AppRun& app) {
        auto& items = SettingViewController::main().uiSetting->listItem;
        for (size_t i = 0; i < items.size(); ++i) {
            if (std::any_cast<ItemInfo>(items[i]).tag == UISettingControllerBase::TAG_SETTING_COMMENT)
                app.Click("UISettingCellItem.OnItemClick", static_cast<int>(i));
        }
    };
    for (const Case& c : std::initializer_list<Case>{{"settings",
                                                      [&](AppRun& app) {
                                                          // The action runs twice in each case. The second
                                                          // time the screen is already there, so only the row
                                                          // is clicked.
                                                          if (app.Find("UISettingControllerBase").empty()) {
                                                              app.Click("UIHomeSideBar.OnClickBtnSetting");
                                                              app.Wait(kStarted);
                                                          }
                                                          settingsRow(app);
                                                      }},
                                                     {"coin shop", [](AppRun& app) {
                                                          if (app.Find("UIShop").empty()) {
                                                              // The assertion leaves only this lambda. The test
                                                              // itself goes on and then fails where it expects the
                                                              // gate.
                                                              ASSERT_TRUE(ShowScreen("shop"));
                                                              app.Wait(kStarted);
                                                          }
                                                          app.Click("UICellItemBase.OnItemClick",
                                                                    1);  // video, rating, share
                                                      }}}) {
        SCOPED_TRACE(c.name);
        AppRun app;
        app.Wait(kStarted);
        app.Click("UIPrivacy.OnClickBtnYes");
        app.Wait(kStarted);
        // Set before the screens are opened, so they are built with the app check recorded as
        // finished.
        app.run().prefs().SetInt(AppGate::STRING_KEY_APP_CHECK_FINISHED, 1);
        // Store pages are counted by the Android intents that were given an address to open.
        auto storePages = [&] { return app.android().Count("android.content.Intent", "setData"); };
        // Taken after the start, so that only what the rating row or the shop item opens is
        // measured.
        int before = storePages();

        c.rate(app);
        app.Wait(kStarted);
        // The action has led to the gate and not straight to the store.
        ASSERT_EQ(app.Find("UIParentGate").size(), 1u);
        app.Key("escape");
        app.Wait(kStarted);
        EXPECT_EQ(storePages(), before) << "a closed gate opens no store page";
        EXPECT_FALSE(app.Prefs().contains(UIShop::KEY_HAS_COMMENT)) << "and counts as no rating";

        // The same action again in the same run, which shows that a gate closed without passing
        // does not block the next attempt.
        c.rate(app);
        app.Wait(kStarted);
        app.PassParentGate();
        app.Wait(kStarted);
        // Exactly one more than at the start: the closed gate added nothing, and passing opens the
        // page once.
        EXPECT_EQ(storePages(), before + 1) << "the store page opens once the product is typed";
        EXPECT_EQ(app.Stats()["errors"], 0);
    }
}

}  // namespace
}  // namespace ladder::testing
