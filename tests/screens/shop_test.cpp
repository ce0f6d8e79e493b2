/*
 * Plays the coin shop inside the whole app on a stepped clock: which rows show, how they fit the
 * screen, what they pay and how the shop closes. Each run of the app is a new AppRun with its own
 * temporary data folder, so no balance carries over from one to the next. OpenShop brings the app
 * to the shop; the checks then read the screen through Texts and Find, and the stored balance
 * through Prefs. Nothing moves unless frames are stepped, so a Wait stands between an action and
 * the check of its result.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/core/common.h"
#include "app/language/language.h"
#include "engine/storage/preferences.h"
#include "screens/share/share_view_controller.h"
#include "screens/shop/shop_view_controller.h"
#include "screens/shop/ui_shop.h"
#include "support/app_run.h"
#include "support/drive_screens.h"

namespace ladder::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;
using ::testing::UnorderedElementsAreArray;

constexpr double kStarted = 1.0;
// The row titles are matched whole and in English, which fits AppRun's default locale; a reworded
// title counts as a missing row.
constexpr const char* kVideoRow = "Watch a video: +10 coins";
constexpr const char* kRateRow = "Rate the game in the store";
constexpr const char* kShareRow = "Share the game: +5 coins";

/// The app past the privacy notice, with the store review over so that videos may play, and the shop open.
void OpenShop(AppRun& app) {
    // Stored before the first frame is stepped, so that code running in those frames already finds
    // it.
    app.run().prefs().SetInt("app_check_finished", 1);
    app.Wait(kStarted);
    app.Click("UIPrivacy.OnClickBtnYes");
    app.Wait(kStarted);
    // A failed ASSERT here returns from OpenShop only; the calling test runs on with the shop
    // closed.
    ASSERT_TRUE(ShowScreen("shop"));
    app.Wait(kStarted);
}

// Keeps the order in which Texts meets the rows, so a caller can check the order as well as the
// presence.
std::vector<std::string> RowTitles(AppRun& app) {
    std::vector<std::string> titles;
    for (const std::string& text : app.Texts()) {
        if (text == kVideoRow || text == kRateRow || text == kShareRow) titles.push_back(text);
    }
    return titles;
}

// Reads the stored balance, not the label, so that comparing it with the "Coins:" text checks one
// against the other. A balance never stored counts as 0.
int Gold(AppRun& app) {
    return app.Prefs().value("KEY_GAME_GOLD", 0);
}

TEST(CoinShop, RowsFollowTheChannel) {
    struct Case {
        std::vector<std::string> editions;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {{}, {kVideoRow, kRateRow, kShareRow}},
        {{"huawei"}, {kVideoRow, kShareRow}},
    };
    for (const Case& c : cases) {
        AppRun app({.editions = c.editions});
        OpenShop(app);
        // The order counts here, unlike in the test that turns the screen.
        EXPECT_EQ(RowTitles(app), c.rows) << (c.editions.empty() ? "main" : c.editions[0]);
        EXPECT_THAT(app.Texts(), Contains("Coins:" + std::to_string(Gold(app))));
        EXPECT_EQ(app.Stats()["errors"], 0);
    }
}

TEST(CoinShop, TurningTheScreenRefitsTheRowsAndKeepsWhatTheyShow) {
    AppRun app;
    OpenShop(app);
    const std::vector<std::string> all = {kVideoRow, kRateRow, kShareRow};
    // One app goes through all three sizes, so each size after the first has to refit rows laid
    // out for another.
    for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1080, 1920}, std::pair{2732, 2048}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        app.Resize(width, height);
        app.Wait(kStarted);
        EXPECT_THAT(RowTitles(app), UnorderedElementsAreArray(all));
        // One to a row, every row whole on the screen and clear of the balance.
        auto items = app.Find("UIShopCellItem");
        ASSERT_EQ(items.size(), 3u);
        // Stays 0 when no image sits on an object named GoldPlate, which the ASSERT_GT below turns
        // into a failure.
        float balanceBottom = 0;
        for (const auto& image : app.Find("Image")) {
            if (image["object"] == "GoldPlate") balanceBottom = image["rect"][1].get<float>();
        }
        ASSERT_GT(balanceBottom, 0);
        for (size_t i = 0; i < items.size(); ++i) {
            const auto& rect = items[i]["rect"];
            EXPECT_GE(rect[1].get<float>(), 0) << i;
            // A rect is x, y, width, height with y growing upwards, so y + height is the row's top
            // edge and the plate's y is its bottom edge. One unit of overlap is allowed.
            EXPECT_LE(rect[1].get<float>() + rect[3].get<float>(), balanceBottom + 1) << i;
            if (i > 0) {
                // Strictly lower than the row before: two items side by side would have the same y
                // and fail.
                EXPECT_LT(rect[1].get<float>(), items[i - 1]["rect"][1].get<float>()) << "below the one before";
            }
        }
    }
    EXPECT_EQ(app.Stats()["errors"], 0);
}

TEST(CoinShop, AWatchedVideoCreditsTenCoinsAndTheBalanceShowsItAtOnce) {
    AppRun app;
    OpenShop(app);
    int start = Gold(app);
    // The rows share one handler, so the index picks the row in tree order: 0 is the video, 1 the
    // rating, 2 the sharing.
    app.Click("UICellItemBase.OnItemClick", 0);
    app.Wait(kStarted);
    EXPECT_EQ(Gold(app), start) << "nothing before the video has been watched";
    // The desktop's stand-in video runs three seconds, then reports that it was watched to the end.
    app.Wait(4);
    EXPECT_EQ(Gold(app), start + UIShop::GOLD_VIDEO);
    EXPECT_THAT(app.Texts(), Contains("Coins:" + std::to_string(start + UIShop::GOLD_VIDEO)));
    EXPECT_EQ(app.Stats()["errors"], 0);
}

TEST(CoinShop, RatingStoresTheDateAndOpensTheStorePageWithoutCoins) {
    AppRun app;
    OpenShop(app);
    // Counted before the click, because intents set up earlier in the run are in the count too.
    int intents = app.android().Count("android.content.Intent", "setData");
    int start = Gold(app);
    app.Click("UICellItemBase.OnItemClick", 1);
    app.Wait(kStarted);
    app.PassParentGate();  // the shipped game is for children
    // The gate passes only half a second after its last key, so this second covers it.
    app.Wait(kStarted);
    EXPECT_EQ(Gold(app), start);
    std::string today = Common::GetDateString();
    EXPECT_EQ(app.Prefs().value(UIShop::KEY_HAS_COMMENT, ""), today);
    EXPECT_EQ(today.size(), std::string("yyyy-MM-dd").size());
    EXPECT_EQ(app.android().Count("android.content.Intent", "setData"), intents + 1)
        << "the store's own app, on Android";
}

TEST(CoinShop, EveryPickInTheSharePickerCreditsFiveCoinsAgain) {
    AppRun app;
    OpenShop(app);
    int start = Gold(app);
    app.Click("UICellItemBase.OnItemClick", 2);
    app.Wait(kStarted);
    app.PassParentGate();
    app.Wait(kStarted);
    ASSERT_EQ(app.Find("UIShare").size(), 1u) << "the share picker opens over the shop, behind the gate";
    // A pick as the picker hands it on; the picker stays open for another.
    ItemInfo email;
    email.source = "email";
    for (int pick = 1; pick <= 2; ++pick) {
        ShareViewController::main().OnUIShareDidClick(email);
        app.Wait(kStarted);
        // Measured from the balance before the first pick, so the second round expects twice
        // GOLD_SHARE and fails if a repeated pick pays nothing.
        EXPECT_EQ(Gold(app), start + pick * UIShop::GOLD_SHARE);
    }
    EXPECT_EQ(app.Find("UIShare").size(), 1u);
    EXPECT_THAT(app.Texts(), Contains("Coins:" + std::to_string(start + 2 * UIShop::GOLD_SHARE)));
}

TEST(CoinShop, ALanguageChangeShowsAtOnceOnTheOpenShop) {
    constexpr int kChinese = 6;
    AppRun app;
    OpenShop(app);
    Language::main().SetLanguage(kChinese, true);
    app.Wait(kStarted);
    std::vector<std::string> texts = app.Texts();
    for (const char* text : {"商店", "看视频：+10 金币", "去商店给游戏评分", "分享游戏：+5 金币"}) {
        EXPECT_THAT(texts, Contains(text));
    }
    EXPECT_THAT(texts, Contains("金币:" + std::to_string(Gold(app))));
    // The old title must be gone, which rules out new rows drawn beside the old ones.
    EXPECT_THAT(texts, Not(Contains(kVideoRow)));
}

TEST(CoinShop, BackButtonAndBackKeyEachCloseOnlyTheShop) {
    for (bool byKey : {false, true}) {
        AppRun app;
        OpenShop(app);
        if (byKey) {
            app.Key("escape");
        } else {
            app.Click("UIShop.OnClickBtnBack");
        }
        app.Wait(kStarted);
        // Find returns hidden components too, marked inactive, so an empty result means the shop
        // is gone and not just switched off.
        EXPECT_TRUE(app.Find("UIShop").empty()) << (byKey ? "key" : "button");
        EXPECT_FALSE(app.Find("UIHomeBase").empty()) << "the home screen stays, with no exit alert";
        EXPECT_TRUE(app.Find("UIViewAlert").empty());
    }
}

}  // namespace
}  // namespace ladder::testing
