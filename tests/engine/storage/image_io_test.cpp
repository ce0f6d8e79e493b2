/*
 * Checks image decoding, encoding and resizing on pictures held in memory, with no files read.
 * Small helpers make test bitmaps or encode them and then cut, flip or overwrite chosen bytes, so
 * that damaged input differs from a good image in a known way. Good input is compared by its
 * pixels, while bad input must give an exact error text and no pixels.
 */
#include "engine/storage/image_io.h"

#include <cstdlib>

#include <gtest/gtest.h>

using engine::Bitmap;
using engine::DecodeImage;
using engine::EncodeJpeg;
using engine::EncodePng;
using engine::ResizeImage;

namespace {

// Red grows with x and green with y, so swapped axes or channels show up. Alpha drops by 4 per
// column, from 255 to 3 at x = 63; widths up to 64 therefore do not wrap around.
Bitmap Pattern(int width, int height) {
    Bitmap image{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.Pixel(x, y);
            p[0] = uint8_t(x * 255 / width);
            p[1] = uint8_t(y * 255 / height);
            p[2] = uint8_t(128);
            p[3] = uint8_t(255 - x * 4);
        }
    }
    return image;
}

Bitmap Solid(int width, int height, std::array<uint8_t, 4> rgba) {
    Bitmap image{width, height, {}};
    for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), rgba.begin(), rgba.end());
    return image;
}

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t length) {
    bytes.resize(length);
    return bytes;
}

// Overwrites size bytes in place, highest first: 60000 is 0xEA60, so a size of 2 writes 0xEA and
// then 0x60.
void PutBigEndian(std::vector<uint8_t>& bytes, size_t at, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[at + i] = uint8_t(value >> (8 * (size - 1 - i)));
}

// A JPEG whose frame header claims another size.
std::vector<uint8_t> JpegClaiming(uint16_t width, uint16_t height) {
    std::vector<uint8_t> bytes = EncodeJpeg(Pattern(8, 8));
    // Starts past the two-byte start marker. FF C0 opens the baseline frame header: two bytes of
    // length and one of precision follow, then the height at i + 5 and the width at i + 7. The
    // bound keeps the last write, at i + 8, inside the data.
    for (size_t i = 2; i + 9 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
            PutBigEndian(bytes, i + 5, height, 2);
            PutBigEndian(bytes, i + 7, width, 2);
            break;
        }
    }
    return bytes;
}

std::vector<uint8_t> PngClaiming(uint32_t width, uint32_t height) {
    std::vector<uint8_t> bytes = EncodePng(Pattern(8, 8));
    // The 8-byte signature and the header chunk's length and type take 16 bytes, so width is at 16
    // and height at 20. The chunk's checksum is left stale; the expected error is still the size,
    // so size must be judged before the checksum.
    PutBigEndian(bytes, 16, width, 4);
    PutBigEndian(bytes, 20, height, 4);
    return bytes;
}

// XOR with a nonzero value is certain to change the byte.
std::vector<uint8_t> Flipped(std::vector<uint8_t> bytes, size_t at) {
    bytes[at] ^= 0x5A;
    return bytes;
}

TEST(ImageIo, PngKeepsEveryPixelAndJpegComesClose) {
    // Neither side is a multiple of 8, so the JPEG's last blocks are only partly covered by the
    // picture.
    Bitmap original = Pattern(37, 21);
    auto png = DecodeImage(EncodePng(original), "a.png");
    ASSERT_TRUE(png) << png.error;
    EXPECT_EQ(png.image.width, 37);
    EXPECT_EQ(png.image.height, 21);
    EXPECT_EQ(png.image.rgba, original.rgba);

    auto jpeg = DecodeImage(EncodeJpeg(original, 95), "a.jpg");
    ASSERT_TRUE(jpeg) << jpeg.error;
    ASSERT_EQ(jpeg.image.rgba.size(), original.rgba.size());
    // Largest difference in a single channel over the whole picture, since JPEG is lossy.
    int worst = 0;
    for (size_t i = 0; i < original.rgba.size(); ++i) {
        int expected = i % 4 == 3 ? 255 : original.rgba[i];  // JPEG has no alpha
        worst = std::max(worst, std::abs(jpeg.image.rgba[i] - expected));
    }
    EXPECT_LE(worst, 12);
    EXPECT_TRUE(EncodePng(Bitmap{}).empty());
    EXPECT_TRUE(EncodeJpeg(Bitmap{}).empty());
}

// Small files made by hand in the less common PNG layouts, each with the RGBA it must give.
TEST(ImageIo, EveryPngLayoutBecomesRgba) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        // Four bytes per pixel, so eight of them stand for two pixels. Grey is repeated in red,
        // green and blue, and alpha is 255 where the layout has none.
        std::vector<uint8_t> rgba;
    };
    const Case cases[] = {
        {"palette with transparency",
         {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
          0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x03, 0x00, 0x00, 0x00, 0xc3, 0xfc, 0x8f, 0xb8, 0x00,
          0x00, 0x00, 0x06, 0x50, 0x4c, 0x54, 0x45, 0xff, 0x00, 0x00, 0x00, 0x00, 0xff, 0x6c, 0xa1, 0xfd, 0x8e,
          0x00, 0x00, 0x00, 0x02, 0x74, 0x52, 0x4e, 0x53, 0xff, 0x80, 0x08, 0x0f, 0xb3, 0x6a, 0x00, 0x00, 0x00,
          0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0x60, 0x04, 0x00, 0x00, 0x04, 0x00, 0x02, 0xbf,
          0x7a, 0x3f, 0x4a, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82},
         {255, 0, 0, 255, 0, 0, 255, 128}},
        {"16-bit grey",
         {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
          0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x10, 0x00, 0x00, 0x00, 0x00, 0x81, 0xd9, 0xfc, 0x15, 0x00, 0x00, 0x00,
          0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0x60, 0xf8, 0xff, 0x1f, 0x00, 0x03, 0x02, 0x01, 0xff,
          0xe6, 0x77, 0x0b, 0xae, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82},
         {0, 0, 0, 255, 255, 255, 255, 255}},
        {"grey with alpha",
         {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
          0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x04, 0x00, 0x00, 0x00, 0xb5, 0x1c, 0x0c, 0x02, 0x00,
          0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x48, 0x31, 0x02, 0x00, 0x00, 0xfd, 0x00,
          0x97, 0xfc, 0x62, 0x68, 0x23, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82},
         {100, 100, 100, 50}},
        {"1-bit grey",
         {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
          0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0xdc, 0x59, 0x42, 0x27, 0x00,
          0x00, 0x00, 0x0a, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x68, 0x00, 0x00, 0x00, 0x82, 0x00, 0x81,
          0x77, 0xcd, 0x72, 0xb6, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82},
         {255, 255, 255, 255, 0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        auto decoded = DecodeImage(c.bytes, c.what);
        ASSERT_TRUE(decoded) << decoded.error;
        EXPECT_EQ(decoded.image.rgba, c.rgba) << c.what;
    }
}

// Bad bytes give a named error, never a crash, a hang or a leak (the sanitizers watch this test).
TEST(ImageIo, BadBytesGiveANamedError) {
    const std::vector<uint8_t> png = EncodePng(Pattern(64, 64));
    const std::vector<uint8_t> jpeg = EncodeJpeg(Pattern(64, 64));
    struct Case {
        std::vector<uint8_t> bytes;
        // Compared in full, including the x that DecodeImage is given as the name.
        std::string error;
    };
    // The PNG cuts end in different places: after the 8-byte signature, just past the header
    // chunk, halfway, and one byte short of the end, which still counts as truncated. A
    // 10000×10000 picture would need 400 MB as RGBA. The flipped byte 30 lies in the header
    // chunk's checksum, at 29 to 32, so the size fields are intact and the checksum is what fails.
    const Case cases[] = {
        {{}, "x: not a PNG or JPEG"},
        {{'G', 'I', 'F', '8', '9', 'a', 0, 0}, "x: not a PNG or JPEG"},
        {Cut(png, 8), "x: truncated"},
        {Cut(png, 40), "x: truncated"},
        {Cut(png, png.size() / 2), "x: truncated"},
        {Cut(png, png.size() - 1), "x: truncated"},
        {Cut(jpeg, 3), "x: truncated"},
        {Cut(jpeg, jpeg.size() / 2), "x: truncated"},
        {Cut(jpeg, jpeg.size() * 3 / 4), "x: truncated"},
        {PngClaiming(100000, 100000), "x: 100000×100000 is too large"},
        {PngClaiming(10000, 10000), "x: 10000×10000 is too large"},
        {PngClaiming(0x7FFFFFFF, 1), "x: 2147483647×1 is too large"},
        {JpegClaiming(60000, 60000), "x: 60000×60000 is too large"},
        {Flipped(png, 30), "x: damaged PNG (IHDR: CRC error)"},
        {{0xFF, 0xD8, 0xFF, 0x02, 0, 4, 0, 0, 1, 2, 3, 4}, "x: damaged JPEG (Unsupported marker type 0x02)"},
    };
    for (const Case& c : cases) {
        auto decoded = DecodeImage(c.bytes, "x");
        EXPECT_EQ(decoded.error, c.error) << "from " << c.bytes.size() << " bytes";
        EXPECT_TRUE(decoded.image.rgba.empty());
    }
}

TEST(ImageIo, ResizeKeepsColoursAndRefusesImpossibleSizes) {
    auto half = ResizeImage(Solid(64, 32, {200, 40, 10, 255}), 16, 8);
    ASSERT_EQ(half.width, 16);
    ASSERT_EQ(half.height, 8);
    for (size_t i = 0; i < half.rgba.size(); i += 4) {
        EXPECT_EQ(std::vector<uint8_t>(half.rgba.begin() + i, half.rgba.begin() + i + 4),
                  (std::vector<uint8_t>{200, 40, 10, 255}));
    }
    // Transparent pixels must not bleed their colour into the visible ones.
    Bitmap edge = Solid(8, 1, {255, 255, 255, 255});
    for (int x = 4; x < 8; ++x) *reinterpret_cast<uint32_t*>(edge.Pixel(x, 0)) = 0;
    // Four source pixels shrink into one. Black from the transparent half, mixed in without
    // weighting by alpha, would pull the left pixel's red below 255.
    auto shrunk = ResizeImage(edge, 2, 1);
    EXPECT_EQ(shrunk.Pixel(0, 0)[0], 255);

    // Zero width, a width of 20000 and an empty source are refused by returning an empty bitmap.
    EXPECT_TRUE(ResizeImage(Pattern(4, 4), 0, 4).Empty());
    EXPECT_TRUE(ResizeImage(Pattern(4, 4), 20000, 4).Empty());
    EXPECT_TRUE(ResizeImage(Bitmap{}, 4, 4).Empty());
}

}  // namespace
