/*
 * Builds the desktop's own panels out of engine scene objects. TopCanvas makes a root, and Box and
 * Label hang their widgets below a parent through RectChild, which passes on the parent's layer.
 * RoundedSprite draws its texture in memory, so it needs no asset file, and FitDesignToScreen
 * chooses the size a panel is laid out for.
 */
#include "host/desktop_widgets.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/render/texture2d.h"
#include "engine/scene/prefab.h"

namespace host {

namespace {
constexpr int kRoundTexture = 128;
// With the 4 pixels added for the sprite's border this must stay below half the texture: 60 on
// each side of 128 leaves 8 in the middle to stretch.
constexpr float kRoundRadius = 56;
}  // namespace

void FitDesignToScreen(engine::CanvasScaler& scaler, const engine::Screen& screen) {
    // A square screen counts as portrait. A 2400x1080 screen is laid out as 1920x1080.
    bool landscape = screen.width > screen.height;
    scaler.referenceResolution = landscape ? glm::vec2(kPortraitDesign.y, kPortraitDesign.x) : kPortraitDesign;
    scaler.matchWidthOrHeight = landscape ? 1.0f : 0.0f;
}

std::shared_ptr<engine::Sprite> RoundedSprite() {
    // Every channel starts at 255 and only alpha is rewritten below, so the soft edge is white
    // too.
    engine::Bitmap bitmap{kRoundTexture, kRoundTexture,
                          std::vector<uint8_t>(size_t{kRoundTexture} * kRoundTexture * 4, 255)};
    const float half = kRoundTexture / 2.0f;
    for (int y = 0; y < kRoundTexture; ++y) {
        for (int x = 0; x < kRoundTexture; ++x) {
            // Distance outside the rounded square, with one pixel of soft edge.
            float dx = std::max(std::abs(x + 0.5f - half) - (half - kRoundRadius), 0.0f);
            float dy = std::max(std::abs(y + 0.5f - half) - (half - kRoundRadius), 0.0f);
            // Negative inside the shape. Pixel (0, 64) has dx 55.5 and dy 0, so outside is -0.5
            // and coverage 1. Pixel (0, 0) has 55.5 for both, a distance of about 78.5, so
            // coverage is 0.
            float outside = std::sqrt(dx * dx + dy * dy) - kRoundRadius;
            float coverage = std::clamp(0.5f - outside, 0.0f, 1.0f);
            bitmap.Pixel(x, y)[3] = static_cast<uint8_t>(std::lround(coverage * 255));
        }
    }
    auto texture = engine::Texture2D::FromBitmap(std::move(bitmap), "DesktopPanel/rounded");
    float border = kRoundRadius + 4;
    return engine::Sprite::Whole(texture, glm::vec4(border));
}

engine::GameObject& TopCanvas(engine::Run& run, const char* name, int sortingOrder) {
    engine::GameObject& root = run.scene.Create(name);
    root.layer = engine::kUiLayer;
    root.MakeRect();
    root.AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return root;
}

engine::GameObject& RectChild(engine::Run& run, engine::GameObject& parent, const char* name) {
    engine::GameObject& child = run.scene.Create(name, &parent);
    child.layer = parent.layer;
    child.MakeRect();
    return child;
}

engine::Image& Box(engine::Run& run, engine::GameObject& parent, const char* name, glm::vec2 size, glm::vec2 at,
                   engine::Color color, const std::shared_ptr<engine::Sprite>& sprite) {
    engine::GameObject& object = RectChild(run, parent, name);
    object.SetSizeDelta(size);
    object.SetAnchoredPosition(at);
    auto* image = object.AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->color = color;
    return *image;
}

engine::Text& Label(engine::Run& run, engine::GameObject& parent, const char* name, const std::string& text, float size,
                    glm::vec2 box, glm::vec2 at, const char* color) {
    engine::GameObject& object = RectChild(run, parent, name);
    object.SetSizeDelta(box);
    object.SetAnchoredPosition(at);
    auto* label = object.AddComponent<engine::Text>();
    label->SetText(text);
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color::Hex(color);
    return *label;
}

std::string LocaleLanguage(const engine::Run& run) {
    // Without a separator the whole text is kept, and an empty locale gives an empty language.
    std::string language = run.locale.substr(0, run.locale.find_first_of("_-.@"));
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return language;
}

}  // namespace host
