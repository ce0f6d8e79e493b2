/*
 * Keeps two maps of shared textures, plain ones and tinted ones, both keyed by path. A tinted
 * picture is made from a copy of the plain one's pixels, so asking for it also fills the plain
 * map, while the plain picture stays unchanged. Failed loads are not remembered, so the same path
 * is tried again next time. Deleting from one map leaves the other alone.
 */
#include "app/resources/texture_cache.h"

#include <algorithm>
#include <cmath>

#include "app/config/key_tables.h"
#include "app/core/common.h"
#include "app/resources/file_util.h"
#include "app/resources/load_texture.h"

namespace {

uint8_t Scaled(uint8_t value, float factor) {
    // Clamped before the cast, so a bright tint saturates instead of wrapping: 200 × 1.5 = 300
    // becomes 255.
    return static_cast<uint8_t>(std::lround(std::clamp(value * factor, 0.0f, 255.0f)));
}

TextureCache::TexturePtr Tinted(const engine::Texture2D& source, glm::vec4 tint) {
    engine::Bitmap image = source.pixels;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        for (int channel = 0; channel < 4; ++channel)
            image.rgba[i + channel] = Scaled(image.rgba[i + channel], tint[channel]);
    }
    return engine::Texture2D::FromBitmap(std::move(image), source.name);
}

}  // namespace

// With isCache false the map is neither read nor filled, so the caller gets a picture that no
// later cached load returns.
TextureCache::TexturePtr TextureCache::Load(std::string_view filepath, bool isCache) {
    if (Common::isBlankString(filepath)) return nullptr;
    if (isCache) {
        if (auto it = dicItem.find(filepath); it != dicItem.end()) return it->second;
    }
    TexturePtr tex;
    // A streaming asset wins over a packaged resource of the same path; when it does not decode, nothing else is
    // tried.
    if (FileUtil::FileIsExistAsset(filepath)) {
        tex = LoadTexture::LoadFromAsset(filepath);
    } else {
        tex = LoadTexture::LoadFromResource(filepath);
        if (!tex) tex = LoadTexture::LoadFromFile(filepath);
    }
    if (isCache && tex) dicItem.emplace(std::string(filepath), tex);
    return tex;
}

TextureCache::TexturePtr TextureCache::LoadByKey(std::string_view key) {
    return Load(ImageRes::main().GetImage(key), true);
}

void TextureCache::AddCache(std::string_view key, TexturePtr tex) {
    if (!tex || IsInCache(key)) return;
    dicItem.emplace(std::string(key), std::move(tex));
}

TextureCache::TexturePtr TextureCache::Load(std::string_view filepath, const engine::Material& mat) {
    // The material is not looked at on a hit; DeleteItemMat has to drop the entry before another
    // tint can show.
    if (auto it = dicItemMat.find(filepath); it != dicItemMat.end()) return it->second;
    TexturePtr plain = Load(filepath, true);
    if (!plain) return nullptr;
    TexturePtr drawn = Tinted(*plain, mat.GetColor("_Color"));
    dicItemMat.emplace(std::string(filepath), drawn);
    return drawn;
}

void TextureCache::DeleteItem(std::string_view key) {
    if (auto it = dicItem.find(key); it != dicItem.end()) dicItem.erase(it);
}

void TextureCache::DeleteItemMat(std::string_view key) {
    if (auto it = dicItemMat.find(key); it != dicItemMat.end()) dicItemMat.erase(it);
}
