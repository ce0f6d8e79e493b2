#pragma once
/// Rasterised glyphs kept in CPU alpha pages, for the renderer to upload and draw from.
/// Not a rasteriser (FontLibrary::Rasterise fills it) and not a texture: the renderer owns the textures and asks
/// each page whether it changed.
///
///     GlyphAtlas atlas;                       // one per run, next to the FontLibrary
///     ... LayoutText(fonts, atlas, ...) ...
///     for (int p = 0; p < atlas.PageCount(); ++p) {
///         const AtlasPage& page = atlas.Page(p);
///         if (page.version != uploaded[p]) { Upload(page.pixels, page.dirty); atlas.MarkUploaded(p); ... }
///     }
///
/// Glyphs are packed into shelves. When every page is full and no new page may be added, the page used longest ago
/// is emptied; that raises Epoch(), and every layout made before it must be made again (CachedTextLayout does this).

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

/// A glyph as the atlas knows it: which face, which glyph of the face, at which size in quarter pixels.
struct GlyphKey {
    int face = 0;
    uint32_t glyph = 0;
    int quarterPixels = 0;

    bool operator==(const GlyphKey&) const = default;
};

/// An area of a page in pixels, the first row at the top.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    void Include(const PixelRect& other);
};

/// Where a glyph's picture lies and how it sits on the pen position, in screen pixels.
struct AtlasGlyph {
    bool valid = false;  // false when the glyph could not be stored (larger than a page) or rasterised
    int page = 0;
    PixelRect rect;  // the picture in the page; empty for blank glyphs such as a space
    int left = 0;    // from the pen position to the picture's left edge
    int top = 0;     // from the baseline up to the picture's top row
};

/// One page: 8-bit coverage, `width * height` bytes, rows from the top.
struct AtlasPage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    uint64_t version = 0;  // raised by every change
    PixelRect dirty;       // what changed since MarkUploaded; the whole page after it was emptied
};

class GlyphAtlas {
public:
    static constexpr int kDefaultPageSize = 1024;
    static constexpr int kDefaultMaxPages = 8;
    /// Empty pixels kept around each glyph so that filtering never reads a neighbour.
    static constexpr int kPadding = 1;

    explicit GlyphAtlas(int pageSize = kDefaultPageSize, int maxPages = kDefaultMaxPages);

    /// The stored glyph, or nullptr. A hit counts as a use of its page.
    const AtlasGlyph* Find(const GlyphKey& key);

    /// Stores a glyph's coverage (`pitch` bytes a row, rows from the top) and returns where it went. A glyph larger
    /// than a page is refused (`valid` false), and remembered as refused. May empty the least recently used page (see
    /// Epoch).
    AtlasGlyph Insert(const GlyphKey& key, int width, int height, const uint8_t* coverage, int pitch, int left,
                      int top);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    const AtlasPage& Page(int index) const { return pages_[index].page; }
    /// The renderer has the page as it is now: its dirty rectangle is cleared.
    void MarkUploaded(int index);

    /// Raised whenever a page is emptied; a layout made under another epoch may show wrong glyphs.
    uint64_t Epoch() const { return epoch_; }
    int GlyphCount() const { return static_cast<int>(glyphs_.size()); }
    /// Forgets every glyph and page.
    void Clear();

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int nextX = 0;
    };
    struct PageState {
        AtlasPage page;
        std::vector<Shelf> shelves;
        int nextShelfY = 0;
        uint64_t lastUse = 0;
    };
    struct KeyHash {
        size_t operator()(const GlyphKey& key) const;
    };

    bool Place(PageState& state, int width, int height, PixelRect& placed);
    int AddPage();
    int EmptyOldestPage();

    int pageSize_;
    int maxPages_;
    uint64_t epoch_ = 0;
    uint64_t useClock_ = 0;
    std::vector<PageState> pages_;
    std::unordered_map<GlyphKey, AtlasGlyph, KeyHash> glyphs_;
};

}  // namespace engine
