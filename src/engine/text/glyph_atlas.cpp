/*
 * Packs glyph coverage into fixed-size CPU pages and remembers where each glyph went. Insert tries
 * the newest page first, then adds a page, and once the page limit is reached empties the page
 * with the lowest use stamp; Place does the shelf packing inside one page. Find and Insert stamp
 * pages from one shared clock, which decides the page to empty. Emptying a page drops its glyphs
 * from the map and raises the epoch, so rectangles handed out earlier are only good while the
 * epoch stands.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>

#include "engine/scene/log.h"

namespace engine {

namespace {

// A shelf may take a glyph up to this much shorter than itself before a new shelf is opened, so that a line of
// mixed heights shares one shelf without wasting half a page.
int ShelfSlack(int height) {
    return std::max(4, height / 4);
}

}  // namespace

void PixelRect::Include(const PixelRect& other) {
    if (other.Empty()) return;
    if (Empty()) {
        *this = other;
        return;
    }
    // The far edges are taken before x and y move, since they depend on the old origin.
    // {2,2,10,10} including {20,5,4,4} gives right 24 and bottom 12, so {2,2,22,10}.
    const int right = std::max(x + width, other.x + other.width);
    const int bottom = std::max(y + height, other.y + other.height);
    x = std::min(x, other.x);
    y = std::min(y, other.y);
    width = right - x;
    height = bottom - y;
}

size_t GlyphAtlas::KeyHash::operator()(const GlyphKey& key) const {
    uint64_t h = static_cast<uint64_t>(key.glyph) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<uint64_t>(key.quarterPixels) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= static_cast<uint64_t>(key.face) + 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
    return static_cast<size_t>(h);
}

GlyphAtlas::GlyphAtlas(int pageSize, int maxPages)
    : pageSize_(std::max(pageSize, 16)), maxPages_(std::max(maxPages, 1)) {}

const AtlasGlyph* GlyphAtlas::Find(const GlyphKey& key) {
    auto found = glyphs_.find(key);
    if (found == glyphs_.end()) return nullptr;
    // Blank and refused glyphs have an empty rectangle and occupy no page; their default page
    // index 0 may not even exist yet, so it must not be touched.
    if (!found->second.rect.Empty()) pages_[found->second.page].lastUse = ++useClock_;
    return &found->second;
}

AtlasGlyph GlyphAtlas::Insert(const GlyphKey& key, int width, int height, const uint8_t* coverage, int pitch, int left,
                              int top) {
    AtlasGlyph glyph{.valid = true, .left = left, .top = top};
    if (width <= 0 || height <= 0) {
        glyphs_[key] = glyph;
        return glyph;
    }
    // With padding on both sides the glyph must fit an empty page; Place relies on this when it
    // opens a shelf without checking the width.
    if (width + 2 * kPadding > pageSize_ || height + 2 * kPadding > pageSize_) {
        Log::Warn("GlyphAtlas: a glyph of ", width, "x", height, " pixels is larger than a page; it is not drawn");
        glyphs_[key] = AtlasGlyph{};
        return AtlasGlyph{};
    }
    int pageIndex = -1;
    PixelRect placed;
    for (int i = PageCount() - 1; i >= 0 && pageIndex < 0; --i) {
        if (Place(pages_[i], width, height, placed)) pageIndex = i;
    }
    if (pageIndex < 0) {
        pageIndex = PageCount() < maxPages_ ? AddPage() : EmptyOldestPage();
        Place(pages_[pageIndex], width, height, placed);
    }
    // Taken only now, because AddPage may reallocate pages_ and leave earlier references dangling.
    PageState& state = pages_[pageIndex];
    for (int row = 0; row < height; ++row) {
        uint8_t* target = &state.page.pixels[static_cast<size_t>(placed.y + row) * pageSize_ + placed.x];
        std::memcpy(target, coverage + static_cast<ptrdiff_t>(row) * pitch, static_cast<size_t>(width));
    }
    state.page.version++;
    state.page.dirty.Include(placed);
    state.lastUse = ++useClock_;
    glyph.page = pageIndex;
    glyph.rect = placed;
    glyphs_[key] = glyph;
    return glyph;
}

bool GlyphAtlas::Place(PageState& state, int width, int height, PixelRect& placed) {
    const int w = width + kPadding;
    const int h = height + kPadding;
    Shelf* best = nullptr;
    for (Shelf& shelf : state.shelves) {
        // h includes padding. For h = 20 the slack is 5, so shelves 20 to 25 high qualify, and the
        // lowest of them wins.
        const bool fits = shelf.height >= h && shelf.height <= h + ShelfSlack(h) && shelf.nextX + w <= pageSize_;
        if (fits && (best == nullptr || shelf.height < best->height)) best = &shelf;
    }
    if (best == nullptr) {
        if (state.nextShelfY + h > pageSize_) return false;
        state.shelves.push_back(Shelf{.y = state.nextShelfY, .height = h, .nextX = kPadding});
        state.nextShelfY += h;
        best = &state.shelves.back();
    }
    placed = PixelRect{best->nextX, best->y + kPadding, width, height};
    best->nextX += w;
    return true;
}

int GlyphAtlas::AddPage() {
    PageState state;
    state.page.width = pageSize_;
    state.page.height = pageSize_;
    state.page.pixels.assign(static_cast<size_t>(pageSize_) * pageSize_, 0);
    state.page.version = 1;
    state.page.dirty = PixelRect{0, 0, pageSize_, pageSize_};
    state.nextShelfY = kPadding;
    pages_.push_back(std::move(state));
    return PageCount() - 1;
}

int GlyphAtlas::EmptyOldestPage() {
    const auto oldest = std::min_element(pages_.begin(), pages_.end(),
                                         [](const PageState& a, const PageState& b) { return a.lastUse < b.lastUse; });
    const int index = static_cast<int>(oldest - pages_.begin());
    // Blank and refused entries are kept: they carry page 0 by default but own no pixels.
    std::erase_if(glyphs_,
                  [index](const auto& entry) { return entry.second.page == index && !entry.second.rect.Empty(); });
    // Old pixels would otherwise show in the padding around new glyphs, which Insert does not
    // write.
    std::fill(oldest->page.pixels.begin(), oldest->page.pixels.end(), uint8_t{0});
    oldest->shelves.clear();
    oldest->nextShelfY = kPadding;
    oldest->page.version++;
    oldest->page.dirty = PixelRect{0, 0, pageSize_, pageSize_};
    ++epoch_;
    Log::Debug("GlyphAtlas EmptyOldestPage page=", index);
    return index;
}

void GlyphAtlas::MarkUploaded(int index) {
    pages_[index].page.dirty = PixelRect{};
}

void GlyphAtlas::Clear() {
    pages_.clear();
    glyphs_.clear();
    // Layouts still hold page indices and texture coordinates, so they must see a new epoch.
    ++epoch_;
}

}  // namespace engine
