/*
 * Keeps a scroll rectangle's content tall enough for the text inside it. SetText ends in LayOut,
 * which measures the text, estimates the height and writes it to the content object. Colour and
 * font size are set alone, so a new size reaches the height at the next LayOut.
 */
#include "ui/widgets/ui_text_view.h"

#include "app/core/common.h"
#include "engine/scene/log.h"

void UITextView::Describe(engine::ClassBuilder<UITextView>& c) {
    c.Base<UIView>();
    c.Field("scrollRect", &UITextView::scrollRect);
    c.Field("objScrollContent", &UITextView::objScrollContent);
    c.Field("textContent", &UITextView::textContent);
}

void UITextView::Awake() {
    UIView::Awake();
    if (!Common::isBlankString(keyColor)) SetTextColor(GetKeyColor());
}

std::string UITextView::text() const {
    return textContent ? textContent->text : std::string();
}

void UITextView::SetText(const std::string& value) {
    if (textContent) textContent->SetText(value);
    LayOut();
}

void UITextView::SetTextColor(engine::Color color) {
    if (textContent) textContent->color = color;
}

void UITextView::SetFontSize(int size) {
    if (textContent) textContent->fontSize = static_cast<float>(size);
}

void UITextView::SetContentHeight(float height) {
    engine::GameObject* content = objScrollContent.Get();
    if (!content || !content->isRect()) return;
    content->SetSizeDelta({content->rect()->sizeDelta.x, height});
}

void UITextView::LayOut() {
    UIView::LayOut();
    if (!IsAlive() || !textContent) return;
    float size = textContent->fontSize;
    float w = Common::GetStringLength(textContent->text, "Arial", static_cast<int>(size));
    float viewWidth = frame().width;
    float h = 0;
    if (viewWidth != 0) {
        // Text 900 wide at size 20 in a view 300 wide gives (900 / 300 + 1) * 20 * 1.2 = 96, four
        // lines. The added line leaves room for words that wrap early.
        h = (w / viewWidth + 1) * size * kLineHeight;
        SetContentHeight(h);
    }
    engine::Log::Debug("textView str_w =", w, " str_h=", h, " rctran.rect.size.x=", viewWidth);
}
