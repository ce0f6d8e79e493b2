/*
 * Manages an off-screen picture that is drawn into, resolved when multisampled, and read back or
 * overwritten from the CPU. GL objects are made at first use by Create and dropped by Release, so
 * resizing only frees them and notes the new size. Drawing goes to one framebuffer and reading
 * comes from another that holds a plain texture; without multisampling the two are the same.
 * `needsResolve` tells whether the texture lags behind what was drawn.
 */
#include "engine/render/render_target.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/gpu.h"
#include "engine/scene/log.h"

namespace engine {

namespace {

constexpr int kMaxSide = 16384;

}  // namespace

// Makes no GL call, so a target can be built before there is a context.
RenderTarget::RenderTarget(int w, int h, int wantedSamples)
    : width(std::clamp(w, 1, kMaxSide)), height(std::clamp(h, 1, kMaxSide)), samples(std::max(wantedSamples, 1)) {}

RenderTarget::~RenderTarget() {
    Release();
}

void RenderTarget::Resize(int newWidth, int newHeight) {
    newWidth = std::clamp(newWidth, 1, kMaxSide);
    newHeight = std::clamp(newHeight, 1, kMaxSide);
    // Compared after clamping, so a request that ends at the same size keeps the picture.
    if (newWidth == width && newHeight == height) return;
    Release();
    width = newWidth;
    height = newHeight;
}

void RenderTarget::Release() {
    if (gpu::IsAlive(context)) {
        glDeleteFramebuffers(1, &drawFramebuffer);
        // Without multisampling both names are one framebuffer, which must be deleted once.
        if (resolveFramebuffer != drawFramebuffer) glDeleteFramebuffers(1, &resolveFramebuffer);
        glDeleteRenderbuffers(1, &colorBuffer);
        glDeleteRenderbuffers(1, &depthBuffer);
        glDeleteTextures(1, &resolveTexture);
    }
    drawFramebuffer = resolveFramebuffer = colorBuffer = depthBuffer = resolveTexture = 0;
    // The next use relies on this zero not counting as a live context, and so creates the objects
    // again at the current size.
    context = 0;
    needsResolve = false;
}

void RenderTarget::Create() {
    Release();
    context = gpu::Current();
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // The driver's limit wins: 4 wanted samples with a limit of 2 give 2.
    actualSamples = std::min(samples, std::max(1, static_cast<int>(maxSamples)));

    glGenTextures(1, &resolveTexture);
    glBindTexture(GL_TEXTURE_2D, resolveTexture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenFramebuffers(1, &resolveFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveTexture, 0);

    // A multisampled renderbuffer cannot be sampled as a texture, so drawing gets its own
    // framebuffer and is copied into the texture later.
    if (actualSamples > 1) {
        glGenFramebuffers(1, &drawFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer);
        glGenRenderbuffers(1, &colorBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, actualSamples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    } else {
        drawFramebuffer = resolveFramebuffer;
    }
    // In both cases the framebuffer to draw into is the one still bound, so depth and stencil are
    // attached to it.
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, actualSamples > 1 ? actualSamples : 0, GL_DEPTH24_STENCIL8, width,
                                     height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("RenderTarget ", width, "x", height, ": the framebuffer is incomplete (", status, ")");
    }
    // New storage has undefined contents. Only the framebuffer for drawing is cleared, so with
    // multisampling the texture gets its clear pixels through the resolve asked for below.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    needsResolve = actualSamples > 1;
}

bool RenderTarget::BindForDrawing() {
    if (!gpu::Current()) return false;
    if (!gpu::IsAlive(context)) Create();
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer);
    glViewport(0, 0, width, height);
    // Set on binding, not on drawing: whoever binds is expected to change the picture.
    needsResolve = drawFramebuffer != resolveFramebuffer;
    return true;
}

unsigned RenderTarget::ResolvedFramebuffer() {
    if (!gpu::Current()) return 0;
    if (!gpu::IsAlive(context)) Create();
    // One copy serves all reads until the next bind. GL requires equal rectangles when the source
    // is multisampled, so this cannot scale.
    if (needsResolve) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        needsResolve = false;
    }
    return resolveFramebuffer;
}

bool RenderTarget::WritePixels(const Bitmap& picture) {
    if (picture.width != width || picture.height != height ||
        picture.rgba.size() < static_cast<size_t>(width) * height * 4 || !gpu::Current()) {
        return false;
    }
    if (!gpu::IsAlive(context)) Create();
    // Asked only after Create, which sets the real sample count. With multisampling the texture is
    // only a copy, and the next resolve would overwrite these pixels.
    if (actualSamples > 1) return false;
    // GL takes the bottom row first.
    size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> rows(stride * height);
    // With height 4, row 0 of the picture goes to row 3 of the upload.
    for (int y = 0; y < height; ++y) {
        std::memcpy(&rows[static_cast<size_t>(height - 1 - y) * stride], &picture.rgba[static_cast<size_t>(y) * stride],
                    stride);
    }
    glBindTexture(GL_TEXTURE_2D, resolveTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    needsResolve = false;
    return true;
}

Bitmap RenderTarget::ReadPixels() {
    unsigned framebuffer = ResolvedFramebuffer();
    // Zero means that no context is current; the caller gets an empty bitmap.
    if (!framebuffer) return {};
    Bitmap image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL gives the bottom row first; an Bitmap starts at the top.
    size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> row(stride);
    // Swaps rows in pairs from the outside in. Height 5 swaps 0 with 4 and 1 with 3, and the
    // middle row stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* top = &image.rgba[static_cast<size_t>(y) * stride];
        uint8_t* bottom = &image.rgba[static_cast<size_t>(height - 1 - y) * stride];
        std::memcpy(row.data(), top, stride);
        std::memcpy(top, bottom, stride);
        std::memcpy(bottom, row.data(), stride);
    }
    return image;
}

}  // namespace engine
