/*
 * Runs a one-line text field: filters what is typed or set, keeps the label, hint and caret in
 * step with the text, and tracks which field owns the keyboard. Keys and text enter through
 * InputFocus, which passes them to its focused field; a change by typing or SetText ends in
 * Changed, which updates the label before listeners hear of it. Ownership is held twice, in the
 * field's focused_ flag and in InputFocus's focused_ reference, and ActivateInputField and
 * EndEditing keep the two in step. Listeners may destroy a field or move the keyboard, so events
 * come last in a method or are followed by a check.
 */
#include "engine/canvas/input_field.h"

#include <algorithm>

#include "engine/text/utf8.h"

namespace engine {

namespace {
/// The caret's height in font sizes, and where its middle sits above the baseline.
constexpr float kCaretHeight = 1.1f;
constexpr float kCaretRise = 0.3f;
/// A line's middle from the box's edge, in font sizes, for an empty text aligned to the top or bottom.
constexpr float kEmptyLineMiddle = 0.6f;

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), so a two-byte letter
// counts once towards characterLimit.
size_t CodePoints(std::string_view text) {
    size_t count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}
}  // namespace

void InputField::Describe(ClassBuilder<InputField>& c) {
    c.Field("textComponent", &InputField::textComponent);
    c.Field("placeholder", &InputField::placeholder);
    c.Field("text", &InputField::text_);
    c.Field("characterLimit", &InputField::characterLimit);
    c.Field("contentType", &InputField::contentType);
    c.Field("interactable", &InputField::interactable);
    c.Field("readOnly", &InputField::readOnly);
    c.Field("caretBlinkRate", &InputField::caretBlinkRate);
    c.Field("caretWidth", &InputField::caretWidth);
    c.Field("caretColor", &InputField::caretColor);
    c.Field("onValueChanged", &InputField::onValueChanged);
    c.Field("onEndEdit", &InputField::onEndEdit);
}

// The text.

bool InputField::Accepts(const std::string& base, char32_t c) const {
    if (c < 0x20 || c == 0x7F) return false;
    if (characterLimit > 0 && CodePoints(base) >= static_cast<size_t>(characterLimit)) return false;
    switch (contentType) {
        case InputContentType::Standard:
            return true;
        case InputContentType::IntegerNumber:
            return IsDigit(c) || (c == '-' && base.empty());
        case InputContentType::DecimalNumber:
            return IsDigit(c) || (c == '-' && base.empty()) || (c == '.' && base.find('.') == std::string::npos);
        case InputContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
    }
    return false;
}

// `base` grows as characters are accepted, and the next one is judged against it: with a limit of
// 3, adding "cd" to "ab" gives "abc". What `base` held at the start is not checked again.
std::string InputField::Filtered(std::string_view utf8, std::string base) const {
    size_t at = 0;
    while (at < utf8.size()) {
        char32_t c = NextCodePoint(utf8, at);
        if (Accepts(base, c)) AppendUtf8(base, c);
    }
    return base;
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    text_ = Filtered(value, {});
    UpdateLabel();
}

void InputField::SetText(const std::string& value) {
    std::string filtered = Filtered(value, {});
    // Compared after filtering, so setting "12a" on an integer field that holds "12" reports
    // nothing.
    if (filtered == text_) return;
    text_ = std::move(filtered);
    Changed();
}

void InputField::Changed() {
    UpdateLabel();
    if (focused_) RestartBlink();
    onValueChanged.Invoke(*this, text_);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.Get()) label->SetText(text_);
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
    // Comes after the label has its new text, because the caret's place is read from the label's
    // layout.
    PlaceCaret();
}

// Typing.

bool InputField::TypeText(std::string_view utf8) {
    if (!focused_ || readOnly || !interactable) return false;
    // One line: a line break ends the editing, and what follows it is not typed.
    size_t lineEnd = utf8.find_first_of("\r\n");
    // Without a line break lineEnd is npos and substr takes the whole input.
    std::string typed = Filtered(utf8.substr(0, lineEnd), text_);
    bool changed = typed != text_;
    Ref<InputField> self(this);
    if (changed) {
        text_ = std::move(typed);
        Changed();
    }
    if (lineEnd != std::string_view::npos && self) EndEditing(true);
    return changed;
}

bool InputField::KeyPressed(std::string_view name) {
    if (!focused_) return false;
    if (name == "Return" || name == "Enter" || name == "KeypadEnter") {
        EndEditing(true);
        return true;
    }
    if (name == "Escape") {
        Ref<InputField> self(this);
        SetText(original_);
        if (self) EndEditing(true);
        return true;
    }
    if (name == "Backspace") {
        if (readOnly || !interactable || text_.empty()) return false;
        // Steps back to the first byte of the last character: for the bytes 61 C3 A9, cut goes
        // from 2 to 1 and 61 stays.
        size_t cut = text_.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
        text_.erase(cut);
        Changed();
        return true;
    }
    return false;
}

// Focus.

void InputField::OnPointerClick(PointerEventData&) {
    if (!focused_) ActivateInputField();
}

void InputField::ActivateInputField() {
    if (focused_ || !interactable || !isActiveAndEnabled()) return;
    InputFocus& focus = run().Main<InputFocus>();
    Ref<InputField> self(this);
    focus.Focus(nullptr);  // the field that had the keyboard reports its end first
    // The old field's onEndEdit may have destroyed this one or focused another, which then keeps
    // the keyboard.
    if (!self || focus.focused()) return;
    focus.focused_ = this;
    focused_ = true;
    original_ = text_;
    PlaceCaret();
    RestartBlink();
}

void InputField::DeactivateInputField() {
    EndEditing(true);
}

void InputField::EndEditing(bool report) {
    if (!focused_) return;
    // Cleared before the event, so a listener that calls DeactivateInputField returns at once and
    // onEndEdit is not sent twice.
    focused_ = false;
    StopAllSequences();
    ShowCaret(false);
    if (run().HasMain<InputFocus>()) {
        InputFocus& focus = run().Main<InputFocus>();
        if (focus.focused() == this) focus.focused_ = nullptr;
    }
    if (report) onEndEdit.Invoke(*this, text_);
}

void InputField::OnDisable() {
    // A field that is hidden or destroyed while edited lets the keyboard go without reporting.
    EndEditing(false);
}

// The caret.

void InputField::RestartBlink() {
    // The running blink stops first, or two would toggle one caret. The new one starts with the
    // caret on, so it stays visible during typing.
    StopAllSequences();
    StartSequence(Blink());
}

Sequence InputField::Blink() {
    bool shown = true;
    while (true) {
        ShowCaret(shown);
        if (caretBlinkRate <= 0) co_return;
        // Half a period on, half off: at 0.85 blinks per second each lasts about 0.59 seconds. The
        // rate is read anew on each turn.
        co_await RealSeconds(0.5 / caretBlinkRate);
        shown = !shown;
    }
}

void InputField::ShowCaret(bool shown) {
    if (!shown && !caret_) return;
    if (!caret_) {
        // Goes under the label, because PlaceCaret works in the label's box, measured from its
        // lower left corner.
        GameObject& parent = textComponent ? textComponent->object() : object();
        GameObject& made = object().scene().Create("Caret", &parent);
        made.SetAnchors({0, 0}, {0, 0});
        auto* image = made.AddComponent<Image>();
        image->raycastTarget = false;
        caret_ = &made;
        PlaceCaret();
    }
    if (auto* image = caret_->GetComponent<Image>()) image->color = caretColor;
    caret_->SetActive(shown);
}

void InputField::PlaceCaret() {
    GameObject* caretObject = caret_.Get();
    Text* label = textComponent.Get();
    if (!caretObject || !label) return;
    Rect box = label->object().localRect();
    float fontSize = label->fontSize;
    const TextLayout& layout = label->Layout();
    glm::vec2 middle;
    if (!text_.empty() && !layout.lines.empty()) {
        const TextLine& line = layout.lines.back();
        middle = {line.left + line.width, line.baseline + kCaretRise * fontSize};
    } else {
        // The value counts three columns per row from the top, so 4 is the centre of the box.
        // Heights run upwards: in a box 60 high with font size 20, the top row's middle is at 48
        // and the bottom row's at 12.
        int anchor = static_cast<int>(label->alignment);
        float across[3] = {0, box.width / 2, box.width};
        float down[3] = {box.height - kEmptyLineMiddle * fontSize, box.height / 2, kEmptyLineMiddle * fontSize};
        middle = {across[anchor % 3], down[anchor / 3]};
    }
    caretObject->SetSizeDelta({caretWidth, kCaretHeight * fontSize});
    caretObject->SetAnchoredPosition(middle);
}

// The keyboard's owner.

void InputFocus::Focus(InputField* field) {
    InputField* old = focused_.Get();
    if (old == field) return;
    focused_ = nullptr;
    if (old) old->DeactivateInputField();
    // ActivateInputField records the new owner. It refuses a field that is not interactable, and
    // then nobody has the keyboard.
    if (field && field->IsAlive()) field->ActivateInputField();
}

void InputFocus::Blur() {
    Focus(nullptr);
}

bool InputFocus::TypeText(std::string_view utf8) {
    InputField* field = focused_.Get();
    return field && field->TypeText(utf8);
}

bool InputFocus::KeyPressed(std::string_view name) {
    InputField* field = focused_.Get();
    return field && field->KeyPressed(name);
}

void InputFocus::PointerPressed(GameObject* hit) {
    InputField* field = focused_.Get();
    if (!field) return;
    GameObject& own = field->object();
    // A press on an object below the field in the tree counts as inside; a press that hits nothing
    // (null) ends the editing.
    if (hit && (hit == &own || hit->IsChildOf(&own))) return;
    field->DeactivateInputField();
}

}  // namespace engine
