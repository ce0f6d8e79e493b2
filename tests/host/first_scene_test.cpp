/*
 * Renders the Showcase scene off screen and judges the captured picture by a few sampled pixels
 * and by counts of pixels close to expected colours. The bounds are loose, so small differences in
 * blending do not fail the test.
 */
#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "engine/render/graphics.h"
#include "support/app_run.h"

namespace ladder::testing {
namespace {

struct Rgb {
    int r, g, b;
};

Rgb At(const engine::Bitmap& picture, int x, int yFromTop) {
    const uint8_t* p = picture.Pixel(x, yFromTop);
    return {p[0], p[1], p[2]};
}

int CountNear(const engine::Bitmap& picture, Rgb colour, int tolerance) {
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            Rgb c = At(picture, x, y);
            // Each channel must be within the tolerance, ends included: for orange 248, 136, 22
            // and tolerance 20, green may run from 116 to 156.
            if (std::abs(c.r - colour.r) <= tolerance && std::abs(c.g - colour.g) <= tolerance &&
                std::abs(c.b - colour.b) <= tolerance) {
                ++count;
            }
        }
    }
    return count;
}

// The first scene is drawn from its template with no display: the sky, a lit, outlined, skinned hand, a sliced
// button, and texts in five scripts.
TEST(FirstScene, IsDrawnWithNoDisplay) {
    AppRun app({.width = 540, .height = 960, .scene = "Showcase"});
    app.Wait(1);
    engine::Bitmap shot = app.run().EnsureSystem<engine::Graphics>().Capture();
    ASSERT_FALSE(shot.Empty());
    // Row 0 is the top, so in a shot 960 high the second sample is row 955.
    Rgb top = At(shot, 5, 5), bottom = At(shot, 5, shot.height - 5);
    EXPECT_GT(top.b - top.r, 120) << "a deep blue sky at the top";
    EXPECT_GT(bottom.r, top.r + 80) << "and a pale horizon at the bottom";
    EXPECT_GT(CountNear(shot, {255, 242, 89}, 30), 500) << "the hand's outline";
    EXPECT_GT(CountNear(shot, {248, 136, 22}, 20), 2000) << "the orange button";
    EXPECT_GT(CountNear(shot, {36, 50, 74}, 40), 300) << "ink-coloured text";
    auto texts = app.Texts();
    // Stops here on a wrong count, because the checks below index into the list.
    ASSERT_EQ(texts.size(), 4u) << "a sign in the world and three on the canvas";
    EXPECT_NE(texts[0].find("사다리"), std::string::npos);
    EXPECT_NE(texts[2].find("Лезь"), std::string::npos);
    EXPECT_EQ(app.Stats()["errors"], 0);
    EXPECT_EQ(app.run().FindSystem<engine::TextSystem>()->atlas.GlyphCount() > 0, true);
}

}  // namespace
}  // namespace ladder::testing
