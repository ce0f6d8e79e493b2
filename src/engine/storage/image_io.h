#pragma once
/// Pictures to and from file bytes: PNG and JPEG in, PNG and JPEG out, and resizing. Bytes only: reading and writing
/// files is the caller's, uploading to the GPU is render/texture.h's.
///
///     ImageDecodeResult decoded = DecodeImage(bytes, "icon.png");
///     if (!decoded) Log::Error(decoded.error);  // "icon.png: truncated"
///     std::vector<uint8_t> png = EncodePng(ResizeImage(decoded.image, 192, 192));
///
/// Decoding refuses a picture that claims more than kMaxImageSide pixels on a side or kMaxImagePixels in all before
/// anything is allocated for it, so a hostile header cannot exhaust memory.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

inline constexpr int kMaxImageSide = 16384;
inline constexpr int64_t kMaxImagePixels = int64_t{64} * 1024 * 1024;

/// The picture, or an error that names the source: "name: not a PNG or JPEG", "name: 100000×100000 is too large",
/// "name: truncated", "name: damaged PNG (...)", "name: damaged JPEG (...)".
struct ImageDecodeResult {
    Bitmap image;
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

/// PNG (any bit depth, palette, grey, interlaced) or JPEG (grey, colour, CMYK), told apart by their first bytes.
/// The result is always RGBA, top row first; pictures without alpha are opaque.
ImageDecodeResult DecodeImage(std::span<const uint8_t> bytes, std::string_view name);

/// An 8-bit RGBA PNG; empty for an empty picture.
std::vector<uint8_t> EncodePng(const Bitmap& image);
/// An 8-bit RGB PNG, alpha dropped: for pictures that a store wants with no alpha channel. Empty for an empty
/// picture.
std::vector<uint8_t> EncodePngRgb(const Bitmap& image);

/// A colour JPEG at quality 1..100 (clamped); alpha is dropped. Empty for an empty picture.
std::vector<uint8_t> EncodeJpeg(const Bitmap& image, int quality = 90);

/// The picture scaled to width × height with a filtered, alpha-weighted resample in sRGB; an empty picture when
/// either size is below 1 or above the decoding limits.
Bitmap ResizeImage(const Bitmap& image, int width, int height);

}  // namespace engine
