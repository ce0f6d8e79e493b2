/*
 * Checks the picture cards at two levels: the LearnData tests hand JSON text straight to
 * GameLearnData, and the Learn tests press buttons and keys on the running screen.
 * GameLearnData::main() holds the cards and the current index, so the screen tests can compare
 * what is shown with indexItem. A LearnFixture supplies the options and the overlay folder, and
 * any replaced card file must be written there before the AppRun is built. LearnFixture::Open then
 * leads from the first start to the screen, and the waits after clicks give transitions time to
 * end.
 */
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "games/learn/game_learn_data.h"
#include "games/learn/learn_fixture.h"
#include "games/learn/ui_game_item_list.h"
#include "games/learn/ui_game_learn.h"
#include "support/log_capture.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_text.h"

namespace ladder::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

// Passed to ParseItems along with the text; the parser puts it in front of its warnings, which the
// tests search for.
constexpr const char* kFile = "Level/Learn.json";

TEST(LearnData, ReadsTheCardsInOrderAndSkipsOneWithoutAnId) {
    LearnFixture learn;
    AppRun app(learn.Options());
    LogCapture log;
    GameLearnData& data = GameLearnData::main();
    // Of the four entries the second has no id and the third has a number where text is needed, so
    // two cards remain and "cat" moves up to index 1. The "pinyin" value ends up in the artist
    // field.
    data.ParseItems(R"({"items": [{"id": "apple", "pinyin": "a"}, {"pinyin": "x"}, {"id": 3}, {"id": "cat"}]})", kFile);
    ASSERT_EQ(data.GetTotal(), 2);
    EXPECT_EQ(data.GetItemInfo(0)->id, "apple");
    EXPECT_EQ(data.GetItemInfo(0)->artist, "a");
    EXPECT_TRUE(data.GetItemInfo(0)->pic.ends_with("/Image/Learn/apple.png"));
    EXPECT_EQ(data.GetItemInfo(1)->id, "cat");
    EXPECT_EQ(data.GetItemInfo(1)->artist, "") << "a card without a reading reads as empty";
    // An index just past the last card gives null, not a wrapped or clamped card.
    EXPECT_EQ(data.GetItemInfo(2), nullptr);
    // Warnings count by place in the file, from 0 and including skipped entries, so they name
    // items 1 and 2 although the kept cards are also numbered 0 and 1.
    EXPECT_EQ(log.Count("Level/Learn.json: item 1 has no \"id\""), 1);
    EXPECT_EQ(log.Count("Level/Learn.json: item 2 has no \"id\""), 1);
}

TEST(LearnData, AFileThatHoldsNoCardsGivesNoneAndSaysWhy) {
    struct Case {
        std::optional<std::string> text;
        const char* fault;
    };
    // Absent text and empty text share one message, broken JSON is reported with its line, and
    // "items" holding a string is treated like no array at all.
    for (const Case& c :
         {Case{std::nullopt, "missing or empty"}, Case{"", "missing or empty"}, Case{"{\"items\": [", "line 1"},
          Case{R"({"cards": []})", "no \"items\" array"}, Case{R"({"items": "apple"})", "no \"items\" array"},
          Case{R"({"items": []})", "no cards with an id"}}) {
        SCOPED_TRACE(c.fault);
        LearnFixture learn;
        AppRun app(learn.Options());
        LogCapture log;
        GameLearnData::main().ParseItems(c.text, kFile);
        EXPECT_EQ(GameLearnData::main().listItem.size(), 0u);
        EXPECT_GE(log.Count(std::string(kFile) + ": "), 1);
        EXPECT_GE(log.Count(c.fault), 1);
    }
}

TEST(Learn, CardsStepBothWaysAndWrapRound) {
    LearnFixture learn;
    AppRun app(learn.Options());
    LearnFixture::Open(app);
    EXPECT_TRUE(LearnFixture::Shows(app, "Cat"));
    EXPECT_TRUE(LearnFixture::Shows(app, "xiǎo māo"));
    app.Click("UIGameLearn.OnClickBtnNext");
    app.Wait(0.5);
    EXPECT_TRUE(LearnFixture::Shows(app, "Dog"));
    // From Dog at index 1 the first press goes to 0 and the second wraps to the last card. The
    // presses follow each other without a wait, and both must count.
    app.Click("UIGameLearn.OnClickBtnPre");
    app.Click("UIGameLearn.OnClickBtnPre");
    app.Wait(0.5);
    EXPECT_TRUE(LearnFixture::Shows(app, "Umbrella")) << "previous on the first card shows the last";
    app.Click("UIGameLearn.OnClickBtnNext");
    app.Wait(0.5);
    EXPECT_TRUE(LearnFixture::Shows(app, "Cat")) << "next on the last card shows the first";

    app.Click("UIGameLearn.OnClickBtnHideText");
    app.Wait(0.1);
    // Contains compares whole texts, so this looks for a label reading exactly "Cat". Only the
    // name is hidden; the reading stays, and a second press brings the name back.
    EXPECT_THAT(app.Texts(), Not(Contains("Cat"))) << "the name can be hidden for guessing";
    EXPECT_TRUE(LearnFixture::Shows(app, "xiǎo māo"));
    app.Click("UIGameLearn.OnClickBtnHideText");
    app.Wait(0.1);
    EXPECT_TRUE(LearnFixture::Shows(app, "Cat"));

    app.Key("escape");
    app.Wait(LearnFixture::kStep);
    EXPECT_TRUE(app.Find("UIGameLearn").empty());
    EXPECT_FALSE(app.Find("UIHomeCenterBar").empty());
    EXPECT_EQ(app.Stats()["errors"], 0);
}

TEST(Learn, TheArrowKeysStepButNotUnderTheList) {
    LearnFixture learn;
    AppRun app(learn.Options());
    LearnFixture::Open(app);
    app.Key("right");
    // The index changes with the key press itself, so no wait is needed before reading it.
    EXPECT_EQ(GameLearnData::main().indexItem, 1);
    app.Key("left");
    app.Key("left");
    EXPECT_EQ(GameLearnData::main().indexItem, GameLearnData::main().GetTotal() - 1);
    app.Click("UIGameLearn.OnClickBtnList");
    app.Wait(LearnFixture::kStep);
    // Had the key reached the screen below, the index would have wrapped from the last card to 0.
    app.Key("right");
    EXPECT_EQ(GameLearnData::main().indexItem, GameLearnData::main().GetTotal() - 1) << "the list has the keys";
}

TEST(Learn, ThePictureFlipsAsTheCardChanges) {
    LearnFixture learn;
    AppRun app(learn.Options());
    LearnFixture::Open(app);
    app.Click("UIGameLearn.OnClickBtnNext");
    UIGameLearn* view = app.run().scene.FindObjectOfType<UIGameLearn>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isFlip);
    // The flip has two halves of kFlipSeconds each, and isFlip covers only the first. Waiting 1.1
    // times that length passes the end of a half with a small margin; the second wait sees the
    // picture facing front again.
    app.Wait(UIGameLearn::kFlipSeconds * 1.1);
    EXPECT_FALSE(view->isFlip) << "a new flip may start while the picture turns back";
    app.Wait(UIGameLearn::kFlipSeconds * 1.1);
    glm::vec3 euler = view->imageItem->object().localEulerAngles();
    EXPECT_NEAR(euler.y, 0, 0.5);
}

TEST(Learn, LandscapePutsTheReadingBesideTheNameAlsoAfterATurn) {
    LearnFixture learn;
    AppRun app(learn.Options(1920, 1080));
    LearnFixture::Open(app);
    EXPECT_TRUE(LearnFixture::Shows(app, "Cat(xiǎo māo)"));
    // In landscape the reading is joined to the name in a single text, so it must not appear as a
    // text of its own as well.
    EXPECT_THAT(app.Texts(), Not(Contains("xiǎo māo")));

    app.Resize(1080, 1920);
    app.Wait(0.5);
    EXPECT_TRUE(LearnFixture::Shows(app, "Cat"));
    EXPECT_TRUE(LearnFixture::Shows(app, "xiǎo māo"));
    app.Resize(1920, 1080);
    app.Wait(0.5);
    // Steps on after two turns without opening the screen again, so the layout now in use must be
    // the one that receives the new card.
    app.Click("UIGameLearn.OnClickBtnNext");
    app.Wait(0.5);
    EXPECT_TRUE(LearnFixture::Shows(app, "Dog(xiǎo gǒu)")) << "the buttons follow the turn";
}

TEST(Learn, ACardChosenFromTheListIsShownAndMarkedNextTime) {
    LearnFixture learn;
    AppRun app(learn.Options());
    LearnFixture::Open(app);
    app.Click("UIGameLearn.OnClickBtnList");
    app.Wait(LearnFixture::kStep);
    ASSERT_EQ(app.Find("UIGameItemList").size(), 1u);
    EXPECT_TRUE(LearnFixture::Shows(app, "All cards"));
    app.Click("UIGameItemListCell.OnItemClick", 4);
    app.Wait(LearnFixture::kStep);
    EXPECT_TRUE(app.Find("UIGameItemList").empty());
    EXPECT_EQ(GameLearnData::main().indexItem, 4);
    EXPECT_TRUE(LearnFixture::Shows(app, "Cow"));

    app.Click("UIGameLearn.OnClickBtnList");
    app.Wait(LearnFixture::kStep);
    int blue = 0;
    std::vector<UIGameItemListCell*> cells;
    app.run().scene.Walk([&](engine::GameObject& obj) {
        // Only cells active in the scene are gathered, since a hidden one says nothing about what
        // the player sees.
        if (auto* cell = obj.GetComponent<UIGameItemListCell>(); cell && obj.activeInHierarchy()) cells.push_back(cell);
    });
    ASSERT_FALSE(cells.empty());
    for (UIGameItemListCell* cell : cells) {
        bool isCow = cell->textTitle->text() == "Cow";
        // Checks both directions: the current card has the marking colour, and no other cell does.
        EXPECT_EQ(cell->textTitle->color() == engine::Color::Hex(UIGameItemListCell::kColorTitleCurrent), isCow)
            << cell->textTitle->text();
        blue += isCow;
    }
    // The loop alone would also pass if no cell read "Cow", so this makes sure that the marked one
    // was really there.
    EXPECT_EQ(blue, 1);
    app.Click("UIGameItemList.OnClickBtnBack");
    app.Wait(LearnFixture::kStep);
    EXPECT_TRUE(LearnFixture::Shows(app, "Cow"));
    EXPECT_EQ(app.Stats()["errors"], 0);
}

TEST(Learn, WithNoCardsOnlyTheWayBackIsLeft) {
    for (const char* content : {"", "{\"items\": [", R"({"items": []})", R"({"items": [{"pinyin": "a"}]})"}) {
        SCOPED_TRACE(content);
        LearnFixture learn;
        // Written before the app is built, so the faulty file is in place when the cards are
        // loaded.
        learn.overlay.Write(LearnFixture::kCardFile, content);
        AppRun app(learn.Options());
        // Has to be listening before the screen opens, because the warning counted below is
        // expected from that first visit.
        LogCapture log;
        LearnFixture::Open(app);
        EXPECT_TRUE(LearnFixture::Shows(app, "No picture cards to show yet."));
        const int warned = log.Count("Learn.json: ");
        EXPECT_GE(warned, 1) << "the fault is named";
        for (const char* button :
             {"OnClickBtnNext", "OnClickBtnPre", "OnClickBtnPlay", "OnClickBtnList", "OnClickBtnHideText"}) {
            // Click throws for a button that cannot be pressed, so each of these must be out of
            // reach while Back still works.
            EXPECT_THROW(app.Click(std::string("UIGameLearn.") + button), std::runtime_error) << button;
        }
        app.Click("UIGameLearn.OnClickBtnBack");
        app.Wait(LearnFixture::kStep);
        EXPECT_FALSE(app.Find("UIHomeCenterBar").empty());
        // Enters a second time to show that the message is still there but the log has not grown.
        app.Click("UIHomeCenterBar.OnClickBtnLearn");
        app.Wait(LearnFixture::kStep);
        EXPECT_TRUE(LearnFixture::Shows(app, "No picture cards to show yet."));
        EXPECT_EQ(log.Count("Learn.json: "), warned) << "warned once a run, not at every look";
        EXPECT_EQ(app.Stats()["errors"], 0);
    }
}

}  // namespace
}  // namespace ladder::testing
