// The screenshot tool's captures: of the screen, of the main camera alone, and the render targets they pass through.

#include <cmath>

#include "app/core/common.h"
#include "app/resources/texture_util.h"
#include "engine/render/graphics.h"
#include "engine/render/world.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "tools/screenshot/screen_shot_view_controller.h"

std::shared_ptr<engine::Texture2D> UIScreenShotController::GetTextureOfScreen() {
    return TextureUtil::GetTextureOfScreen();
}

// Draws once with the main camera pointed at a temporary target and reads that back. Returns null
// without a camera or when a side rounds to zero or less, as 0.4 does.
std::shared_ptr<engine::Texture2D> UIScreenShotController::GetTextureOfCamera(float w, float h) {
    engine::Camera* camera = Common::GetMainCamera();
    int width = static_cast<int>(std::lround(w)), height = static_cast<int>(std::lround(h));
    if (!camera || width <= 0 || height <= 0) return nullptr;
    auto target = std::make_shared<engine::RenderTexture>(width, height);
    std::shared_ptr<engine::RenderTexture> before = camera->targetTexture;
    camera->targetTexture = target;
    run().EnsureSystem<engine::Graphics>().Draw();
    // Put back straight after the draw; otherwise the camera would go on rendering into the
    // temporary target.
    camera->targetTexture = before;
    return TextureUtil::RenderTexture2Texture2D(*target);
}

// Copies a picture into a new target of the same size; null for an empty picture, when graphics
// are not ready or when the pixels cannot be written.
std::shared_ptr<engine::RenderTexture> UIScreenShotController::CreateRenderTexture(const engine::Texture2D& tex) {
    if (tex.width() <= 0 || tex.height() <= 0 || !run().EnsureSystem<engine::Graphics>().Ready()) return nullptr;
    auto target = std::make_shared<engine::RenderTexture>(tex.width(), tex.height(), 1);
    if (!target->target.WritePixels(tex.pixels)) return nullptr;
    return target;
}

bool UIScreenShotController::SaveRenderTextureToPNG(engine::RenderTexture& rt, const std::string& filepath) {
    if (!run().EnsureSystem<engine::Graphics>().Ready()) return false;
    TextureUtil::TexturePtr picture = TextureUtil::RenderTexture2Texture2D(rt);
    // A failed read shows as null or as a picture of width 0; either way no file is written.
    if (!picture || picture->width() == 0) {
        engine::Log::Warn("SaveRenderTextureToPNG ", filepath, ": the target could not be read");
        return false;
    }
    return TextureUtil::SaveTextureToFile(*picture, filepath);
}

engine::Sequence UIScreenShotController::GotoScrenShotNextFrame(int idx) {
    // idx is a by-value parameter, so it survives the wait.
    co_await engine::NextFrame();
    GotoScrenShot(idx);
}
