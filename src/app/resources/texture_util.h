#pragma once
/// What the app does with textures once loaded: sprites of them, putting them on images, buttons, raw images and
/// sprite renderers (optionally sized to the picture), reading back render targets and the screen, resizing,
/// cutting out rectangles, rounding corners, and saving as PNG or JPEG. The picture work runs on the CPU over the
/// texture's pixels, so it needs no GL context; only the read-backs of render targets and the screen draw.
///
///     TextureUtil::UpdateImageTexture(*image, "App/UI/Home/Bg", true);     // sized to the picture
///     auto icon = TextureUtil::RoundRectTexture(*tex, 0.15234375f);        // the house-ad banner's corners
///     TextureUtil::SaveTextureToFile(*icon, "out/icon.png");
///
/// Rectangles are in texture pixels from the bottom left, as sprites are; `flipY` measures y from the top instead.
/// Sprites made here have their pivot at the centre and 100 pixels per unit; a border makes an image sliced.

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "app/net/http_request.h"
#include "app/resources/load_texture.h"
#include "engine/render/texture2d.h"
#include "engine/scene/component.h"
#include "engine/scene/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"

namespace engine {
class Button;
class Image;
class RawImage;
class RenderTexture;
}  // namespace engine

class TextureUtil : public engine::Component {
public:
    using TexturePtr = std::shared_ptr<engine::Texture2D>;
    using OnTextureHttpRequestFinishedDelegate =
        engine::Delegate<void(bool isSuccess, const TexturePtr& tex, const std::any& data)>;

    // Sprites of a whole texture.
    static std::shared_ptr<engine::Sprite> CreateSpriteFromTex(const TexturePtr& tex, glm::vec4 border = glm::vec4(0));
    static std::shared_ptr<engine::Sprite> CreateSpriteFromResource(std::string_view file,
                                                                    glm::vec4 border = glm::vec4(0));
    static std::shared_ptr<engine::Sprite> CreateSpriteFromAsset(std::string_view file);

    // Putting a texture on a target; a null texture leaves it as it is.
    static void UpdateImageTexture(engine::Image& image, std::string_view filepath, bool isUpdateSize,
                                   glm::vec4 border = glm::vec4(0));
    static void UpdateImageTexture(engine::Image& image, const TexturePtr& tex, bool isUpdateSize,
                                   glm::vec4 border = glm::vec4(0));
    static void UpdateButtonTexture(engine::Button& btn, std::string_view filepath, bool isUpdateSize,
                                    glm::vec4 border = glm::vec4(0));
    static void UpdateButtonTexture(engine::Button& btn, const TexturePtr& tex, bool isUpdateSize,
                                    glm::vec4 border = glm::vec4(0));
    static void UpdateRawImageTexture(engine::RawImage& image, std::string_view filepath, bool isUpdateSize);
    /// The border is ignored: a raw image is never sliced.
    static void UpdateRawImageTexture(engine::RawImage& image, const TexturePtr& tex, bool isUpdateSize,
                                      glm::vec4 border = glm::vec4(0));
    static void UpdateSpriteTexture(engine::GameObject& obj, std::string_view filepath);
    static void UpdateSpriteTexture(engine::GameObject& obj, const TexturePtr& tex);

    // Read-back: null when nothing could be drawn (no GL context) or the rectangle misses the picture.
    static TexturePtr RenderTexture2Texture2D(engine::RenderTexture& rt);
    static TexturePtr RenderTexture2Texture2D(engine::RenderTexture& rt, engine::Rect rc);
    static TexturePtr RenderTexture2Texture2D(engine::RenderTexture& rt, TextureFormat format, engine::Rect rc);
    static TexturePtr GetSubRenderTexture(engine::RenderTexture& rt, engine::Rect rc, bool flipY = false);
    static TexturePtr GetTextureOfScreen();
    /// Writes the screen as PNG; false when it could not be drawn or written.
    static bool SaveScreen(const std::string& filepath);

    // New pictures from a texture.
    static TexturePtr ConvertSize(const engine::Texture2D& tex, int w_new, int h_new,
                                  TextureFormat format = TextureFormat::ARGB32);
    static TexturePtr GetSubTexture(const engine::Texture2D& tex, engine::Rect rc, bool flipY = false);
    /// Corners cut round with a radius of `value` of the width (at most half the shorter side), edges smoothed over
    /// a pixel.
    static TexturePtr RoundRectTexture(const engine::Texture2D& tex, float value);
    /// The box around the fully opaque pixels; all zero when there are none.
    static engine::Rect GetRectNotAlpha(const engine::Texture2D& tex);
    /// The same picture made opaque.
    static TexturePtr ConvertJpg2AlphaPng(const engine::Texture2D& tex);
    /// JPEG when the extension is exactly "jpg", PNG otherwise (RGB with no alpha channel unless `withAlpha`).
    /// Written whole or not at all; false (logged) when it cannot be.
    static bool SaveTextureToFile(const engine::Texture2D& tex, const std::string& filepath, bool withAlpha = true);

    // Pictures by URL. The cache answers at once; a fetch happens on the web build only.
    std::unique_ptr<HttpRequest> httpReqSprite, httpReqImage;
    engine::Ref<engine::GameObject> objSprite;
    std::any dataSprite;
    engine::Ref<engine::Image> imageHttp;
    std::any dataImage;
    bool isAutoUpdateImage = true;
    OnTextureHttpRequestFinishedDelegate callbackHttp;

    void UpdateSpriteTextureWeb(engine::GameObject& obj, const std::string& url,
                                OnTextureHttpRequestFinishedDelegate callback, std::any data);
    void UpdateImageTextureWeb(engine::Image& image, const std::string& url,
                               OnTextureHttpRequestFinishedDelegate callback, std::any data, bool isAutoUpdate = true);
    void OnHttpRequestFinished(HttpRequest* req, bool isSuccess, const HttpRequest::Bytes* data);
};

void RegisterTextureClasses(engine::Registry& registry);
