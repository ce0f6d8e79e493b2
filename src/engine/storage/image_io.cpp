/*
 * Decodes PNG and JPEG bytes into RGBA bitmaps and encodes them back, through libpng and libjpeg,
 * and resizes bitmaps with stb. Each codec is split in two: an outer function owns the vectors,
 * strings and buffers, and an inner one, ending in "Into", drives the C library and returns false
 * on failure. The split matters because both libraries leave by longjmp on an error, which runs no
 * destructors in the frames it skips. The outer function then turns the failure into a named
 * message when decoding, or an empty vector when encoding.
 */
#include "engine/storage/image_io.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <png.h>
#include <stb/stb_image_resize.h>

// libjpeg's headers need FILE and size_t declared before them.
#include <jerror.h>
#include <jpeglib.h>

namespace engine {

namespace {

constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kJpegSignature[] = {0xFF, 0xD8, 0xFF};
// 8 + 4 + 4 + 4 + 4 bytes, which puts the width at offset 16 and the height at offset 20.
constexpr size_t kPngHeaderEnd = 24;  // signature, IHDR length and type, width, height
constexpr int kMessageLength = 200;

bool StartsWith(std::span<const uint8_t> bytes, std::span<const uint8_t> prefix) {
    return bytes.size() >= prefix.size() && std::memcmp(bytes.data(), prefix.data(), prefix.size()) == 0;
}

uint32_t ReadBigEndian(const uint8_t* at) {
    return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | uint32_t{at[3]};
}

// The arguments are 64 bits wide and the sides are tested first, so the product cannot wrap.
// 16384×4096 is exactly kMaxImagePixels and passes; 16384×4097 passes both side tests but fails on
// the total.
bool TooLarge(uint64_t width, uint64_t height) {
    return width > kMaxImageSide || height > kMaxImageSide || width * height > uint64_t(kMaxImagePixels);
}

std::string Named(std::string_view name, const std::string& what) {
    return std::string(name) + ": " + what;
}

std::string SizeText(uint64_t width, uint64_t height) {
    return std::to_string(width) + "×" + std::to_string(height) + " is too large";
}

// ---- PNG ----

struct PngStream {
    // Reading uses data, size and offset; writing uses only out. The message serves both
    // directions.
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t offset = 0;
    std::vector<uint8_t>* out = nullptr;
    bool truncated = false;
    char message[kMessageLength] = {};
};

void PngRead(png_structp png, png_bytep into, size_t length) {
    auto* stream = static_cast<PngStream*>(png_get_io_ptr(png));
    // The offset never passes the size, so this subtraction cannot wrap, whereas adding length to
    // the offset could.
    if (length > stream->size - stream->offset) {
        // Must be set before png_error, which does not return. DecodePng looks at it to say
        // "truncated" instead of "damaged PNG".
        stream->truncated = true;
        png_error(png, "truncated");
    }
    std::memcpy(into, stream->data + stream->offset, length);
    stream->offset += length;
}

void PngWrite(png_structp png, png_bytep from, size_t length) {
    auto* stream = static_cast<PngStream*>(png_get_io_ptr(png));
    // A C++ exception must not travel through libpng's C frames, so it is caught here. png_error
    // is called only after the catch block has ended, because jumping out of a handler would leave
    // the exception unfinished.
    bool grown = true;
    try {
        stream->out->insert(stream->out->end(), from, from + length);
    } catch (const std::bad_alloc&) {
        grown = false;
    }
    if (!grown) png_error(png, "out of memory");
}

// The bytes go straight into a vector, so there is nothing to flush.
void PngFlush(png_structp) {}

// libpng requires that its error handler does not return. The text is copied into the stream, cut
// to 199 characters if need be, because the caller reads it after the png struct has been
// destroyed.
[[noreturn]] void PngError(png_structp png, png_const_charp message) {
    auto* stream = static_cast<PngStream*>(png_get_error_ptr(png));
    std::snprintf(stream->message, sizeof stream->message, "%s", message);
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// Every picture becomes 8-bit RGBA.
void SetPngTransforms(png_structp png, png_infop info) {
    // These values describe the file as stored, and the choices below all rest on them.
    png_byte colorType = png_get_color_type(png, info);
    png_byte bitDepth = png_get_bit_depth(png, info);
    bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (hasTransparency) png_set_tRNS_to_alpha(png);
    if (bitDepth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Opaque alpha is added only where no alpha comes from the file or its tRNS chunk: an RGB
    // pixel 10, 20, 30 becomes 10, 20, 30, 255.
    if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !hasTransparency) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Brings info up to date with the transforms, so that the row size DecodePngInto asks for is
    // that of the converted rows.
    png_read_update_info(png, info);
}

// png_error() jumps back to the setjmp below, past this frame: nothing here may own memory.
bool DecodePngInto(PngStream& stream, Bitmap& image, std::vector<png_bytep>& rows) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &stream, PngError, PngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // Later libpng errors land here. Both pointers are set before setjmp and not changed between
    // it and a jump, so their values still hold when the structs are destroyed.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &stream, PngRead);
    png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
    png_read_info(png, info);
    SetPngTransforms(png, info);
    image.width = static_cast<int>(png_get_image_width(png, info));
    image.height = static_cast<int>(png_get_image_height(png, info));
    // libpng writes this many bytes through each row pointer, so any layout other than four bytes
    // a pixel would not match the rows set up below.
    if (png_get_rowbytes(png, info) != size_t(image.width) * 4) png_error(png, "unexpected row layout");
    image.rgba.resize(size_t(image.width) * image.height * 4);
    rows.resize(image.height);
    // The pointers are taken after the resize, which may move the pixels. All rows are handed over
    // at once because an interlaced picture is filled in several passes over the whole height.
    for (int y = 0; y < image.height; ++y) rows[y] = image.Pixel(0, y);
    png_read_image(png, rows.data());
    // Reads on to the end chunk, so a file cut off after its last row of pixels still fails.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

ImageDecodeResult DecodePng(std::span<const uint8_t> bytes, std::string_view name) {
    ImageDecodeResult result;
    if (bytes.size() < kPngHeaderEnd) {
        result.error = Named(name, "truncated");
        return result;
    }
    // The size is read by hand before libpng starts, so that an oversized picture gets its own
    // message. It is also the only test of the pixel total, as the limits given to libpng cover
    // just the sides. Height bytes 00 00 40 01 mean 16385, one too many. If the first chunk is not
    // IHDR, these bytes are no size and libpng is left to judge the file.
    uint32_t width = ReadBigEndian(bytes.data() + 16);
    uint32_t height = ReadBigEndian(bytes.data() + 20);
    if (std::memcmp(bytes.data() + 12, "IHDR", 4) == 0 && TooLarge(width, height)) {
        result.error = Named(name, SizeText(width, height));
        return result;
    }
    PngStream stream;
    stream.data = bytes.data();
    stream.size = bytes.size();
    std::vector<png_bytep> rows;
    if (!DecodePngInto(stream, result.image, rows)) {
        // Drops a size and rows that may have been filled in before the error.
        result.image = Bitmap{};
        result.error = Named(
            name, stream.truncated ? std::string("truncated") : "damaged PNG (" + std::string(stream.message) + ")");
    }
    return result;
}

// ---- JPEG ----

struct JpegErrors {
    // Must stay the first member: libjpeg hands back a pointer to this base, and the handlers cast
    // it to the whole struct.
    jpeg_error_mgr base{};
    std::jmp_buf jump{};
    bool endOfData = false;
    char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void JpegErrorExit(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings are silent, but running out of data is remembered: the library pads a cut-off file with grey.
void JpegMessage(j_common_ptr info, int level) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    // Warnings have a negative level, trace messages zero or more.
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) errors->endOfData = true;
}

// Holds what must outlive a jump out of DecodeJpegInto. The CMYK row lives here so that
// DecodeJpeg's frame frees it.
struct JpegDecode {
    JpegErrors errors;
    uint64_t width = 0;
    uint64_t height = 0;
    bool tooLarge = false;
    std::vector<uint8_t> cmykRow;
};

// Each channel is first brought to the form where 255 means no ink, which is how inverted files
// already store it, and then darkened by black. With plain values c = 55 and k = 155 this gives
// 200 and 100, so red is 200 * 100 / 255 = 78.
void CmykRowToRgba(const uint8_t* cmyk, uint8_t* rgba, int width, bool inverted) {
    for (int x = 0; x < width; ++x, cmyk += 4, rgba += 4) {
        int c = inverted ? cmyk[0] : 255 - cmyk[0];
        int m = inverted ? cmyk[1] : 255 - cmyk[1];
        int y = inverted ? cmyk[2] : 255 - cmyk[2];
        int k = inverted ? cmyk[3] : 255 - cmyk[3];
        rgba[0] = static_cast<uint8_t>(c * k / 255);
        rgba[1] = static_cast<uint8_t>(m * k / 255);
        rgba[2] = static_cast<uint8_t>(y * k / 255);
        rgba[3] = 255;
    }
}

// The error handler jumps back to the setjmp below, past this frame: nothing here may own memory.
bool DecodeJpegInto(std::span<const uint8_t> bytes, JpegDecode& state, Bitmap& image) {
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&state.errors.base);
    state.errors.base.error_exit = JpegErrorExit;
    state.errors.base.emit_message = JpegMessage;
    // Set before jpeg_create_decompress, which can itself fail. Since info starts zeroed,
    // destroying it works even then.
    if (setjmp(state.errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    state.width = info.image_width;
    state.height = info.image_height;
    // Has to come between the header and jpeg_start_decompress, before the library's work buffers
    // and the bitmap are allocated.
    if (TooLarge(state.width, state.height)) {
        state.tooLarge = true;
        jpeg_destroy_decompress(&info);
        return false;
    }
    // libjpeg turns YCCK into CMYK but neither of them into RGB, so these rows pass through
    // cmykRow. Other pictures are written straight into the bitmap, with the library filling in
    // alpha.
    bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    image.rgba.resize(size_t(image.width) * image.height * 4);
    if (cmyk) state.cmykRow.resize(size_t(image.width) * 4);
    while (info.output_scanline < info.output_height) {
        // Read before jpeg_read_scanlines, which moves output_scanline on.
        int y = static_cast<int>(info.output_scanline);
        JSAMPROW row = cmyk ? state.cmykRow.data() : image.Pixel(0, y);
        if (jpeg_read_scanlines(&info, &row, 1) != 1) break;
        if (cmyk) CmykRowToRgba(state.cmykRow.data(), image.Pixel(0, y), image.width, info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // A padded picture decodes to its last row without an error, yet it counts as a failure here.
    return !state.errors.endOfData;
}

ImageDecodeResult DecodeJpeg(std::span<const uint8_t> bytes, std::string_view name) {
    ImageDecodeResult result;
    JpegDecode state;
    if (DecodeJpegInto(bytes, state, result.image)) return result;
    result.image = Bitmap{};
    if (state.tooLarge) {
        // The order decides the message: a file that ran out of data is called truncated even if
        // another error ended the decoding.
        result.error = Named(name, SizeText(state.width, state.height));
    } else if (state.errors.endOfData) {
        result.error = Named(name, "truncated");
    } else {
        result.error = Named(name, "damaged JPEG (" + std::string(state.errors.message) + ")");
    }
    return result;
}

// The encoders and the resize read the pixels through raw pointers, so the vector must hold
// exactly what the size claims: 2×3 needs 24 bytes.
bool SizeIsConsistent(const Bitmap& image) {
    return !image.Empty() && image.width > 0 && image.height > 0 &&
           image.rgba.size() == size_t(image.width) * image.height * 4;
}

bool EncodePngInto(const Bitmap& image, PngStream& stream, bool withAlpha) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &stream, PngError, PngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &stream, PngWrite, PngFlush);
    png_set_IHDR(png, info, image.width, image.height, 8, withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // libpng drops the fourth byte of each pixel itself when told that the rows carry a filler.
    if (!withAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < image.height; ++y) png_write_row(png, image.Pixel(0, y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// The library allocates the buffer, and EncodeJpeg frees it with std::free.
struct JpegEncode {
    JpegErrors errors;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

bool EncodeJpegInto(const Bitmap& image, int quality, JpegEncode& state) {
    jpeg_compress_struct info{};
    info.err = jpeg_std_error(&state.errors.base);
    state.errors.base.error_exit = JpegErrorExit;
    if (setjmp(state.errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // A null buffer with size 0 asks the library to allocate one and grow it. Both values are
    // final only after jpeg_finish_compress, so they are used as a result only on success.
    jpeg_mem_dest(&info, &state.buffer, &state.size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    // Needs in_color_space to be set already, and must precede jpeg_set_quality because it sets a
    // default quality of its own.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.Pixel(0, static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

// Only the bytes decide: a PNG named "photo.jpg" is decoded as a PNG. The name is used for
// messages alone.
ImageDecodeResult DecodeImage(std::span<const uint8_t> bytes, std::string_view name) {
    if (StartsWith(bytes, kPngSignature)) return DecodePng(bytes, name);
    if (StartsWith(bytes, kJpegSignature)) return DecodeJpeg(bytes, name);
    return {Bitmap{}, Named(name, "not a PNG or JPEG")};
}

std::vector<uint8_t> EncodePng(const Bitmap& image) {
    std::vector<uint8_t> bytes;
    if (!SizeIsConsistent(image)) return bytes;
    PngStream stream;
    stream.out = &bytes;
    // A failure can leave the first part of a PNG in bytes, and callers are to see all or nothing.
    if (!EncodePngInto(image, stream, true)) bytes.clear();
    return bytes;
}

std::vector<uint8_t> EncodePngRgb(const Bitmap& image) {
    std::vector<uint8_t> bytes;
    if (!SizeIsConsistent(image)) return bytes;
    PngStream stream;
    stream.out = &bytes;
    if (!EncodePngInto(image, stream, false)) bytes.clear();
    return bytes;
}

std::vector<uint8_t> EncodeJpeg(const Bitmap& image, int quality) {
    constexpr int kLowest = 1;
    constexpr int kHighest = 100;
    std::vector<uint8_t> bytes;
    if (!SizeIsConsistent(image)) return bytes;
    JpegEncode state;
    if (EncodeJpegInto(image, std::clamp(quality, kLowest, kHighest), state)) {
        bytes.assign(state.buffer, state.buffer + state.size);
    }
    std::free(state.buffer);  // the library's, also when it failed half-way
    return bytes;
}

Bitmap ResizeImage(const Bitmap& image, int width, int height) {
    Bitmap resized;
    if (!SizeIsConsistent(image) || width < 1 || height < 1 || TooLarge(width, height)) return resized;
    resized.width = width;
    resized.height = height;
    resized.rgba.resize(size_t(width) * height * 4);
    constexpr int kChannels = 4;
    constexpr int kAlphaChannel = 3;
    // The zero strides mean tightly packed rows. The zero flags say that colour is not
    // premultiplied, so it is weighted by alpha and the colour of fully transparent pixels does
    // not bleed into the edges.
    if (!stbir_resize_uint8_srgb(image.rgba.data(), image.width, image.height, 0, resized.rgba.data(), width, height, 0,
                                 kChannels, kAlphaChannel, 0)) {
        return Bitmap{};
    }
    return resized;
}

}  // namespace engine
