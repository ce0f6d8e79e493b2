/*
 * Arranges a title and a picture inside the widget's frame according to the type. Start, SetType
 * and UpdateTitle each run the whole layout, which turns both parts on, measures the title, then
 * places the parts and hides the one that the type leaves out. UpdateImageByKey only hands the key
 * to the picture and runs no layout of this widget.
 */
#include "ui/widgets/ui_image_text.h"

#include <algorithm>

#include "app/core/common.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_text.h"

namespace {
void Place(engine::GameObject& object, glm::vec2 size, glm::vec2 position) {
    object.SetSizeDelta(size);
    object.SetAnchoredPosition(position);
}
}  // namespace

void UIImageText::Describe(engine::ClassBuilder<UIImageText>& c) {
    c.Base<UIView>();
    c.Field("imageBg", &UIImageText::imageBg);
    c.Field("textTitle", &UIImageText::textTitle);
    c.Field("type", &UIImageText::_type);
}

void UIImageText::SetType(Type value) {
    _type = value;
    LayOut();
}

void UIImageText::UpdateTitle(const std::string& title) {
    if (textTitle) textTitle->SetText(title);
    LayOut();
}

void UIImageText::UpdateImageByKey(const std::string& key) {
    if (imageBg) imageBg->UpdateImageByKey(key);
}

void UIImageText::FitPicture(glm::vec2 area) {
    UIImage* picture = imageBg.Get();
    if (!picture || !picture->image || !picture->image->sprite || !picture->image->sprite->texture) return;
    const engine::Texture2D& texture = *picture->image->sprite->texture;
    if (texture.width() == 0 || texture.height() == 0) return;
    // The smaller ratio keeps the whole picture inside: a 400x200 texture in a 200x200 area gets
    // min(0.5, 1) = 0.5.
    float scale = std::min(area.x / texture.width(), area.y / texture.height());
    picture->object().SetLocalScale({scale, scale, 1});
}

void UIImageText::LayOut() {
    UIView::LayOut();
    UIText* title = textTitle.Get();
    UIImage* picture = imageBg.Get();
    // Both parts must be set, even for the types that show only one of them.
    if (!IsAlive() || !title || !picture) return;
    // An earlier type may have hidden either part, so both are turned on before the switch hides
    // one.
    title->object().SetActive(true);
    picture->object().SetActive(true);
    engine::Rect rect = frame();
    float w = rect.width, h = rect.height;
    std::string words = title->text();
    float titleWidth =
        Common::isBlankString(words) ? w : Common::GetStringLength(words, "Arial", static_cast<int>(title->fontSize()));
    engine::GameObject& titleObject = title->object();
    engine::GameObject& pictureObject = picture->object();
    switch (_type) {
        case Type::IMAGE_TEXT:
            Place(titleObject, {titleWidth, h}, {0, 0});
            Place(pictureObject, {w, h}, {0, 0});
            break;
        case Type::IMAGE_UP_TEXT_DOWN: {
            // Counted from the frame's centre: with h = 500 the strip is placed at -250 + 50 =
            // -200.
            Place(titleObject, {titleWidth, kTitleStrip}, {0, -h / 2 + kTitleStrip / 2});
            float strip = titleObject.localRect().height;
            // The picture fits the height left over and moves up by half the strip: with h = 500
            // and a strip of 100, an area 400 high is centred at +50.
            FitPicture({w, h - strip});
            pictureObject.SetAnchoredPosition({0, strip / 2});
            break;
        }
        case Type::IMAGE_ONLY:
            titleObject.SetActive(false);
            FitPicture({w, h});
            pictureObject.SetAnchoredPosition({0, 0});
            break;
        case Type::TEXT_ONLY:
            pictureObject.SetActive(false);
            Place(titleObject, {titleWidth, h}, {0, 0});
            break;
        // Both parts stay visible, with the size and position they had.
        case Type::NONE:
            break;
    }
}
