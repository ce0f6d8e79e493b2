/*
 * Keeps a texture's pixels as working bytes, reads and writes colours in them, and flood-fills a
 * shape up to a border colour. Init copies the texture into the working bytes and an origin copy;
 * edits and fills change only the working bytes until UpdateTexture writes them back. RunFloodFill
 * resets the fill bounds and makes a pass along rows, then one along columns. Each pass takes a
 * seed from a queue, fills its line both ways, and searches the two neighbouring lines for new
 * seeds. Pixel reads and writes all go through ByteOf, which turns away points outside the
 * picture.
 */
#include "games/paint/color_image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/log.h"

using engine::Color;
using engine::Log;

namespace {
constexpr float kByteMax = 255;
// A channel written as bytes is truncated; this keeps k / 255 from landing a hair under k and losing a step.
constexpr float kTruncateSlack = 1e-3f;
// Colours within this squared distance are the same colour.
constexpr float kSameColour = 1e-10f;
constexpr int kRgbaBytes = 4;

// Values outside 0 to 1 are clamped. Truncation makes 0.5 into 127, not 128.
uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::clamp(channel * kByteMax + kTruncateSlack, 0.0f, kByteMax));
}

float FromByte(uint8_t value) {
    return value / kByteMax;
}

// Alpha counts as well. One byte step in one channel is a squared distance of about 1.5e-5, far
// above the limit, so only equal bytes match.
bool SameColour(Color a, Color b) {
    glm::vec4 d = a.vec() - b.vec();
    return glm::dot(d, d) < kSameColour;
}

/// The point as the pixel it lies in; negative coordinates stay outside even when they would truncate to 0.
bool PixelOf(glm::vec2 pt, glm::ivec2* pixel) {
    // Written as a negated test so that NaN fails too. On false the pixel is left unset; the upper
    // bounds are left to ByteOf.
    if (!(pt.x >= 0 && pt.y >= 0)) return false;
    *pixel = glm::ivec2(static_cast<int>(pt.x), static_cast<int>(pt.y));
    return true;
}
}  // namespace

// The bounds are inclusive, hence the + 1: left 10 and right 12 make a width of 3.
engine::Rect ColorImage::fillRect() const {
    return {static_cast<float>(fillXLeft), static_cast<float>(fillYBottom),
            static_cast<float>(fillXRight - fillXLeft + 1), static_cast<float>(fillYTop - fillYBottom + 1)};
}

// A null texture leaves the bytes empty and the size 0, so every point then counts as outside.
void ColorImage::Init(std::shared_ptr<engine::Texture2D> tex, Layout layout) {
    texImage = std::move(tex);
    isBit24 = layout == Layout::RGB24;
    pixselImage.clear();
    if (texImage) {
        const std::vector<uint8_t>& rgba = texImage->pixels.rgba;
        if (isBit24) {
            // Three-byte pixels drop the alpha: a 4 by 2 texture of 32 bytes becomes 24.
            pixselImage.reserve(rgba.size() / kRgbaBytes * 3);
            for (size_t i = 0; i + 3 < rgba.size(); i += kRgbaBytes) {
                pixselImage.insert(pixselImage.end(), rgba.begin() + static_cast<std::ptrdiff_t>(i),
                                   rgba.begin() + static_cast<std::ptrdiff_t>(i + 3));
            }
        } else {
            pixselImage = rgba;
        }
    }
    Log::Debug("Init: w=", width(), " h=", height(), " size=", width() * height() * kRgbaBytes,
               " len=", pixselImage.size());
    pixselImageOrigin = pixselImage;
    Log::Debug("Init: isBit24 =", isBit24);
}

// A temporary image converts the texture into this one's layout, so Init has to come first to set
// isBit24. The working bytes stay as they are. The texture needs this picture's size, since
// RestoreOrigin puts these bytes in place whole.
void ColorImage::InitOrigin(const std::shared_ptr<engine::Texture2D>& tex) {
    if (!tex) return;
    ColorImage current;
    current.Init(tex, isBit24 ? Layout::RGB24 : Layout::RGBA32);
    pixselImageOrigin = std::move(current.pixselImage);
}

// Changes the working bytes only; the texture shows it after UpdateTexture.
void ColorImage::RestoreOrigin() {
    Log::Debug("RestoreOrigin:size=", pixselImage.size());
    pixselImage = pixselImageOrigin;
}

void ColorImage::UpdateTexture() {
    if (!texImage) return;
    std::vector<uint8_t>& rgba = texImage->pixels.rgba;
    if (isBit24) {
        for (size_t from = 0, to = 0; from + 2 < pixselImage.size() && to + 3 < rgba.size();
             from += 3, to += kRgbaBytes) {
            // Only R, G and B are copied, so the texture keeps its own alpha.
            std::copy_n(pixselImage.begin() + static_cast<std::ptrdiff_t>(from), 3,
                        rgba.begin() + static_cast<std::ptrdiff_t>(to));
        }
    } else {
        std::copy_n(pixselImage.begin(), std::min(pixselImage.size(), rgba.size()), rgba.begin());
    }
    texImage->Apply();
}

// Unlike UpdateTexture, this does not copy the working bytes into the texture first.
void ColorImage::ApplyTexture() {
    if (texImage) texImage->Apply();
}

int ColorImage::ByteOf(glm::ivec2 pt) const {
    if (IsPointOutOfRange(pt)) return -1;
    // In a picture 100 wide, (3, 2) is pixel 203, so byte 812 with four-byte pixels and 609 with
    // three.
    size_t at = (static_cast<size_t>(pt.y) * width() + pt.x) * BytesPerPixel();
    // The bytes may be fewer than the size implies, so the pixel's end is checked as well as its
    // coordinates.
    return at + BytesPerPixel() <= pixselImage.size() ? static_cast<int>(at) : -1;
}

int ColorImage::GetIndexOfImage(glm::vec2 pt) const {
    glm::ivec2 pixel;
    return PixelOf(pt, &pixel) ? ByteOf(pixel) : -1;
}

int ColorImage::GetIndexOfImageRGB24(glm::vec2 pt) const {
    return isBit24 ? GetIndexOfImage(pt) : -1;
}

Color ColorImage::ReadPixel(glm::ivec2 pt, bool roundAlpha) const {
    int at = ByteOf(pt);
    if (at < 0) return Color::Clear();
    const uint8_t* p = &pixselImage[at];
    Color color{FromByte(p[0]), FromByte(p[1]), FromByte(p[2]), isBit24 ? 1.0f : FromByte(p[3])};
    // With alphaMax at 0.5, alpha byte 128 reads as 1 while 127 stays about 0.498.
    if (roundAlpha && color.a >= alphaMax && color.a < 1) color.a = 1;
    return color;
}

void ColorImage::WritePixel(glm::ivec2 pt, Color color) {
    int at = ByteOf(pt);
    if (at < 0) return;
    uint8_t* p = &pixselImage[at];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    if (!isBit24) p[3] = ToByte(color.a);
}

Color ColorImage::GetImageColor(glm::vec2 pt) const {
    glm::ivec2 pixel;
    return PixelOf(pt, &pixel) ? ReadPixel(pixel, true) : Color::Clear();
}

Color ColorImage::GetImageColorOrigin(glm::vec2 pt) const {
    glm::ivec2 pixel;
    return PixelOf(pt, &pixel) ? ReadPixel(pixel, false) : Color::Clear();
}

void ColorImage::SetImageColor(glm::vec2 pt, Color color) {
    glm::ivec2 pixel;
    if (PixelOf(pt, &pixel)) WritePixel(pixel, color);
}

void ColorImage::SetImageColorRGB24(glm::vec2 pt, Color color) {
    if (isBit24) SetImageColor(pt, color);
}

// Has to match what WritePixel followed by a rounded ReadPixel gives. A channel of 0.5 reads back
// as 127 / 255, which SameColour tells apart from 0.5, so comparing with the raw colour would
// never recognise a filled pixel.
Color ColorImage::AsStored(Color color) const {
    Color stored{FromByte(ToByte(color.r)), FromByte(ToByte(color.g)), FromByte(ToByte(color.b)),
                 isBit24 ? 1.0f : FromByte(ToByte(color.a))};
    if (stored.a >= alphaMax && stored.a < 1) stored.a = 1;
    return stored;
}

// The fill.

void ColorImage::RunFloodFill(glm::vec2 ptStart, Color fillColor, Color borderColor) {
    // The bounds start inverted so that the first pixel set fixes all four. They stay inverted
    // when no pixel is set.
    fillXLeft = width();
    fillXRight = 0;
    fillYBottom = height();
    fillYTop = 0;
    glm::ivec2 start;
    if (!PixelOf(ptStart, &start)) return;
    ScanLineSeedFill(start.x, start.y, fillColor, borderColor, true);
    // The column pass repaints the start's column and spreads only where a neighbouring column
    // still has pixels of neither colour.
    ScanLineSeedFill(start.x, start.y, fillColor, borderColor, false);
}

// Seeds after the first are added only on valid pixels, and handling a seed fills it, so no pixel
// is queued endlessly and the pass ends. Called directly, this widens the bounds of the previous
// fill, as only RunFloodFill resets them.
void ColorImage::ScanLineSeedFill(int x, int y, Color new_color, Color boundary_color, bool is_scan_by_x) {
    // Compared as the pixels hold them: a fill colour that bytes cannot hold exactly still ends the fill.
    Color fill = AsStored(new_color), border = AsStored(boundary_color);
    seeds_.clear();
    waiting_.clear();
    AddSeed({x, y});
    while (!seeds_.empty()) {
        glm::ivec2 seed = seeds_.front();
        seeds_.pop_front();
        // Keeps waiting_ in step with the queue; it exists so that AddSeed can look a point up
        // without walking the queue.
        waiting_.erase({seed.x, seed.y});
        // Only the start can be outside, since the neighbouring lines are checked before they are
        // searched.
        if (IsPointOutOfRange(seed)) break;
        if (is_scan_by_x) {
            int right = FillLineRight(seed, fill, border);
            // Starts one pixel to the left, as the rightward run has already counted the seed.
            int left = FillLineLeft(seed - glm::ivec2(1, 0), fill, border);
            // A seed at x 10 with 4 set to the right and 3 to the left gives the span 7 to 13,
            // both ends included.
            int lo = seed.x - left, hi = seed.x + right - 1;
            if (seed.y - 1 >= 0) SearchLineNewSeed(lo, hi, seed.y - 1, true, fill, border);
            if (seed.y + 1 < height()) SearchLineNewSeed(lo, hi, seed.y + 1, true, fill, border);
        } else {
            int up = FillLineTopBottom(seed, 1, fill, border);
            int down = FillLineTopBottom(seed - glm::ivec2(0, 1), -1, fill, border);
            int lo = seed.y - down, hi = seed.y + up - 1;
            if (seed.x - 1 >= 0) SearchLineNewSeed(lo, hi, seed.x - 1, false, fill, border);
            if (seed.x + 1 < width()) SearchLineNewSeed(lo, hi, seed.x + 1, false, fill, border);
        }
    }
    seeds_.clear();
    waiting_.clear();
}

bool ColorImage::IsPointOutOfRange(glm::ivec2 pt) const {
    return pt.x < 0 || pt.y < 0 || pt.x >= width() || pt.y >= height();
}

bool ColorImage::IsPixelValid(glm::ivec2 pt, Color fillColor, Color borderColor) const {
    Color color = ReadPixel(pt, true);
    return !SameColour(color, fillColor) && !SameColour(color, borderColor);
}

// A point outside reads as clear, which can pass as not border, so the line fills test the range
// first.
bool ColorImage::FinNextPoint(glm::ivec2 pt, Color borderColor) const {
    return !SameColour(ReadPixel(pt, true), borderColor);
}

void ColorImage::FillPixel(glm::ivec2 pt, Color fillColor) {
    WritePixel(pt, fillColor);
    UpdateFillRect(pt);
}

// Only the border stops the run. Pixels that already hold the fill colour are set again, and so
// count towards the span and the fill bounds.
int ColorImage::FillLineRight(glm::ivec2 pt, Color fillColor, Color borderColor) {
    int count = 0;
    for (glm::ivec2 p = pt; !IsPointOutOfRange(p) && FinNextPoint(p, borderColor); ++p.x, ++count) {
        FillPixel(p, fillColor);
    }
    return count;
}

int ColorImage::FillLineLeft(glm::ivec2 pt, Color fillColor, Color borderColor) {
    int count = 0;
    for (glm::ivec2 p = pt; !IsPointOutOfRange(p) && FinNextPoint(p, borderColor); --p.x, ++count) {
        FillPixel(p, fillColor);
    }
    return count;
}

int ColorImage::FillLineTopBottom(glm::ivec2 pt, int step, Color fillColor, Color borderColor) {
    int count = 0;
    for (glm::ivec2 p = pt; !IsPointOutOfRange(p) && FinNextPoint(p, borderColor); p.y += step, ++count) {
        FillPixel(p, fillColor);
    }
    return count;
}

// One seed a run is enough, as filling from it spreads both ways. Over 2 to 8 with valid pixels at
// 3, 4, 5 and 8, the seeds are 5 and 8.
void ColorImage::SearchLineNewSeed(int lo, int hi, int line, bool is_scan_by_x, Color fillColor, Color borderColor) {
    auto at = [&](int p) { return is_scan_by_x ? glm::ivec2(p, line) : glm::ivec2(line, p); };
    bool inRun = false;
    for (int p = lo; p < hi; ++p) {
        if (IsPixelValid(at(p), fillColor, borderColor)) {
            inRun = true;
        } else if (inRun) {
            AddSeed(at(p - 1));
            inRun = false;
        }
    }
    // The span is empty, with hi one below lo, when the seed's line set no pixel.
    if (hi < lo) return;
    // The last pixel closes the last run; a valid pixel alone at the end is a run of its own, or a narrow gap
    // that reaches the next line past the span's end would never be filled.
    if (IsPixelValid(at(hi), fillColor, borderColor)) {
        AddSeed(at(hi));
    } else if (inRun) {
        AddSeed(at(hi - 1));
    }
}

bool ColorImage::IsPointInSeedList(glm::ivec2 pt) const {
    return waiting_.contains({pt.x, pt.y});
}

void ColorImage::AddSeed(glm::ivec2 pt) {
    if (IsPointInSeedList(pt)) return;
    seeds_.push_back(pt);
    waiting_.insert({pt.x, pt.y});
}

// Bottom is the smallest y and top the largest, counted in the rows of the bytes.
void ColorImage::UpdateFillRect(glm::ivec2 pt) {
    fillXLeft = std::min(fillXLeft, pt.x);
    fillXRight = std::max(fillXRight, pt.x);
    fillYBottom = std::min(fillYBottom, pt.y);
    fillYTop = std::max(fillYTop, pt.y);
}
