#pragma once
/// A one-line text box: a click gives it the keyboard, typed text goes in within its character limit and content
/// type, a caret blinks at the end of the text, and Enter, Escape or a press anywhere else ends the editing.
///
///     auto* field = box.AddComponent<InputField>();
///     field->textComponent = label;          // a Text child that shows the text
///     field->placeholder = hint;             // shown while the text is empty
///     field->contentType = InputContentType::IntegerNumber;
///     field->onEndEdit.AddListener(this, [this](const std::string& text) { Answer(text); });
///
/// The host hands keyboard input to the run's InputFocus, which passes it to the field being edited:
///
///     run.Main<InputFocus>().TypeText(utf8);       // text input, already composed
///     run.Main<InputFocus>().KeyPressed("Backspace");
///
/// Key names: "Backspace" removes the last character, "Return" (or "Enter") ends the editing, "Escape" puts the text
/// back as it was when the editing began and ends it. Text is added and removed at its end; there is no selection.
/// Not a multi-line editor and not an on-screen keyboard.

#include <string>
#include <string_view>

#include "engine/canvas/canvas.h"
#include "engine/canvas/events.h"
#include "engine/canvas/text.h"
#include "engine/canvas/widget_event.h"
#include "engine/scene/run.h"

namespace engine {

/// What a field accepts. Standard: anything on one line. IntegerNumber: digits, with a minus sign first.
/// DecimalNumber: the same and one decimal point. Alphanumeric: the letters A to Z in either case and digits.
enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };
inline std::span<const EnumEntry<InputContentType>> EnumNames(InputContentType) {
    static constexpr EnumEntry<InputContentType> names[] = {{"Standard", InputContentType::Standard},
                                                            {"IntegerNumber", InputContentType::IntegerNumber},
                                                            {"DecimalNumber", InputContentType::DecimalNumber},
                                                            {"Alphanumeric", InputContentType::Alphanumeric}};
    return names;
}

class InputField : public Component, public IPointerClickHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    /// The most characters the text may hold; 0 for no limit.
    int characterLimit = 0;
    InputContentType contentType = InputContentType::Standard;
    bool interactable = true;
    bool readOnly = false;
    /// Blinks per second; 0 keeps the caret on.
    float caretBlinkRate = 0.85f;
    float caretWidth = 4;
    Color caretColor = Color::Bytes(50, 50, 50);
    /// The text after every change, by typing or by `SetText`.
    WidgetEvent<const std::string&> onValueChanged;
    /// The text when the editing ends.
    WidgetEvent<const std::string&> onEndEdit;

    static void Describe(ClassBuilder<InputField>& c);

    const std::string& text() const { return text_; }
    /// Sets the text, cut to the content type and the limit, and reports it when it changed.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    /// Takes the keyboard: the caret shows and typed text comes here.
    void ActivateInputField();
    /// Ends the editing and reports the text to `onEndEdit`.
    void DeactivateInputField();
    bool isFocused() const { return focused_; }
    /// The caret's object, made when the field is first edited; null before.
    GameObject* caret() const { return caret_.Get(); }

    /// Adds typed text at the end: characters that the content type refuses or that pass the limit are dropped, a
    /// line break ends the editing. Returns whether the text changed.
    bool TypeText(std::string_view utf8);
    /// A named key; see the header's comment. Returns whether the field used it.
    bool KeyPressed(std::string_view name);

    void OnPointerClick(PointerEventData& event) override;
    void Awake() override { UpdateLabel(); }
    void OnDisable() override;

private:
    std::string Filtered(std::string_view utf8, std::string base) const;
    bool Accepts(const std::string& base, char32_t c) const;
    void Changed();
    void UpdateLabel();
    void PlaceCaret();
    void ShowCaret(bool shown);
    Sequence Blink();
    void RestartBlink();
    void EndEditing(bool report);

    std::string text_;
    std::string original_;
    bool focused_ = false;
    Ref<GameObject> caret_;
};

/// The field that has the keyboard: one for the run (`run.Main<InputFocus>()`), made when first asked for. The host
/// asks `WantsText()` to open or close the system's text input, and passes keys and text here. It is a per-run
/// singleton rather than a System because fields reach it from inside the frame's stages, where a System must not be
/// added.
class InputFocus {
public:
    InputField* focused() const { return focused_.Get(); }
    bool WantsText() const { return focused_.Get() != nullptr; }
    /// Gives the keyboard to a field; the one that had it ends its editing.
    void Focus(InputField* field);
    /// Ends the editing of the focused field, if any.
    void Blur();
    bool TypeText(std::string_view utf8);
    bool KeyPressed(std::string_view name);
    /// Told by the event system of every press: one that lands outside the focused field ends its editing.
    void PointerPressed(GameObject* hit);

private:
    friend class InputField;
    Ref<InputField> focused_;
};

}  // namespace engine
