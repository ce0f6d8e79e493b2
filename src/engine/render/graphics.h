#pragma once
/// Drawing a frame of the run: the world through its cameras, then the canvases, into the screen's off-screen target.
/// Drawing is optional: a run that is only stepped never makes a GL context. The first draw makes one, in the window
/// the host gave, or in a hidden window of its own (tests, tools and the drive have no display to show).
///
///     auto& graphics = run.EnsureSystem<Graphics>();
///     graphics.Draw();                      // into graphics.screen(), sized to run.screen
///     Bitmap shot = graphics.screen().ReadPixels();

#include <memory>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/canvas_painter.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/color.h"
#include "engine/scene/run.h"

namespace engine {

class Graphics : public System {
public:
    /// Multisampling of the screen target.
    static constexpr int kSamples = 4;

    /// Draws into the host's window from now on (it must outlive this system).
    void UseWindow(Window* window) { window_ = window; }
    /// Draws one frame; false when no GL context can be made.
    bool Draw();
    /// Waits until the GPU has finished what was drawn, so that a benchmark times the drawing, not the queue.
    void Finish();
    /// Draws a frame and reads it back, rows top first; empty when nothing can be drawn.
    Bitmap Capture();
    RenderTarget& screen();
    int DrawCalls() const { return drawCalls_; }
    /// Writes `line` to the debug log once the next frame has been drawn and shown: a mark for whoever times the
    /// way to a screen. Costs nothing while the debug log is off.
    void LogWhenDrawn(std::string line);
    /// The colour behind everything when no camera clears the screen.
    Color background = Color::Bytes(36, 50, 74);
    /// Makes the window's GL context current, for GL work outside a frame; false when there is none.
    bool Ready();

private:
    /// What the world's components show this frame, for the cameras that draw into `target` (null: the screen).
    void Describe(RenderFrame& frame, const class RenderTexture* target);
    void DrawWorld(RenderTarget& target, const RenderTexture* texture);

    Window* window_ = nullptr;
    std::unique_ptr<Window> ownWindow_;
    std::unique_ptr<RenderTarget> screen_;
    GlyphTextures glyphs_;
    CanvasPainter canvas_{glyphs_};
    Renderer renderer_;
    int drawCalls_ = 0;
    std::vector<std::string> whenDrawn_;
    // Storage that the frame's spans point into.
    std::vector<std::vector<glm::mat4>> joints_;
    std::vector<std::vector<BillboardParticle>> particles_;
    std::vector<std::vector<WorldGlyph>> glyphRuns_;
};

}  // namespace engine
