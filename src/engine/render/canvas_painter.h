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

class CanvasPainter {
public:
    /// Draws every canvas over what the target holds.
    void Paint(Scene& scene, RenderTarget& target);
    int DrawCalls() const { return drawCalls_; }

private:
    const Texture* TextureOf(const Texture2D& texture);
    const Texture* GlyphPage(GlyphAtlas& atlas, int page);

    Batch2D batch_;
    std::vector<UiBatchItem> items_;
    std::vector<std::unique_ptr<Texture>> glyphPages_;
    std::vector<uint64_t> glyphVersions_;
    int drawCalls_ = 0;
};

}  // namespace engine
