/*
 * Decodes picture bytes into a Texture2D, either directly or as the decoding step that LoadCached
 * is given for a resource path.
 */
#include "engine/render/texture_loader.h"

#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "engine/storage/image_io.h"

namespace engine {

std::shared_ptr<Texture2D> LoadTextureBytes(std::string_view bytes, std::string name, std::string* error) {
    auto span = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ImageDecodeResult decoded = DecodeImage(span, name);
    // A failed decode gives null, with the reason written only if the caller passed somewhere to
    // put it.
    if (!decoded) {
        if (error) *error = decoded.error;
        return nullptr;
    }
    return Texture2D::FromBitmap(std::move(decoded.image), std::move(name));
}

std::shared_ptr<Texture2D> LoadTextureResource(Run& run, std::string_view path, std::string* error) {
    return LoadCached<Texture2D>(run.assets, path, {".png", ".jpg", ".jpeg"}, "picture", error,
                                 [&](const std::string& bytes, std::string name, std::string* why) {
                                     auto texture = LoadTextureBytes(bytes, std::move(name), why);
                                     // Replaces the name LoadCached handed in with the path
                                     // exactly as the caller gave it.
                                     if (texture) texture->name = std::string(path);
                                     return texture;
                                 });
}

}  // namespace engine
