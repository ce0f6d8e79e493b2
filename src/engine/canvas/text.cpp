/*
 * Turns a text's fields into glyph quads for the canvas batch and measures how much room the text
 * would like. Both paths pack the fields through Style() and take the faces from the run's
 * TextSystem. Drawing goes from Emit to Layout, which keeps its result in a mutable cache, while
 * the preferred sizes are computed apart from that cache.
 */
#include "engine/canvas/text.h"

#include <cmath>

#include "engine/scene/run.h"

namespace engine {

void Text::Describe(ClassBuilder<Text>& c) {
    c.Base<Graphic>();
    c.Field("text", &Text::text);
    c.Field("font", &Text::font);
    c.Field("fontSize", &Text::fontSize);
    c.Field("lineSpacing", &Text::lineSpacing);
    c.Field("alignment", &Text::alignment);
    c.Field("horizontalOverflow", &Text::horizontalOverflow);
    c.Field("verticalOverflow", &Text::verticalOverflow);
    c.Field("bestFit", &Text::bestFit);
    c.Field("bestFitMinSize", &Text::bestFitMinSize);
    c.Field("bestFitMaxSize", &Text::bestFitMaxSize);
    c.Field("richText", &Text::richText);
}

TextStyle Text::Style() const {
    TextStyle style;
    style.font = font;
    style.fontSize = fontSize;
    style.lineSpacing = lineSpacing;
    style.alignment = alignment;
    style.horizontalOverflow = horizontalOverflow;
    style.verticalOverflow = verticalOverflow;
    style.bestFit = bestFit;
    style.bestFitMinSize = bestFitMinSize;
    style.bestFitMaxSize = bestFitMaxSize;
    style.color = TextColor{color.r, color.g, color.b, color.a};
    style.richText = richText;
    return style;
}

float Text::PixelScale() const {
    // Canvas units to screen pixels: the object's scale on the screen, which includes the canvas's.
    glm::vec3 scale = object().lossyScale();
    // Only the vertical scale counts. A flipped object still gives a positive value, and one
    // squashed to 0 counts as 1, so the layout never receives a zero scale.
    float pixelScale = std::abs(scale.y);
    return pixelScale > 0 ? pixelScale : 1;
}

const TextLayout& Text::Layout() const {
    auto& system = object().scene().run().EnsureSystem<TextSystem>();
    Rect rect = object().localRect();
    return cache_.Update(system.fonts, system.atlas, Style(), text, rect.width, rect.height, PixelScale());
}

void Text::Emit(std::vector<UiBatchItem>& out, float alpha) const {
    if (text.empty() || color.a * alpha <= 0) return;
    const TextLayout& layout = Layout();
    const GameObject& self = object();
    Rect rect = self.localRect();
    for (const TextQuad& glyph : layout.quads) {
        UiBatchItem item;
        item.kind = UiQuadKind::Glyphs;
        item.glyphPage = glyph.page;
        // The fade is applied here and not in Style(), so the style handed to the layout cache
        // stays the same while `alpha` changes. A glyph alpha of 0.5 under a fade of 0.5 is drawn
        // at 0.25.
        Color tint{glyph.color.r, glyph.color.g, glyph.color.b, glyph.color.a * alpha};
        const glm::vec2 corners[4] = {
            {glyph.left, glyph.bottom}, {glyph.right, glyph.bottom}, {glyph.right, glyph.top}, {glyph.left, glyph.top}};
        // Must keep the corner order used above, since index i pairs a position with its texture
        // coordinate.
        const glm::vec2 uvs[4] = {{glyph.uLeft, glyph.vBottom},
                                  {glyph.uRight, glyph.vBottom},
                                  {glyph.uRight, glyph.vTop},
                                  {glyph.uLeft, glyph.vTop}};
        for (int i = 0; i < 4; ++i) {
            // Glyph edges are measured from the rectangle's minimum corner. With that corner at
            // (-50, -20), a glyph's left 10 and bottom 5 give the local point (-40, -15).
            glm::vec2 local = rect.Min() + corners[i];
            item.quad.corners[i] = UiVertex{glm::vec2(self.TransformPoint({local, 0})), uvs[i], tint};
        }
        out.push_back(item);
    }
}

float Text::preferredWidth() const {
    auto& system = object().scene().run().EnsureSystem<TextSystem>();
    return PreferredTextWidth(system.fonts, Style(), text);
}

float Text::preferredHeight() const {
    auto& system = object().scene().run().EnsureSystem<TextSystem>();
    return PreferredTextHeight(system.fonts, Style(), text, object().localRect().width);
}

void Text::SetNativeSize() {
    object().SetSizeDelta({preferredWidth(), preferredHeight()});
}

}  // namespace engine
