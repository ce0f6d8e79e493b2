/*
 * Turns textures into sprites and puts them on scene objects, and makes new pictures by copying a
 * texture's pixels and wrapping the result in a new texture. The overloads that take a path load
 * it through TextureCache and hand over to the ones that take a texture, where null stops the
 * work. Cut-outs of textures and render targets meet in one crop helper, which counts y from the
 * bottom although bitmaps store the top row first. The by-URL methods keep their target, data and
 * request in the component until the shared finish handler puts the fetched picture in the cache
 * and shows it.
 */
#include "app/resources/texture_util.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/core/common.h"
#include "app/net/whole_file.h"
#include "app/resources/file_util.h"
#include "app/resources/texture_cache.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/render/graphics.h"
#include "engine/render/world.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "engine/storage/image_io.h"

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr int kJpegQuality = 90;

std::string Text(glm::vec2 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
}

// A rectangle of texture pixels from the bottom left, cut to the picture; rows of the result top first, as a
// bitmap keeps them.
TextureUtil::TexturePtr Crop(const engine::Bitmap& source, engine::Rect rc, const std::string& name) {
    // The edges are rounded, not the width and height, so rectangles that share an edge meet
    // without a gap or an overlap. Cutting to the picture can make the result smaller than asked
    // for: x = -5 with width 20 gives columns 0 to 14.
    int x0 = std::max(0, static_cast<int>(std::lround(rc.x)));
    int y0 = std::max(0, static_cast<int>(std::lround(rc.y)));
    int x1 = std::min(source.width, static_cast<int>(std::lround(rc.x + rc.width)));
    int y1 = std::min(source.height, static_cast<int>(std::lround(rc.y + rc.height)));
    if (x1 <= x0 || y1 <= y0) {
        engine::Log::Debug("TextureUtil the rectangle misses the picture x=", rc.x, " y=", rc.y, " w=", rc.width,
                           " h=", rc.height);
        return nullptr;
    }
    engine::Bitmap out{.width = x1 - x0, .height = y1 - y0};
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    for (int row = 0; row < out.height; ++row) {
        // Result row 0 is the top row of the rectangle. For a picture 100 high with y = 10 and
        // height 20, y1 is 30, so row 0 is 29 from the bottom, stored as source row 70, and the
        // last row, 19, comes from source row 89.
        int fromBottom = y1 - 1 - row;
        std::memcpy(out.Pixel(0, row), source.Pixel(x0, source.height - 1 - fromBottom),
                    static_cast<size_t>(out.width) * 4);
    }
    return engine::Texture2D::FromBitmap(std::move(out), name);
}

// Turns a y measured from the top into one from the bottom, or back again: in a height of 100, y =
// 10 with height 20 becomes 70. The rectangle's own height is taken off too because y names its
// lower edge in one system and its upper edge in the other.
engine::Rect FlippedY(engine::Rect rc, int height) {
    rc.y = height - rc.y - rc.height;
    return rc;
}

// How much of a pixel lies inside the rounded corners: 1 inside, 0 outside, smoothed over about a pixel.
float CornerCoverage(float px, float py, int w, int h, float rx, float ry) {
    // The pixel is pulled to the nearest point of the inner box that leaves out a radius on each
    // side; in a corner that point is the centre of the corner's arc. The radii must be above
    // zero, since they divide below.
    float cx = px < rx ? rx : px > w - rx ? w - rx : px;
    float cy = py < ry ? ry : py > h - ry ? h - ry : py;
    // If either coordinate did not move, the pixel lies in the straight middle bands and not in a
    // corner.
    if (cx == px || cy == py) return 1;
    float dx = (px - cx) / rx, dy = (py - cy) / ry;
    float distance = std::sqrt(dx * dx + dy * dy);
    // The distance is 1 on the arc, so the difference times the radius is roughly the depth in
    // pixels, and the 0.5 puts half coverage on the arc itself. With radius 10, the pixel centre
    // (2.5, 3.5) has distance 0.992 and gets about 0.58, while (0.5, 0.5) at 1.34 is clamped to 0.
    return std::clamp((1 - distance) * std::min(rx, ry) + 0.5f, 0.0f, 1.0f);
}

// The image is looked up on the button's own object; when there is none, the button updates do
// nothing.
engine::Image* ImageOf(engine::Button& btn) {
    return btn.object().GetComponent<engine::Image>();
}

void SizeToTexture(engine::GameObject& obj, const engine::Texture2D& tex) {
    if (!obj.isRect()) return;
    // Read before the size is set, because these are the values put back for a picture that keeps
    // its frame. The test below is for both anchors at exactly the centre, so one anchored at a
    // corner point keeps its frame as well.
    glm::vec2 offsetMin = obj.offsetMin(), offsetMax = obj.offsetMax();
    obj.SetSizeDelta({tex.width(), tex.height()});
    // A stretched picture keeps its frame; only one anchored at a point takes the picture's size.
    const engine::RectTransform& rect = *obj.rect();
    if (rect.anchorMin != kCentre || rect.anchorMax != kCentre) {
        obj.SetOffsetMin(offsetMin);
        obj.SetOffsetMax(offsetMax);
    }
    engine::Log::Debug("rctranOrigin rctran.offsetMin=", Text(offsetMin), " rctran.offsetMax=", Text(offsetMax));
}

}  // namespace

std::shared_ptr<engine::Sprite> TextureUtil::CreateSpriteFromTex(const TexturePtr& tex, glm::vec4 border) {
    if (!tex) return nullptr;
    return engine::Sprite::Whole(tex, border);
}

std::shared_ptr<engine::Sprite> TextureUtil::CreateSpriteFromResource(std::string_view file, glm::vec4 border) {
    return CreateSpriteFromTex(LoadTexture::LoadFromResource(file), border);
}

std::shared_ptr<engine::Sprite> TextureUtil::CreateSpriteFromAsset(std::string_view file) {
    return CreateSpriteFromTex(LoadTexture::LoadFromAsset(file));
}

void TextureUtil::UpdateImageTexture(engine::Image& image, std::string_view filepath, bool isUpdateSize,
                                     glm::vec4 border) {
    UpdateImageTexture(image, TextureCache::main().Load(filepath), isUpdateSize, border);
}

void TextureUtil::UpdateImageTexture(engine::Image& image, const TexturePtr& tex, bool isUpdateSize, glm::vec4 border) {
    if (!tex) return;
    image.SetSprite(CreateSpriteFromTex(tex, border));
    // A zero border leaves the type alone, so an image that was sliced before stays sliced.
    if (border != glm::vec4(0)) image.type = engine::ImageType::Sliced;
    if (isUpdateSize) SizeToTexture(image.object(), *tex);
}

void TextureUtil::UpdateButtonTexture(engine::Button& btn, std::string_view filepath, bool isUpdateSize,
                                      glm::vec4 border) {
    if (auto* image = ImageOf(btn)) UpdateImageTexture(*image, filepath, isUpdateSize, border);
}

void TextureUtil::UpdateButtonTexture(engine::Button& btn, const TexturePtr& tex, bool isUpdateSize, glm::vec4 border) {
    if (auto* image = ImageOf(btn)) UpdateImageTexture(*image, tex, isUpdateSize, border);
}

void TextureUtil::UpdateRawImageTexture(engine::RawImage& image, std::string_view filepath, bool isUpdateSize) {
    UpdateRawImageTexture(image, TextureCache::main().Load(filepath), isUpdateSize);
}

void TextureUtil::UpdateRawImageTexture(engine::RawImage& image, const TexturePtr& tex, bool isUpdateSize,
                                        glm::vec4 /*border*/) {
    if (!tex) return;
    image.texture = tex;
    if (isUpdateSize) SizeToTexture(image.object(), *tex);
}

void TextureUtil::UpdateSpriteTexture(engine::GameObject& obj, std::string_view filepath) {
    UpdateSpriteTexture(obj, TextureCache::main().Load(filepath));
}

void TextureUtil::UpdateSpriteTexture(engine::GameObject& obj, const TexturePtr& tex) {
    auto* renderer = obj.GetComponent<engine::SpriteRenderer>();
    // The object is left as it is when it has no sprite renderer or the texture is null.
    if (renderer && tex) renderer->sprite = CreateSpriteFromTex(tex);
}

TextureUtil::TexturePtr TextureUtil::RenderTexture2Texture2D(engine::RenderTexture& rt) {
    return rt.ReadToTexture("RenderTexture");
}

TextureUtil::TexturePtr TextureUtil::RenderTexture2Texture2D(engine::RenderTexture& rt, engine::Rect rc) {
    return RenderTexture2Texture2D(rt, TextureFormat::ARGB32, rc);
}

// The whole target is read back first and then cut, so a small rectangle saves no reading. The
// format has no effect on the result.
TextureUtil::TexturePtr TextureUtil::RenderTexture2Texture2D(engine::RenderTexture& rt, TextureFormat /*format*/,
                                                             engine::Rect rc) {
    TexturePtr whole = rt.ReadToTexture("RenderTexture");
    return whole ? Crop(whole->pixels, rc, whole->name) : nullptr;
}

TextureUtil::TexturePtr TextureUtil::GetSubRenderTexture(engine::RenderTexture& rt, engine::Rect rc, bool flipY) {
    engine::Log::Debug("GetSubRenderTexture rc=(x:", rc.x, ", y:", rc.y, ", width:", rc.width, ", height:", rc.height,
                       ")");
    // The flip needs the height of the full target, so it is done before the cut, which expects y
    // from the bottom.
    if (flipY) rc = FlippedY(rc, rt.target.Height());
    return RenderTexture2Texture2D(rt, rc);
}

TextureUtil::TexturePtr TextureUtil::GetTextureOfScreen() {
    engine::Bitmap shot = engine::Run::Current().EnsureSystem<engine::Graphics>().Capture();
    if (shot.Empty()) return nullptr;
    return engine::Texture2D::FromBitmap(std::move(shot), "Screen");
}

bool TextureUtil::SaveScreen(const std::string& filepath) {
    TexturePtr shot = GetTextureOfScreen();
    if (!shot) {
        engine::Log::Warn("SaveScreen ", filepath, ": the screen could not be drawn");
        return false;
    }
    // The extension of the path picks the encoding here too, with alpha kept for PNG.
    return SaveTextureToFile(*shot, filepath);
}

// The format has no effect on the result; null comes back when the resize gives an empty bitmap.
TextureUtil::TexturePtr TextureUtil::ConvertSize(const engine::Texture2D& tex, int w_new, int h_new,
                                                 TextureFormat /*format*/) {
    engine::Bitmap resized = engine::ResizeImage(tex.pixels, w_new, h_new);
    if (resized.Empty()) return nullptr;
    return engine::Texture2D::FromBitmap(std::move(resized), tex.name);
}

TextureUtil::TexturePtr TextureUtil::GetSubTexture(const engine::Texture2D& tex, engine::Rect rc, bool flipY) {
    if (flipY) rc = FlippedY(rc, tex.height());
    return Crop(tex.pixels, rc, tex.name);
}

// Works on a copy and scales the alpha that is already there, so transparent pixels stay
// transparent: alpha 200 at coverage 0.575 becomes 115. A value of 0.15234375 on a picture 512
// wide gives a radius of 78. A zero or negative value gives an unchanged copy.
TextureUtil::TexturePtr TextureUtil::RoundRectTexture(const engine::Texture2D& tex, float value) {
    engine::Bitmap image = tex.pixels;
    // The radius is a fraction of the width, down as well as across, so the corners of a picture that is not square
    // are round; no more than half of the shorter side.
    float rx = std::min(std::max(value, 0.0f) * image.width, 0.5f * std::min(image.width, image.height));
    float ry = rx;
    if (rx > 0 && ry > 0) {
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // Coverage is measured at the pixel's centre, hence the half added to both
                // coordinates; this keeps opposite corners mirror images of each other.
                float coverage = CornerCoverage(x + 0.5f, y + 0.5f, image.width, image.height, rx, ry);
                uint8_t& alpha = image.Pixel(x, y)[3];
                alpha = static_cast<uint8_t>(std::lround(alpha * coverage));
            }
        }
    }
    return engine::Texture2D::FromBitmap(std::move(image), tex.name);
}

engine::Rect TextureUtil::GetRectNotAlpha(const engine::Texture2D& tex) {
    const engine::Bitmap& image = tex.pixels;
    // The limits start inside out, so the first opaque pixel sets all four, and a right edge still
    // at -1 afterwards means that none was found.
    int left = image.width, right = -1, lowest = image.height, highest = -1;
    for (int row = 0; row < image.height; ++row) {
        int fromBottom = image.height - 1 - row;
        for (int x = 0; x < image.width; ++x) {
            // Only alpha 255 counts; a pixel at 254, such as a smoothed edge, does not widen the
            // box.
            if (image.Pixel(x, row)[3] < 255) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            lowest = std::min(lowest, fromBottom);
            highest = std::max(highest, fromBottom);
        }
    }
    engine::Log::Debug("tex.width=", image.width, " fillXLeft=", left, " fillXRight=", right);
    if (right < 0) return {};
    return engine::Rect{static_cast<float>(left), static_cast<float>(lowest), static_cast<float>(right - left),
                        static_cast<float>(highest - lowest)};
}

TextureUtil::TexturePtr TextureUtil::ConvertJpg2AlphaPng(const engine::Texture2D& tex) {
    engine::Bitmap image = tex.pixels;
    // Alpha is the fourth byte of each pixel, so the walk starts at 3 and leaves the colours as
    // they are.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return engine::Texture2D::FromBitmap(std::move(image), tex.name);
}

bool TextureUtil::SaveTextureToFile(const engine::Texture2D& tex, const std::string& filepath, bool withAlpha) {
    // The comparison is exact, so "jpeg" or "JPG" as an extension gets PNG data. For "jpg"
    // withAlpha makes no difference.
    bool isJpg = FileUtil::GetFileExt(filepath) == "jpg";
    std::vector<uint8_t> bytes = isJpg       ? engine::EncodeJpeg(tex.pixels, kJpegQuality)
                                 : withAlpha ? engine::EncodePng(tex.pixels)
                                             : engine::EncodePngRgb(tex.pixels);
    std::string error;
    // Empty bytes from the encoder stop here, before the file is touched, so a file already at
    // that path keeps its content.
    if (bytes.empty()) {
        engine::Log::Warn("SaveTextureToFile ", filepath, ": the picture is empty");
        return false;
    }
    if (!WholeFile::Write(filepath, bytes, &error)) {
        engine::Log::Warn("SaveTextureToFile ", error);
        return false;
    }
    return true;
}

void TextureUtil::UpdateSpriteTextureWeb(engine::GameObject& obj, const std::string& url,
                                         OnTextureHttpRequestFinishedDelegate callback, std::any data) {
    objSprite = &obj;
    callbackHttp = std::move(callback);
    dataSprite = std::move(data);
    TextureCache& cache = TextureCache::main();
    if (cache.IsInCache(url)) {
        UpdateSpriteTexture(obj, cache.Load(url));
        return;
    }
    if (!Common::isWeb()) return;
    // Storing the new request destroys the sprite request held before it. The image request has
    // its own slot and goes on.
    httpReqSprite = std::make_unique<HttpRequest>(
        HttpRequest::OnHttpRequestFinishedDelegate(this, &TextureUtil::OnHttpRequestFinished));
    httpReqSprite->Get(url);
}

void TextureUtil::UpdateImageTextureWeb(engine::Image& image, const std::string& url,
                                        OnTextureHttpRequestFinishedDelegate callback, std::any data,
                                        bool isAutoUpdate) {
    imageHttp = &image;
    callbackHttp = std::move(callback);
    dataImage = std::move(data);
    isAutoUpdateImage = isAutoUpdate;
    TextureCache& cache = TextureCache::main();
    if (cache.IsInCache(url)) {
        TexturePtr tex = cache.Load(url);
        // With isAutoUpdate false the image is not touched, and the caller places the picture from
        // the callback. On a cache hit the callback runs before this method returns.
        if (isAutoUpdateImage) UpdateImageTexture(image, tex, false);
        callbackHttp(true, tex, dataImage);
        return;
    }
    if (!Common::isWeb()) return;
    httpReqImage = std::make_unique<HttpRequest>(
        HttpRequest::OnHttpRequestFinishedDelegate(this, &TextureUtil::OnHttpRequestFinished));
    httpReqImage->Get(url);
}

// Serves both kinds of request and tells them apart by comparing the pointer with the sprite
// request; anything else is taken as the image request. isSuccess speaks of the transfer alone, so
// bytes that do not decode reach the callback as true with a null texture, and a callback has to
// check the texture itself.
void TextureUtil::OnHttpRequestFinished(HttpRequest* req, bool isSuccess, const HttpRequest::Bytes* data) {
    TexturePtr tex = isSuccess ? LoadTexture::LoadFromData(data, req->strUrl) : nullptr;
    // Kept under the URL, so the next request for it is answered from the cache without a fetch.
    if (tex) TextureCache::main().AddCache(req->strUrl, tex);
    if (req == httpReqSprite.get()) {
        if (tex && objSprite) UpdateSpriteTexture(*objSprite, tex);
        callbackHttp(isSuccess, tex, dataSprite);
        return;
    }
    if (tex && isAutoUpdateImage && imageHttp) UpdateImageTexture(*imageHttp, tex, false);
    callbackHttp(isSuccess, tex, dataImage);
}

// Only the by-URL methods need an instance of the component; the static helpers work without one.
void RegisterTextureClasses(engine::Registry& registry) {
    registry.Add<TextureUtil>("TextureUtil");
}
