/*
 * Turns picture bytes from the resources, assets or disk into textures, with null for any failure.
 * The asset and file loaders fetch bytes through FileUtil and pass them to LoadFromData, which
 * shares Decode with the resource loader. LoadFromRGBData takes pixels that are already raw and
 * skips decoding. The calls share no state and can come in any order.
 */
#include "app/resources/load_texture.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>

#include "app/core/common.h"
#include "app/resources/file_util.h"
#include "engine/scene/assets.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "engine/storage/image_io.h"

namespace {

int64_t MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

std::shared_ptr<engine::Texture2D> Decode(std::span<const uint8_t> bytes, std::string_view name) {
    engine::ImageDecodeResult decoded = engine::DecodeImage(bytes, name);
    if (!decoded) {
        engine::Log::Warn("LoadTexture ", decoded.error);
        return nullptr;
    }
    // The pixels are moved into the texture, so decoded.image must not be read afterwards.
    return engine::Texture2D::FromBitmap(std::move(decoded.image), std::string(name));
}

}  // namespace

const char* TextureFormatName(TextureFormat format) {
    return format == TextureFormat::ARGB32 ? "ARGB32" : "RGBA32";
}

std::shared_ptr<engine::Texture2D> LoadTexture::LoadFileAuto(std::string_view filePath) {
    if (auto tex = LoadFromResource(filePath)) return tex;
    // Once the asset test says yes, its result is final: an asset that does not decode gives null
    // without a try at the plain file. A resource that does not decode does go on to the next
    // source.
    if (FileUtil::FileIsExistAsset(filePath)) return LoadFromAsset(filePath);
    if (FileUtil::FileIsExist(filePath)) return LoadFromFile(filePath);
    return nullptr;
}

std::shared_ptr<engine::Texture2D> LoadTexture::LoadFromResource(std::string_view file) {
    std::string key = FileUtil::GetFileBeforeExtWithOutDot(file);
    engine::Run& run = engine::Run::Current();
    std::optional<std::filesystem::path> found;
    // The path's own extension is dropped, so "Bg.png" can be answered by a packaged Bg.jpg.
    if (!Common::isBlankString(key)) found = run.assets.FindResource(key, {".png", ".jpg", ".jpeg"});
    std::optional<std::string> bytes = found ? engine::ReadFile(*found) : std::nullopt;
    if (!bytes) {
        engine::Log::Debug("LoadFromResource file=", file);
        return nullptr;
    }
    auto span = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
    auto tex = Decode(span, found->string());
    // Warnings from Decode name the full file path; the finished texture is named by its key
    // instead.
    if (tex) tex->name = key;
    return tex;
}

std::shared_ptr<engine::Texture2D> LoadTexture::LoadFromAsset(std::string_view file) {
    // The clock starts before the read, so this time covers reading and decoding, while the one in
    // LoadFromData covers decoding alone.
    auto start = std::chrono::steady_clock::now();
    auto tex = LoadFromData(FileUtil::ReadDataAsset(file), file);
    if (Common::isAndroid()) engine::Log::Debug("LoadFromAsset time tick=", MillisecondsSince(start), "ms");
    return tex;
}

std::shared_ptr<engine::Texture2D> LoadTexture::LoadFromFile(std::string_view filePath) {
    return LoadFromData(FileUtil::ReadDataFromFile(filePath), filePath);
}

std::shared_ptr<engine::Texture2D> LoadTexture::LoadFromData(const Bytes* data, std::string_view name) {
    if (!data) return nullptr;
    auto start = std::chrono::steady_clock::now();
    auto tex = Decode(*data, name);
    engine::Log::Debug("LoadFromData time tick=", MillisecondsSince(start), "ms");
    return tex;
}

std::shared_ptr<engine::Texture2D> LoadTexture::LoadFromDataWithFormat(const Bytes* data, TextureFormat format) {
    engine::Log::Debug("LoadFromDataWithFormat 1 format=", TextureFormatName(format));
    // The format appears only in the log and does not change the pixels.
    auto tex = LoadFromData(data);
    if (tex) engine::Log::Debug("LoadFromDataWithFormat 2 format=", TextureFormatName(format));
    return tex;
}

std::shared_ptr<engine::Texture2D> LoadTexture::LoadFromRGBData(const Bytes& data, int w, int h) {
    // The product is taken in 64 bits because two large sides can overflow an int.
    if (w <= 0 || h <= 0 || w > engine::kMaxImageSide || h > engine::kMaxImageSide ||
        int64_t{w} * h > engine::kMaxImagePixels) {
        engine::Log::Warn("LoadFromRGBData ", w, "x", h, " is not a size a texture can have");
        return nullptr;
    }
    engine::Bitmap image{.width = w, .height = h};
    image.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    // The smaller size bounds the copy on both sides. A 2 x 2 image holds 16 bytes: from 10 bytes
    // of data the last 6 stay zero, and from 20 only 16 are copied. Empty data is skipped because
    // its pointer may be null, which memcpy does not allow.
    if (!data.empty()) std::memcpy(image.rgba.data(), data.data(), std::min(data.size(), image.rgba.size()));
    return engine::Texture2D::FromBitmap(std::move(image), "RGB data");
}
