#pragma once
/// A label whose text, and colour, come from keys: the text key through the language tables, again on every
/// language change, the colour key through the colour table once, when the label is made. It may also fit its
/// width to the text.
///
/// Not a text engine: the drawing is the engine's Text (`title`), which the template gives.
///
///     {"name": "Title", "Text": {"fontSize": 64}, "UIText": {"title": "@", "keyText": "STR_SETTING"}}
///     label->SetKeyText("STR_LANGUAGE");   // shows that key's text in the current language

#include <string>

#include "engine/canvas/text.h"
#include "ui/view/ui_view.h"

class UIText : public UIView {
public:
    engine::Ref<engine::Text> title;
    /// Fit the width to the text plus `offsetW`; only a centred label shows the new width.
    bool isFitFontWidth = false;
    float offsetW = 0;
    /// The width last fitted.
    float width = 0;

    static void Describe(engine::ClassBuilder<UIText>& c);
    void Awake() override;
    void Start() override;
    void LayOut() override;
    void UpdateLanguage() override;

    const std::string& keyText() const { return _keyText; }
    /// Stores the key and shows its text (unless the key is blank).
    void SetKeyText(const std::string& key);
    std::string text() const;
    void SetText(const std::string& value);
    float fontSize() const;
    void SetFontSize(float size);
    engine::Color color() const;
    /// The colour alone; no new layout.
    void SetColor(engine::Color value);
    /// Shows the text of a key without keeping the key.
    void UpdateTextByKey(const std::string& key);
    void UpdateColorByKey(const std::string& key);

private:
    void SetTextOnly(const std::string& value);
};
