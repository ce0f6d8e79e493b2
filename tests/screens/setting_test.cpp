/*
 * Opens the settings from the home screen's side bar in a running app and checks rows, layout,
 * switches, language choice and closing. SettingApp accepts the privacy notice and then writes the
 * review preference, which decides whether the rate and version rows exist. Rows are found by tag
 * and clicked by position, since positions shift with the review. What a click did is read back
 * from the preferences, the texts on screen or the live controller behind
 * SettingViewController::main(). Waits let a screen open or close before the next read.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/config/app_gate.h"
#include "app/core/app_constants.h"
#include "app/core/common.h"
#include "app/util/item_info.h"
#include "engine/storage/preferences.h"
#include "screens/setting/setting_view_controller.h"
#include "screens/setting/ui_setting_cell_item.h"
#include "support/app_run.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_image.h"

namespace ladder::testing {
namespace {

constexpr double kStarted = 1.0;
// What the language preference holds once the app speaks Chinese, whether chosen in the settings
// or taken from the locale.
constexpr int kChinese = 6;

bool Shows(AppRun& app, const std::string& text) {
    auto texts = app.Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

/// The app at home, privacy accepted, with the review gate as asked.
struct SettingApp {
    explicit SettingApp(AppRunOptions options = {}, bool reviewEnded = false) : app(std::move(options)) {
        app.Wait(kStarted);
        app.Click("UIPrivacy.OnClickBtnYes");
        app.Wait(kStarted);
        // The store check of the start has ended by now; the settings read the gate when they open.
        app.run().prefs().SetInt(AppGate::STRING_KEY_APP_CHECK_FINISHED, reviewEnded ? 1 : 0);
    }
    void OpenSettings() {
        app.Click("UIHomeSideBar.OnClickBtnSetting");
        app.Wait(kStarted);
    }
    /// The titles of the rows, top to bottom.
    std::vector<std::string> Rows() {
        // An item that is not an ItemInfo makes any_cast throw, which fails the test.
        std::vector<std::string> titles;
        for (const auto& item : SettingViewController::main().uiSetting->listItem)
            titles.push_back(std::any_cast<ItemInfo>(item).title);
        return titles;
    }
    // Turns a tag into the position Click expects; Language is row 0 during the review and row 2
    // after it. Gives -1 when the row is not there, as for the version row during the review.
    int RowOf(int tag) {
        auto& items = SettingViewController::main().uiSetting->listItem;
        for (size_t i = 0; i < items.size(); ++i) {
            if (std::any_cast<ItemInfo>(items[i]).tag == tag) return static_cast<int>(i);
        }
        return -1;
    }
    void ClickRow(int tag) {
        app.Click("UISettingCellItem.OnItemClick", RowOf(tag));
        app.Wait(kStarted);
    }
    AppRun app;
};

TEST(Settings, TheRowsFollowTheStoreReview) {
    struct Case {
        bool reviewEnded;
        std::vector<std::string> rows;
    };
    for (Case c : {Case{false, {"Language", "Music", "Sound effects"}},
                   Case{true, {"Rate the game", "Version", "Language", "Music", "Sound effects"}}}) {
        SCOPED_TRACE(c.reviewEnded ? "after the review" : "during the review");
        SettingApp s({}, c.reviewEnded);
        // The version is appended without a space, so a version of 1.2.3 reads Version(1.2.3). The
        // case is a copy, which leaves it free to change.
        if (c.reviewEnded) c.rows[1] += "(" + Common::GetAppVersion() + ")";
        s.OpenSettings();
        EXPECT_EQ(s.Rows(), c.rows);
        for (const auto& row : c.rows) EXPECT_TRUE(Shows(s.app, row)) << row;
        EXPECT_TRUE(Shows(s.app, "Settings"));
        // The plates cycle blue, orange, yellow down the list; only music and sound have a switch.
        const char* plates[] = {"SettingCellBgBlue", "SettingCellBgOringe", "SettingCellBgYellow"};
        auto& content = *SettingViewController::main().uiSetting->tableView->content;
        auto cells = content.GetComponentsInChildren<UISettingCellItem>(false);
        EXPECT_EQ(cells.size(), c.rows.size());
        for (UISettingCellItem* cell : cells) {
            // With five rows the indexes 0 to 4 give blue, orange, yellow, blue, orange.
            EXPECT_EQ(cell->imageBg->keyImage, plates[cell->index % 3]);
            bool isSwitch = cell->tagValue == UISettingControllerBase::TAG_SETTING_BACKGROUND_MUSIC ||
                            cell->tagValue == UISettingControllerBase::TAG_SETTING_SOUND;
            EXPECT_EQ(cell->btnSwitch->object().activeSelf(), isSwitch) << cell->tagValue;
        }
        EXPECT_EQ(s.app.Stats()["errors"], 0);
    }
}

TEST(Settings, TheCardHoldsAllFiveRowsOnEveryScreen) {
    struct Case {
        int width, height;
        const char* locale;
    };
    for (Case c : {Case{1920, 1080, "en_US"}, Case{1920, 1080, "zh_CN"}, Case{2732, 2048, "zh_CN"},
                   Case{1080, 1920, "en_US"}, Case{480, 800, "en_US"}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.locale);
        // The review counts as ended here, because that gives the longest list.
        SettingApp s({.width = c.width, .height = c.height, .locale = c.locale}, true);
        s.OpenSettings();
        nlohmann::json card;
        for (const auto& image : s.app.Find("Image")) {
            if (image["object"] == "Card") card = image["rect"];  // the settings' own, over the home
        }
        ASSERT_FALSE(card.is_null());
        std::vector<nlohmann::json> cells;
        for (const auto& cell : s.app.Find("UISettingCellItem")) {
            if (cell["active"]) cells.push_back(cell);
        }
        ASSERT_EQ(cells.size(), 5u);
        // Each row whole inside the card, which is whole on the screen: none waits below an edge to be scrolled to.
        EXPECT_GE(card[1].get<float>(), 0);
        // A rect is x, y, width, height, so index 1 plus index 3 is the far edge in height.
        EXPECT_LE(card[1].get<float>() + card[3].get<float>(), c.height);
        for (const auto& cell : cells) {
            const auto& r = cell["rect"];
            EXPECT_GE(r[1].get<float>(), card[1].get<float>()) << cell["fields"];
            EXPECT_LE(r[1].get<float>() + r[3].get<float>(), card[1].get<float>() + card[3].get<float>());
        }
    }
}

TEST(Settings, TheVersionRowSaysTheGameIsUpToDateWithOnlyOk) {
    // The version row exists just after the review; without it RowOf would give -1.
    SettingApp s({}, true);
    s.OpenSettings();
    s.ClickRow(UISettingControllerBase::TAG_SETTING_VERSION);
    EXPECT_TRUE(Shows(s.app, "You already have the newest version."));
    s.app.Click("UIViewAlert.OnClickBtnYes");
    EXPECT_THROW(s.app.Click("UIViewAlert.OnClickBtnNo"), std::runtime_error);
}

TEST(Settings, TheMusicSwitchFlipsThePreferenceAndTheHomeToggleFollows) {
    SettingApp s;
    s.OpenSettings();
    // Music starts switched on, so the first flip stores 0 and the second 1.
    for (int expected : {0, 1}) {
        s.app.Click("UISettingCellItem.CellSwitchDidClick", 0);
        EXPECT_EQ(s.app.Prefs()[AppString::STR_KEY_BACKGROUND_MUSIC], expected);
    }
    // The index counts the switches, not the rows: Language has none, so 0 is music and 1 is
    // sound.
    s.app.Click("UISettingCellItem.CellSwitchDidClick", 1);
    EXPECT_EQ(s.app.Prefs()[AppString::KEY_ENABLE_PLAYSOUND], 0);
    // A third flip turns music off again, so that both home buttons are expected grey after
    // closing.
    s.app.Click("UISettingCellItem.CellSwitchDidClick", 0);
    s.app.Click("UISettingControllerBase.OnClickBtnBack");
    s.app.Wait(kStarted);
    EXPECT_TRUE(s.app.Find("UISettingControllerBase").empty());
    // Off is grey on the home screen's side bar as soon as the settings close.
    for (const auto& image : s.app.Find("Image")) {
        if (image["object"] == "BtnMusic" || image["object"] == "BtnSound") {
            EXPECT_EQ(image["fields"]["color"], "#343434BE") << image["object"];
        }
    }
}

TEST(Settings, AChosenLanguageShowsAtOnceEverywhereAndSurvivesARestart) {
    SettingApp s;
    s.OpenSettings();
    EXPECT_TRUE(Shows(s.app, "Play"));
    // Looks the bar up on each call, so the later call measures the plate after the language
    // change.
    auto plateWidth = [] { return SettingViewController::main().uiSetting->imageBar->object().localRect().width; };
    float englishPlate = plateWidth();
    s.ClickRow(UISettingControllerBase::TAG_SETTING_LANGUAGE);
    ASSERT_FALSE(s.app.Find("UILanguage").empty());
    // The first entry of the chooser is Chinese, as the stored value below shows.
    s.app.Click("UILanguageCellItem.OnItemClick", 0);
    s.app.Wait(kStarted);
    EXPECT_TRUE(s.app.Find("UILanguage").empty());
    EXPECT_EQ(s.app.Prefs()[AppString::STR_KEY_LANGUAGE], kChinese);
    // The settings behind it and the home screen behind them both speak Chinese now.
    EXPECT_TRUE(Shows(s.app, "设置"));
    EXPECT_TRUE(Shows(s.app, "语言"));
    EXPECT_TRUE(Shows(s.app, "开始"));
    EXPECT_FALSE(Shows(s.app, "Play"));
    // The title plate fits the shorter title.
    EXPECT_LT(plateWidth(), englishPlate);
    s.app.Click("UISettingControllerBase.OnClickBtnBack");
    // The notice needs no second click: the home texts show straight after the restart, in the
    // language read back from the preferences.
    s.app.Restart();
    s.app.Wait(kStarted);
    EXPECT_TRUE(Shows(s.app, "开始"));
    EXPECT_EQ(s.app.Stats()["errors"], 0);
}

TEST(Settings, ClosingTheChooserWithoutAChoiceKeepsTheStoredLanguage) {
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "escape" : "back");
        // No language is picked here: the preference gets its value from the given locale at the
        // start, and closing must leave it.
        SettingApp s({.locale = "zh_CN"});
        s.OpenSettings();
        s.ClickRow(UISettingControllerBase::TAG_SETTING_LANGUAGE);
        if (escape) {
            s.app.Key("escape");
        } else {
            s.app.Click("UILanguage.OnClickBtnBack");
        }
        s.app.Wait(kStarted);
        EXPECT_TRUE(s.app.Find("UILanguage").empty());
        // One step back: the chooser went, the settings stay.
        EXPECT_FALSE(s.app.Find("UISettingControllerBase").empty());
        EXPECT_EQ(s.app.Prefs()[AppString::STR_KEY_LANGUAGE], kChinese);
        EXPECT_TRUE(Shows(s.app, "设置"));
        // Three rows, as the review has not ended, and in Chinese throughout.
        EXPECT_EQ(s.Rows(), (std::vector<std::string>{"语言", "音乐", "音效"}));
    }
}

TEST(Settings, EscapeClosesTheSettingsAndNothingElse) {
    SettingApp s;
    s.OpenSettings();
    // The second check below is there for the home screen: the key press must not go on to it and
    // raise an alert.
    s.app.Key("escape");
    s.app.Wait(kStarted);
    EXPECT_TRUE(s.app.Find("UISettingControllerBase").empty());
    EXPECT_TRUE(s.app.Find("UIViewAlert").empty());
}

}  // namespace
}  // namespace ladder::testing
