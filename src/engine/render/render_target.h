#pragma once
/// An off-screen picture to draw into: colour and depth (with stencil), multisampled and resolved when read.
/// The screen is one of these, of any size, that the window shows; a capture larger than any monitor is just a
/// bigger target. GL storage is made when first drawn into, so an unused target costs nothing. Not a texture that
/// materials can sample.
///
///     RenderTarget screen(1080, 1920, 4);
///     renderer.Render(screen, frame);
///     Bitmap shot = screen.ReadPixels();   // rows top first

#include <cstdint>

#include "engine/render/bitmap.h"

namespace engine {

class RenderTarget {
public:
    /// `samples` above 1 asks for multisampling; it is lowered to what the GPU offers.
    RenderTarget(int width, int height, int samples = 4);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    int Width() const { return width; }
    int Height() const { return height; }
    int Samples() const { return samples; }
    /// Changes the size; the content is lost.
    void Resize(int newWidth, int newHeight);
    /// The resolved colour, rows top first. Needs a current GL context; otherwise it is empty.
    Bitmap ReadPixels();
    /// Replaces the colour with a picture of the target's size, rows top first, as it stands (no blending). Only a
    /// target that is not multisampled takes it; false otherwise, or with no GL context, or for another size.
    bool WritePixels(const Bitmap& picture);

    /// For the render classes: makes this the framebuffer that draws go to, with its whole area as viewport.
    bool BindForDrawing();
    /// For the render classes: the single-sampled framebuffer holding the resolved colour.
    unsigned ResolvedFramebuffer();

private:
    void Create();
    void Release();

    int width;
    int height;
    int samples;
    int actualSamples = 0;
    unsigned drawFramebuffer = 0;  // the multisampled one, or the resolve one when not multisampled
    unsigned resolveFramebuffer = 0;
    unsigned colorBuffer = 0;  // multisampled colour renderbuffer
    unsigned depthBuffer = 0;
    unsigned resolveTexture = 0;
    uint64_t context = 0;
    bool needsResolve = false;
};

}  // namespace engine
