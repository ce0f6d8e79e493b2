/*
 * Keeps a picture in memory and brings the GPU copy up to date only when it is bound. Edits go
 * through CopyRows, which flips rows into GL order and grows one changed rectangle; no GL call is
 * made then. Bind later compares the context, the dirty flags and that rectangle, and Upload sends
 * the whole picture, just the rectangle, or only the sampling options. The upload state is mutable
 * because binding is const.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/gpu.h"
#include "engine/scene/log.h"

namespace engine {

namespace {

constexpr int kMaxSide = 16384;

int ClampSide(int side) {
    return std::clamp(side, 1, kMaxSide);
}

}  // namespace

Texture::Texture(int w, int h, TextureFormat textureFormat, TextureOptions textureOptions)
    : width(ClampSide(w)), height(ClampSide(h)), format(textureFormat), options(textureOptions) {
    pixels.assign(static_cast<size_t>(width) * height * BytesPerPixel(), 0);
}

Texture::Texture(const Bitmap& image, TextureOptions textureOptions)
    : Texture(image.Empty() ? 1 : image.width, image.Empty() ? 1 : image.height, TextureFormat::Rgba, textureOptions) {
    // An empty picture becomes one white pixel, while one with too few bytes keeps its size but
    // turns white, so the copy below can't read past the end of the source.
    if (image.Empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
        if (!image.Empty()) Log::Error("Texture: the picture has fewer bytes than its size needs");
        std::fill(pixels.begin(), pixels.end(), uint8_t{255});
        return;
    }
    // The stride is the picture's own width, not the texture's, so a picture wider than kMaxSide
    // is still read row by row and keeps its top-left part.
    CopyRows(0, 0, image.width, image.height, image.rgba.data(), image.width * 4);
    dirty = true;
}

Texture Texture::Alpha(int w, int h, std::span<const uint8_t> alpha, TextureOptions textureOptions) {
    Texture texture(w, h, TextureFormat::Alpha, textureOptions);
    // Too few bytes for w * h make UpdateAlpha return without copying, which leaves the texture
    // all zero.
    if (!alpha.empty()) texture.UpdateAlpha(0, 0, w, h, alpha);
    texture.dirty = true;
    return texture;
}

Texture Texture::White() {
    Bitmap white{1, 1, {255, 255, 255, 255}};
    return Texture(white, {.filter = TextureFilter::Nearest});
}

// The members' defaults hold no GL name, so the Release inside the assignment has nothing to
// delete.
Texture::Texture(Texture&& other) noexcept {
    *this = std::move(other);
}

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this == &other) return *this;
    Release();
    width = other.width;
    height = other.height;
    format = other.format;
    options = other.options;
    pixels = std::move(other.pixels);
    // Taking the name and leaving 0 behind keeps the other object's destructor from deleting a
    // texture that now belongs to this one.
    id = std::exchange(other.id, 0u);
    context = std::exchange(other.context, uint64_t{0});
    dirty = other.dirty;
    optionsDirty = other.optionsDirty;
    std::copy(std::begin(other.changed), std::end(other.changed), std::begin(changed));
    return *this;
}

Texture::~Texture() {
    Release();
}

void Texture::Release() {
    // A GL name dies with its context, and the same number may mean another texture in a later
    // one, so it is deleted only while its own context is alive.
    if (id && gpu::IsAlive(context)) glDeleteTextures(1, &id);
    id = 0;
    context = 0;
}

void Texture::SetOptions(TextureOptions value) {
    // Mipmaps are generated only during an upload, so switching them on must force one; other
    // option changes need just the parameters set again.
    if (value.mipmaps && !options.mipmaps) dirty = true;
    options = value;
    optionsDirty = true;
}

void Texture::CopyRows(int x, int y, int w, int h, const uint8_t* source, int sourceStride) {
    if (pixels.empty()) {
        Log::Error("Texture: changed after its pixels were let go; the change is not shown");
        return;
    }
    // Cut the rectangle to the texture; (x, y) counts from the top like the source rows.
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, width), y1 = std::min(y + h, height);
    if (x0 >= x1 || y0 >= y1) return;
    int bpp = BytesPerPixel();
    for (int row = y0; row < y1; ++row) {
        // Skips the source rows and columns that were cut off: with x = -2, reading starts two
        // pixels into each row. The target row is mirrored, so in a texture 4 high, source row 0
        // drawn at y = 1 lands in stored row 2.
        const uint8_t* from = source + static_cast<size_t>(row - y) * sourceStride + static_cast<size_t>(x0 - x) * bpp;
        uint8_t* to = &pixels[(static_cast<size_t>(height - 1 - row) * width + x0) * bpp];
        std::memcpy(to, from, static_cast<size_t>(x1 - x0) * bpp);
    }
    int glY0 = height - y1, glY1 = height - y0;
    // Equal x bounds mean that nothing is pending. Otherwise the rectangle grows to enclose both
    // edits, so two distant small edits also send the pixels between them.
    if (changed[0] == changed[2]) {
        changed[0] = x0, changed[1] = glY0, changed[2] = x1, changed[3] = glY1;
    } else {
        changed[0] = std::min(changed[0], x0), changed[1] = std::min(changed[1], glY0);
        changed[2] = std::max(changed[2], x1), changed[3] = std::max(changed[3], glY1);
    }
}

void Texture::Update(int x, int y, const Bitmap& image) {
    if (format != TextureFormat::Rgba) {
        Log::Error("Texture: an RGBA update given to an alpha texture");
        return;
    }
    if (image.Empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) return;
    CopyRows(x, y, image.width, image.height, image.rgba.data(), image.width * 4);
}

void Texture::UpdateAlpha(int x, int y, int w, int h, std::span<const uint8_t> alpha) {
    if (format != TextureFormat::Alpha) {
        Log::Error("Texture: an alpha update given to an RGBA texture");
        return;
    }
    if (w <= 0 || h <= 0 || alpha.size() < static_cast<size_t>(w) * h) return;
    CopyRows(x, y, w, h, alpha.data(), w);
}

glm::vec4 Texture::UvOfPixels(float x, float y, float w, float h) const {
    float fw = static_cast<float>(width), fh = static_cast<float>(height);
    // The bottom edge gives v0: in a 100 by 200 texture, the rectangle (10, 20, 30, 40) gives
    // (0.1, 0.7, 0.4, 0.9).
    return {x / fw, 1.0f - (y + h) / fh, (x + w) / fw, 1.0f - y / fh};
}

// Needs a current context and a Sendable texture, both of which Bind checks first. It leaves the
// texture bound to the active unit.
void Texture::Upload() const {
    bool fresh = !gpu::IsAlive(context);
    if (fresh) {
        glGenTextures(1, &id);
        context = gpu::Current();
    }
    glBindTexture(GL_TEXTURE_2D, id);
    if (pixels.empty()) {
        // Let go after an upload: what is on the GPU is the whole picture; only asked-for mipmaps can be added.
        if (dirty && options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        dirty = false;
    } else if (fresh || dirty) {
        // Rows are tightly packed. Under GL's default alignment of 4, an alpha texture 5 wide
        // would be read as if its rows were 8 bytes apart.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (format == TextureFormat::Rgba) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
            // The single channel is stored as red; the swizzle makes samples read (1, 1, 1, red).
            // It belongs to the texture object, so partial updates need not set it again.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        }
        if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        dirty = false;
        // A new texture object has GL's default filter, which expects mipmaps, so the parameters
        // must be set even if the options never changed.
        optionsDirty = true;
        // Swapping with an empty vector frees the memory, whereas clear() would keep the capacity.
        if (!options.keepPixels) std::vector<uint8_t>().swap(pixels);
    } else if (changed[0] != changed[2]) {
        UploadChanged();
    }
    changed[0] = changed[2] = 0;
    if (optionsDirty) {
        bool linear = options.filter == TextureFilter::Linear;
        GLint minFilter = options.mipmaps ? (linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST)
                                          : (linear ? GL_LINEAR : GL_NEAREST);
        GLint wrap = options.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        optionsDirty = false;
    }
}

void Texture::UploadChanged() const {
    int bpp = BytesPerPixel();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The changed rectangle is read straight out of the full picture, so GL must step a whole
    // texture row at a time. It is set back to 0 afterwards, or later uploads would use this
    // width.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, width);
    const uint8_t* first = &pixels[(static_cast<size_t>(changed[1]) * width + changed[0]) * bpp];
    glTexSubImage2D(GL_TEXTURE_2D, 0, changed[0], changed[1], changed[2] - changed[0], changed[3] - changed[1],
                    format == TextureFormat::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, first);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

bool Texture::Sendable() const {
    return !pixels.empty() || gpu::IsAlive(context);
}

void Texture::Bind(int unit) const {
    if (!gpu::Current()) return;
    // Binding 0 keeps the draw from sampling whatever texture was left on this unit.
    if (!Sendable()) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
        return;
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!gpu::IsAlive(context) || dirty || optionsDirty || changed[0] != changed[2]) {
        Upload();
    } else {
        glBindTexture(GL_TEXTURE_2D, id);
    }
}

}  // namespace engine
