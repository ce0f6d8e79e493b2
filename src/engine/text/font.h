#pragma once
/// The faces that text is measured and drawn with, opened once for the run: Quicksand Bold, then WenQuanYi Micro Hei
/// for every character the first lacks (Cyrillic, Chinese, Japanese, Korean). The font names "Arial", "Quicksand"
/// and "" all mean that chain.
/// Not a layout engine (text_layout.h) and not thread-safe: use it on the thread that lays out text.
///
///     FontLibrary fonts({.folder = assetsFolder + "/Fonts"});   // owned by the run, not a static
///     int chain = fonts.ResolveFont("Arial");
///     CharGlyph g = fonts.FindGlyph(chain, U'天');              // the fallback face has it
///     float width = g.advance * 40;                             // at 40 pixels
///     AtlasGlyph picture = fonts.Rasterise(atlas, g.glyph, 40);
///
/// Metrics are unhinted and kept in ems, so that a width measured at one size is exactly proportional to the width at
/// another, and measuring never needs the atlas. A missing face file is logged as an error once, when the library is
/// made; with no face at all every glyph is missing and text draws nothing.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/text/glyph_atlas.h"

namespace engine {

struct FontOptions {
    /// Searched before the system's font folders for the face files, by their file names
    /// ("Quicksand-Bold.ttf", "wqy-microhei.ttc"). Empty: the system's folders only.
    std::string folder;
    /// Whether the system's font folders are searched after `folder`.
    bool systemFolders = true;
};

/// A glyph of one of the library's faces.
struct GlyphRef {
    int face = -1;
    uint32_t index = 0;

    bool Valid() const { return face >= 0; }
    bool operator==(const GlyphRef&) const = default;
};

/// What a character turns into: the glyph of the first face in the chain that has it, and its advance in ems.
struct CharGlyph {
    GlyphRef glyph;
    float advance = 0;
    bool missing = false;  // no face has the character: `glyph` is the replacement character, when a face has one
};

/// Distances from the baseline in ems, both positive: the largest of the chain's faces, so that every line of a
/// chain has the same height whatever language it is in.
struct LineMetrics {
    float ascender = 0;
    float descender = 0;
};

class FontLibrary {
public:
    /// The chain that "Arial", "Quicksand", "" and unknown names resolve to.
    static constexpr int kDefaultChain = 0;

    explicit FontLibrary(const FontOptions& options = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// False when no face file could be opened.
    bool HasFaces() const;
    int FaceCount() const;
    const std::string& FacePath(int face) const;
    const std::string& FaceFamily(int face) const;

    /// The chain for a font name. A face's family name (any case) puts that face first; anything else is the
    /// default chain.
    int ResolveFont(std::string_view name);

    /// The glyph for a character, cached per chain.
    CharGlyph FindGlyph(int chain, char32_t c);
    /// The extra advance between two glyphs of one face, in ems (0 across faces).
    float Kerning(GlyphRef left, GlyphRef right) const;
    LineMetrics Line(int chain) const;

    /// The glyph's picture at a size in pixels, rasterised on first use and then taken from the atlas. Sizes are
    /// rounded to quarter pixels.
    AtlasGlyph Rasterise(GlyphAtlas& atlas, GlyphRef glyph, float pixelSize);
    static int QuarterPixels(float pixelSize);

private:
    struct Face;
    struct Chain {
        std::vector<int> faces;
        LineMetrics line;
        std::array<CharGlyph, 128> ascii{};
        std::array<bool, 128> asciiKnown{};
        std::unordered_map<char32_t, CharGlyph> others;
    };
    struct Library;

    void OpenFaces(const FontOptions& options);
    int AddChain(int firstFace);
    CharGlyph LookUp(const Chain& chain, char32_t c) const;

    std::unique_ptr<Library> library_;
    std::vector<std::unique_ptr<Face>> faces_;
    std::vector<Chain> chains_;
    std::unordered_map<std::string, int> chainByName_;
};

}  // namespace engine
