#pragma once
/// Scrolling text of many lines: the text sits in a scroll rectangle's content, whose height is estimated from the
/// text's width on one line. Not an editor: see UIInputBar for typing.
///
///     {"UITextView": {"scrollRect": "@", "objScrollContent": "@Viewport/Content", "textContent": "@Viewport/Content"}}
///     about->SetText(Language::main().GetString("STR_PRIVACY_TEXT"));

#include <string>

#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "ui/view/ui_view.h"

class UITextView : public UIView {
public:
    /// One line is this many font sizes high.
    static constexpr float kLineHeight = 1.2f;

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::GameObject> objScrollContent;
    engine::Ref<engine::Text> textContent;

    static void Describe(engine::ClassBuilder<UITextView>& c);
    void Awake() override;
    /// Content height: (one-line width / view width + 1) lines.
    void LayOut() override;

    std::string text() const;
    void SetText(const std::string& value);
    void SetTextColor(engine::Color color);
    void SetFontSize(int size);
    void SetContentHeight(float height);
};
