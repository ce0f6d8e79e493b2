// Writes sample layouts as pictures to look at. Not run by default:
//     ladder-tests --gtest_also_run_disabled_tests --gtest_filter='TextPicture.*'
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/text/text_layout.h"

using namespace engine;

namespace {

// An 8-bit grey picture stored row by row from the top. Layouts count y upwards, so drawing code
// turns y into the row height - 1 - y.
struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> grey;  // rows from the top

    // Starts at a dark 40, against which the outline at 90, the baselines at 70 and the near-white
    // text can be told apart.
    Canvas(int w, int h) : width(w), height(h), grey(static_cast<size_t>(w) * h, 40) {}
    // Points off the canvas are dropped, so a box may hang over an edge.
    void Set(int x, int y, uint8_t value) {
        if (x >= 0 && y >= 0 && x < width && y < height) grey[static_cast<size_t>(y) * width + x] = value;
    }
};

// Draws the box outline and its layout with the box's bottom-left corner at (x, y) pixels, y up from the bottom.
void Draw(Canvas& canvas, const GlyphAtlas& atlas, const TextLayout& layout, int x, int y, float boxW, float boxH,
          float pixelScale) {
    const int w = static_cast<int>(std::lround(boxW * pixelScale));
    const int h = static_cast<int>(std::lround(boxH * pixelScale));
    // Bottom and top edges. On a canvas 300 high, a box at y 60 and 120 high has them in rows 239
    // and 120.
    for (int i = 0; i < w; ++i)
        canvas.Set(x + i, canvas.height - 1 - y, 90), canvas.Set(x + i, canvas.height - y - h, 90);
    for (int j = 0; j < h; ++j)
        canvas.Set(x, canvas.height - 1 - y - j, 90), canvas.Set(x + w - 1, canvas.height - 1 - y - j, 90);
    for (const TextLine& line : layout.lines) {
        const int baseline = y + static_cast<int>(std::lround(line.baseline * pixelScale));
        // Every third pixel, for a dotted baseline.
        for (int i = 0; i < w; i += 3) canvas.Set(x + i, canvas.height - 1 - baseline, 70);
    }
    for (const TextQuad& q : layout.quads) {
        const AtlasPage& page = atlas.Page(q.page);
        // Quad edges times the scale are whole up to float error; rounding finds the pixel where a
        // plain cast could land one short.
        const int left = x + static_cast<int>(std::lround(q.left * pixelScale));
        const int top = y + static_cast<int>(std::lround(q.top * pixelScale));
        // Texture coordinates are fractions of the page, so the page size turns them back into
        // pixels.
        const int u = static_cast<int>(std::lround(q.uLeft * page.width));
        const int v = static_cast<int>(std::lround(q.vTop * page.height));
        const int gw = static_cast<int>(std::lround((q.uRight - q.uLeft) * page.width));
        const int gh = static_cast<int>(std::lround((q.vBottom - q.vTop) * page.height));
        // Copies atlas pixels one to one, which is right only if the layout was made for the same
        // pixelScale.
        for (int row = 0; row < gh; ++row) {
            for (int col = 0; col < gw; ++col) {
                const int a = page.pixels[static_cast<size_t>(v + row) * page.width + u + col];
                const int cx = left + col;
                // top is the edge above the glyph, so its first row lies at y top - 1: with height
                // 300 and top 100, that is canvas row 200.
                const int cy = canvas.height - 1 - (top - 1 - row);
                if (cx < 0 || cy < 0 || cx >= canvas.width || cy >= canvas.height) continue;
                uint8_t& pixel = canvas.grey[static_cast<size_t>(cy) * canvas.width + cx];
                // Moves the pixel towards white by the coverage a: from 40, a of 0 leaves 40, 128
                // gives 147 and 255 gives 255. Overlapping glyphs can only get brighter.
                pixel = static_cast<uint8_t>(pixel + (255 - pixel) * a / 255);
            }
        }
    }
}

void Write(const Canvas& canvas, const std::string& name) {
    const std::string pgm = "/tmp/" + name + ".pgm";
    std::ofstream out(pgm, std::ios::binary);
    // The binary PGM header: width, height and the largest grey value, then one byte a pixel from
    // the top row, just as grey holds them.
    out << "P5\n" << canvas.width << " " << canvas.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(canvas.grey.data()), static_cast<std::streamsize>(canvas.grey.size()));
    // The file must be flushed before another program reads it.
    out.close();
    const std::string command = "convert " + pgm + " /tmp/" + name + ".png";
    // Fails where the convert tool is not installed.
    EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace

TEST(TextPicture, DISABLED_WritesSamples) {
    FontLibrary fonts;
    GlyphAtlas atlas;
    const char* samples[] = {"Sky Ladder", "Лестница", "天空梯子", "はしご", "사다리", "Sky Ladder 天空梯子 gjpqy Ёй"};
    const float sizes[] = {14, 24, 48};
    Canvas canvas(1400, 900);
    int y = canvas.height - 10;
    for (float size : sizes) {
        int x = 10;
        const float boxH = size * 1.4f;
        // Draw wants the bottom edge, so y drops by the row's height first: from 890, size 14
        // takes 19 + 8 and gives 863.
        y -= static_cast<int>(boxH) + 8;
        for (const char* text : samples) {
            TextStyle style{.fontSize = size, .horizontalOverflow = HorizontalOverflow::Overflow};
            // The 8 extra units leave 4 on each side once the text is centred.
            const float boxW = PreferredTextWidth(fonts, style, text) + 8;
            style.alignment = TextAnchor::MiddleCenter;
            const TextLayout layout = LayoutText(fonts, atlas, style, text, boxW, boxH, 1);
            // Drawn before the next layout, which could empty an atlas page these quads point at.
            Draw(canvas, atlas, layout, x, y, boxW, boxH, 1);
            x += static_cast<int>(boxW) + 12;
        }
    }
    const char* paragraph =
        "Sky Ladder climbs into the clouds. Лестница в небо! 天空梯子，一步一步往上爬。はしごをのぼろう。사다리를 "
        "올라가요.";
    const TextAnchor anchors[] = {TextAnchor::UpperLeft, TextAnchor::MiddleCenter, TextAnchor::LowerRight};
    int x = 10;
    for (TextAnchor anchor : anchors) {
        const TextStyle style{.fontSize = 30, .alignment = anchor};
        const TextLayout layout = LayoutText(fonts, atlas, style, paragraph, 420, 330, 1);
        Draw(canvas, atlas, layout, x, 20, 420, 330, 1);
        // Boxes 420 wide with gaps of 20; the third ends at 1310, inside the 1400.
        x += 440;
    }
    Write(canvas, "text_samples");

    constexpr float kFitW = 180, kFitH = 80, kFitScale = 1.5f;
    Canvas fit(900, 300);
    const TextStyle fitStyle{
        .alignment = TextAnchor::MiddleCenter, .bestFit = true, .bestFitMinSize = 8, .bestFitMaxSize = 60};
    const char* fits[] = {"Play", "A much longer title that has to shrink", "点击开始游戏，和朋友一起爬梯子吧！"};
    for (int i = 0; i < 3; ++i) {
        const TextLayout layout = LayoutText(fonts, atlas, fitStyle, fits[i], kFitW, kFitH, kFitScale);
        // At scale 1.5 each box is 270 by 120 pixels, so steps of 300 leave gaps of 30.
        Draw(fit, atlas, layout, 10 + i * 300, 60, kFitW, kFitH, kFitScale);
    }
    Write(fit, "text_fit");
}
