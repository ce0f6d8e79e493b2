/*
 * Checks how pictures are loaded, cached, cut, saved and decoded, using small images painted in
 * memory. Picture fills a bitmap, Png encodes it, and TextureRun writes the results into the
 * fixture's overlay and then starts an app, so the cache finds them by path. The cache and the
 * thread loader are reached through main(), so tests that use them keep an app alive meanwhile.
 * Row 0 of a bitmap is its top row, while rectangles normally count y from the bottom; several
 * expected numbers come from that difference.
 */
#include <mutex>
#include <optional>
#include <tuple>

#include <gtest/gtest.h>

#include "app/resources/load_texture.h"
#include "app/resources/texture_cache.h"
#include "app/resources/texture_thread.h"
#include "app/resources/texture_util.h"
#include "app/service_fixture.h"
#include "engine/canvas/canvas.h"
#include "engine/storage/image_io.h"

namespace ladder::testing {
namespace {

/// A picture of one colour; with `rowCoded` each row's red is its number counted from the bottom.
engine::Bitmap Picture(int w, int h, std::array<uint8_t, 4> rgba, bool rowCoded = false) {
    engine::Bitmap image{.width = w, .height = h};
    // The cast comes first so that the whole product is computed as size_t and not as int.
    image.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = image.Pixel(x, y);
            std::copy(rgba.begin(), rgba.end(), p);
            // With h = 100 the top row gets red 99 and the bottom row 0. The number fits its byte
            // up to a height of 256.
            if (rowCoded) p[0] = static_cast<uint8_t>(h - 1 - y);
        }
    }
    return image;
}

// The range constructor keeps the full length, so zero bytes inside the PNG survive in the string.
std::string Png(const engine::Bitmap& image) {
    std::vector<uint8_t> bytes = engine::EncodePng(image);
    return std::string(bytes.begin(), bytes.end());
}

constexpr std::array<uint8_t, 4> kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

/// The same path as a streaming asset (red) and as a packaged resource (blue), a resource alone, and a damaged one.
class TextureRun {
public:
    TextureRun() {
        // Both files answer to "Pics/dot.png"; the colour of a loaded picture tells which of them
        // was taken.
        fixture.overlay.Write("StreamingAssets/Pics/dot.png", Png(Picture(4, 4, kRed)));
        fixture.overlay.Write("Resources/Pics/dot.png", Png(Picture(4, 4, kBlue)));
        fixture.overlay.Write("Resources/Pics/card.png", Png(Picture(30, 20, kBlue)));
        // The eight signature bytes are right but no PNG chunk follows, so the file passes for a
        // PNG until it is really decoded.
        fixture.overlay.Write("Resources/Pics/broken.png", "\x89PNG\r\n\x1a\nnot really");
        fixture.overlay.Write("Resources/ConfigData/Image/ImageResApp.json",
                              R"({"IMAGE_CARD": {"path": "Pics/card.png"}})");
        app = std::make_unique<AppRun>(fixture.Options());
    }
    ServiceFixture fixture;
    // Declared after the fixture and so destroyed before it: the overlay folder and the server
    // outlive the app that uses them.
    std::unique_ptr<AppRun> app;
};

// The pointer leads into the texture's own pixels and holds only as long as the texture does.
// Index 0 is red, 2 is blue and 3 is alpha.
const uint8_t* Corner(const TextureCache::TexturePtr& tex) {
    return tex->pixels.Pixel(0, 0);
}

TEST(TextureCache, APathIsDecodedOnceAndAStreamingAssetWinsOverAResource) {
    TextureRun run;
    TextureCache& cache = TextureCache::main();
    auto dot = cache.Load("Pics/dot.png");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(Corner(dot)[0], 255) << "the streaming asset's red picture";
    EXPECT_EQ(cache.Load("Pics/dot.png"), dot);
    // Passing false skips the cache both ways: the stored texture is not returned, and the new one
    // does not replace it.
    auto fresh = cache.Load("Pics/dot.png", false);
    EXPECT_NE(fresh, dot) << "decoded anew";
    EXPECT_EQ(cache.Load("Pics/dot.png"), dot) << "and the cache kept its own";
    EXPECT_EQ(Corner(LoadTexture::LoadFileAuto("Pics/dot.png"))[2], 255) << "the plain loader tries the resource first";

    // The key leads through ImageResApp.json to "Pics/card.png". The texture is cached under that
    // path, so loading by path afterwards gives the same object.
    auto card = cache.LoadByKey("IMAGE_CARD");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->width(), 30);
    EXPECT_EQ(cache.Load("Pics/card.png"), card);

    // A failed load returns null and leaves no entry behind, whether the path is blank, unknown or
    // leads to a damaged file.
    for (const char* missing : {"", " ", "Pics/none.png", "Pics/broken.png"}) {
        EXPECT_EQ(cache.Load(missing), nullptr) << missing;
        EXPECT_FALSE(cache.IsInCache(missing)) << missing;
    }
    // Both textures hold the same red pixels, so only comparing pointers shows that the first one
    // added stayed.
    cache.AddCache("http://host/icon.png", fresh);
    cache.AddCache("http://host/icon.png", dot);
    EXPECT_EQ(cache.Load("http://host/icon.png"), fresh) << "an existing entry is kept";
    EXPECT_EQ(run.app->Stats()["errors"], 0);
}

TEST(TextureCache, APictureDrawnThroughAMaterialIsMadeOncePerPath) {
    TextureRun run;
    engine::Material half(engine::ShaderKind::Unlit), green(engine::ShaderKind::Unlit);
    half.SetColor("_Color", {0.5f, 0.5f, 0.5f, 1});
    green.SetColor("_Color", {0, 1, 0, 1});
    auto first = TextureCache::main().Load("Pics/card.png", half);
    ASSERT_NE(first, nullptr);
    // Blue 255 times 0.5 is 127.5, stored as 128.
    EXPECT_EQ(Corner(first)[2], 128);
    // The entry depends on the path and not on the material: drawn through green, blue would be 0,
    // yet the half-bright picture comes back.
    EXPECT_EQ(TextureCache::main().Load("Pics/card.png", green), first);
    EXPECT_EQ(Corner(TextureCache::main().Load("Pics/card.png"))[2], 255) << "the plain picture is untouched";
}

TEST(TextureUtil, SubTexturesCountRowsFromTheBottomOrWithFlipYFromTheTop) {
    auto tex = engine::Texture2D::FromBitmap(Picture(10, 100, kRed, true));
    struct Case {
        engine::Rect rc;
        bool flipY;
        int lowest, highest;
    };
    // With flipY, y = 10 and height 20 cover bitmap rows 10 to 29, whose red runs from 99 - 10 =
    // 89 down to 99 - 29 = 70. Without it the same rectangle covers 10 to 29 from the bottom. The
    // last one asks for rows 90 to 119 and is clipped to the 10 that exist.
    for (const Case& c : {Case{{0, 10, 10, 20}, true, 70, 89}, Case{{0, 10, 10, 20}, false, 10, 29},
                          Case{{2, 90, 5, 30}, false, 90, 99}}) {
        auto sub = TextureUtil::GetSubTexture(*tex, c.rc, c.flipY);
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->height(), c.highest - c.lowest + 1);
        EXPECT_EQ(sub->pixels.Pixel(0, sub->height() - 1)[0], c.lowest) << "the bottom row";
        EXPECT_EQ(sub->pixels.Pixel(0, 0)[0], c.highest) << "the top row";
    }
    // The rectangle starts at x = 20 in a picture 10 wide, so clipping leaves nothing and the
    // result is null.
    EXPECT_EQ(TextureUtil::GetSubTexture(*tex, {20, 0, 5, 5}), nullptr) << "outside the picture";
}

TEST(TextureUtil, PicturesAreSavedAsJpegOnlyForALowerCaseJpgExtension) {
    ScratchFolder folder;
    TextureRun run;
    auto tex = engine::Texture2D::FromBitmap(Picture(8, 8, kRed));
    // Each name is paired with the first bytes its file must have: FF D8 opens a JPEG, 89 "PNG" a
    // PNG. An upper-case or absent extension falls back to PNG.
    const std::pair<const char*, std::string> cases[] = {
        {"a.jpg", "\xFF\xD8"}, {"b.JPG", "\x89PNG"}, {"c.png", "\x89PNG"}, {"d", "\x89PNG"}};
    for (auto& [name, signature] : cases) {
        std::string path = (folder.path() / name).string();
        ASSERT_TRUE(TextureUtil::SaveTextureToFile(*tex, path)) << name;
        EXPECT_EQ(engine::ReadFile(path)->substr(0, signature.size()), signature) << name;
    }
    // Saving does not create the absent folder; the failure is reported as false.
    EXPECT_FALSE(TextureUtil::SaveTextureToFile(*tex, (folder.path() / "no-folder" / "e.png").string()));
}

TEST(TextureUtil, AnImageTakesThePicturesSizeOnlyWhenAnchoredAtAPoint) {
    TextureRun run;
    engine::GameObject& canvas = run.app->run().scene.Create("Canvas");
    canvas.MakeRect();
    canvas.SetSizeDelta({1000, 1000});
    auto tex = TextureCache::main().Load("Pics/card.png");

    engine::GameObject& centred = run.app->run().scene.Create("Centred", &canvas);
    centred.MakeRect();
    auto* icon = centred.AddComponent<engine::Image>();
    TextureUtil::UpdateImageTexture(*icon, tex, true);
    EXPECT_EQ(centred.rect()->sizeDelta, glm::vec2(30, 20));
    EXPECT_EQ(icon->sprite->texture, tex);
    EXPECT_EQ(icon->type, engine::ImageType::Simple);

    engine::GameObject& stretched = run.app->run().scene.Create("Stretched", &canvas);
    stretched.MakeRect();
    // Anchored to the parent's corners, the rectangle follows the canvas: 1000 - 10 - 30 = 960
    // wide and 1000 - 20 - 40 = 940 high. Taking the picture's 30 by 20 would disturb these
    // offsets, so the size request has no effect here.
    stretched.SetAnchors({0, 0}, {1, 1});
    stretched.SetOffsetMin({10, 20});
    stretched.SetOffsetMax({-30, -40});
    auto* frame = stretched.AddComponent<engine::Image>();
    // The border of 4 on each side is what turns the image from Simple to Sliced.
    TextureUtil::UpdateImageTexture(*frame, "Pics/card.png", true, {4, 4, 4, 4});
    EXPECT_EQ(stretched.offsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(stretched.offsetMax(), glm::vec2(-30, -40));
    EXPECT_EQ(frame->type, engine::ImageType::Sliced);

    auto before = frame->sprite;
    TextureUtil::UpdateImageTexture(*frame, "Pics/none.png", true);
    EXPECT_EQ(frame->sprite, before) << "a missing picture leaves the image as it was";
}

TEST(TextureUtil, RoundCornersAndTheOpaqueBox) {
    auto tex = engine::Texture2D::FromBitmap(Picture(64, 32, kBlue));
    // The radius is 0.15234375 * 64 = 9.75 pixels, so opposite corners are cut while column 32
    // lies on the straight part of the edge.
    auto round = TextureUtil::RoundRectTexture(*tex, 0.15234375f);
    EXPECT_EQ(round->pixels.Pixel(0, 0)[3], 0);
    EXPECT_EQ(round->pixels.Pixel(63, 31)[3], 0);
    EXPECT_EQ(round->pixels.Pixel(32, 0)[3], 255) << "the middle of an edge stays";
    EXPECT_EQ(round->pixels.Pixel(32, 16)[3], 255);
    EXPECT_EQ(tex->pixels.Pixel(0, 0)[3], 255) << "the source is untouched";
    // On a wide picture the radius is a fraction of the width down as well: 20 pixels both ways, not 4 down.
    auto wide = TextureUtil::RoundRectTexture(*engine::Texture2D::FromBitmap(Picture(200, 40, kBlue)), 0.1f);
    // The arc's centre is 20 in and 20 down, about 22 pixels from this one, so it is cleared. With
    // a radius of 4 downwards, row 10 would lie on the straight side and stay.
    EXPECT_EQ(wide->pixels.Pixel(0, 10)[3], 0);
    EXPECT_EQ(wide->pixels.Pixel(20, 0)[3], 255);

    engine::Bitmap sparse = Picture(10, 10, {0, 0, 0, 0});
    sparse.Pixel(2, 9)[3] = 255;  // column 2, row 0 from the bottom
    sparse.Pixel(7, 3)[3] = 255;  // column 7, row 6 from the bottom
    sparse.Pixel(5, 5)[3] = 254;  // not fully opaque
    engine::Rect box = TextureUtil::GetRectNotAlpha(*engine::Texture2D::FromBitmap(sparse));
    EXPECT_EQ(box.x, 2);
    EXPECT_EQ(box.y, 0);
    // The size is the distance between the outermost opaque pixels, 7 - 2 = 5 and 6 - 0 = 6, one
    // less than the columns and rows they span.
    EXPECT_EQ(box.width, 5);
    EXPECT_EQ(box.height, 6);
    // The pixel with alpha 254 comes out fully opaque.
    EXPECT_EQ(TextureUtil::ConvertJpg2AlphaPng(*engine::Texture2D::FromBitmap(sparse))->pixels.Pixel(5, 5)[3], 255);
}

TEST(TextureThread, TheAndroidSideDecodesAndTheSizeComesWithThePixels) {
    for (auto platform : {engine::Platform::Android, engine::Platform::Desktop}) {
        ServiceFixture fixture({.platform = platform});
        AppRun app(fixture.Options());
        std::string png = Png(Picture(6, 3, kRed));
        std::mutex mutex;
        std::optional<std::tuple<size_t, int, int>> heard;
        TextureThread::main().LoadTexThread(TextureThread::Bytes(png.begin(), png.end()),
                                            [&](const TextureThread::Bytes* pixels, int w, int h) {
                                                std::lock_guard lock(mutex);
                                                // Null pixels are recorded as size 0, which keeps a
                                                // call without a picture apart from no call at all,
                                                // where heard stays empty.
                                                heard.emplace(pixels ? pixels->size() : 0, w, h);
                                            });
        // The callback writes to locals captured by reference, so its result is read only after
        // the app has settled, and under the same mutex.
        ASSERT_TRUE(app.Settle());
        std::lock_guard lock(mutex);
        ASSERT_TRUE(heard.has_value());
        if (platform == engine::Platform::Android) {
            EXPECT_EQ(*heard, std::make_tuple(size_t{6 * 3 * 4}, 6, 3));
        } else {
            // On the desktop the callback still comes, but with no pixels and a size of zero.
            EXPECT_EQ(*heard, std::make_tuple(size_t{0}, 0, 0));
        }
    }
}

}  // namespace
}  // namespace ladder::testing
