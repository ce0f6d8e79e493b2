#pragma once
/// Draws the scene's canvases into a target: their graphics in order, batched, with the pictures and glyph pages
/// uploaded as they change. The frame renderer calls it after the world; nothing else needs it.

#include <memory>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/render/batch2d.h"
#include "engine/render/texture.h"

namespace engine {

class RenderTarget;
class Scene;
class GlyphAtlas;

/// The GPU copy of a picture, made or refreshed when its pixels changed.
const Texture* GpuTexture(const Texture2D& texture);

/// The glyph atlas's pages as alpha textures, uploaded as they change; shared by canvas texts and world texts.
class GlyphTextures {
public:
    const Texture* Page(GlyphAtlas& atlas, int page);

private:
    std::vector<std::unique_ptr<Texture>> pages_;
    std::vector<uint64_t> versions_;
};

class CanvasPainter {
public:
    explicit CanvasPainter(GlyphTextures& glyphs) : glyphs_(glyphs) {}
    /// Draws every canvas over what the target holds.
    void Paint(Scene& scene, RenderTarget& target);
    int DrawCalls() const { return drawCalls_; }

private:
    GlyphTextures& glyphs_;
    Batch2D batch_;
    std::vector<UiBatchItem> items_;
    int drawCalls_ = 0;
};

}  // namespace engine
