/*
 * Shows or hides a button's background, icon and title by its type, then sizes the button to its
 * title or to its background's texture. Awake applies the type and lays out, and the text setters
 * lay out again; SetType and UpdateSwitch do not call the layout themselves. Only IMAGE_TEXT and
 * TEXT are fitted to the title and only IMAGE to the picture, so the icon and switch types keep
 * their size.
 */
#include "ui/widgets/ui_button.h"

#include "engine/canvas/canvas.h"
#include "ui/view/ui_root.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_text.h"

namespace {
void Show(UIView* part, bool shown) {
    if (part) part->object().SetActive(shown);
}

}  // namespace

void UIButton::Describe(engine::ClassBuilder<UIButton>& c) {
    c.Base<UIView>();
    c.Field("imageBg", &UIButton::imageBg);
    c.Field("imageIcon", &UIButton::imageIcon);
    c.Field("textTitle", &UIButton::textTitle);
    c.Field("isFitImageSize", &UIButton::isFitImageSize);
    c.Field("type", &UIButton::_type);
}

void UIButton::Awake() {
    UIView::Awake();
    // The registered "type" is bound to the field and not to this setter, so the parts' visibility
    // still has to be applied.
    SetType(_type);
    LayOut();
}

void UIButton::Start() {
    UIView::Start();
    LayOut();
}

void UIButton::SetType(Type value) {
    _type = value;
    // The background is on for each type except TEXT, which turns it off again below.
    Show(imageBg.Get(), true);
    switch (value) {
        case Type::IMAGE:
        case Type::IMAGE_SWITCH:
            Show(imageIcon.Get(), false);
            Show(textTitle.Get(), false);
            break;
        case Type::IMAGE_ICON:
        case Type::IMAGE_ICON_SWITCH:
            Show(imageIcon.Get(), true);
            Show(textTitle.Get(), false);
            break;
        case Type::IMAGE_TEXT:
            Show(imageIcon.Get(), false);
            Show(textTitle.Get(), true);
            break;
        case Type::TEXT:
            Show(imageBg.Get(), false);
            Show(imageIcon.Get(), false);
            Show(textTitle.Get(), true);
            break;
    }
}

std::string UIButton::keyText() const {
    return textTitle ? textTitle->keyText() : std::string();
}

void UIButton::SetKeyText(const std::string& key) {
    if (textTitle) textTitle->SetKeyText(key);
    LayOut();
}

std::string UIButton::text() const {
    return textTitle ? textTitle->text() : std::string();
}

void UIButton::SetText(const std::string& value) {
    if (textTitle) textTitle->SetText(value);
    LayOut();
}

void UIButton::SetScale(float value) {
    for (UIView* part : {static_cast<UIView*>(imageBg.Get()), static_cast<UIView*>(imageIcon.Get()),
                         static_cast<UIView*>(textTitle.Get())}) {
        if (part) part->object().SetLocalScale({value, value, 1});
    }
}

void UIButton::UpdateSwitch(bool isSel) {
    isSwicthSelect = isSel;
    for (UIImage* image : {imageBg.Get(), imageIcon.Get()}) {
        // An image whose chosen key is blank keeps its present picture, because UpdateImageByKey
        // ignores a key without a path.
        if (image) image->UpdateImageByKey(isSel ? image->keyImage : image->keyImage2);
    }
}

void UIButton::LayOut() {
    UIView::LayOut();
    if (!IsAlive()) return;
    if (_type == Type::IMAGE_TEXT || _type == Type::TEXT) FitTitle();
    if (_type == Type::IMAGE && isFitImageSize) FitImage();
}

void UIButton::FitTitle() {
    UIText* title = textTitle.Get();
    // UIText computes its width only under this same flag, so without it there is no measured
    // width to take.
    if (!title || !title->isFitFontWidth) return;
    // Must come before the width is read: this call measures the current text again.
    title->LayOut();
    {
        KeepOffsetsUnlessCentred keep(object());
        // The width includes the title's offsetW. The height is passed back as it was, or as 0
        // when the button has no rect transform.
        object().SetSizeDelta({title->width, object().rect() ? object().rect()->sizeDelta.y : 0});
    }
    // The new width moves the button's neighbours: the whole tree is laid out once on the next frame.
    UIRoot::RequestLayout();
}

void UIButton::FitImage() {
    engine::GameObject& self = object();
    if (!self.isRect()) return;
    // The starting value is the button's own size, which stays in force when the background has no
    // texture with two positive sides.
    glm::vec2 size = self.localRect().Size();
    if (UIImage* background = imageBg.Get(); background && background->image) {
        auto& sprite = background->image->sprite;
        if (sprite && sprite->texture && sprite->texture->width() > 0 && sprite->texture->height() > 0) {
            size = {sprite->texture->width(), sprite->texture->height()};
        }
    }
    KeepOffsetsUnlessCentred keep(self);
    self.SetSizeDelta(size);
}
