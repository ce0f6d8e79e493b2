/*
 * Lays out real text with the game's fonts and checks line breaks, size, placement, colour and
 * glyph edges. The tests pass text through LayoutText, which finds glyphs in the font library,
 * stores them in the atlas and returns lines and quads. Expected sizes come from the measuring
 * functions or the font's line metrics instead of fixed numbers, so measuring and drawing are also
 * held to each other. Positions are in layout units with y growing upwards, and the pixel scale
 * turns them into pixels. The cached layout is tested last, as it adds only the choice of when to
 * lay out again.
 */
#include "engine/text/text_layout.h"

#include <cmath>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

using namespace engine;

namespace {

// The test framework builds a new fixture for each test, so no test sees glyphs that another left
// in the atlas.
class TextLayoutTest : public ::testing::Test {
protected:
    FontLibrary fonts;
    GlyphAtlas atlas;

    TextLayout Lay(const TextStyle& style, std::string_view text, float width, float height, float scale = 1) {
        return LayoutText(fonts, atlas, style, text, width, height, scale);
    }
    // textBegin and textEnd are byte offsets into the UTF-8 source, end excluded, not character
    // counts: the first line of "天空" covers bytes 0 to 6.
    static std::string LineText(std::string_view text, const TextLine& line) {
        return std::string(text.substr(line.textBegin, line.textEnd - line.textBegin));
    }
    // The metrics are fractions of the font size, and the descender counts as a positive depth, so
    // the two add up to the height of a line.
    float LineHeight(float size) {
        const LineMetrics line = fonts.Line(FontLibrary::kDefaultChain);
        return (line.ascender + line.descender) * size;
    }
};

constexpr float kPixel = 1.0f;  // snapping to whole pixels moves text by at most this much at pixel scale 1

}  // namespace

TEST_F(TextLayoutTest, EveryScriptDrawsWithoutMissingGlyphs) {
    struct Case {
        const char* script;
        const char* text;
        // One quad is expected for each character that shows; "Sky Ladder" has ten characters but
        // nine quads, as the space draws nothing.
        int visibleCharacters;
        bool fromFallback;
    };
    const Case cases[] = {
        {"Latin", "Sky Ladder", 9, false}, {"Cyrillic", "Лестница", 8, true}, {"Chinese", "天空梯子", 4, true},
        {"Japanese", "はしご", 3, true},   {"Korean", "사다리", 3, true},
    };
    // The face numbers checked below, 0 for the main face and 1 for the fallback, depend on
    // exactly these two being loaded.
    ASSERT_EQ(fonts.FaceCount(), 2);
    const int chain = fonts.ResolveFont("Arial");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const TextLayout layout = Lay({.fontSize = 32}, c.text, 1000, 100);
        EXPECT_EQ(layout.missingGlyphs, 0);
        EXPECT_EQ(static_cast<int>(layout.quads.size()), c.visibleCharacters);
        const size_t first = 0;
        // Only the first character is looked up, so each sample must start with one from the face
        // it is meant to prove.
        EXPECT_EQ(fonts.FindGlyph(chain, DecodeUtf8(c.text)[first]).glyph.face, c.fromFallback ? 1 : 0);
    }
}

TEST_F(TextLayoutTest, FontNamesMeanTheGameFaces) {
    for (const char* name : {"Arial", "arial", "Quicksand", "", "Times New Roman"}) {
        EXPECT_EQ(fonts.ResolveFont(name), FontLibrary::kDefaultChain) << name;
    }
    // Naming the fallback puts it first in its chain, so even a Latin letter, which the default
    // chain takes from face 0, now comes from face 1.
    const int fallbackFirst = fonts.ResolveFont("WenQuanYi Micro Hei");
    EXPECT_EQ(fonts.FindGlyph(fallbackFirst, U'A').glyph.face, 1);
}

TEST_F(TextLayoutTest, LatinWrapsAtSpaces) {
    const std::string text = "The quick brown fox jumps over the lazy dog";
    const TextStyle style{.fontSize = 30};
    // The 5 units of slack hold the third word on the first line but are too little for "fox".
    const float width = PreferredTextWidth(fonts, style, "The quick brown") + 5;
    const TextLayout layout = Lay(style, text, width, 1000);
    ASSERT_GE(layout.lines.size(), 3u);
    std::string joined;
    for (const TextLine& line : layout.lines) {
        const std::string words = LineText(text, line);
        EXPECT_LE(line.width, width);
        EXPECT_NE(words.front(), ' ');
        // A line may end at the end of the text, just after a space or just before one; anything
        // else has split a word.
        EXPECT_TRUE(line.textEnd == text.size() || text[line.textEnd - 1] == ' ' || text[line.textEnd] == ' ')
            << "broke inside a word: " << words;
        joined += words;
    }
    EXPECT_EQ(LineText(text, layout.lines[0]), "The quick brown ");
    // Joined again, the lines must give the source exactly: wrapping neither drops the space at a
    // break nor repeats it.
    EXPECT_EQ(joined, text);
}

TEST_F(TextLayoutTest, ChineseWrapsBetweenCharacters) {
    const std::string text = "我们一起爬上天空的梯子";
    const TextStyle style{.fontSize = 20};
    const float em = PreferredTextWidth(fonts, style, "我");
    // Room for four and a half characters takes four, so eleven split as 4, 4 and 3. The spare
    // half keeps rounding from deciding the break.
    const TextLayout layout = Lay(style, text, em * 4.5f, 1000);
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_EQ(LineText(text, layout.lines[0]), "我们一起");
    EXPECT_EQ(LineText(text, layout.lines[1]), "爬上天空");
    EXPECT_EQ(LineText(text, layout.lines[2]), "的梯子");
}

TEST_F(TextLayoutTest, LineBreakingRules) {
    struct Case {
        const char* rule;
        const char* text;
        float widthInEms;  // of the widest character of the text
        std::vector<std::string> lines;
    };
    // In the first case four characters would fit, but the comma would then start line two, so 子
    // moves down with it. In the second the bracket is the fourth character and moves down to join
    // what it opens. The Korean line has room beyond the space, yet the next word moves whole. A
    // space at a break stays on the upper line, while a newline belongs to neither.
    const Case cases[] = {
        {"closing punctuation never starts a line", "天空梯子，好", 4.5f, {"天空梯", "子，好"}},
        {"opening punctuation never ends a line", "天空梯「子」", 4.5f, {"天空梯", "「子」"}},
        {"a word longer than the line breaks inside", "WWWWWW", 2.5f, {"WW", "WW", "WW"}},
        {"newlines break hard", "a\n\nb", 10, {"a", "", "b"}},
        {"Korean keeps its words together", "사다리를 올라가요", 6.5f, {"사다리를 ", "올라가요"}},
        {"latin beside CJK may break", "Play天空", 2.5f, {"Play", "天空"}},
    };
    const TextStyle style{.fontSize = 20};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        float em = 0;
        // Measures each character alone and keeps the widest, so the box widths follow the fonts
        // and not fixed numbers.
        for (char32_t ch : DecodeUtf8(c.text)) {
            std::string one;
            AppendUtf8(one, ch);
            em = std::max(em, PreferredTextWidth(fonts, style, one));
        }
        const TextLayout layout = Lay(style, c.text, em * c.widthInEms, 1000);
        std::vector<std::string> lines;
        for (const TextLine& line : layout.lines) lines.push_back(LineText(c.text, line));
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(TextLayoutTest, BestFitShrinksLongTextAndKeepsShortTextAtMaxSize) {
    // With bestFit on, the size comes from the range 8 to 60 and is reported in the layout's
    // fontSize.
    const TextStyle style{.bestFit = true, .bestFitMinSize = 8, .bestFitMaxSize = 60};
    const TextLayout shortText = Lay(style, "Play", 300, 100);
    EXPECT_EQ(shortText.fontSize, 60);

    const char* longTexts[] = {"Climb the ladder into the clouds and collect all the shirts",
                               "点击开始游戏，和朋友一起爬梯子吧！"};
    for (const char* text : longTexts) {
        SCOPED_TRACE(text);
        const TextLayout layout = Lay(style, text, 300, 100);
        EXPECT_LT(layout.fontSize, 60);
        EXPECT_GE(layout.fontSize, 8);
        EXPECT_FALSE(layout.truncated);
        EXPECT_LE(layout.width, 300);
        EXPECT_LE(layout.height, 100);
        // One size larger would not have fitted.
        const TextStyle larger{.fontSize = layout.fontSize + 1};
        // Measured without bestFit at the same box width. This proves the chosen size is the
        // largest only for texts that run out of height first, so a new sample must be long enough
        // to wrap.
        EXPECT_GT(PreferredTextHeight(fonts, larger, text, 300), 100);
    }
    // A word is shrunk onto one line rather than broken inside.
    const TextLayout word = Lay(style, "Supercalifragilistic", 300, 100);
    // At size 60 the word is wider than the box, and breaking it inside would keep a larger size;
    // best fit must prefer the smaller size.
    EXPECT_EQ(word.lines.size(), 1u);
    EXPECT_LE(word.width, 300);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheTextInTheBox) {
    struct Case {
        TextAnchor anchor;
        float x;  // where the line's centre lies, as a part of the box's width
        float y;  // where the block's centre lies, as a part of the box's height
    };
    // y is 1 for the upper anchors because y grows upwards from the bottom of the box.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 1},     {TextAnchor::UpperCenter, 0.5f, 1},     {TextAnchor::UpperRight, 1, 1},
        {TextAnchor::MiddleLeft, 0, 0.5f}, {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::MiddleRight, 1, 0.5f},
        {TextAnchor::LowerLeft, 0, 0},     {TextAnchor::LowerCenter, 0.5f, 0},     {TextAnchor::LowerRight, 1, 0},
    };
    constexpr float kW = 500, kH = 300;
    const LineMetrics metrics = fonts.Line(FontLibrary::kDefaultChain);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        const TextStyle style{.fontSize = 40, .alignment = c.anchor};
        const TextLayout layout = Lay(style, "Sky 天空", kW, kH);
        ASSERT_EQ(layout.lines.size(), 1u);
        const TextLine& line = layout.lines[0];
        // The only line is also the first, so its baseline plus the ascent is the top of the
        // block.
        const float blockTop = line.baseline + metrics.ascender * 40;
        // The part of the width left over goes to the left of the line: none at 0, half at 0.5,
        // all at 1.
        const float expectedLeft = (kW - line.width) * c.x;
        // For a block 50 high in the box of 300, the top lies at 300, 175 or 50 for upper, middle
        // and lower.
        const float expectedTop = layout.height + (kH - layout.height) * c.y;
        EXPECT_NEAR(line.left, expectedLeft, kPixel);
        EXPECT_NEAR(blockTop, expectedTop, kPixel);
        for (const TextQuad& q : layout.quads) {
            EXPECT_GE(q.left, line.left - kPixel);
            EXPECT_LE(q.right, line.left + line.width + kPixel);
            EXPECT_GE(q.bottom, blockTop - layout.height);  // descenders stay in the line
            EXPECT_LE(q.top, blockTop);
        }
    }
}

TEST_F(TextLayoutTest, PreferredWidthGrowsWithTheTextAndTheSize) {
    const TextStyle style{.fontSize = 30};
    float previous = 0;
    for (const char* text : {"", "S", "Sky", "Sky Ladder", "Sky Ladder 天空梯子"}) {
        const float width = PreferredTextWidth(fonts, style, text);
        // While previous is 0 the bound drops to -1, which lets the empty text pass with a width
        // of 0. Once previous is above 0, each text must be strictly wider than the one before.
        EXPECT_GT(width, previous - (previous == 0 ? 1 : 0)) << text;
        previous = width;
    }
    const TextStyle twice{.fontSize = 60};
    // Advances scale with the font size and are not rounded to pixels, or doubling the size would
    // not double the width exactly.
    EXPECT_FLOAT_EQ(PreferredTextWidth(fonts, twice, "Sky Ladder"), 2 * PreferredTextWidth(fonts, style, "Sky Ladder"));
    // With a newline in the text, the width is that of its widest line.
    EXPECT_FLOAT_EQ(PreferredTextWidth(fonts, style, "abc\nabcdef"), PreferredTextWidth(fonts, style, "abcdef"));
}

TEST_F(TextLayoutTest, MeasuringAgreesWithDrawing) {
    const char* texts[] = {"Sky Ladder", "Лестница в небо", "天空梯子", "はしごをのぼろう", "사다리 Play 123"};
    // The measuring functions take no pixel scale, so the drawn width must come out the same at
    // all three.
    for (float scale : {1.0f, 0.5f, 2.25f}) {
        for (const char* text : texts) {
            SCOPED_TRACE(std::string(text) + " at scale " + std::to_string(scale));
            const TextStyle style{.fontSize = 36};
            const float width = PreferredTextWidth(fonts, style, text);
            // A box exactly as wide as the measure keeps the text on one line of that width.
            const TextLayout layout = Lay(style, text, width, 200, scale);
            // Fails if layout and measure differ by a rounding step, since the last word would no
            // longer fit and would wrap.
            ASSERT_EQ(layout.lines.size(), 1u);
            EXPECT_FLOAT_EQ(layout.lines[0].width, width);
            EXPECT_FLOAT_EQ(layout.preferredWidth, width);
            // The ink ends near the measured advance: within the last glyph's side bearing.
            EXPECT_NEAR(layout.quads.back().right, width, 0.2f * 36);
            // Wrapped, the height measured for a width is the height drawn.
            const TextLayout wrapped = Lay(style, text, width / 2, 1000, scale);
            // Half the width forces a wrap, and a box 1000 high cuts no lines, so the drawn height
            // is that of the whole text.
            EXPECT_GT(wrapped.lines.size(), 1u);
            EXPECT_FLOAT_EQ(PreferredTextHeight(fonts, style, text, width / 2), wrapped.height);
            EXPECT_FLOAT_EQ(wrapped.preferredHeight, wrapped.height);
        }
    }
}

TEST_F(TextLayoutTest, TruncationDropsLinesThatDoNotFit) {
    const TextStyle style{.fontSize = 20};
    const float oneLine = LineHeight(20);
    // Two and a half lines of room hold two whole lines; the third is dropped and truncated is
    // set.
    const TextLayout twoLines = Lay(style, "one\ntwo\nthree", 500, oneLine * 2.5f);
    EXPECT_EQ(twoLines.lines.size(), 2u);
    EXPECT_TRUE(twoLines.truncated);
    // A box too low for one line still shows the first, rather than nothing.
    EXPECT_EQ(Lay(style, "one\ntwo", 500, oneLine / 2).lines.size(), 1u);
    // With Overflow the box height no longer limits the lines: all three stay in a box one line
    // high.
    const TextStyle overflow{.fontSize = 20, .verticalOverflow = VerticalOverflow::Overflow};
    EXPECT_EQ(Lay(overflow, "one\ntwo\nthree", 500, oneLine).lines.size(), 3u);
}

TEST_F(TextLayoutTest, GlyphEdgesFallOnWholePixels) {
    // About 0.77 pixels a unit, so whole units are rarely whole pixels: pixel 77 lies at about
    // 99.92 units. With the fractional box, centred text would miss the pixel grid if edges were
    // not snapped.
    const float scale = 1080.0f / 1920.0f * 1.37f;
    const TextLayout layout =
        Lay({.fontSize = 33, .alignment = TextAnchor::MiddleCenter}, "Sky 天空", 333.3f, 77.7f, scale);
    ASSERT_FALSE(layout.quads.empty());
    for (const TextQuad& q : layout.quads) {
        for (float edge : {q.left, q.right, q.top, q.bottom}) {
            // The tolerance covers only the float error of dividing by the scale and multiplying
            // again.
            EXPECT_NEAR(edge * scale, std::round(edge * scale), 1e-3f);
        }
    }
}

TEST_F(TextLayoutTest, ColorTagsColourWhatTheyEnclose) {
    const TextStyle style{.fontSize = 20, .color = {1, 1, 1, 0.5f}};
    // The tags take no quads, which leaves the five letters a to e. The bold tag leaves the colour
    // alone, and the last colour tag, never closed, holds to the end of the text.
    const TextLayout layout = Lay(style, "<color=#FF0000>ab</color>c<b>d</b><color=red>e", 500, 100);
    ASSERT_EQ(layout.quads.size(), 5u);
    // A tag sets red, green and blue but keeps the style's alpha of 0.5.
    const TextColor red{1, 0, 0, 0.5f};
    EXPECT_EQ(layout.quads[0].color, red);
    EXPECT_EQ(layout.quads[1].color, red);
    EXPECT_EQ(layout.quads[2].color, style.color);
    EXPECT_EQ(layout.quads[3].color, style.color);
    EXPECT_EQ(layout.quads[4].color, red);
    // Unknown or broken tags are text; without rich text every tag is text.
    EXPECT_EQ(Lay(style, "<size=3>x", 500, 100).quads.size(), 9u);
    // G is no hex digit, so the tag's 15 characters are drawn as text, and x makes 16.
    EXPECT_EQ(Lay(style, "<color=#GG0000>x", 500, 100).quads.size(), 16u);
    const TextStyle plain{.fontSize = 20, .richText = false};
    // Three characters, one and four: even a known tag is drawn when richText is off.
    EXPECT_EQ(Lay(plain, "<b>x</b>", 500, 100).quads.size(), 8u);
}

TEST_F(TextLayoutTest, BrokenUtf8IsReplacedNeverTrusted) {
    struct Case {
        const char* what;
        // A hex escape takes in every hex digit that follows it, so the letter after one must lie
        // outside a to f, as z does.
        std::string bytes;
        std::u32string decoded;
    };
    // A sequence that is cut short, overlong or out of range gives one U+FFFD for all its bytes,
    // while FF and FE, which can start nothing, give one each. Decoding picks up again at the next
    // good byte, so the z after a cut sequence survives.
    const Case cases[] = {
        {"stray continuation", "a\x80z", U"a\uFFFDz"},
        {"cut sequence", "a\xE5\xA4", U"a\uFFFD"},
        {"cut sequence before ASCII", "\xE5\xA4z", U"\uFFFDz"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
        {"invalid lead", "\xFF\xFE", U"\uFFFD\uFFFD"},
        {"good four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DecodeUtf8(c.bytes), c.decoded);
        const TextLayout layout = Lay({.fontSize = 20}, c.bytes, 300, 100);
        EXPECT_EQ(layout.lines.size(), 1u);
    }
    // The fixed seed gives the same bytes on each run, so a failing round can be repeated.
    std::mt19937 random(7);
    std::string noise(64, ' ');
    for (int round = 0; round < 200; ++round) {
        for (char& byte : noise) byte = static_cast<char>(random());
        // Even rounds go through the best fit search and odd ones through the plain path. The
        // noise can hold newlines, zero bytes and tag characters, so only the line count is
        // checked.
        const TextLayout layout = Lay({.fontSize = 14, .bestFit = round % 2 == 0}, noise, 120, 60);
        EXPECT_GE(layout.lines.size(), 1u);
    }
}

TEST_F(TextLayoutTest, OddInputsGiveEmptyOrTinyLayouts) {
    // A size of zero or NaN gives no quads.
    EXPECT_TRUE(Lay({.fontSize = 0}, "abc", 100, 100).quads.empty());
    EXPECT_TRUE(Lay({.fontSize = NAN}, "abc", 100, 100).quads.empty());
    const TextLayout zeroBox = Lay({.fontSize = 20}, "abc", 0, 0);
    EXPECT_EQ(zeroBox.lines.size(), 1u);  // truncation keeps the first line; wrapping puts one letter on it
    EXPECT_EQ(zeroBox.quads.size(), 1u);
    const TextLayout huge = Lay({.fontSize = 5000}, "W", 10000, 10000);  // larger than an atlas page
    // The atlas refuses a glyph that fits no page, and the layout leaves out its quad.
    EXPECT_TRUE(huge.quads.empty());
    // Empty text still has one line, as a text with no newline does.
    EXPECT_EQ(Lay({.fontSize = 20}, "", 100, 100).lines.size(), 1u);
}

TEST_F(TextLayoutTest, CachedLayoutIsMadeAgainOnlyWhenItsInputsChange) {
    CachedTextLayout cached;
    TextStyle style{.fontSize = 20};
    cached.Update(fonts, atlas, style, "Score 10", 200, 50, 1);
    cached.Update(fonts, atlas, style, "Score 10", 200, 50, 1);
    EXPECT_EQ(cached.LayoutCount(), 1);

    style.color = {0, 0, 1, 1};
    const TextLayout& recoloured = cached.Update(fonts, atlas, style, "Score 10", 200, 50, 1);
    // A new colour is written into the existing quads, since it moves no glyph and needs no new
    // layout.
    EXPECT_EQ(cached.LayoutCount(), 1);
    EXPECT_EQ(recoloured.quads[0].color, style.color);

    cached.Update(fonts, atlas, style, "Score 11", 200, 50, 1);
    cached.Update(fonts, atlas, style, "Score 11", 200, 50, 2);
    // The new text and then the new pixel scale each cost a layout, taking the count from 1 to 3.
    EXPECT_EQ(cached.LayoutCount(), 3);
    // Clearing changes the epoch. The inputs are the same, but the old quads point at pixels that
    // are gone, so the next Update must lay out again.
    atlas.Clear();
    cached.Update(fonts, atlas, style, "Score 11", 200, 50, 2);
    EXPECT_EQ(cached.LayoutCount(), 4);
    EXPECT_EQ(cached.Layout().atlasEpoch, atlas.Epoch());
}
