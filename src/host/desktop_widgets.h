#pragma once
/// The few pieces that the desktop's own panels (the stand-in ad, the share notice) are built from in code: a white
/// rounded sprite drawn nine-sliced, rectangles, tinted boxes and centred labels, and a top-level canvas of their own
/// that sits above the app's.
///
///     engine::GameObject& root = TopCanvas(run, "ShareNotice", kSortingOrder);
///     Box(run, root, "Card", {880, 150}, {0, 0}, engine::Color::Hex("#FFF8EC"), RoundedSprite());
///
/// Not the app's widgets: the host knows only the engine.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/scene/color.h"
#include "engine/scene/run.h"

namespace host {

/// The palette of the desktop's panels.
namespace panel_colors {
constexpr const char* kInk = "#24324A";
constexpr const char* kInkSoft = "#6B7587";
constexpr const char* kCard = "#FFF8EC";
constexpr const char* kButtonInk = "#FFFFFF";
}  // namespace panel_colors

/// The panels are designed for a portrait screen; a landscape one is designed turned.
constexpr glm::vec2 kPortraitDesign{1080, 1920};

/// Fits the width in portrait and the height in landscape, so that a panel keeps its share of the screen either way.
void FitDesignToScreen(engine::CanvasScaler& scaler, const engine::Screen& screen);
/// A white rounded square whose corners keep their radius at any size.
std::shared_ptr<engine::Sprite> RoundedSprite();
/// A scene root with a canvas drawn above the app's (higher `sortingOrder` is drawn later).
engine::GameObject& TopCanvas(engine::Run& run, const char* name, int sortingOrder);
engine::GameObject& RectChild(engine::Run& run, engine::GameObject& parent, const char* name);
engine::Image& Box(engine::Run& run, engine::GameObject& parent, const char* name, glm::vec2 size, glm::vec2 at,
                   engine::Color color, const std::shared_ptr<engine::Sprite>& sprite);
engine::Text& Label(engine::Run& run, engine::GameObject& parent, const char* name, const std::string& text, float size,
                    glm::vec2 box, glm::vec2 at, const char* color);
/// The language code of the desktop's locale, lower case: "zh" for "zh_CN.UTF-8".
std::string LocaleLanguage(const engine::Run& run);

}  // namespace host
