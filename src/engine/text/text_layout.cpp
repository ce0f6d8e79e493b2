/*
 * Turns UTF-8 text and a style into positioned, coloured quads that point into the glyph atlas.
 * Shape decodes the text once into characters measured in ems, with tags, kerning and break points
 * resolved; BreakLines can then run on that result at any size, which is how best fit tries
 * several. Emit aligns the chosen lines, snaps them to device pixels and rasterises their glyphs.
 * Rasterising may empty an atlas page, so LayoutText compares epochs and emits a second time if
 * they differ. CachedTextLayout repeats the work only when the epoch or an input other than colour
 * has changed.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/log.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

// Lets a text laid out in a box exactly as wide (or high) as it measured stay on its lines despite rounding.
constexpr float kFitTolerance = 1e-4f;
// Infinity survives the tolerance arithmetic in BreakLines, so no pen position exceeds it and only
// newlines end a line.
constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr int kSpacesPerTab = 4;
// Counted from '<' to '>' inclusive. A '<' without a '>' this close is shown as text, which also
// keeps the search short.
constexpr size_t kLongestTag = 24;
constexpr uint32_t kNoBreak = std::numeric_limits<uint32_t>::max();

// A Space moves the pen but yields no quad and cannot cause a wrap. A Newline ends a line and is
// never inside a LineRange.
enum class CharKind : uint8_t { Glyph, Space, Newline };

struct Shaped {
    CharGlyph glyph;
    float kern = 0;  // added to the pen before this character when it does not start a line
    // Byte offsets into the source text, tags included, so that a line can be mapped back to what
    // it was made from.
    uint32_t byteBegin = 0;
    uint32_t byteEnd = 0;
    // Index into Shaping::tagColors, or -1 for the style's own colour.
    int16_t colorTag = -1;
    CharKind kind = CharKind::Glyph;
    bool breakBefore = false;  // a line may end just before this character
};

// The text after decoding, independent of font size and box, so one Shaping serves every size
// tried.
struct Shaping {
    std::vector<Shaped> chars;
    std::vector<TextColor> tagColors;
    LineMetrics line;
    int missing = 0;
};

// Characters [begin, end) of one line; the newline that ended it is left out, while spaces before
// a wrap are still inside.
struct LineRange {
    uint32_t begin = 0;
    uint32_t end = 0;
    float width = 0;      // in ems
    bool forced = false;  // broken inside a word
};

bool InRange(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

// Scripts written without spaces, where a line may break between any two characters. Korean is not among them:
// it puts spaces between words, and its lines break there like Latin ones.
bool IsCjk(char32_t c) {
    return InRange(c, 0x2E80, 0x2FDF) || InRange(c, 0x3000, 0x303F) || InRange(c, 0x3040, 0x30FF) ||
           InRange(c, 0x31F0, 0x31FF) || InRange(c, 0x3400, 0x4DBF) || InRange(c, 0x4E00, 0x9FFF) ||
           InRange(c, 0xF900, 0xFAFF) || InRange(c, 0xFF00, 0xFFEF) || InRange(c, 0x20000, 0x2FFFF);
}

// Characters that must not begin a line.
bool IsClosing(char32_t c) {
    // These stay with the character before them, also in Latin text. The small kana and the long
    // vowel mark are here because they belong to the preceding sound.
    switch (c) {
        case U')':
        case U']':
        case U'}':
        case U',':
        case U'.':
        case U'!':
        case U'?':
        case U':':
        case U';':
        case U'%':
        case U'’':
        case U'”':
        case U'…':
        case U'、':
        case U'。':
        case U'〉':
        case U'》':
        case U'」':
        case U'』':
        case U'】':
        case U'〕':
        case U'〗':
        case U'〙':
        case U'〛':
        case U'〜':
        case U'々':
        case U'ー':
        case U'ぁ':
        case U'ぃ':
        case U'ぅ':
        case U'ぇ':
        case U'ぉ':
        case U'っ':
        case U'ゃ':
        case U'ゅ':
        case U'ょ':
        case U'ゎ':
        case U'ァ':
        case U'ィ':
        case U'ゥ':
        case U'ェ':
        case U'ォ':
        case U'ッ':
        case U'ャ':
        case U'ュ':
        case U'ョ':
        case U'ヮ':
        case U'ヵ':
        case U'ヶ':
        case U'・':
        case U'！':
        case U'）':
        case U'，':
        case U'．':
        case U'：':
        case U'；':
        case U'？':
        case U'］':
        case U'｝':
        case U'｡':
        case U'､':
            return true;
        default:
            return false;
    }
}

// Characters that must not end a line.
bool IsOpening(char32_t c) {
    switch (c) {
        case U'(':
        case U'[':
        case U'{':
        case U'‘':
        case U'“':
        case U'〈':
        case U'《':
        case U'「':
        case U'『':
        case U'【':
        case U'〔':
        case U'〖':
        case U'〘':
        case U'〚':
        case U'（':
        case U'［':
        case U'｛':
            return true;
        default:
            return false;
    }
}

// Format characters that neither show nor take room.
bool IsInvisible(char32_t c) {
    // Newline and tab are spared because ShapeChar gives them a meaning, and the zero-width space
    // because it is a place to break. Carriage return is dropped, so "\r\n" counts as one line
    // end.
    return (c < 0x20 && c != U'\n' && c != U'\t') || c == 0x7F || c == 0xAD || c == 0x200C || c == 0x200D ||
           c == 0x2060 || c == 0xFEFF || InRange(c, 0xFE00, 0xFE0F);
}

// Tells whether a line may end between `before` and `c`. The tests run from strongest to weakest:
// the space rules come first, and the closing and opening rules must precede the CJK one, or a
// full stop could start a line after a CJK character.
bool BreakBetween(char32_t before2, char32_t before, char32_t c, CharKind beforeKind, CharKind kind) {
    if (kind == CharKind::Space) return false;  // spaces stay at the end of the line they follow
    if (beforeKind == CharKind::Space) return true;
    if (IsClosing(c) || IsOpening(before)) return false;
    if (IsCjk(before) || IsCjk(c)) return true;
    // A hyphen allows a break only inside a word: "well-known" may split after it, but the "-5" in
    // "a -5" and a run of hyphens may not. before2 is 0 at the start of a line of text.
    return before == U'-' && before2 != 0 && before2 != U' ' && before2 != U'-';
}

struct NamedColor {
    std::string_view name;
    TextColor color;
};

constexpr NamedColor kNamedColors[] = {
    {"black", {0, 0, 0, 1}},    {"blue", {0, 0, 1, 1}},          {"cyan", {0, 1, 1, 1}},
    {"green", {0, 0.5f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"lime", {0, 1, 0, 1}},
    {"magenta", {1, 0, 1, 1}},  {"orange", {1, 0.647f, 0, 1}},   {"purple", {0.5f, 0, 0.5f, 1}},
    {"red", {1, 0, 0, 1}},      {"white", {1, 1, 1, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseColor(std::string_view value, TextColor& color) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // Names match exactly, in lower case only.
    for (const NamedColor& named : kNamedColors) {
        if (named.name == value) {
            color = named.color;
            return true;
        }
    }
    if (value.size() != 7 && value.size() != 9) return false;
    if (value[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    // Each step reads one pair of digits: three for "#RRGGBB", leaving alpha at 1, and four for
    // "#RRGGBBAA". "#FF8000" gives 1, 128/255 = 0.502 and 0. `color` is written only once every
    // digit has proved valid.
    for (size_t i = 0; i * 2 + 1 < value.size(); ++i) {
        const int high = HexDigit(value[1 + i * 2]);
        const int low = HexDigit(value[2 + i * 2]);
        if (high < 0 || low < 0) return false;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    color = TextColor{channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// A tag at `at` ('<'): moves `at` past it and updates the colour stack, or returns false to show it as text.
bool ReadTag(std::string_view text, size_t& at, Shaping& shaping, std::vector<int16_t>& colors) {
    // The position is relative to `at`. For "<color=red>" close is 10, the body is the 9
    // characters between the brackets, and `at` moves on by 11.
    const size_t close = text.substr(at, kLongestTag).find('>');
    if (close == std::string_view::npos) return false;
    const std::string_view body = text.substr(at + 1, close - 1);
    // Bold and italic tags are swallowed without changing the glyphs.
    if (body == "b" || body == "/b" || body == "i" || body == "/i") {
    } else if (body == "/color") {
        // A closing tag with nothing open is swallowed too. The colour itself stays in tagColors,
        // because characters already shaped refer to it by index.
        if (!colors.empty()) colors.pop_back();
    } else if (body.starts_with("color=")) {
        TextColor color;
        if (!ParseColor(body.substr(6), color)) return false;
        shaping.tagColors.push_back(color);
        colors.push_back(static_cast<int16_t>(shaping.tagColors.size() - 1));
    } else {
        return false;
    }
    at += close + 1;
    return true;
}

Shaped ShapeChar(FontLibrary& fonts, int chain, char32_t c) {
    Shaped shaped;
    if (c == U'\n') {
        shaped.kind = CharKind::Newline;
    } else if (c == U'\t') {
        shaped.kind = CharKind::Space;
        shaped.glyph = fonts.FindGlyph(chain, U' ');
        // A tab is a fixed width of four spaces; it does not align to tab stops.
        shaped.glyph.advance *= kSpacesPerTab;
    } else if (c == 0x200B) {
        shaped.kind = CharKind::Space;  // zero-width space: a place to break, and nothing else
    } else if (c == U' ' || c == 0x3000) {
        shaped.kind = CharKind::Space;
        shaped.glyph = fonts.FindGlyph(chain, c);
    } else {
        // A no-break space borrows the look of a space but stays a Glyph, so it does not offer the
        // break after it that a real space would, and it counts towards the line's width.
        shaped.glyph = fonts.FindGlyph(chain, c == 0xA0 ? U' ' : c);
    }
    return shaped;
}

// Makes a single pass over the text. Tags and invisible characters are skipped without touching
// before, before2 or the last entry of chars, so kerning and break rules work across them: the A
// and V in "A<color=red>V" are still kerned as neighbours.
Shaping Shape(FontLibrary& fonts, const TextStyle& style, std::string_view text) {
    Shaping shaping;
    const int chain = fonts.ResolveFont(style.font);
    shaping.line = fonts.Line(chain);
    shaping.chars.reserve(text.size());
    std::vector<int16_t> colors;
    char32_t before2 = 0;
    char32_t before = 0;
    size_t at = 0;
    while (at < text.size()) {
        if (style.richText && text[at] == '<' && ReadTag(text, at, shaping, colors)) continue;
        const size_t begin = at;
        const char32_t c = NextCodePoint(text, at);
        if (IsInvisible(c)) continue;
        Shaped shaped = ShapeChar(fonts, chain, c);
        shaped.byteBegin = static_cast<uint32_t>(begin);
        shaped.byteEnd = static_cast<uint32_t>(at);
        shaped.colorTag = colors.empty() ? int16_t{-1} : colors.back();
        // The first character of the text or after a newline starts a line anyway, so it needs
        // neither a break nor kerning.
        if (!shaping.chars.empty() && shaping.chars.back().kind != CharKind::Newline) {
            const Shaped& previous = shaping.chars.back();
            shaped.breakBefore = BreakBetween(before2, before, c, previous.kind, shaped.kind);
            shaped.kern = fonts.Kerning(previous.glyph.glyph, shaped.glyph.glyph);
        }
        if (shaped.kind == CharKind::Glyph && shaped.glyph.missing) ++shaping.missing;
        shaping.chars.push_back(shaped);
        // before2 must take the old value of `before` before that is overwritten. Both restart at
        // a newline, so a hyphen that opens the next line is not taken for one inside a word.
        before2 = shaped.kind == CharKind::Newline ? 0 : before;
        before = shaped.kind == CharKind::Newline ? 0 : c;
    }
    return shaping;
}

// Greedy lines: each takes as much as fits, ending at the last place a break is allowed.
std::vector<LineRange> BreakLines(const std::vector<Shaped>& chars, float maxWidth) {
    std::vector<LineRange> lines;
    const float limit = maxWidth * (1 + kFitTolerance) + kFitTolerance;
    const auto count = static_cast<uint32_t>(chars.size());
    uint32_t start = 0;
    // Every pass adds a line before it can leave, so empty text gives one empty line and "a\n"
    // gives two. With characters one em wide, "aa bb" at a limit of 4 overflows on the last b and
    // goes back to the break before the first b: lines [0,3) and [3,5), each 2 ems wide.
    while (true) {
        float pen = 0;
        float content = 0;  // the pen after the last character that is not a space
        uint32_t breakAt = kNoBreak;
        float widthAtBreak = 0;
        uint32_t i = start;
        bool wrapped = false;
        for (; i < count && chars[i].kind != CharKind::Newline; ++i) {
            const Shaped& c = chars[i];
            const float advance = (i > start ? c.kern : 0) + c.glyph.advance;
            // Asking for content keeps a line from being made of leading spaces alone.
            if (i > start && c.breakBefore && content > 0) breakAt = i, widthAtBreak = content;
            // Only glyphs overflow, so spaces may hang past the edge. The i > start test gives
            // every line at least one character, even one wider than the box; without it the loop
            // would never advance.
            if (c.kind == CharKind::Glyph && i > start && pen + advance > limit) {
                // Going back to the last break uses the width noted there, without trailing
                // spaces. With no break to go back to, the word is cut just before this character
                // and the line marked as forced.
                lines.push_back(breakAt != kNoBreak ? LineRange{start, breakAt, widthAtBreak, false}
                                                    : LineRange{start, i, content, true});
                start = lines.back().end;
                wrapped = true;
                break;
            }
            pen += advance;
            if (c.kind == CharKind::Glyph) content = pen;
        }
        if (wrapped) continue;
        // A line ended by a newline or by the end of the text takes the full pen, so unlike a
        // wrapped line its trailing spaces count in its width.
        lines.push_back(LineRange{start, i, pen, false});
        if (i >= count) break;
        start = i + 1;
    }
    return lines;
}

float LinePitch(const LineMetrics& line, float lineSpacing) {
    // The descender is a positive distance below the baseline, hence the sum.
    return (line.ascender + line.descender) * lineSpacing;
}

// In ems: from the first line's ascender to the last line's descender.
float BlockHeight(size_t lineCount, const LineMetrics& line, float lineSpacing) {
    if (lineCount == 0) return 0;
    // Line spacing stretches only the gaps between lines. With ascender 0.8, descender 0.2 and
    // spacing 1.5, three lines take 2 * 1.5 + 1 = 4 ems.
    return static_cast<float>(lineCount - 1) * LinePitch(line, lineSpacing) + line.ascender + line.descender;
}

float WidestLine(const std::vector<LineRange>& lines) {
    float widest = 0;
    for (const LineRange& line : lines) widest = std::max(widest, line.width);
    return widest;
}

bool Within(float value, float limit) {
    // The relative part covers rounding in large boxes, the absolute part limits at or near zero.
    return value <= limit * (1 + kFitTolerance) + kFitTolerance;
}

float WrapWidth(const TextStyle& style, float width, float size) {
    // Converts the box into the ems that BreakLines works in: 200 wide at size 20 is 10 ems. The
    // size must be above zero, which the callers see to.
    return style.horizontalOverflow == HorizontalOverflow::Wrap ? width / size : kNoLimit;
}

bool Fits(const Shaping& shaping, const TextStyle& style, float width, float height, int size) {
    const auto lines = BreakLines(shaping.chars, WrapWidth(style, width, static_cast<float>(size)));
    for (const LineRange& line : lines) {
        // A size that has to cut a word is refused even if the pieces fit. The width is tested as
        // well, because without wrapping, or with a single wide character, a line can be too long
        // without being forced.
        if (line.forced || !Within(line.width * static_cast<float>(size), width)) return false;
    }
    return Within(BlockHeight(lines.size(), shaping.line, style.lineSpacing) * static_cast<float>(size), height);
}

// The largest whole size that fits; lines only get fewer as the size drops, so a binary search finds it.
int BestFitSize(const Shaping& shaping, const TextStyle& style, float width, float height) {
    // Swapped limits are put in order and sizes below 1 are raised to 1, so the division in
    // WrapWidth is always by a positive size.
    int low = std::max(1, std::min(style.bestFitMinSize, style.bestFitMaxSize));
    int high = std::max(low, std::max(style.bestFitMinSize, style.bestFitMaxSize));
    if (Fits(shaping, style, width, height, high)) return high;
    // Here high is known not to fit, and low either fits or is still the minimum. From 10 to 40
    // with 17 the largest that fits, the middles are 25, 17, 21, 19 and 18, leaving 17. If nothing
    // fits, the minimum is returned and the text may overflow.
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (Fits(shaping, style, width, height, middle) ? low : high) = middle;
    }
    return low;
}

size_t LinesShown(size_t lineCount, const TextStyle& style, const LineMetrics& line, float height, float size) {
    if (style.verticalOverflow == VerticalOverflow::Overflow) return lineCount;
    // The first line is shown even when the box is too low for it.
    size_t shown = 1;
    while (shown < lineCount && Within(BlockHeight(shown + 1, line, style.lineSpacing) * size, height)) ++shown;
    return std::min(shown, lineCount);
}

// Height of the block's top edge, with y running up from the bottom of the box. A box of 100 and a
// block of 40 give 100, 70 and 40 for upper, middle and lower. A block taller than the box spills
// out evenly when centred.
float AlignedTop(TextAnchor alignment, float boxHeight, float blockHeight) {
    switch (alignment) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            return boxHeight;
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return (boxHeight + blockHeight) / 2;
        default:
            return blockHeight;
    }
}

float AlignedLeft(TextAnchor alignment, float boxWidth, float lineWidth) {
    switch (alignment) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return 0;
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            // Negative when the line is wider than the box, so it overhangs both sides equally;
            // right alignment overhangs on the left.
            return (boxWidth - lineWidth) / 2;
        default:
            return boxWidth - lineWidth;
    }
}

TextColor QuadColor(const TextLayout& layout, int colorTag, const TextColor& styleColor) {
    if (colorTag < 0) return styleColor;
    TextColor color = layout.tagColors[colorTag];
    // A tag replaces the style's colour but not its fading: a tag alpha of 0.5 under a style alpha
    // of 0.5 gives 0.25.
    color.a *= styleColor.a;
    return color;
}

// Size and box are in layout units; pixelScale is the number of device pixels per unit.
struct Placement {
    float size = 0;
    float boxWidth = 0;
    float boxHeight = 0;
    float pixelScale = 1;
};

// Walks one line with the pen in device pixels and divides by pixelScale only when storing a quad,
// so the glyph is rasterised at the size it will really cover.
void EmitLine(FontLibrary& fonts, GlyphAtlas& atlas, const Shaping& shaping, const LineRange& range,
              const Placement& at, float penPx, float baselinePx, TextLayout& out) {
    const float pixelSize = at.size * at.pixelScale;
    for (uint32_t i = range.begin; i < range.end; ++i) {
        const Shaped& c = shaping.chars[i];
        if (i > range.begin) penPx += c.kern * pixelSize;
        if (c.kind == CharKind::Glyph && c.glyph.glyph.Valid()) {
            const AtlasGlyph g = fonts.Rasterise(atlas, c.glyph.glyph, pixelSize);
            if (g.valid && !g.rect.Empty()) {
                const AtlasPage& page = atlas.Page(g.page);
                // Only the drawn position is rounded. The pen keeps its fraction, so rounding
                // errors do not add up along the line.
                const float left = std::round(penPx) + static_cast<float>(g.left);
                const float top = baselinePx + static_cast<float>(g.top);
                // Positions run upwards while the rows of a page run downwards, so the quad's top
                // edge goes with the smaller v.
                TextQuad quad{
                    .left = left / at.pixelScale,
                    .bottom = (top - static_cast<float>(g.rect.height)) / at.pixelScale,
                    .right = (left + static_cast<float>(g.rect.width)) / at.pixelScale,
                    .top = top / at.pixelScale,
                    .uLeft = static_cast<float>(g.rect.x) / static_cast<float>(page.width),
                    .vTop = static_cast<float>(g.rect.y) / static_cast<float>(page.height),
                    .uRight = static_cast<float>(g.rect.x + g.rect.width) / static_cast<float>(page.width),
                    .vBottom = static_cast<float>(g.rect.y + g.rect.height) / static_cast<float>(page.height),
                    .page = g.page,
                    .colorTag = c.colorTag,
                };
                out.quads.push_back(quad);
            }
        }
        // Spaces and glyphs that could not be drawn move the pen too, so the rest of the line
        // keeps its place.
        penPx += c.glyph.advance * pixelSize;
    }
}

void Emit(FontLibrary& fonts, GlyphAtlas& atlas, const Shaping& shaping, const std::vector<LineRange>& lines,
          size_t shown, const TextStyle& style, const Placement& at, std::string_view text, TextLayout& out) {
    const float blockHeight = BlockHeight(shown, shaping.line, style.lineSpacing) * at.size;
    const float top = AlignedTop(style.alignment, at.boxHeight, blockHeight);
    const float pitch = LinePitch(shaping.line, style.lineSpacing) * at.size;
    // Starting from empty lists lets LayoutText call this twice on the same layout.
    out.quads.clear();
    out.lines.clear();
    out.width = 0;
    out.height = blockHeight;
    for (size_t k = 0; k < shown; ++k) {
        const LineRange& range = lines[k];
        const float width = range.width * at.size;
        const float baseline = top - shaping.line.ascender * at.size - static_cast<float>(k) * pitch;
        // Whole device pixels keep glyph rows sharp. At pixelScale 2 a baseline of 10.3 becomes
        // 20.6, rounds to 21 and is stored as 10.5.
        const float baselinePx = std::round(baseline * at.pixelScale);
        const float leftPx = std::round(AlignedLeft(style.alignment, at.boxWidth, width) * at.pixelScale);
        TextLine line{.firstQuad = static_cast<int>(out.quads.size()),
                      .left = leftPx / at.pixelScale,
                      .baseline = baselinePx / at.pixelScale,
                      .width = width};
        const bool empty = range.begin == range.end;
        // An empty line has no characters to take offsets from, so it points at the newline that
        // ends it, or at the end of the text.
        const auto anchor = static_cast<uint32_t>(
            range.begin < shaping.chars.size() ? shaping.chars[range.begin].byteBegin : text.size());
        line.textBegin = empty ? anchor : shaping.chars[range.begin].byteBegin;
        line.textEnd = empty ? anchor : shaping.chars[range.end - 1].byteEnd;
        EmitLine(fonts, atlas, shaping, range, at, leftPx, baselinePx, out);
        line.quadCount = static_cast<int>(out.quads.size()) - line.firstQuad;
        out.lines.push_back(line);
        out.width = std::max(out.width, width);
    }
    // Reads out.tagColors, which the caller must have filled before this runs.
    for (TextQuad& quad : out.quads) quad.color = QuadColor(out, quad.colorTag, style.color);
}

// NaN, infinite and negative extents become 0, so they cannot spread into the alignment
// arithmetic.
float SafeExtent(float value) {
    return std::isfinite(value) && value > 0 ? value : 0;
}

}  // namespace

TextLayout LayoutText(FontLibrary& fonts, GlyphAtlas& atlas, const TextStyle& style, std::string_view utf8, float width,
                      float height, float pixelScale) {
    TextLayout out;
    // Noted before any glyph is rasterised, so that a page emptied during Emit can be noticed
    // afterwards.
    out.atlasEpoch = atlas.Epoch();
    width = SafeExtent(width);
    height = SafeExtent(height);
    // The negated comparison also catches NaN, which fails every comparison.
    if (!(pixelScale > 0) || !std::isfinite(pixelScale)) pixelScale = 1;
    const bool sized = std::isfinite(style.fontSize) && style.fontSize > 0;
    // Best fit picks its own size, so it goes ahead with an unusable fontSize; the preferred sizes
    // are then left unset.
    if (!sized && !style.bestFit) return out;
    Shaping shaping = Shape(fonts, style, utf8);
    out.tagColors = std::move(shaping.tagColors);
    out.missingGlyphs = shaping.missing;
    if (sized) {
        // Preferred sizes use the style's fontSize even under best fit. The width is that of the
        // unwrapped text, the height that of the text wrapped to the given width.
        out.preferredWidth = WidestLine(BreakLines(shaping.chars, kNoLimit)) * style.fontSize;
        const auto wrapped = BreakLines(shaping.chars, WrapWidth(style, width, style.fontSize));
        out.preferredHeight = BlockHeight(wrapped.size(), shaping.line, style.lineSpacing) * style.fontSize;
    }
    const float size = style.bestFit ? static_cast<float>(BestFitSize(shaping, style, width, height)) : style.fontSize;
    out.fontSize = size;
    const auto lines = BreakLines(shaping.chars, WrapWidth(style, width, size));
    const size_t shown = LinesShown(lines.size(), style, shaping.line, height, size);
    out.truncated = shown < lines.size();
    const Placement at{size, width, height, pixelScale};
    Emit(fonts, atlas, shaping, lines, shown, style, at, utf8, out);
    if (atlas.Epoch() != out.atlasEpoch) {
        // The atlas emptied a page while this text was being rasterised; its first glyphs may have gone with it.
        out.atlasEpoch = atlas.Epoch();
        Emit(fonts, atlas, shaping, lines, shown, style, at, utf8, out);
        // If a page was emptied again, atlasEpoch is left behind the atlas's own epoch. A cached
        // layout then fails its next match and is laid out anew.
        if (atlas.Epoch() != out.atlasEpoch) Log::Warn("LayoutText: the glyph atlas is too small for one text");
    }
    return out;
}

// Gives the same value as LayoutText's preferredWidth, but only shapes and breaks lines, so no
// atlas is needed.
float PreferredTextWidth(FontLibrary& fonts, const TextStyle& style, std::string_view utf8) {
    if (!(style.fontSize > 0) || !std::isfinite(style.fontSize)) return 0;
    const Shaping shaping = Shape(fonts, style, utf8);
    return WidestLine(BreakLines(shaping.chars, kNoLimit)) * style.fontSize;
}

float PreferredTextHeight(FontLibrary& fonts, const TextStyle& style, std::string_view utf8, float width) {
    if (!(style.fontSize > 0) || !std::isfinite(style.fontSize)) return 0;
    const Shaping shaping = Shape(fonts, style, utf8);
    const auto lines = BreakLines(shaping.chars, WrapWidth(style, SafeExtent(width), style.fontSize));
    return BlockHeight(lines.size(), shaping.line, style.lineSpacing) * style.fontSize;
}

// Starts from the tag colours and not from the quads' present ones, so repeated fading does not
// multiply alpha over and over.
void RecolorTextLayout(TextLayout& layout, const TextColor& color) {
    for (TextQuad& quad : layout.quads) quad.color = QuadColor(layout, quad.colorTag, color);
}

bool CachedTextLayout::Matches(const TextStyle& style, std::string_view utf8, float width, float height,
                               float pixelScale, uint64_t epoch) const {
    if (!valid_ || epoch != layout_.atlasEpoch || utf8 != text_) return false;
    if (width != width_ || height != height_ || pixelScale != pixelScale_) return false;
    // Copying the cached colour into a copy of the style lets its equality operator compare
    // everything except colour.
    TextStyle same = style;
    same.color = style_.color;
    return same == style_;
}

// The returned reference is to the cached layout, which the next Update may overwrite. A hit does
// not touch the atlas, so it does not renew the use of the glyphs' pages; if one is emptied, the
// epoch forces a new layout.
const TextLayout& CachedTextLayout::Update(FontLibrary& fonts, GlyphAtlas& atlas, const TextStyle& style,
                                           std::string_view utf8, float width, float height, float pixelScale) {
    if (Matches(style, utf8, width, height, pixelScale, atlas.Epoch())) {
        if (!(style.color == style_.color)) {
            RecolorTextLayout(layout_, style.color);
            style_.color = style.color;
        }
        return layout_;
    }
    layout_ = LayoutText(fonts, atlas, style, utf8, width, height, pixelScale);
    style_ = style;
    text_.assign(utf8);
    // The extents are stored as passed in, before LayoutText cleans them, because Matches compares
    // them with raw arguments.
    width_ = width;
    height_ = height;
    pixelScale_ = pixelScale;
    valid_ = true;
    // Counts full layouts only; a recolouring returns before this.
    ++layoutCount_;
    return layout_;
}

}  // namespace engine
