/*
 * Turns the items gathered from a scene's canvases into quads for one batch, between a single
 * Begin and End. Glyph items take their texture from the atlas page cache, picture items from a
 * GPU copy kept on the picture itself. Both caches compare version numbers, so an upload happens
 * when pixels changed and not on each paint.
 */
#include "engine/render/canvas_painter.h"

#include "engine/canvas/text.h"
#include "engine/render/render_target.h"
#include "engine/scene/run.h"

namespace engine {

namespace {
Quad2D ToQuad(const UiQuad& quad, bool flipV) {
    // Canvas quads run lower left, lower right, upper right, upper left; the batch takes bottom-left, top-left,
    // top-right, bottom-right.
    static constexpr int kOrder[4] = {0, 3, 2, 1};
    // The winding differs as well as the start: output corner 1 (top-left) comes from canvas
    // corner 3, and corner 3 (bottom-right) from canvas corner 1.
    Quad2D out;
    for (int i = 0; i < 4; ++i) {
        const UiVertex& from = quad.corners[kOrder[i]];
        Vertex2D& to = out.corners[i];
        to.position = from.position;
        // Glyph quads are turned over vertically here, so v = 0.25 becomes 0.75; picture quads
        // keep their v.
        to.uv = flipV ? glm::vec2(from.uv.x, 1 - from.uv.y) : from.uv;
        to.color = ToColor8(from.color.vec());
    }
    return out;
}
}  // namespace

const Texture* GpuTexture(const Texture2D& texture) {
    // The GPU copy is a cache stored on the picture, so a const picture can still have it
    // replaced.
    auto& mutableTexture = const_cast<Texture2D&>(texture);
    auto* current = static_cast<const Texture*>(mutableTexture.gpu.get());
    // The picture keeps its own pixels, so the GPU copy lets go of its; a new context takes a new copy.
    if (!current || mutableTexture.gpuVersion != texture.version() || !current->Sendable()) {
        TextureOptions options{texture.linearFilter ? TextureFilter::Linear : TextureFilter::Nearest,
                               texture.repeat ? TextureWrap::Repeat : TextureWrap::Clamp, false, false};
        mutableTexture.gpu = std::make_shared<Texture>(texture.pixels, options);
        mutableTexture.gpuVersion = texture.version();
    }
    return static_cast<const Texture*>(mutableTexture.gpu.get());
}

const Texture* GlyphTextures::Page(GlyphAtlas& atlas, int page) {
    if (page < 0 || page >= atlas.PageCount()) return nullptr;
    // Pages are made on demand: asking for page 2 first grows both lists to three, leaving 0 and 1
    // null until they are asked for.
    if (static_cast<int>(pages_.size()) <= page) {
        pages_.resize(page + 1);
        versions_.resize(page + 1, 0);
    }
    const AtlasPage& source = atlas.Page(page);
    auto& texture = pages_[page];
    // A page that changed size needs a new texture, which ends the life of the pointer returned
    // earlier. With the same size, a new version rewrites the whole page in place.
    if (!texture || texture->Width() != source.width || texture->Height() != source.height) {
        texture = std::make_unique<Texture>(Texture::Alpha(source.width, source.height, source.pixels));
        versions_[page] = source.version;
    } else if (versions_[page] != source.version) {
        texture->UpdateAlpha(0, 0, source.width, source.height, source.pixels);
        versions_[page] = source.version;
    }
    atlas.MarkUploaded(page);
    return texture.get();
}

void CanvasPainter::Paint(Scene& scene, RenderTarget& target) {
    batch_.Begin(target);
    GlyphAtlas* atlas = nullptr;
    for (Canvas* canvas : CanvasDrawList::Canvases(scene)) {
        items_.clear();
        CanvasDrawList::Gather(*canvas, items_);
        for (const UiBatchItem& item : items_) {
            ScreenRect clip{item.clipRect.x, item.clipRect.y, item.clipRect.width, item.clipRect.height};
            const ScreenRect* clipping = item.clip ? &clip : nullptr;
            if (item.kind == UiQuadKind::Glyphs) {
                // Texts make the atlas as they lay out, so it is looked for only once one has.
                if (!atlas) atlas = &scene.run().EnsureSystem<TextSystem>().atlas;
                const Texture* page = glyphs_.Page(*atlas, item.glyphPage);
                // A glyph quad without a page is dropped, because a null texture would draw it as
                // a solid rectangle.
                if (page) batch_.Add(ToQuad(item.quad, true), page, clipping);
            } else {
                batch_.Add(ToQuad(item.quad, false), item.texture ? GpuTexture(*item.texture) : nullptr, clipping);
            }
        }
    }
    batch_.End();
    drawCalls_ = batch_.DrawCalls();
}

}  // namespace engine
