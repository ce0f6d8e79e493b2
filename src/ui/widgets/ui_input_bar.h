#pragma once
/// A text box with a placeholder, both from keys, that tells its delegate of every change and of the end of the
/// editing. Not the editing itself, which is the engine's InputField.
///
///     {"UIInputBar": {"inputField": "@", "titlePlaceHold": "@Placeholder", "keyTextPlaceHold": "STR_ANSWER"},
///      "InputField": {"onValueChanged": "UIInputBar.OnInputFieldValueChanged",
///                     "onEndEdit": "UIInputBar.OnInputFieldEnd"}}
///     bar->SetDelegate(this);

#include <memory>
#include <string>

#include "engine/canvas/input_field.h"
#include "engine/canvas/text.h"
#include "ui/view/ui_view.h"

class UIInputBar;

class IUIInputBarDelegate {
public:
    virtual ~IUIInputBarDelegate() = default;
    virtual void OnUIInputBarValueChanged(UIInputBar* bar) = 0;
    virtual void OnUIInputBarEnd(UIInputBar* bar) = 0;
};

class UIInputBar : public UIView {
public:
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Text> titlePlaceHold;
    bool isFitFontWidth = false;
    float offsetW = 0;
    std::string keyTextPlaceHold;
    std::string keyColorPlaceHold;

    static void Describe(engine::ClassBuilder<UIInputBar>& c);
    void Awake() override;
    void UpdateLanguage() override;

    std::string text() const;
    void SetText(const std::string& value);
    std::string textPlaceHold() const;
    void SetTextPlaceHold(const std::string& value);
    float fontSize() const;
    void SetFontSize(float size);
    float fontSizePlaceHold() const;
    void SetFontSizePlaceHold(float size);
    engine::Color color() const;
    void SetColor(engine::Color value);
    engine::Color colorPlaceHold() const;
    void SetColorPlaceHold(engine::Color value);

    /// Who is told of changes; a delegate that is a component is not told once it has been destroyed.
    void SetDelegate(IUIInputBarDelegate* delegate);
    IUIInputBarDelegate* iDelegate() const;

    void OnInputFieldValueChanged();
    void OnInputFieldEnd();

private:
    IUIInputBarDelegate* delegate_ = nullptr;
    std::weak_ptr<engine::Life> delegateLife_;
    bool delegateIsComponent_ = false;
    engine::Text* InputText() const;
};
