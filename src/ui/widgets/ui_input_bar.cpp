/*
 * Connects an input field and its placeholder to keyed texts and colours, and passes the field's
 * events on to a delegate. Awake finds the field, fills in the texts through UpdateLanguage and
 * then applies the colours. Setters of text and font size run the layout, while colour setters do
 * not. Getters fall back to empty text, 0 or white when their part is missing. The delegate is
 * looked up again for each event, so a component destroyed in the meantime is not called.
 */
#include "ui/widgets/ui_input_bar.h"

#include "app/core/common.h"
#include "engine/scene/log.h"

void UIInputBar::Describe(engine::ClassBuilder<UIInputBar>& c) {
    c.Base<UIView>();
    c.Field("inputField", &UIInputBar::inputField);
    c.Field("titlePlaceHold", &UIInputBar::titlePlaceHold);
    c.Field("isFitFontWidth", &UIInputBar::isFitFontWidth);
    c.Field("offsetW", &UIInputBar::offsetW);
    c.Field("keyTextPlaceHold", &UIInputBar::keyTextPlaceHold);
    c.Field("keyColorPlaceHold", &UIInputBar::keyColorPlaceHold);
    // Templates refer to these two handlers by the strings given here, so a changed string must be
    // changed in the templates too.
    c.Handler("OnInputFieldValueChanged", &UIInputBar::OnInputFieldValueChanged);
    c.Handler("OnInputFieldEnd", &UIInputBar::OnInputFieldEnd);
}

void UIInputBar::Awake() {
    UIView::Awake();
    // Has to precede UpdateLanguage and SetColor, which skip their work while there is no field.
    if (!inputField) inputField = object().GetComponent<engine::InputField>();
    UpdateLanguage();
    engine::Log::Debug("keyColor=", keyColor);
    if (!Common::isBlankString(keyColor)) SetColor(GetKeyColor());
    if (!Common::isBlankString(keyColorPlaceHold)) SetColorPlaceHold(GetColorOfKey(keyColorPlaceHold));
    LayOut();
}

void UIInputBar::UpdateLanguage() {
    UIView::UpdateLanguage();
    // Set without notifying, so filling in the keyed text is not reported as a change. With a key
    // set, each call replaces what the box holds; a blank key leaves it alone.
    if (inputField && !Common::isBlankString(_keyText)) inputField->SetTextWithoutNotify(GetTextOfKey(_keyText));
    if (titlePlaceHold && !Common::isBlankString(keyTextPlaceHold)) {
        titlePlaceHold->SetText(GetTextOfKey(keyTextPlaceHold));
    }
    LayOut();
}

// Null when the field or its text component is not set, so callers test the result.
engine::Text* UIInputBar::InputText() const {
    return inputField ? inputField->textComponent.Get() : nullptr;
}

std::string UIInputBar::text() const {
    return inputField ? inputField->text() : std::string();
}

void UIInputBar::SetText(const std::string& value) {
    if (inputField) inputField->SetText(value);
    LayOut();
}

std::string UIInputBar::textPlaceHold() const {
    return titlePlaceHold ? titlePlaceHold->text : std::string();
}

void UIInputBar::SetTextPlaceHold(const std::string& value) {
    if (titlePlaceHold) titlePlaceHold->SetText(value);
    LayOut();
}

float UIInputBar::fontSize() const {
    engine::Text* label = InputText();
    return label ? label->fontSize : 0;
}

void UIInputBar::SetFontSize(float size) {
    if (engine::Text* label = InputText()) label->fontSize = size;
    LayOut();
}

float UIInputBar::fontSizePlaceHold() const {
    return titlePlaceHold ? titlePlaceHold->fontSize : 0;
}

void UIInputBar::SetFontSizePlaceHold(float size) {
    if (titlePlaceHold) titlePlaceHold->fontSize = size;
    LayOut();
}

engine::Color UIInputBar::color() const {
    engine::Text* label = InputText();
    return label ? label->color : engine::Color::White();
}

void UIInputBar::SetColor(engine::Color value) {
    if (engine::Text* label = InputText()) label->color = value;
}

engine::Color UIInputBar::colorPlaceHold() const {
    return titlePlaceHold ? titlePlaceHold->color : engine::Color::White();
}

void UIInputBar::SetColorPlaceHold(engine::Color value) {
    if (titlePlaceHold) titlePlaceHold->color = value;
}

void UIInputBar::SetDelegate(IUIInputBarDelegate* delegate) {
    delegate_ = delegate;
    // A cast across the object's bases, from the delegate interface to its component side; null
    // for a null delegate and for one that is not a component.
    auto* component = dynamic_cast<engine::Component*>(delegate);
    delegateIsComponent_ = component != nullptr;
    // Held weakly, so the bar can notice the component's end without owning its life record.
    delegateLife_ = component ? component->Lifetime() : nullptr;
}

IUIInputBarDelegate* UIInputBar::iDelegate() const {
    // A delegate that is not a component has no lifetime to check. Its owner must keep it alive,
    // or clear it with SetDelegate(nullptr) first.
    if (!delegateIsComponent_) return delegate_;
    auto life = delegateLife_.lock();
    // An expired record and one no longer marked alive both count as destroyed.
    return life && life->alive ? delegate_ : nullptr;
}

void UIInputBar::OnInputFieldValueChanged() {
    engine::Log::Debug("OnInputFieldValueChanged text=", text());
    if (IUIInputBarDelegate* delegate = iDelegate()) delegate->OnUIInputBarValueChanged(this);
}

void UIInputBar::OnInputFieldEnd() {
    engine::Log::Debug("OnInputFieldEnd text=", text());
    if (IUIInputBarDelegate* delegate = iDelegate()) delegate->OnUIInputBarEnd(this);
}
