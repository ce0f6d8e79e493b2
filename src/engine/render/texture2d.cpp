/*
 * Wraps decoded pixels in shared textures, and makes sprites that cover a whole texture.
 */
#include "engine/render/texture2d.h"

namespace engine {

std::shared_ptr<Texture2D> Texture2D::FromBitmap(Bitmap image, std::string name) {
    auto texture = std::make_shared<Texture2D>();
    texture->pixels = std::move(image);
    texture->name = std::move(name);
    return texture;
}

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture2D> texture, glm::vec4 border) {
    auto sprite = std::make_shared<Sprite>();
    // The size must be read before the pointer is moved into the sprite below. The texture can't
    // be null.
    sprite->width = static_cast<float>(texture->width());
    sprite->height = static_cast<float>(texture->height());
    sprite->border = border;
    sprite->texture = std::move(texture);
    return sprite;
}

}  // namespace engine
