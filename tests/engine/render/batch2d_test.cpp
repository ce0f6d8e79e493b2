/*
 * Checks how 2D quads are gathered into draw calls and how filled and sliced images are cut into
 * quads. The batch tests add quads between Begin and End, then look at the draw call count, at
 * pixels read back from a small target, or at both. A quad may join an earlier run of its texture
 * as long as that leaves the picture unchanged, which is why counts and colours matter together.
 * The geometry tests at the end draw nothing: they append quads to a list and measure area and
 * corners.
 */
#include "engine/render/batch2d.h"

#include <glm/common.hpp>
#include <gtest/gtest.h>

#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/scene/log.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

const Color8 kRed{255, 0, 0, 255};

class Batch2DTest : public RenderTest {
protected:
    // Shared by all batches of one test. Begin starts the counts afresh, so a second batch reports
    // its own draw calls and not the sum.
    RenderTarget target{64, 64, 1};
    Batch2D batch;
};

TEST_F(Batch2DTest, SameTextureQuadsShareOneDrawCall) {
    Texture a(Bitmap{1, 1, {0, 255, 0, 255}});
    Texture b(Bitmap{1, 1, {0, 0, 255, 255}});
    batch.Begin(target);
    for (int i = 0; i < 100; ++i) {
        ScreenRect clip{0, 0, static_cast<float>(i % 7 + 1), 64};  // different clips do not break the batch
        // Quads are 5 wide and 6 apart, so none overlap. Many lie wholly outside their clip, such
        // as column 5 at x = 30 against a clip at most 7 wide, and still count as quads.
        batch.Add(Quad2D::FromRect({static_cast<float>(i % 10) * 6, static_cast<float>(i / 10) * 6, 5, 5}), &a, &clip);
    }
    batch.End();
    EXPECT_EQ(batch.DrawCalls(), 1);
    EXPECT_EQ(batch.Quads(), 100);

    batch.Begin(target);
    batch.Add(Quad2D::FromRect({0, 0, 5, 5}), &a);
    batch.Add(Quad2D::FromRect({0, 0, 5, 5}), &b);
    // Shares its texture with the first quad but lies over the second, so joining the first run
    // would draw it beneath.
    batch.Add(Quad2D::FromRect({0, 0, 5, 5}), &a);
    batch.End();
    EXPECT_EQ(batch.DrawCalls(), 3) << "a quad over another texture's waits for it";
}

TEST_F(Batch2DTest, AQuadJoinsItsTexturesRunWhenNothingBetweenCoversIt) {
    Texture green(Bitmap{1, 1, {0, 255, 0, 255}});
    Texture blue(Bitmap{1, 1, {0, 0, 255, 255}});
    batch.Begin(target);
    batch.Add(Quad2D::FromRect({0, 0, 20, 20}), &green);
    batch.Add(Quad2D::FromRect({20, 0, 20, 20}), &blue);   // touches the first, shares no pixel
    batch.Add(Quad2D::FromRect({40, 0, 20, 20}), &green);  // joins the first run
    batch.Add(Quad2D::FromRect({30, 30, 30, 30}), &blue);  // joins the second
    ScreenRect clip{0, 0, 64, 20};
    // Unclipped it would reach up to y = 50; the clip leaves x from 10 to 30 and y from 10 to 20,
    // which overlaps the blue quad from x = 20 on.
    batch.Add(Quad2D::FromRect({10, 10, 20, 40}), &green, &clip);  // over the blue one: a run after it
    batch.Add(Quad2D::FromRect({25, 10, 10, 40}), &blue);          // over that: a run of its own
    batch.End();
    // The runs are two green quads, two blue ones, the clipped green one and the last blue one.
    EXPECT_EQ(batch.DrawCalls(), 4);
    Bitmap image = target.ReadPixels();
    EXPECT_EQ(PixelAt(image, 50, 5), glm::ivec4(0, 255, 0, 255));
    EXPECT_EQ(PixelAt(image, 50, 40), glm::ivec4(0, 0, 255, 255));
    // At x = 22 the last blue quad, which starts at 25, has not begun, so the clipped green one
    // shows.
    EXPECT_EQ(PixelAt(image, 22, 15), glm::ivec4(0, 255, 0, 255)) << "the later green quad lies over the blue one";
    EXPECT_EQ(PixelAt(image, 28, 15), glm::ivec4(0, 0, 255, 255)) << "and the last blue quad over it";
    EXPECT_EQ(PixelAt(image, 15, 30).a, 0) << "the clip keeps the green quad below 20";
}

TEST_F(Batch2DTest, ClipRectangleCutsAQuadAndPixelsStartAtTheBottomLeft) {
    batch.Begin(target);
    ScreenRect clip{0, 0, 20, 10};
    // With no texture the quad is filled with its vertex colour. The clip leaves 20 x 10 of its 40
    // x 40 pixels.
    batch.Add(Quad2D::FromRect({0, 0, 40, 40}, {0, 0, 1, 1}, kRed), nullptr, &clip);
    batch.End();
    Bitmap image = target.ReadPixels();
    EXPECT_EQ(PixelAt(image, 5, 5), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(PixelAt(image, 25, 5).a, 0) << "right of the clip";
    EXPECT_EQ(PixelAt(image, 5, 15).a, 0) << "above the clip";
    EXPECT_EQ(image.Pixel(5, 63)[0], 255) << "the image's last row is the screen's bottom row";
}

TEST_F(Batch2DTest, AlphaTexturesTakeTheVertexColourAndUpdatesShow) {
    Texture glyphs = Texture::Alpha(4, 4);
    // One byte per pixel, enough for a block of 2 x 2.
    const std::vector<uint8_t> full(4, 255);
    glyphs.UpdateAlpha(0, 0, 2, 2, full);  // the top-left 2x2 pixels, rows top first
    // Runs a whole batch again on each call, so a change made to the texture between two calls has
    // to show in the second picture.
    auto draw = [&] {
        batch.Begin(target);
        batch.Add(Quad2D::FromRect({0, 0, 64, 64}, {0, 0, 1, 1}, Color8{0, 0, 255, 255}), &glyphs);
        batch.End();
        return target.ReadPixels();
    };
    Bitmap first = draw();
    // The 4 x 4 texture is stretched over 64 pixels, 16 for each of its own, so the block covers
    // the 32 x 32 pixels at the top left. The opposite corner was not written yet and stays clear.
    EXPECT_EQ(PixelAt(first, 8, 56), glm::ivec4(0, 0, 255, 255)) << "top left is covered, in the vertex colour";
    EXPECT_EQ(PixelAt(first, 56, 8).a, 0);
    glyphs.UpdateAlpha(2, 2, 2, 2, full);  // after the first upload: only this part is sent
    Bitmap second = draw();
    EXPECT_EQ(PixelAt(second, 56, 8), glm::ivec4(0, 0, 255, 255));
    // The result holds the low corner and then the high one: the top two of four rows are v from
    // 0.5 to 1.
    glm::vec4 uv = glyphs.UvOfPixels(0, 0, 2, 2);
    EXPECT_EQ(uv, glm::vec4(0, 0.5f, 0.5f, 1)) << "pixel rows from the top, uv from the bottom";
}

TEST_F(Batch2DTest, APictureThatLetsGoOfItsPixelsStillDrawsAndRefusesChanges) {
    Texture picture(Bitmap{1, 1, {0, 255, 0, 255}}, {.keepPixels = false});
    auto draw = [&] {
        batch.Begin(target);
        batch.Add(Quad2D::FromRect({0, 0, 64, 64}), &picture);
        batch.End();
        return PixelAt(target.ReadPixels(), 32, 32);
    };
    // The first draw has to come before the later checks, as it puts the picture on the GPU.
    EXPECT_EQ(draw(), glm::ivec4(0, 255, 0, 255));
    EXPECT_TRUE(picture.Sendable()) << "it is on the GPU of this context";
    std::vector<std::string> errors;
    // The sink writes to a local vector by reference, so it must be taken off again before the
    // test returns.
    Log::SetSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    // Refused with a single logged error; the draw after it must still show green, not red.
    picture.Update(0, 0, Bitmap{1, 1, {255, 0, 0, 255}});
    Log::SetSink(nullptr);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(draw(), glm::ivec4(0, 255, 0, 255)) << "drawn again from what the GPU holds";
}

/// The union of quads' extents, and their area, for checking geometry without a GPU.
struct Cover {
    float area = 0;
    // Start values turned inside out, so the first corner replaces both. With no quads they stay
    // that way and the area is 0.
    glm::vec2 min{1e9f}, max{-1e9f};
};

// Adds up the quads' areas one by one, so a part covered twice counts twice and overlapping pieces
// show up as too large an area.
Cover Measure(const std::vector<Quad2D>& quads) {
    Cover cover;
    for (const Quad2D& q : quads) {
        const auto& c = q.corners;
        // Half the absolute cross product of two edges, so the winding does not matter and a
        // collapsed triangle adds 0.
        auto tri = [](glm::vec2 a, glm::vec2 b, glm::vec2 d) {
            return std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
        };
        cover.area +=
            tri(c[0].position, c[1].position, c[2].position) + tri(c[0].position, c[2].position, c[3].position);
        for (const Vertex2D& v : c) {
            cover.min = glm::min(cover.min, v.position);
            cover.max = glm::max(cover.max, v.position);
        }
    }
    return cover;
}

TEST(ImageGeometry, FilledImagesCoverTheirAmount) {
    const ScreenRect rect{10, 20, 100, 50};
    struct Case {
        ImageFill fill;
        float area;
    };
    // The rect is 100 x 50, so the expected area is the amount times 5000: 0.25 gives 1250 and 0.6
    // gives 3000, whichever side the fill starts from.
    const Case cases[] = {
        {{FillMethod::Horizontal, 0.25f, 0}, 1250},      {{FillMethod::Horizontal, 0.25f, 1}, 1250},
        {{FillMethod::Vertical, 0.6f, 0}, 3000},         {{FillMethod::Radial360, 0.25f, 0}, 1250},
        {{FillMethod::Radial360, 0.5f, 2, false}, 2500}, {{FillMethod::Radial360, 0.75f, 3}, 3750},
        {{FillMethod::Radial360, 1.0f}, 5000},           {{FillMethod::Radial360, 0.0f}, 0},
    };
    for (const Case& c : cases) {
        std::vector<Quad2D> quads;
        AppendFilledImage(quads, rect, {0, 0, 1, 1}, c.fill, kRed);
        // Radial cases are whole quarter turns, whose area is exact on any rect.
        EXPECT_NEAR(Measure(quads).area, c.area, 0.5f) << static_cast<int>(c.fill.method) << " " << c.fill.amount;
    }
    std::vector<Quad2D> right;
    AppendFilledImage(right, rect, {0, 0, 1, 1}, {FillMethod::Horizontal, 0.25f, 1}, kRed);
    // A quarter of the width is 25, and the right edge is at 10 + 100 = 110, which leaves 85.
    EXPECT_FLOAT_EQ(right[0].corners[0].position.x, 85.0f) << "filled from the right edge";
    EXPECT_FLOAT_EQ(right[0].corners[0].uv.x, 0.75f) << "the uv is cut to match";

    // Clockwise from the bottom: a quarter turn covers the lower-left quarter of the rect.
    std::vector<Quad2D> quarter;
    // The rect's centre is (60, 45), so the quarter spans x from 10 to 60 and y from 20 to 45.
    AppendFilledImage(quarter, rect, {0, 0, 1, 1}, {FillMethod::Radial360, 0.25f, 0, true}, kRed);
    Cover cover = Measure(quarter);
    EXPECT_NEAR(cover.min.x, 10, 1e-3);
    EXPECT_NEAR(cover.min.y, 20, 1e-3);
    EXPECT_NEAR(cover.max.x, 60, 1e-3);
    EXPECT_NEAR(cover.max.y, 45, 1e-3);
}

TEST(ImageGeometry, SlicedImageKeepsCornersAndShrinksBordersThatDoNotFit) {
    std::vector<Quad2D> quads;
    AppendSlicedImage(quads, {0, 0, 300, 100}, {64, 64}, {0, 0, 1, 1}, {16, 16, 16, 16}, 2.0f, kRed);
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_EQ(quads[0].corners[2].position, glm::vec2(32, 32)) << "bottom-left corner: 16 texture px at scale 2";
    EXPECT_EQ(quads[0].corners[2].uv, glm::vec2(0.25f, 0.25f));
    // Quads run from the bottom left to the top right. The last one starts one border of 32 short
    // of both far edges: 300 - 32 and 100 - 32.
    EXPECT_EQ(quads[8].corners[0].position, glm::vec2(268, 68));
    EXPECT_FLOAT_EQ(Measure(quads).area, 30000.0f);

    std::vector<Quad2D> small;
    // The borders want 32 + 32 = 64 but the width is 40, so each shrinks to 20. Two columns by
    // three rows make 6 quads, and as no centre column remains, leaving out the centre costs no
    // area.
    AppendSlicedImage(small, {0, 0, 40, 100}, {64, 64}, {0, 0, 1, 1}, {16, 16, 16, 16}, 2.0f, kRed, false);
    EXPECT_EQ(small.size(), 6u) << "no centre column fits and the centre is left out";
    EXPECT_FLOAT_EQ(Measure(small).area, 40.0f * 100.0f);
    EXPECT_EQ(small[0].corners[2].position.x, 20.0f) << "the two borders share the width";
}

}  // namespace
}  // namespace engine::testing
