#pragma once
/// A texture's pixels as bytes to read and write colours in, with a copy of the pixels as they first were, written
/// back into the texture on request; and a scan-line seed flood fill that spreads a colour up to a border colour, as
/// a colouring page fills a shape that a child taps.
///
/// Not a picture loader (app/resources) and not a painting screen: it works on a texture that someone else shows.
///
///     ColorImage page;
///     page.Init(texture);
///     page.RunFloodFill({120, 80}, engine::Color::Hex("#F88816"), engine::Color::Black());
///     page.UpdateTexture();   // the picture on screen shows the fill; page.fillRect() is the part that changed
///
/// Pixels are addressed (x, y) with y counting rows from the start of the bytes, as the texture keeps them (its top
/// row first). Four-byte pixels are the engine's R, G, B, A; a three-byte layout (R, G, B) may be asked for. Points
/// outside the picture are never read or written.

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/texture2d.h"
#include "engine/scene/color.h"
#include "engine/scene/game_object.h"

class ColorImage {
public:
    /// How the working bytes hold a pixel.
    enum class Layout { RGBA32, RGB24 };

    // The bounds of the pixels that the last fill set.
    int fillXLeft = 0;
    int fillXRight = 0;
    int fillYBottom = 0;
    int fillYTop = 0;
    bool isBit24 = false;
    std::shared_ptr<engine::Texture2D> texImage;
    std::vector<uint8_t> pixselImage;
    std::vector<uint8_t> pixselImageOrigin;
    /// Four-byte pixels at least this opaque read as fully opaque, so that a soft edge counts as the line it edges.
    float alphaMax = 0.5f;

    engine::Rect fillRect() const;

    /// Takes the texture's pixels as the working bytes and as the origin copy.
    void Init(std::shared_ptr<engine::Texture2D> tex, Layout layout = Layout::RGBA32);
    /// The origin copy becomes the texture's pixels as they are now.
    void InitOrigin(const std::shared_ptr<engine::Texture2D>& tex);
    void RestoreOrigin();
    /// Writes the working bytes into the texture, so that it is drawn anew.
    void UpdateTexture();
    void ApplyTexture();

    /// The byte where a pixel starts; -1 outside the picture.
    int GetIndexOfImage(glm::vec2 pt) const;
    int GetIndexOfImageRGB24(glm::vec2 pt) const;
    /// The pixel's colour, a soft alpha rounded up to 1; clear outside the picture.
    engine::Color GetImageColor(glm::vec2 pt) const;
    /// The same without the rounding.
    engine::Color GetImageColorOrigin(glm::vec2 pt) const;
    /// Writes one pixel; nothing outside the picture.
    void SetImageColor(glm::vec2 pt, engine::Color color);
    void SetImageColorRGB24(glm::vec2 pt, engine::Color color);

    /// Spreads `fillColor` from `ptStart` over every pixel that it reaches without crossing `borderColor`: first
    /// along rows, then along columns. A start outside the picture fills nothing.
    void RunFloodFill(glm::vec2 ptStart, engine::Color fillColor, engine::Color borderColor);
    void ScanLineSeedFill(int x, int y, engine::Color new_color, engine::Color boundary_color, bool is_scan_by_x);

    bool IsPointOutOfRange(glm::ivec2 pt) const;
    /// Neither the fill nor the border colour: a pixel where a new seed may start.
    bool IsPixelValid(glm::ivec2 pt, engine::Color fillColor, engine::Color borderColor) const;
    /// Not the border colour: a pixel that the fill may set.
    bool FinNextPoint(glm::ivec2 pt, engine::Color borderColor) const;
    /// Fill from `pt` along its row, rightwards or leftwards, and say how many pixels were set.
    int FillLineRight(glm::ivec2 pt, engine::Color fillColor, engine::Color borderColor);
    int FillLineLeft(glm::ivec2 pt, engine::Color fillColor, engine::Color borderColor);
    /// Fill from `pt` along its column, `step` +1 for up (growing y), -1 for down.
    int FillLineTopBottom(glm::ivec2 pt, int step, engine::Color fillColor, engine::Color borderColor);
    /// Seeds on a neighbouring row (or column) `line` over [lo, hi]: one at the end of each run of valid pixels.
    void SearchLineNewSeed(int lo, int hi, int line, bool is_scan_by_x, engine::Color fillColor,
                           engine::Color borderColor);
    bool IsPointInSeedList(glm::ivec2 pt) const;
    void UpdateFillRect(glm::ivec2 pt);
    int SkipInvalidInLine() const { return 0; }

private:
    int width() const { return texImage ? texImage->width() : 0; }
    int height() const { return texImage ? texImage->height() : 0; }
    int BytesPerPixel() const { return isBit24 ? 3 : 4; }
    /// The byte of a pixel that lies in the picture and in the bytes; -1 otherwise.
    int ByteOf(glm::ivec2 pt) const;
    engine::Color ReadPixel(glm::ivec2 pt, bool roundAlpha) const;
    void WritePixel(glm::ivec2 pt, engine::Color color);
    /// A colour as a pixel holds it once written and read back: what filled pixels compare equal to.
    engine::Color AsStored(engine::Color color) const;
    void FillPixel(glm::ivec2 pt, engine::Color fillColor);
    void AddSeed(glm::ivec2 pt);

    std::deque<glm::ivec2> seeds_;
    std::set<std::pair<int, int>> waiting_;
};
