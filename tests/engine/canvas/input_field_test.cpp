/*
 * Drives an input field as a user would: taps through the event system give it the keyboard, and
 * text and keys go in through the run's InputFocus. Listeners on the field record each change and
 * each end of editing, so the tests can compare the reported strings with the field's text and
 * with what the label shows. Focus has to come first, since typed text is refused while no field
 * holds it.
 */
#include "engine/canvas/input_field.h"

#include <string>
#include <vector>

#include "engine/canvas/canvas_fixture.h"

using namespace engine;

namespace {

/// A 600×100 field in the middle of the screen (y 910 to 1010) with a label and a hint, and a panel below it.
class InputFieldTest : public CanvasFixture {
protected:
    InputFieldTest() {
        GameObject& box = Panel("Name", *canvas, {600, 100});
        field = box.AddComponent<InputField>();
        // Anchors from corner to corner with no size delta stretch the label, and the hint after
        // it, over the whole field.
        label = Box("Text", box, {0, 0}, {0, 0}, {0, 0}, {1, 1}).AddComponent<Text>();
        hint = Box("Hint", box, {0, 0}, {0, 0}, {0, 0}, {1, 1}).AddComponent<Text>();
        hint->text = "Your name";
        field->textComponent = label;
        field->placeholder = hint;
        field->onValueChanged.AddListener(nullptr, [this](const std::string& text) { changes.push_back(text); });
        field->onEndEdit.AddListener(nullptr, [this](const std::string& text) { ends.push_back(text); });
        // Its middle is 500 below the screen's, at y 460, so it covers y 410 to 510, clear of the
        // field, and kElsewhere lands on it.
        Panel("Elsewhere", *canvas, {600, 100}, {0, -500});
        Frames(1);
    }
    InputFocus& focus() { return run->Main<InputFocus>(); }

    static constexpr glm::vec2 kField{540, 960}, kElsewhere{540, 460};
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TakesTypedTextWithinItsLimitAndContentType) {
    struct Case {
        InputContentType type;
        int limit;
        const char* typed;
        const char* kept;
    };
    // A limit of 0 means no limit. Limits count characters, not bytes: three kanji are kept at
    // limit 3 although they take nine bytes in UTF-8. A minus counts only at the front, so
    // "-12a3-4" keeps "-1234"; a second decimal point is dropped, so "-3.1.4x" keeps "-3.14". A
    // line break ends what a single-line field takes.
    const Case cases[] = {
        {InputContentType::Standard, 5, "hello world", "hello"},
        {InputContentType::Standard, 3, "日本語です", "日本語"},
        {InputContentType::IntegerNumber, 0, "-12a3-4", "-1234"},
        {InputContentType::DecimalNumber, 0, "-3.1.4x", "-3.14"},
        {InputContentType::Alphanumeric, 0, "ab c_9é!", "abc9"},
        {InputContentType::Standard, 0, "one\ntwo", "one"},
    };
    for (const Case& c : cases) {
        field->contentType = c.type;
        field->characterLimit = c.limit;
        field->SetTextWithoutNotify("");
        Tap(kField);
        ASSERT_TRUE(field->isFocused()) << c.typed;
        focus().TypeText(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
        EXPECT_EQ(label->text, c.kept) << "shown";
        // Return gives up the focus, so the next case's tap begins a fresh edit under its own type
        // and limit.
        focus().KeyPressed("Return");
        EXPECT_FALSE(field->isFocused());
        EXPECT_EQ(ends.back(), c.kept);
    }
    EXPECT_EQ(run->Errors(), 0);
}

TEST_F(InputFieldTest, EditsOnClickUntilEnterEscapeOrAPressElsewhere) {
    EXPECT_FALSE(focus().TypeText("x")) << "nothing has the keyboard";
    Tap(kField);
    EXPECT_TRUE(focus().WantsText());
    focus().TypeText("Sky");
    focus().KeyPressed("Backspace");
    EXPECT_EQ(field->text(), "Sk");
    EXPECT_EQ(changes, (std::vector<std::string>{"Sky", "Sk"}));
    EXPECT_FALSE(hint->enabled()) << "the hint hides behind text";

    ASSERT_NE(field->caret(), nullptr);
    EXPECT_TRUE(field->caret()->activeSelf());
    // 40 frames are about 0.67 s, within the caret's hidden phase; 36 more make about 1.27 s, when
    // it shows again.
    Frames(40);
    EXPECT_FALSE(field->caret()->activeSelf()) << "the caret blinks";
    Frames(36);
    EXPECT_TRUE(field->caret()->activeSelf());

    // A press on another object ends the edit and keeps the text, so "Sk" is reported to
    // onEndEdit.
    Tap(kElsewhere);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(field->caret()->activeSelf());
    EXPECT_EQ(ends, (std::vector<std::string>{"Sk"}));
    EXPECT_FALSE(focus().TypeText("y"));

    // This edit starts from "Sk" and reaches "Sky". Escape returns to the text the edit began
    // with, and onEndEdit still fires, with the restored text.
    Tap(kField);
    focus().TypeText("y");
    focus().KeyPressed("Escape");
    EXPECT_EQ(field->text(), "Sk") << "Escape puts the text back";
    EXPECT_EQ(ends, (std::vector<std::string>{"Sk", "Sk"}));

    Tap(kField);
    focus().KeyPressed("Backspace");
    focus().KeyPressed("Backspace");
    // "Sk" has two characters, so this third Backspace meets an empty field and must do nothing.
    focus().KeyPressed("Backspace");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(hint->enabled());
    EXPECT_EQ(run->Errors(), 0);
}

}  // namespace
