#include "games/climb/shadow_text.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

using namespace engine;

namespace {
// Enough copies round the glyphs that a thick outline shows no notches at its corners.
constexpr int kOutlineCopies = 12;
}  // namespace

void ShadowText::Describe(ClassBuilder<ShadowText>& c) {
    c.Base<Text>();
    c.Field("shadowColor", &ShadowText::shadowColor);
    c.Field("shadowOffset", &ShadowText::shadowOffset);
    c.Field("outlineColor", &ShadowText::outlineColor);
    c.Field("outlineWidth", &ShadowText::outlineWidth);
}

void ShadowText::Emit(std::vector<UiBatchItem>& out, float alpha) const {
    size_t first = out.size();
    Text::Emit(out, alpha);
    size_t count = out.size() - first;
    if (count == 0) return;
    glm::vec2 scale(object().lossyScale());
    // Drawn in order: the shadow, the ring of the outline, the glyphs. The glyphs stay the last `count` items.
    if (outlineWidth > 0 && outlineColor.a > 0) {
        for (int step = 0; step < kOutlineCopies; ++step) {
            float angle = glm::two_pi<float>() * static_cast<float>(step) / kOutlineCopies;
            glm::vec2 offset = outlineWidth * glm::vec2(std::cos(angle), std::sin(angle)) * scale;
            AddCopy(out, count, out.size() - count, offset, outlineColor);
        }
    }
    if (shadowColor.a > 0) AddCopy(out, count, first, shadowOffset * scale, shadowColor);
}

void ShadowText::AddCopy(std::vector<UiBatchItem>& out, size_t count, size_t at, glm::vec2 offset, Color color) {
    auto glyphs = out.end() - static_cast<std::ptrdiff_t>(count);
    std::vector<UiBatchItem> copy(glyphs, out.end());
    for (UiBatchItem& item : copy) {
        for (UiVertex& corner : item.quad.corners) {
            corner.position += offset;
            float a = corner.color.a;
            corner.color = color;
            corner.color.a = color.a * a;
        }
    }
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), copy.begin(), copy.end());
}
