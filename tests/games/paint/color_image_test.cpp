/*
 * Checks how a ColorImage reads, writes and flood-fills its byte buffer, using small pictures
 * written as rows of text. Picture turns text into a texture, Init loads it into the page, and
 * Rows turns the result back into text to compare. Edits land in pixselImage first and reach
 * texImage only through UpdateTexture, so several tests look at both sides of that call.
 */
#include "games/paint/color_image.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::Color;

const Color kInk = Color::Black();
const Color kPaper = Color::White();
const Color kOrange = Color::Bytes(248, 136, 22);

/// A picture drawn as text, one string a row from the first row of bytes: '#' ink, '.' paper.
std::shared_ptr<engine::Texture2D> Picture(const std::vector<std::string>& rows) {
    engine::Bitmap image;
    image.height = static_cast<int>(rows.size());
    // The first row sets the width, so the list must not be empty and no row may be shorter than
    // the first.
    image.width = static_cast<int>(rows[0].size());
    // Filling with 255 makes opaque paper, so ink pixels below need only their three colour bytes
    // cleared and keep alpha 255.
    image.rgba.assign(static_cast<size_t>(image.width * image.height * 4), 255);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (rows[y][x] != '#') continue;
            uint8_t* p = image.Pixel(x, y);
            p[0] = p[1] = p[2] = 0;
        }
    }
    return engine::Texture2D::FromBitmap(std::move(image));
}

/// The picture as text again: '#' ink, 'o' the fill colour, '.' anything else.
std::vector<std::string> Rows(const ColorImage& page, Color fill) {
    std::vector<std::string> rows;
    for (int y = 0; y < page.texImage->height(); ++y) {
        std::string row;
        for (int x = 0; x < page.texImage->width(); ++x) {
            Color c = page.GetImageColor({x, y});
            bool isFill =
                std::abs(c.r - fill.r) < 0.01f && std::abs(c.g - fill.g) < 0.01f && std::abs(c.b - fill.b) < 0.01f;
            // Ink must match exactly, while the fill colour gets a tolerance of 0.01, a little
            // over two byte steps of 1/255, because its floats are rounded when stored as bytes.
            row += c == kInk ? '#' : (isFill ? 'o' : '.');
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(ColorImage, SoftAlphaReadsOpaqueExceptThroughTheOriginRead) {
    // Alpha 153 is 153/255 = 0.6 and reads as 1, while 64 is about 0.25 and is returned unchanged.
    engine::Bitmap image{2, 1, {10, 20, 30, 153, 0, 0, 0, 64}};
    ColorImage page;
    page.Init(engine::Texture2D::FromBitmap(std::move(image)));
    EXPECT_FLOAT_EQ(page.GetImageColor({0, 0}).a, 1);
    EXPECT_NEAR(page.GetImageColorOrigin({0, 0}).a, 0.6f, 1e-6f);
    EXPECT_NEAR(page.GetImageColor({1, 0}).a, 64 / 255.0f, 1e-6f) << "below alphaMax stays as it is";
    EXPECT_NEAR(page.GetImageColor({0, 0}).g, 20 / 255.0f, 1e-6f);
}

TEST(ColorImage, WritesTouchOnlyTheirOwnPixelAndNothingOutsideThePicture) {
    ColorImage page;
    page.Init(Picture({"...", "..."}), ColorImage::Layout::RGB24);
    ASSERT_EQ(page.pixselImage.size(), 18u);
    std::fill(page.pixselImage.begin(), page.pixselImage.end(), 0);
    page.SetImageColor({1, 0}, kPaper);
    // Three bytes a pixel puts pixel (1, 0) at bytes 3 to 5, and any other byte that changed would
    // show a write spilling into a neighbour.
    for (size_t i = 0; i < page.pixselImage.size(); ++i) {
        EXPECT_EQ(page.pixselImage[i], i >= 3 && i <= 5 ? 255 : 0) << "byte " << i;
    }
    std::vector<uint8_t> before = page.pixselImage;
    // The points lie just past each edge and further out. The -0.5 matters because cutting it to
    // an integer before the range check would give column 0, which is inside.
    for (glm::vec2 outside :
         {glm::vec2(-1, 0), glm::vec2(3, 0), glm::vec2(0, 2), glm::vec2(-0.5f, 0), glm::vec2(5, 1), glm::vec2(0, -3)}) {
        page.SetImageColor(outside, kOrange);
        EXPECT_EQ(page.GetImageColor(outside), Color::Clear()) << outside.x << "," << outside.y;
        EXPECT_EQ(page.GetIndexOfImage(outside), -1);
    }
    EXPECT_EQ(page.pixselImage, before);
    // Row 1 of a picture 3 wide: (1 * 3 + 2) * 3 = 15.
    EXPECT_EQ(page.GetIndexOfImageRGB24({2, 1}), 15);

    page.UpdateTexture();
    EXPECT_EQ(page.texImage->pixels.Pixel(1, 0)[0], 255);
    EXPECT_EQ(page.texImage->pixels.Pixel(0, 0)[0], 0);
    EXPECT_EQ(page.texImage->pixels.Pixel(0, 0)[3], 255) << "a three-byte picture stays opaque";
    page.RestoreOrigin();
    // The buffer was zeroed above, so reading paper here proves that the pixels came back from the
    // picture given to Init.
    EXPECT_EQ(page.GetImageColor({0, 0}), kPaper);
}

TEST(ColorImage, AFillInsideABorderFillsExactlyTheShapeItStartedIn) {
    // A closed outline, and inside it a staircase one pixel wide that only a fill reaching past each run's end
    // can climb.
    std::vector<std::string> picture = {
        "##########", "#..#######", "##..######", "###..#####", "####....##", "##########", "#........#",
    };
    ColorImage page;
    page.Init(Picture(picture));
    // The full ink row under the staircase must stop the fill, so the paper in the last row stays
    // '.'.
    page.RunFloodFill({1, 1}, kOrange, kInk);
    std::vector<std::string> expected = {
        "##########", "#oo#######", "##oo######", "###oo#####", "####oooo##", "##########", "#........#",
    };
    EXPECT_EQ(Rows(page, kOrange), expected);
    engine::Rect box = page.fillRect();
    EXPECT_EQ(box.x, 1);
    EXPECT_EQ(box.y, 1);
    // Both ends count: the fill spans columns 1 to 7 and rows 1 to 4, which gives 7 - 1 + 1 = 7
    // and 4 - 1 + 1 = 4.
    EXPECT_EQ(box.width, 7);
    EXPECT_EQ(box.height, 4);
    EXPECT_EQ(page.texImage->pixels.Pixel(1, 1)[1], 255) << "the texture changes only on UpdateTexture";
    page.UpdateTexture();
    EXPECT_EQ(page.texImage->pixels.Pixel(1, 1)[1], 136);
}

TEST(ColorImage, AFillWithoutABorderReachesTheEdgesAndOneOutsideFillsNothing) {
    ColorImage page;
    page.Init(Picture({"......", "..##..", "......"}));
    // Column 6 is the first one past a picture 6 wide. The bounds then stay inverted, left 6 above
    // right 0 and bottom 3 above top 0, which is how an empty fill shows.
    page.RunFloodFill({6, 1}, kOrange, kInk);
    EXPECT_EQ(page.fillXLeft, 6);
    EXPECT_EQ(page.fillXRight, 0);
    EXPECT_EQ(page.fillYBottom, 3);
    EXPECT_EQ(page.fillYTop, 0);
    EXPECT_EQ(Rows(page, kOrange)[0], "......");

    page.RunFloodFill({0, 0}, kOrange, kInk);
    EXPECT_EQ(Rows(page, kOrange), (std::vector<std::string>{"oooooo", "oo##oo", "oooooo"}));
    EXPECT_EQ(page.fillRect().width, 6);
    EXPECT_EQ(page.fillRect().height, 3);
}

TEST(ColorImage, AFillColourThatBytesCannotHoldExactlyStillEnds) {
    ColorImage page;
    page.Init(Picture({"....", "....", "...."}));
    // Half of 255 is 127.5 and is stored as 127, which reads back as about 0.498, and alpha 0.6
    // reads back as 1. A fill that waited for its pixels to equal the requested colour would never
    // see them as done.
    Color grey{0.5f, 0.5f, 0.5f, 0.6f};
    page.RunFloodFill({1, 1}, grey, kInk);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) EXPECT_EQ(page.pixselImage[static_cast<size_t>((y * 4 + x) * 4)], 127);
    }
    EXPECT_EQ(page.GetImageColor({3, 2}).a, 1) << "a soft alpha reads opaque";
}

}  // namespace
