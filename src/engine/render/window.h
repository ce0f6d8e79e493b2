#pragma once
/// The desktop window: an SDL window with an OpenGL ES 3 context, its input as engine events, and frame pacing.
/// The window and context are made when first needed, so a run that never draws opens nothing. A hidden window
/// gives an off-screen context for tests and tools (it falls back to SDL's offscreen driver when there is no
/// display). Not the frame loop, and not the screen's picture: the app draws into a RenderTarget, which Present
/// shows letterboxed.
///
///     Window window({.title = "Sky Ladder", .width = 540, .height = 960});
///     for (const WindowEvent& e : window.PollEvents()) { ... }
///     if (!window.Minimized() && window.MakeCurrent()) { renderer.Render(screen, frame); window.Present(screen); }
///     window.PaceFrame();

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

class RenderTarget;

enum class WindowEventType {
    PointerDown,  // mouse buttons; `pointer` is the button (1 left, 2 middle, 3 right)
    PointerMove,
    PointerUp,
    TouchDown,  // fingers; `pointer` is the finger's id
    TouchMove,
    TouchUp,
    KeyDown,
    KeyUp,
    Text,
    Resize,
    Minimize,
    Restore,
    FocusGained,
    FocusLost,
    Quit,
};

struct WindowEvent {
    WindowEventType type = WindowEventType::Quit;
    /// Pointer and touch events: pixels of the last presented screen target, from its bottom left (before any
    /// present, pixels of the window's drawable area).
    glm::vec2 position{0.0f};
    int64_t pointer = 0;
    /// Key events: a lower-case name such as "space", "escape", "s", "left", "enter", "backspace". Android's back
    /// key reads "escape".
    std::string key;
    bool repeat = false;
    std::string text;    // Text: what was typed, UTF-8
    glm::ivec2 size{0};  // Resize: the new drawable size in real pixels
};

/// Keeps frames at a steady rate without spinning. With working vsync the swap already waits and the pacer does
/// nothing; when frames come back much faster than the rate (no vsync, a hidden or minimised window) it sleeps the
/// rest of the frame. The clock and the sleep are given, so a test can step them.
class FramePacer {
public:
    using Clock = std::function<double()>;  // seconds
    using Sleep = std::function<void(double)>;

    FramePacer(double framesPerSecond, Clock clock, Sleep sleep);
    void SetRate(double framesPerSecond);
    /// Call once a frame, after the swap. `vsyncClaimed` says whether the swap is meant to wait for the display.
    void EndFrame(bool vsyncClaimed);
    /// True while the pacer does the waiting because the swap does not.
    bool Sleeping() const { return sleeping; }
    /// Forgets what it learnt about the swap, e.g. after vsync was switched.
    void Reset();

private:
    static constexpr int kFastFramesToDistrust = 8;
    double period;
    Clock clock;
    Sleep sleep;
    double frameStart = -1.0;
    int fastFrames = 0;
    bool sleeping = false;
};

struct WindowOptions {
    std::string title = "Sky Ladder";
    int width = 540;  // in the system's window units; the drawable may have more pixels on a dense screen
    int height = 960;
    bool visible = true;
    bool resizable = true;
    bool vsync = true;
    double framesPerSecond = 60.0;  // the pacer's rate when there is no vsync
};

/// Where a picture of `content` size sits, scaled to fit and centred, inside `area`: x, y, width, height.
glm::ivec4 Letterbox(glm::ivec2 area, glm::ivec2 content);

class Window {
public:
    explicit Window(WindowOptions options = {});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Opens the window and its context if needed and makes the context current. False (logged) when it cannot.
    bool MakeCurrent();
    bool IsOpen() const;
    /// The drawable size in real pixels; before opening, the size asked for.
    glm::ivec2 DrawableSize() const;
    bool Minimized() const { return minimized; }
    bool Focused() const { return focused; }
    /// Shows the target's colour in the window, scaled to fit with black bars, and swaps. Nothing for a hidden window.
    void Present(RenderTarget& screen);
    void SetVsync(bool on);
    /// Sleeps what is left of the frame when nothing else waits for the display; always when minimised.
    void PaceFrame();
    /// Events since the last call. A hidden window that was never opened has none.
    std::vector<WindowEvent> PollEvents();
    /// Turns typing into Text events (on a phone this shows the keyboard).
    void SetTextInput(bool on);

    /// The GL context's description, e.g. "OpenGL ES 3.2 Mesa ... llvmpipe"; empty before opening.
    std::string ContextDescription() const;

private:
    struct Impl;
    bool Open();
    void Translate(const void* sdlEvent, std::vector<WindowEvent>& out);
    glm::vec2 ToScreen(glm::vec2 windowPixels) const;

    WindowOptions options;
    std::unique_ptr<Impl> impl;
    FramePacer pacer;
    bool minimized = false;
    bool focused = true;
    bool failed = false;
    glm::ivec2 presentedSize{0};
};

/// Puts text on the system clipboard. Needs the desktop's video system, which a window starts; false (logged) with
/// none, or when the system refuses.
bool SetClipboardText(const std::string& text);

}  // namespace engine
