#include "engine/render/texture_loader.h"

#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "engine/storage/image_io.h"

namespace engine {

std::shared_ptr<Texture2D> LoadTextureBytes(std::string_view bytes, std::string name, std::string* error) {
    auto span = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ImageDecodeResult decoded = DecodeImage(span, name);
    if (!decoded) {
        if (error) *error = decoded.error;
        return nullptr;
    }
    return Texture2D::FromBitmap(std::move(decoded.image), std::move(name));
}

std::shared_ptr<Texture2D> LoadTextureResource(Run& run, std::string_view path, std::string* error) {
    auto& cache = run.assets.Cache<Texture2D>();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto file = run.assets.FindResource(path, {".png", ".jpg", ".jpeg"});
    if (!file) {
        if (error) *error = "no picture '" + std::string(path) + "'";
        return nullptr;
    }
    auto bytes = ReadFile(*file);
    if (!bytes) {
        if (error) *error = file->string() + ": cannot be read";
        return nullptr;
    }
    auto texture = LoadTextureBytes(*bytes, file->filename().string(), error);
    if (!texture) return nullptr;
    texture->name = std::string(path);
    cache.emplace(std::string(path), texture);
    return texture;
}

}  // namespace engine
