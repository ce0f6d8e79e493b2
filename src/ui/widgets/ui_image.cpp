/*
 * Resolves image keys to paths, loads the textures and shows them on a canvas image, a raw image
 * or a world sprite, resizing each widget to its picture. In all three, Awake settles the target
 * and a first key, UpdateImageByKey turns a key into a path, and UpdateImage loads the picture,
 * applies it and then calls LayOut. Blank paths and failed loads return before the widget is
 * changed. UIImage and UISprite also remember the texture, which UISprite needs to rescale its
 * sprite on each layout.
 */
#include "ui/widgets/ui_image.h"

#include "app/config/key_tables.h"
#include "app/core/common.h"
#include "app/core/device.h"
#include "app/resources/file_util.h"
#include "app/resources/texture_cache.h"
#include "engine/render/world.h"
#include "engine/scene/log.h"

using engine::Log;

namespace {
constexpr float kPixelsPerUnit = 100;

bool Blank(const std::string& text) {
    return Common::isBlankString(text);
}

// A blank key gives an empty path without a table lookup; callers test for that and do nothing.
std::string PathOfKey(const std::string& key) {
    return Blank(key) ? std::string() : ImageRes::main().GetImage(key);
}

// A failed load is logged and comes back as null, so callers must check the result before they
// touch the widget.
std::shared_ptr<engine::Texture2D> LoadPicture(const std::string& path, bool isCache) {
    auto texture = TextureCache::main().Load(path, isCache);
    if (!texture) Log::Warn("UpdateImage: no picture at '", path, "'");
    return texture;
}
}  // namespace

void UIImage::Describe(engine::ClassBuilder<UIImage>& c) {
    c.Base<UIView>();
    c.Field("image", &UIImage::image);
    c.Field("isCache", &UIImage::isCache);
}

void UIImage::Awake() {
    UIView::Awake();
    if (!image) image = object().GetComponent<engine::Image>();
    bool landscape = Device::isLandscape();
    std::string key = keyImage;
    if (landscape && !Blank(keyImageH)) key = keyImageH;
    // The second key depends on the orientation alone: in landscape with a blank keyImageH and no
    // file for keyImage, keyImageH2 is used, not keyImage2. Its own file is not checked here; a
    // failed load is caught in UpdateImage.
    if (!FileUtil::FileIsExist(PathOfKey(key))) key = landscape ? keyImageH2 : keyImage2;
    UpdateImageByKey(key);
}

void UIImage::Start() {
    UIView::Start();
    if (image && !Blank(keyColor)) image->color = GetKeyColor();
}

void UIImage::UpdateImageByKey(const std::string& key) {
    std::string path = PathOfKey(key);
    if (!Blank(path)) UpdateImage(path, key);
}

bool UIImage::UpdateImage(const std::string& path, const std::string& givenKey) {
    // The key serves the border lookup and the log line; the path alone decides which picture is
    // loaded.
    std::string key = Blank(givenKey) ? keyImage : givenKey;
    if (Blank(path) || !image) return false;
    bool isBoard = !Blank(key) && ImageRes::main().IsHasBoard(key);
    glm::vec4 border = isBoard ? ImageRes::main().GetImageBoard(key) : glm::vec4(0);
    auto picture = LoadPicture(path, isCache);
    if (!picture) return false;
    texture = picture;
    {
        // The inner block destroys this guard once the sprite and the size are set, before LayOut
        // runs.
        KeepOffsetsUnlessCentred keep(object());
        image->SetSprite(engine::Sprite::Whole(picture, border));
        // Decided by the border's value and not by isBoard, so a key whose table entry is a zero
        // border is still drawn Simple.
        image->type = border != glm::vec4(0) ? engine::ImageType::Sliced : engine::ImageType::Simple;
        object().SetSizeDelta({picture->width(), picture->height()});
        Log::Debug("UpdateImage pic=", path, "isBoard=", isBoard, " keyImage=", key, " tex.width=", picture->width());
    }
    LayOut();
    return true;
}

void UIImage::UpdateImageTexture(const std::shared_ptr<engine::Texture2D>& tex) {
    if (!tex || !image) return;
    texture = tex;
    image->SetSprite(engine::Sprite::Whole(tex));
    // Resets the type, since an earlier picture with a border may have left it Sliced.
    image->type = engine::ImageType::Simple;
    object().SetSizeDelta({tex->width(), tex->height()});
}

void UIRawImage::Describe(engine::ClassBuilder<UIRawImage>& c) {
    c.Base<UIView>();
    c.Field("image", &UIRawImage::image);
}

void UIRawImage::Awake() {
    UIView::Awake();
    if (!image) image = object().GetComponent<engine::RawImage>();
    UpdateImageByKey(keyImage);
}

void UIRawImage::UpdateImageByKey(const std::string& key) {
    std::string path = PathOfKey(key);
    if (!Blank(path)) UpdateImage(path);
}

void UIRawImage::UpdateImage(const std::string& path) {
    if (Blank(path) || !image) return;
    // Passes true for isCache, as this widget has no such field to choose by.
    auto picture = LoadPicture(path, true);
    if (!picture) return;
    {
        KeepOffsetsUnlessCentred keep(object());
        image->texture = picture;
        object().SetSizeDelta({picture->width(), picture->height()});
        Log::Debug("UpdateImage pic=", path, " keyImage=", keyImage, " tex.width=", picture->width());
    }
    LayOut();
}

void UISprite::Describe(engine::ClassBuilder<UISprite>& c) {
    c.Base<UIView>();
    c.Field("objSp", &UISprite::objSp);
    c.Field("isCache", &UISprite::isCache);
}

void UISprite::Awake() {
    UIView::Awake();
    if (!objSp) objSp = engine::Ref<engine::GameObject>(&object());
    // Only blankness decides here: a landscape key that is set is used even if its file is
    // missing, and no second key is tried.
    std::string key = Device::isLandscape() && !Blank(keyImageH) ? keyImageH : keyImage;
    UpdateImageByKey(key);
}

void UISprite::Start() {
    UIView::Start();
    LayOut();
}

void UISprite::UpdateImageByKey(const std::string& key) {
    std::string path = PathOfKey(key);
    if (!Blank(path)) UpdateImage(path, key);
}

void UISprite::UpdateImage(const std::string& path, const std::string& givenKey) {
    if (Blank(path)) return;
    engine::GameObject* spriteObject = objSp.Get();
    auto* renderer = spriteObject ? spriteObject->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer) return;
    // Used for the log line only; a sprite gets no border from the image table.
    std::string key = Blank(givenKey) ? keyImage : givenKey;
    auto picture = LoadPicture(path, isCache);
    if (!picture) return;
    {
        KeepOffsetsUnlessCentred keep(object());
        renderer->sprite = engine::Sprite::Whole(picture);
        // Stored before LayOut is called, which returns early while there is no texture.
        texture = picture;
        // Converts pixels to world units: a 200x100 picture makes the widget 2 by 1.
        object().SetSizeDelta({picture->width() / kPixelsPerUnit, picture->height() / kPixelsPerUnit});
        Log::Debug("UpdateImage pic=", path, "isBoard=", !Blank(key) && ImageRes::main().IsHasBoard(key),
                   " keyImage=", key, " tex.width=", picture->width());
    }
    LayOut();
}

void UISprite::LayOut() {
    UIView::LayOut();
    engine::GameObject* spriteObject = objSp.Get();
    if (!IsAlive() || !texture || !spriteObject || !object().isRect()) return;
    glm::vec2 pictureSize{texture->width() / kPixelsPerUnit, texture->height() / kPixelsPerUnit};
    engine::Rect rect = frame();
    glm::vec3 scale = spriteObject->localScale();
    // A frame 4 units wide with a 200-pixel picture gives 4 / 2 = 2. Each side is scaled on its
    // own, so the picture stretches when the shapes differ. A zero side gives 1, which avoids
    // dividing by zero or collapsing the sprite, and z keeps its scale.
    scale.x = rect.width != 0 && pictureSize.x != 0 ? rect.width / pictureSize.x : 1;
    scale.y = rect.height != 0 && pictureSize.y != 0 ? rect.height / pictureSize.y : 1;
    spriteObject->SetLocalScale(scale);
}
