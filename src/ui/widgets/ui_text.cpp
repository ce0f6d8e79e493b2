/*
 * Shows keyed or plain text in a label and, when isFitFontWidth is set, sizes the label to the
 * measured text plus offsetW. SetTextOnly changes the words without a layout, so the methods built
 * on it can finish their changes and then call LayOut. Awake must find the Text component before
 * it applies the language and the colour.
 */
#include "ui/widgets/ui_text.h"

#include "app/core/common.h"
#include "engine/scene/log.h"

void UIText::Describe(engine::ClassBuilder<UIText>& c) {
    c.Base<UIView>();
    c.Field("title", &UIText::title);
    c.Field("isFitFontWidth", &UIText::isFitFontWidth);
    c.Field("offsetW", &UIText::offsetW);
}

void UIText::Awake() {
    UIView::Awake();
    // A label's own Text needs no reference in the template.
    if (!title) title = object().GetComponent<engine::Text>();
    UpdateLanguage();
    engine::Log::Debug("keyColor=", keyColor);
    if (!Common::isBlankString(keyColor)) SetColor(GetKeyColor());
    if (!Common::isBlankString(_keyText)) SetTextOnly(GetTextOfKey(_keyText));
    LayOut();
}

void UIText::Start() {
    UIView::Start();
    LayOut();
}

void UIText::UpdateLanguage() {
    UIView::UpdateLanguage();
    std::string localized = GetTextOfKey(_keyText);
    // When the lookup gives blank text, the label keeps the words it has.
    if (!Common::isBlankString(localized)) SetTextOnly(localized);
    LayOut();
}

void UIText::LayOut() {
    UIView::LayOut();
    if (!isFitFontWidth || !title || !IsAlive()) return;
    engine::GameObject& self = object();
    if (!self.isRect()) return;
    KeepOffsetsUnlessCentred keep(self);
    // Kept in a member because UIButton::FitTitle reads it after calling this method. With offsetW
    // 20 and a measured length of 180 it becomes 200.
    width = offsetW + Common::GetStringLength(title->text, title->font, static_cast<int>(title->fontSize));
    self.SetSizeDelta({width, self.rect()->sizeDelta.y});
}

void UIText::SetKeyText(const std::string& key) {
    // The key is stored even when blank, but a blank key does not clear the words on show.
    _keyText = key;
    if (!Common::isBlankString(key)) SetTextOnly(GetTextOfKey(key));
    LayOut();
}

std::string UIText::text() const {
    return title ? title->text : std::string();
}

void UIText::SetTextOnly(const std::string& value) {
    if (title) title->SetText(value);
}

void UIText::SetText(const std::string& value) {
    SetTextOnly(value);
    LayOut();
}

float UIText::fontSize() const {
    return title ? title->fontSize : 0;
}

void UIText::SetFontSize(float size) {
    if (title) title->fontSize = size;
    LayOut();
}

engine::Color UIText::color() const {
    return title ? title->color : engine::Color::White();
}

void UIText::SetColor(engine::Color value) {
    if (title) title->color = value;
}

// Does not store the key, so the next UpdateLanguage returns to the text of _keyText if that has
// one.
void UIText::UpdateTextByKey(const std::string& key) {
    SetTextOnly(GetTextOfKey(key));
    LayOut();
}

void UIText::UpdateColorByKey(const std::string& key) {
    SetColor(GetColorOfKey(key));
}
