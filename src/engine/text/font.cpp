/*
 * Opens a fixed list of FreeType faces, maps characters to glyphs with advances in ems, and draws
 * those glyphs into an atlas. The constructor opens the faces and then adds the default chain; a
 * chain is an order in which the faces are asked, with its own glyph cache. A found glyph carries
 * its face's index, so kerning and drawing need no chain. Measuring reads unscaled font units, and
 * only `Rasterise()` sets a pixel size on a face.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "engine/scene/log.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

constexpr float kFallbackEmbolden = 0.03f;
// Strokes grow less in height than in width, so that the fallback glyphs keep to the main face's baseline.
constexpr float kEmboldenHeightShare = 0.5f;

struct KnownFace {
    const char* file;
    // Picks one face from a collection file such as a .ttc.
    int indexInFile;
    // Thickens a regular face's strokes by this part of an em, so that it stands beside the bold main face
    // without looking thin. Its advances grow by as much.
    float emboldenEm;
    std::array<const char*, 4> folders;
};

// In the order they are asked for a character. The folders are where Debian and other distributions put them.
constexpr std::array<KnownFace, 2> kKnownFaces{{
    {"Quicksand-Bold.ttf",
     0,
     0.0f,
     {"/usr/share/fonts/truetype/quicksand", "/usr/share/fonts/quicksand", "/usr/share/fonts/TTF",
      "/usr/local/share/fonts"}},
    {"wqy-microhei.ttc",
     0,
     kFallbackEmbolden,
     {"/usr/share/fonts/truetype/wqy", "/usr/share/fonts/wqy-microhei", "/usr/share/fonts/TTF",
      "/usr/local/share/fonts"}},
}};

// 26.6 fixed point: a quarter pixel is 16 units.
constexpr int kUnitsPerQuarterPixel = 16;
constexpr float kUnitsPerPixel = 64;
constexpr float kQuarter = 4.0f;

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which bytes above 127 can be.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Returns the first candidate that is a regular file, the caller's folder before the system's, or
// "" when there is none. The paths that failed are added to `tried` for the caller's log line.
std::string FindFile(const KnownFace& known, const FontOptions& options, std::string& tried) {
    std::vector<std::filesystem::path> candidates;
    if (!options.folder.empty()) candidates.push_back(std::filesystem::path(options.folder) / known.file);
    if (options.systemFolders) {
        for (const char* folder : known.folders) candidates.push_back(std::filesystem::path(folder) / known.file);
    }
    for (const auto& candidate : candidates) {
        // With an error code, a folder that cannot be examined counts as a miss instead of
        // throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
        tried += (tried.empty() ? "" : ", ") + candidate.string();
    }
    return {};
}

}  // namespace

struct FontLibrary::Library {
    FT_Library handle = nullptr;
    ~Library() {
        if (handle != nullptr) FT_Done_FreeType(handle);
    }
};

// Closes its own FreeType face, so it must be destroyed while the library handle is still open.
struct FontLibrary::Face {
    FT_Face handle = nullptr;
    std::string path;
    std::string family;
    // Dividing font units by this gives ems. It is at least 1, so the division is always defined.
    float unitsPerEm = 1;
    float emboldenEm = 0;
    bool kerning = false;
    int quarterPixels = 0;  // the size last set on the face
    ~Face() {
        if (handle != nullptr) FT_Done_Face(handle);
    }
};

FontLibrary::FontLibrary(const FontOptions& options) : library_(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&library_->handle) != 0) {
        library_->handle = nullptr;
        Log::Error("FontLibrary: the font rasteriser could not start; text draws nothing");
    } else {
        OpenFaces(options);
    }
    // Added even when no face was opened, so that index 0 is valid; lookups in the empty chain
    // then report every character as missing.
    AddChain(0);
}

FontLibrary::~FontLibrary() {
    faces_.clear();  // faces before the library that made them
}

void FontLibrary::OpenFaces(const FontOptions& options) {
    // A face that cannot be found or read is skipped and the later ones move down: if only the
    // second file opens, it becomes face 0 and heads the default chain.
    for (const KnownFace& known : kKnownFaces) {
        std::string tried;
        const std::string path = FindFile(known, options, tried);
        if (path.empty()) {
            Log::Error("FontLibrary: font file ", known.file, " not found (looked at ",
                       tried.empty() ? "no folder" : tried, ")");
            continue;
        }
        auto face = std::make_unique<Face>();
        if (FT_New_Face(library_->handle, path.c_str(), known.indexInFile, &face->handle) != 0) {
            face->handle = nullptr;
            Log::Error("FontLibrary: font file ", path, " could not be read as a font");
            continue;
        }
        face->path = path;
        // A font may carry no family name; the file name then stands in for it.
        face->family = face->handle->family_name != nullptr ? face->handle->family_name : known.file;
        face->unitsPerEm = std::max<float>(face->handle->units_per_EM, 1);
        face->kerning = FT_HAS_KERNING(face->handle);
        face->emboldenEm = known.emboldenEm;
        Log::Debug("FontLibrary OpenFaces family=", face->family, " path=", path);
        faces_.push_back(std::move(face));
    }
}

bool FontLibrary::HasFaces() const {
    return !faces_.empty();
}
int FontLibrary::FaceCount() const {
    return static_cast<int>(faces_.size());
}
const std::string& FontLibrary::FacePath(int face) const {
    return faces_[face]->path;
}
const std::string& FontLibrary::FaceFamily(int face) const {
    return faces_[face]->family;
}

// Puts `firstFace` in front and keeps the others in their order: with two faces, `AddChain(1)`
// gives 1, 0. An index past the last face is left out.
int FontLibrary::AddChain(int firstFace) {
    Chain chain;
    if (firstFace < FaceCount()) chain.faces.push_back(firstFace);
    for (int i = 0; i < FaceCount(); ++i) {
        if (i != firstFace) chain.faces.push_back(i);
    }
    for (int i : chain.faces) {
        FT_Face face = faces_[i]->handle;
        chain.line.ascender = std::max(chain.line.ascender, face->ascender / faces_[i]->unitsPerEm);
        // FreeType gives descenders as negative numbers, hence the sign change: -250 at 1000 units
        // per em becomes 0.25.
        chain.line.descender = std::max(chain.line.descender, -face->descender / faces_[i]->unitsPerEm);
    }
    // Growing the vector may move the chains, so callers keep an index and not a reference.
    chains_.push_back(std::move(chain));
    return static_cast<int>(chains_.size()) - 1;
}

int FontLibrary::ResolveFont(std::string_view name) {
    const std::string key = Lower(name);
    if (auto found = chainByName_.find(key); found != chainByName_.end()) return found->second;
    int chain = kDefaultChain;
    // Starts at 1 because face 0 already heads the default chain. A match ends the loop, since a
    // new chain's index is never 0.
    for (int i = 1; i < FaceCount() && chain == kDefaultChain; ++i) {
        if (Lower(faces_[i]->family) == key) chain = AddChain(i);
    }
    const bool known = key.empty() || key == "arial" || (HasFaces() && Lower(faces_[0]->family) == key);
    if (chain == kDefaultChain && !known) Log::Debug("FontLibrary ResolveFont unknown name=", name);
    // Unknown names are stored as well, so each is logged once and later found at the top.
    chainByName_.emplace(key, chain);
    return chain;
}

CharGlyph FontLibrary::LookUp(const Chain& chain, char32_t c) const {
    for (int i : chain.faces) {
        const Face& face = *faces_[i];
        const FT_UInt index = FT_Get_Char_Index(face.handle, c);
        // Index 0 is FreeType's answer for a character that the face lacks.
        if (index == 0) continue;
        FT_Fixed advance = 0;
        // Unscaled, the advance comes in font units and does not depend on the size last set. An
        // advance of 500 at 1000 units per em, thickened by 0.03, gives 0.53 em, or 21.2 pixels at
        // 40.
        FT_Get_Advance(face.handle, index, FT_LOAD_NO_SCALE, &advance);
        return CharGlyph{.glyph = {i, index},
                         .advance = static_cast<float>(advance) / face.unitsPerEm + face.emboldenEm};
    }
    CharGlyph missing;
    // The test stops the recursion after one level. When no face has the replacement character
    // either, the glyph stays invalid with an advance of 0.
    if (c != kReplacementCharacter) missing = LookUp(chain, kReplacementCharacter);
    missing.missing = true;
    return missing;
}

// `chain` must be an index from `ResolveFont()` or the default chain. The first 128 characters use
// a flat array with a flag for each, the rest a map; characters found missing are cached too, so
// the faces are not searched again.
CharGlyph FontLibrary::FindGlyph(int chain, char32_t c) {
    Chain& found = chains_[chain];
    if (c < found.ascii.size()) {
        if (!found.asciiKnown[c]) {
            found.ascii[c] = LookUp(found, c);
            found.asciiKnown[c] = true;
        }
        return found.ascii[c];
    }
    auto cached = found.others.find(c);
    if (cached != found.others.end()) return cached->second;
    return found.others.emplace(c, LookUp(found, c)).first->second;
}

float FontLibrary::Kerning(GlyphRef left, GlyphRef right) const {
    // Equal face numbers make one validity check enough for both glyphs.
    if (!left.Valid() || left.face != right.face || !faces_[left.face]->kerning) return 0;
    const Face& face = *faces_[left.face];
    FT_Vector delta{};
    FT_Get_Kerning(face.handle, left.index, right.index, FT_KERNING_UNSCALED, &delta);
    return static_cast<float>(delta.x) / face.unitsPerEm;
}

LineMetrics FontLibrary::Line(int chain) const {
    return chains_[chain].line;
}

int FontLibrary::QuarterPixels(float pixelSize) {
    // 12.3 pixels is 49.2 quarters and rounds to 49, that is 12.25 pixels. The minimum of 1 keeps
    // a zero or negative size from reaching FreeType.
    return std::max(1, static_cast<int>(std::lround(pixelSize * kQuarter)));
}

AtlasGlyph FontLibrary::Rasterise(GlyphAtlas& atlas, GlyphRef glyph, float pixelSize) {
    if (!glyph.Valid() || glyph.face >= FaceCount()) return AtlasGlyph{};
    const GlyphKey key{glyph.face, glyph.index, QuarterPixels(pixelSize)};
    if (const AtlasGlyph* stored = atlas.Find(key)) return *stored;
    Face& face = *faces_[glyph.face];
    // A new face holds 0 here and a key holds at least 1, so the first glyph always sets the size.
    if (face.quarterPixels != key.quarterPixels) {
        // At 72 dots per inch a point is a pixel: 49 quarters times 16 is 784 units, or 12.25
        // pixels. The width of 0 means the same as the height.
        FT_Set_Char_Size(face.handle, 0, FT_F26Dot6{key.quarterPixels} * kUnitsPerQuarterPixel, 72, 72);
        face.quarterPixels = key.quarterPixels;
    }
    // Light hinting fits the glyphs to the pixel grid vertically only: crisp baselines and x-heights, while the
    // advances keep their unhinted widths, which is what the layout measured with.
    FT_GlyphSlot slot = face.handle->glyph;
    // Embedded bitmaps are refused because thickening works on outlines only. The slot belongs to
    // the face and is overwritten by its next load, so the picture goes to the atlas before this
    // method returns.
    bool drawn = FT_Load_Glyph(face.handle, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0 &&
                 slot->format == FT_GLYPH_FORMAT_OUTLINE;
    if (drawn && face.emboldenEm > 0) {
        // An em share of 0.03 at 40 pixels is 1.2 pixels, or 76 units after truncation; the height
        // then grows by 38.
        const auto strength = static_cast<FT_Pos>(face.emboldenEm * pixelSize * kUnitsPerPixel);
        FT_Outline_EmboldenXY(&slot->outline, strength, static_cast<FT_Pos>(strength * kEmboldenHeightShare));
    }
    // Rendering replaces the outline with a bitmap, so it has to follow the thickening.
    drawn = drawn && FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) == 0;
    const FT_Bitmap& bitmap = slot->bitmap;
    // Only 8-bit grey rows stored from the top down are passed on; a negative pitch means the
    // opposite row order.
    if (!drawn || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.pitch < 0) {
        Log::Warn("FontLibrary: glyph ", glyph.index, " of ", face.path, " could not be rasterised");
        // An empty picture goes in under the same key, in place of the one that could not be
        // drawn.
        return atlas.Insert(key, 0, 0, nullptr, 0, 0, 0);
    }
    return atlas.Insert(key, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmap.buffer, bitmap.pitch,
                        slot->bitmap_left, slot->bitmap_top);
}

}  // namespace engine
