#pragma once
/// Pictures loaded into new textures: from the packaged resources, the streaming assets, plain files, encoded PNG or
/// JPEG bytes, or raw RGBA pixels. Each call decodes anew; keeping them is `TextureCache`'s. Not for models or fonts.
///
///     std::shared_ptr<engine::Texture2D> tex = LoadTexture::LoadFileAuto("App/UI/Home/Bg");
///     auto fetched = LoadTexture::LoadFromData(&bytes);   // null for null bytes or a picture that does not decode
///
/// A picture that does not decode gives null and a warning that names it and the fault. Pixels are always 8-bit
/// RGBA in memory, top row first; the format names the layout a caller asked for.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/texture2d.h"

/// The two 32-bit layouts that callers ask for. Both are held as RGBA bytes.
enum class TextureFormat { ARGB32, RGBA32 };
const char* TextureFormatName(TextureFormat format);

class LoadTexture {
public:
    using Bytes = std::vector<uint8_t>;

    /// A packaged resource, else a streaming asset, else a plain file; null when none has it.
    static std::shared_ptr<engine::Texture2D> LoadFileAuto(std::string_view filePath);
    /// The packaged picture under the path's resource key (the path without its extension).
    static std::shared_ptr<engine::Texture2D> LoadFromResource(std::string_view file);
    static std::shared_ptr<engine::Texture2D> LoadFromAsset(std::string_view file);
    static std::shared_ptr<engine::Texture2D> LoadFromFile(std::string_view filePath);
    /// Decodes PNG or JPEG bytes; null for null bytes.
    static std::shared_ptr<engine::Texture2D> LoadFromData(const Bytes* data, std::string_view name = "picture bytes");
    static std::shared_ptr<engine::Texture2D> LoadFromData(const std::optional<Bytes>& data,
                                                           std::string_view name = "picture bytes") {
        return LoadFromData(data ? &*data : nullptr, name);
    }
    static std::shared_ptr<engine::Texture2D> LoadFromDataWithFormat(const Bytes* data, TextureFormat format);
    /// A w × h texture filled from raw RGBA bytes, top row first, as far as they go; the rest stays clear.
    static std::shared_ptr<engine::Texture2D> LoadFromRGBData(const Bytes& data, int w, int h);
};
