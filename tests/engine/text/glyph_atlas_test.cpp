/*
 * Checks how the atlas stores, finds and evicts glyph pictures, first with plain squares inserted
 * by hand and then through text layout. An insert places pixels on a page, raises its dirty area
 * for upload, and may empty an older page when none has room. Emptying moves the epoch on, which
 * is how a layout can tell that its glyph positions are out of date.
 */
#include "engine/text/glyph_atlas.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/log.h"
#include "engine/text/text_layout.h"

using namespace engine;

namespace {

std::vector<uint8_t> Square(int size, uint8_t value) {
    return std::vector<uint8_t>(static_cast<size_t>(size) * size, value);
}

// Fills the square with the glyph's own number, so a test can tell from a page's pixels whose they
// are. The key's other two parts are fixed; Find must be given the same 0 and 40.
AtlasGlyph InsertSquare(GlyphAtlas& atlas, uint32_t glyph, int size) {
    const auto pixels = Square(size, static_cast<uint8_t>(glyph));
    return atlas.Insert({0, glyph, 40}, size, size, pixels.data(), size, 0, size);
}

}  // namespace

TEST(GlyphAtlas, ReusesAGlyphLaidOutTwice) {
    FontLibrary fonts;
    GlyphAtlas atlas;
    LayoutText(fonts, atlas, {.fontSize = 30}, "aaaa", 500, 100, 1);
    EXPECT_EQ(atlas.GlyphCount(), 1);
    const uint64_t version = atlas.Page(0).version;
    atlas.MarkUploaded(0);
    // The space adds no pixels and the letter is already stored, so the page stays untouched.
    LayoutText(fonts, atlas, {.fontSize = 30}, "a a", 500, 100, 1);
    EXPECT_EQ(atlas.Page(0).version, version);
    EXPECT_TRUE(atlas.Page(0).dirty.Empty());
    LayoutText(fonts, atlas, {.fontSize = 30}, "a", 500, 100, 2);  // another pixel size is another glyph
    EXPECT_EQ(atlas.GlyphCount(), 2);
    EXPECT_FALSE(atlas.Page(0).dirty.Empty());
}

TEST(GlyphAtlas, StoresPixelsWhereItSaysAndMarksThemDirty) {
    GlyphAtlas atlas(64, 2);
    const AtlasGlyph a = InsertSquare(atlas, 7, 10);
    // Clears the mark left by a, so that the dirty area checked below is b's alone.
    atlas.MarkUploaded(0);
    const AtlasGlyph b = InsertSquare(atlas, 9, 10);
    ASSERT_TRUE(a.valid && b.valid);
    const AtlasPage& page = atlas.Page(0);
    EXPECT_EQ(page.pixels[static_cast<size_t>(a.rect.y) * 64 + a.rect.x], 7);
    // The far corner of b: offset 9 is the last row and column of a 10 pixel square.
    EXPECT_EQ(page.pixels[static_cast<size_t>(b.rect.y + 9) * 64 + b.rect.x + 9], 9);
    EXPECT_GE(b.rect.x, a.rect.x + a.rect.width + GlyphAtlas::kPadding);  // side by side on one shelf, apart
    EXPECT_EQ(page.dirty.x, b.rect.x);
    EXPECT_EQ(page.dirty.width, b.rect.width);
}

TEST(GlyphAtlas, GrowsAPageWhenFullThenEmptiesTheOldest) {
    GlyphAtlas atlas(64, 2);
    constexpr int kSize = 20;  // (64 - 1) / (20 + 1) = 3 a row, 3 rows: 9 a page
    uint32_t glyph = 1;
    for (; glyph <= 9; ++glyph) InsertSquare(atlas, glyph, kSize);
    EXPECT_EQ(atlas.PageCount(), 1);
    InsertSquare(atlas, glyph++, kSize);
    EXPECT_EQ(atlas.PageCount(), 2);
    for (; glyph <= 18; ++glyph) InsertSquare(atlas, glyph, kSize);
    // Find counts as a use. Without this call page 0, filled first, would be the oldest and the
    // one emptied.
    ASSERT_NE(atlas.Find({0, 1, 40}), nullptr);  // page 0 was used last now
    const uint64_t epoch = atlas.Epoch();

    // Glyph 19 finds both pages full with 9 each. Page 1 is emptied, taking glyphs 10 to 18 with
    // it, and all of it is dirty because the old pixels went too.
    const AtlasGlyph evicting = InsertSquare(atlas, glyph, kSize);
    EXPECT_EQ(atlas.PageCount(), 2);
    EXPECT_EQ(evicting.page, 1);
    EXPECT_GT(atlas.Epoch(), epoch);
    EXPECT_EQ(atlas.Find({0, 10, 40}), nullptr);
    EXPECT_NE(atlas.Find({0, 1, 40}), nullptr);
    EXPECT_EQ(atlas.Page(1).dirty.width, 64);
}

TEST(GlyphAtlas, RefusesAGlyphLargerThanAPage) {
    GlyphAtlas atlas(64, 1);
    // 64 pixels leave no room for padding on a page of 64. The refusal comes before a page is
    // made, so the count stays 0.
    EXPECT_FALSE(InsertSquare(atlas, 1, 64).valid);
    EXPECT_EQ(atlas.PageCount(), 0);
}

TEST(GlyphAtlas, ManyLabelsInATinyAtlasStayCorrect) {
    FontLibrary fonts;
    GlyphAtlas atlas(128, 2);
    CachedTextLayout labels[3];
    const char* texts[] = {"ABCDEFGHIJ", "天空梯子爬上去", "Лестница"};
    for (int frame = 0; frame < 3; ++frame) {
        for (int i = 0; i < 3; ++i) labels[i].Update(fonts, atlas, {.fontSize = 30}, texts[i], 1000, 100, 1);
    }
    // The last label laid out is drawable: all its glyphs live in the atlas under the current epoch.
    EXPECT_EQ(labels[2].Layout().atlasEpoch, atlas.Epoch());
    EXPECT_EQ(labels[2].Layout().quads.size(), 8u);
}

TEST(FontLibrary, MissingFontFilesAreLoggedAndTextDrawsNothing) {
    std::vector<std::string> errors;
    Log::SetSink([&errors](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    FontLibrary fonts({.folder = "/nonexistent-fonts", .systemFolders = false});
    // The sink holds a reference to errors, so it must be gone before that vector is.
    Log::SetSink(nullptr);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Quicksand-Bold.ttf"), std::string::npos);
    EXPECT_NE(errors[1].find("wqy-microhei.ttc"), std::string::npos);
    EXPECT_FALSE(fonts.HasFaces());
    GlyphAtlas atlas;
    const TextLayout layout = LayoutText(fonts, atlas, {.fontSize = 20}, "Sky 天空", 300, 100, 1);
    EXPECT_TRUE(layout.quads.empty());
    // Three Latin letters and two Chinese ones; the space is not counted as missing.
    EXPECT_EQ(layout.missingGlyphs, 3 + 2);
    EXPECT_EQ(PreferredTextWidth(fonts, {.fontSize = 20}, "Sky"), 0);
}
