#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include "engine/scene/log.h"

namespace engine {

bool Graphics::Ready() {
    Window* window = window_;
    if (!window) {
        if (!ownWindow_) ownWindow_ = std::make_unique<Window>(WindowOptions{.visible = false});
        window = ownWindow_.get();
    }
    return window->MakeCurrent();
}

RenderTarget& Graphics::screen() {
    const Screen& size = Run::Current().screen;
    if (!screen_) screen_ = std::make_unique<RenderTarget>(size.width, size.height, kSamples);
    if (screen_->Width() != size.width || screen_->Height() != size.height) screen_->Resize(size.width, size.height);
    return *screen_;
}

bool Graphics::Draw() {
    if (!Ready()) return false;
    RenderTarget& target = screen();
    if (!target.BindForDrawing()) return false;
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    Scene& scene = Run::Current().scene;
    canvas_.Paint(scene, target);
    drawCalls_ = canvas_.DrawCalls();
    if (window_) window_->Present(target);
    return true;
}

Bitmap Graphics::Capture() {
    if (!Draw()) return {};
    return screen().ReadPixels();
}

}  // namespace engine
