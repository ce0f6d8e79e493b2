#pragma once
/// Lays text out in a box: lines, wrapping (at spaces, between CJK characters, and inside words longer than the
/// line), alignment, truncation, best fit, `<color>` tags, and a quad with atlas coordinates for every visible glyph.
/// Also measures text for views that size themselves. Not a renderer: the quads are drawn by whoever owns the
/// atlas's textures.
///
///     TextStyle style{.fontSize = 40, .alignment = TextAnchor::MiddleCenter, .color = {1, 1, 1, 1}};
///     TextLayout layout = LayoutText(fonts, atlas, style, "Sky Ladder", 600, 120, screenWidth / 1080.0f);
///     for (const TextQuad& q : layout.quads) DrawQuad(q, atlas.Page(q.page));
///     float w = PreferredTextWidth(fonts, style, "Sky Ladder");   // what the same text is wide when laid out
///
/// Units: the box, the font size and every position are canvas units; `pixelScale` is how many screen pixels one
/// canvas unit covers. Glyphs are rasterised at fontSize * pixelScale pixels and their edges fall on whole pixels
/// counted from the box's bottom-left corner, so text is crisp when that corner is on a whole screen pixel.
/// Quad positions have y up and their origin at the box's bottom-left corner.
///
/// A layout depends only on its inputs (style, text, box, pixel scale) and on the atlas's epoch; CachedTextLayout
/// keeps one and lays it out again only when one of them changed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Wrap: lines break to stay inside the box's width. Overflow: only "\n" breaks lines, which may run past the sides.
enum class HorizontalOverflow { Wrap, Overflow };
/// Truncate: lines that do not fit the box's height are left out (never the first). Overflow: all lines are shown.
enum class VerticalOverflow { Truncate, Overflow };

/// Linear RGBA from 0 to 1.
struct TextColor {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const TextColor&) const = default;
};

struct TextStyle {
    /// "Arial", "Quicksand" and "" are the game's faces; see FontLibrary::ResolveFont.
    std::string font = "Arial";
    float fontSize = 14;
    /// A multiple of the faces' line height.
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    /// Shrinks the text, in whole sizes from bestFitMaxSize down to bestFitMinSize, until its lines fit the box
    /// without breaking inside a word; `fontSize` is then not used.
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;
    TextColor color;
    /// `<color=#RRGGBB>`, `<color=#RRGGBBAA>` and `<color=red>` ... `</color>` colour what they enclose (the tag's
    /// alpha is multiplied by `color`'s). `<b>` and `<i>` are accepted and dropped: the main face is bold already.
    /// Any other `<...>` is shown as it stands.
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

/// One visible glyph.
struct TextQuad {
    float left = 0;  // canvas units in the box: origin at its bottom-left corner, y up
    float bottom = 0;
    float right = 0;
    float top = 0;
    float uLeft = 0;  // in the atlas page, from 0 to 1; v = 0 is the page's first row, which the quad's top shows
    float vTop = 0;
    float uRight = 0;
    float vBottom = 0;
    int page = 0;
    TextColor color;
    int colorTag = -1;  // index in TextLayout::tagColors, or -1 for the style's colour
};

struct TextLine {
    int firstQuad = 0;
    int quadCount = 0;
    float left = 0;          // where the pen starts
    float baseline = 0;      // y of the baseline
    float width = 0;         // the advances of the line's characters; spaces at a wrapped line's end are not counted
    uint32_t textBegin = 0;  // the line's bytes in the source text, "\n" and tags excluded at the ends
    uint32_t textEnd = 0;
};

struct TextLayout {
    std::vector<TextQuad> quads;
    std::vector<TextLine> lines;       // the lines shown
    std::vector<TextColor> tagColors;  // the colours named by tags, as written
    float fontSize = 0;                // the size used: the style's, or the one best fit chose
    float width = 0;                   // the widest line shown
    float height = 0;                  // from the first line's ascender to the last line's descender
    float preferredWidth = 0;          // PreferredTextWidth of the same text and style
    float preferredHeight = 0;         // PreferredTextHeight at the box's width
    bool truncated = false;            // lines were left out to fit the box's height
    int missingGlyphs = 0;             // characters that no face has; they show the replacement character
    uint64_t atlasEpoch = 0;           // the atlas's epoch the quads belong to
};

TextLayout LayoutText(FontLibrary& fonts, GlyphAtlas& atlas, const TextStyle& style, std::string_view utf8, float width,
                      float height, float pixelScale);

/// The width of the widest line when only "\n" breaks lines, at the style's font size. For a one-line text this is
/// the sum of the characters' advances, and a box of this width lays the text out on that one line.
float PreferredTextWidth(FontLibrary& fonts, const TextStyle& style, std::string_view utf8);
/// The height of the text at the style's font size when wrapped at `width` (not wrapped when the style overflows).
float PreferredTextHeight(FontLibrary& fonts, const TextStyle& style, std::string_view utf8, float width);

/// Gives each line its style's colour again and keeps tag colours, for a colour change that needs no new layout.
void RecolorTextLayout(TextLayout& layout, const TextColor& color);

/// One label's layout, made again only when its inputs or the atlas's epoch changed. A colour change only recolours.
class CachedTextLayout {
public:
    const TextLayout& Update(FontLibrary& fonts, GlyphAtlas& atlas, const TextStyle& style, std::string_view utf8,
                             float width, float height, float pixelScale);
    const TextLayout& Layout() const { return layout_; }
    /// How many times Update laid the text out.
    int LayoutCount() const { return layoutCount_; }

private:
    bool Matches(const TextStyle& style, std::string_view utf8, float width, float height, float pixelScale,
                 uint64_t epoch) const;

    TextStyle style_;
    std::string text_;
    float width_ = 0;
    float height_ = 0;
    float pixelScale_ = 0;
    bool valid_ = false;
    int layoutCount_ = 0;
    TextLayout layout_;
};

}  // namespace engine
