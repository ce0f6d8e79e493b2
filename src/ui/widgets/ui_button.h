#pragma once
/// A button's look: a background picture, an icon and a title, shown by the button's type, and sized to its picture
/// or its title. Not the click itself: that comes from the engine's Button in the same template.
///
///     {"name": "BtnYes", "rect": {"size": [360, 150]}, "Button": {"onClick": "UIViewAlert.OnClickBtnYes"},
///      "UIButton": {"type": "IMAGE_TEXT", "imageBg": "@Bg", "textTitle": "@Title"}, "children": [...]}
///     button->SetType(UIButton::Type::IMAGE_ICON);
///     button->UpdateSwitch(musicOn);   // background and icon show their keyImage, or their keyImage2

#include <span>
#include <string>

#include "engine/scene/registry.h"
#include "ui/view/ui_view.h"

class UIImage;
class UIText;

class UIButton : public UIView {
public:
    enum class Type { IMAGE = 0, IMAGE_TEXT = 1, IMAGE_ICON = 2, IMAGE_SWITCH = 3, IMAGE_ICON_SWITCH = 4, TEXT = 5 };
    friend std::span<const engine::EnumEntry<Type>> EnumNames(Type) {
        static constexpr engine::EnumEntry<Type> names[] = {{"IMAGE", Type::IMAGE},
                                                            {"IMAGE_TEXT", Type::IMAGE_TEXT},
                                                            {"IMAGE_ICON", Type::IMAGE_ICON},
                                                            {"IMAGE_SWITCH", Type::IMAGE_SWITCH},
                                                            {"IMAGE_ICON_SWITCH", Type::IMAGE_ICON_SWITCH},
                                                            {"TEXT", Type::TEXT}};
        return names;
    }

    engine::Ref<UIImage> imageBg;
    engine::Ref<UIImage> imageIcon;
    engine::Ref<UIText> textTitle;
    /// A picture button takes its background picture's size (when it is centred).
    bool isFitImageSize = true;
    Type _type = Type::IMAGE;

    static void Describe(engine::ClassBuilder<UIButton>& c);
    void Awake() override;
    void Start() override;
    void LayOut() override;

    Type type() const { return _type; }
    /// Shows the parts that the type calls for.
    void SetType(Type value);
    std::string keyText() const;
    void SetKeyText(const std::string& key);
    std::string text() const;
    void SetText(const std::string& value);
    /// Scales the background, the icon and the title alike.
    void SetScale(float value);
    /// A switch: the background and the icon show their own keyImage when selected, their keyImage2 otherwise.
    void UpdateSwitch(bool isSel);
    bool isSwitchSelected() const { return isSwicthSelect; }

private:
    void FitTitle();
    void FitImage();
    bool isSwicthSelect = false;
};
