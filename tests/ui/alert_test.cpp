/*
 * Opens alerts through ViewAlertManager, answers them by click, direct call or back key, and
 * records each answer that reaches a receiver; a last test watches the loading picture change
 * frame by frame. Alerts take time to spring open and closed, so the tests wait between showing,
 * clicking and checking that one has gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/resources/texture_cache.h"
#include "ui/alert/ui_view_loading.h"
#include "ui/alert/view_alert_manager.h"
#include "ui/popup/pop_up_manager.h"
#include "ui/widgets/ui_button.h"
#include "ui_app.h"

namespace ladder::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

struct Answer {
    std::string keyName;
    bool isYes;
    bool operator==(const Answer&) const = default;
};

class Alerts : public ::testing::Test {
protected:
    std::unique_ptr<UiApp> ui = std::make_unique<UiApp>();
    std::vector<Answer> answers;

    OnUIViewAlertFinishedDelegate Receiver(std::string who) {
        // `who` is captured by value because the delegate runs long after Receiver has returned.
        // It prefixes the key name, so an answer shows both who was told and which alert it came
        // from.
        return OnUIViewAlertFinishedDelegate::Unbound([this, who](UIViewAlert* alert, bool isYes) {
            answers.push_back({who + ":" + alert->keyName, isYes});
        });
    }
    void Ask(const std::string& keyName, bool showNo, const std::string& who) {
        ViewAlertManager::main().ShowFull("Leave the game?", "Do you really want to close the game?", "OK", "Cancel",
                                          showNo, keyName, Receiver(who));
        ui->app->Frame();
    }
    UIViewAlert* Open() {
        auto alerts = ui->All<UIViewAlert>();
        return alerts.empty() ? nullptr : alerts.back();
    }
};

TEST_F(Alerts, AnAlertShowsItsTextsAndRoutesOneAnswerByItsKeyName) {
    Ask("STR_KEYNAME_VIEWALERT_UPDATE_VERSION", false, "home");
    UIViewAlert* alert = Open();
    ASSERT_NE(alert, nullptr);
    EXPECT_FALSE(alert->btnNo->object().activeSelf());
    ui->app->Wait(0.5);
    EXPECT_THAT(ui->app->Texts(), Contains("Do you really want to close the game?"));
    ui->app->Click("UIViewAlert.OnClickBtnYes");
    // Called directly, so it is the alert itself that must ignore the second answer. The pointer
    // still holds because the alert lives on until its closing ends.
    alert->OnClickBtnYes();
    EXPECT_THAT(answers, ElementsAre(Answer{"home:STR_KEYNAME_VIEWALERT_UPDATE_VERSION", true}))
        << "a second tap while it springs closed is no second answer";
    ui->app->Wait(0.6);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(ui->Errors(), 0);
}

TEST_F(Alerts, AllAnswersGoToTheLatestReceiverAndEachAlertKeepsItsKeyName) {
    Ask("STR_KEYNAME_VIEWALERT_EXIT_APP", true, "home");
    Ask("STR_KEYNAME_VIEWALERT_COMMENT", true, "game");
    ui->app->Wait(0.5);
    // Index 1 picks the second of the two open alerts, the one `game` asked for. The click further
    // down then answers the alert `home` asked for, yet `game` is told, since its receiver
    // replaced the earlier one.
    ui->app->Click("UIViewAlert.OnClickBtnNo", 1);
    ui->app->Wait(0.6);
    ui->app->Click("UIViewAlert.OnClickBtnYes");
    EXPECT_THAT(answers, ElementsAre(Answer{"game:STR_KEYNAME_VIEWALERT_COMMENT", false},
                                     Answer{"game:STR_KEYNAME_VIEWALERT_EXIT_APP", true}));
}

TEST_F(Alerts, TheCardIsASquareOfFourFifthsOfTheShorterSide) {
    for (auto [width, height] : {std::pair{1080, 1920}, std::pair{1920, 1080}}) {
        // Ends the old app before the next is built; the assignment alone would build the new one
        // while the old still lived.
        ui.reset();
        ui = std::make_unique<UiApp>(std::map<std::string, std::string>{},
                                     AppRunOptions{.width = width, .height = height});
        Ask("KEYNAME_VIEWALERT_VIDEO_FAIL", true, "fail");
        ui->app->Wait(0.5);
        engine::Rect card = Open()->objContent->localRect();
        // The shorter side is 1080 either way up, and four fifths of it is 864.
        EXPECT_FLOAT_EQ(card.width, 864) << width << "x" << height;
        EXPECT_FLOAT_EQ(card.height, 864) << width << "x" << height;
    }
}

TEST_F(Alerts, TheBackKeyAnswersNo) {
    Ask("STR_KEYNAME_VIEWALERT_EXIT_APP", true, "home");
    ui->app->Key("escape");
    ui->app->Key("escape");
    EXPECT_THAT(answers, ElementsAre(Answer{"home:STR_KEYNAME_VIEWALERT_EXIT_APP", false}));
}

TEST(Loading, ItPlaysItsSixtyEightPicturesInALoopAndStopsWhileHidden) {
    UiApp ui;
    auto* loading = ui.Instantiate<UIViewLoading>("Common/Prefab/UIKit/UIViewLoading/UIViewLoading");
    ASSERT_NE(loading, nullptr);
    auto frameShown = [&]() -> int {
        for (int frame = 0; frame < UIViewLoading::kFrameCount; ++frame) {
            // A picture is recognised by being the same cached texture, not by its contents; -1
            // means that none of them is shown.
            auto picture = TextureCache::main().Load(UIViewLoading::kFramePath + std::to_string(frame));
            if (picture && loading->imageLoading->texture == picture) return frame;
        }
        return -1;
    };
    std::vector<int> shown;
    for (int step = 0; step < 60 * 4; ++step) {
        ui.app->Frame();
        int frame = frameShown();
        // Only changes are kept, so a picture that stays for several frames counts once.
        if (frame >= 0 && (shown.empty() || shown.back() != frame)) shown.push_back(frame);
    }
    // More than a full round of 68 must be there before the checks below index up to shown[68].
    ASSERT_GT(shown.size(), 70u);
    for (int frame = 0; frame < UIViewLoading::kFrameCount; ++frame) EXPECT_EQ(shown[frame], frame);
    EXPECT_EQ(shown[UIViewLoading::kFrameCount], 0) << "and round again";

    loading->Show(false);
    int hiddenAt = frameShown();
    // At over 70 changes in four seconds, half a second would show at least eight new pictures if
    // it still played.
    ui.app->Wait(0.5);
    EXPECT_EQ(frameShown(), hiddenAt);
    EXPECT_EQ(ui.Errors(), 0);
}

}  // namespace
}  // namespace ladder::testing
