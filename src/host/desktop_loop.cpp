/*
 * Runs the app in a window: each pass of the loop drains the window's events into the app, then
 * steps and draws one frame timed on the steady clock. Feed translates the events, while
 * RunWindowed owns the window, the clock and the exit conditions. The signal handler shares a
 * single flag with the loop, which looks at it between passes. Preferences are flushed once the
 * loop has ended.
 */
#include "host/desktop_loop.h"

#include <csignal>
#include <cstdlib>

#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/window.h"
#include "engine/scene/log.h"
#include "engine/storage/preferences.h"

namespace host {

namespace {
// Written inside a signal handler, so it has the type the standard allows there; the logging and
// saving wait until the loop has seen it.
volatile std::sig_atomic_t stopSignal = 0;
void OnStopSignal(int signal) {
    stopSignal = signal;
}

// Longer frames (a debugger, a stalled disk) count as this much, so the game never jumps ahead.
constexpr double kLongestFrame = 0.1;

// The steady clock never goes backwards when the system time is set, so a frame's elapsed time
// cannot be negative.
double Seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Mouse and touch share one range of pointer ids: the mouse is 0 and a touch is its own number
// plus one, so touch 0 arrives as pointer 1 and cannot collide with the mouse. Only button 1
// presses and releases.
void Feed(AppHost& app, const engine::WindowEvent& event, bool screenFollowsWindow) {
    using engine::WindowEventType;
    float x = event.position.x, y = event.position.y;
    switch (event.type) {
        case WindowEventType::PointerDown:
            if (event.pointer == 1) app.PointerDown(0, x, y);
            break;
        case WindowEventType::PointerMove:
            app.PointerMove(0, x, y);
            break;
        case WindowEventType::PointerUp:
            if (event.pointer == 1) app.PointerUp(0, x, y);
            break;
        case WindowEventType::TouchDown:
            app.PointerDown(static_cast<int>(event.pointer) + 1, x, y);
            break;
        case WindowEventType::TouchMove:
            app.PointerMove(static_cast<int>(event.pointer) + 1, x, y);
            break;
        case WindowEventType::TouchUp:
            app.PointerUp(static_cast<int>(event.pointer) + 1, x, y);
            break;
        case WindowEventType::KeyDown:
            // Key repeats are dropped, so a held key is one press until its release.
            if (!event.repeat) app.Key(event.key, true);
            break;
        case WindowEventType::KeyUp:
            app.Key(event.key, false);
            break;
        case WindowEventType::Text:
            app.TypeText(event.text);
            break;
        case WindowEventType::Resize:
            if (screenFollowsWindow) app.Resize(event.size.x, event.size.y);
            break;
        case WindowEventType::Minimize:
            app.Pause(true);
            break;
        case WindowEventType::Restore:
            app.Pause(false);
            break;
        default:
            break;
    }
}
}  // namespace

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

int RunWindowed(AppHost& app, const WindowedOptions& options) {
    engine::Window window({.title = options.title, .width = options.width, .height = options.height});
    if (!window.MakeCurrent()) return 1;
    glm::ivec2 drawable = window.DrawableSize();
    if (options.screenFollowsWindow) app.Resize(drawable.x, drawable.y);
    app.run().system<engine::Input>().hasKeyboard = true;
    auto& graphics = app.run().EnsureSystem<engine::Graphics>();
    graphics.UseWindow(&window);
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    double last = Seconds();
    bool quit = false;
    while (!quit && !stopSignal && !app.run().QuitRequested()) {
        for (const engine::WindowEvent& event : window.PollEvents()) {
            // The rest of the pass still runs after this, so events queued behind the quit are
            // delivered too.
            if (event.type == engine::WindowEventType::Quit) quit = true;
            Feed(app, event, options.screenFollowsWindow);
        }
        double now = Seconds();
        double elapsed = std::min(now - last, kLongestFrame);
        // Taken while paused as well, so the first step after a restore does not count the whole
        // pause.
        last = now;
        if (!app.paused()) {
            app.Step(elapsed);
            graphics.Draw();
        }
        window.PaceFrame();
    }
    if (stopSignal) engine::Log::Info("stopped by signal ", static_cast<int>(stopSignal));
    app.run().prefs().Flush();
    return 0;
}

}  // namespace host
