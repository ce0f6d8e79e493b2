/*
 * Opens an SDL window with a GL context on demand, shows finished pictures in it, turns SDL events
 * into engine events and holds the frame rate. A frame runs from PollEvents through MakeCurrent
 * and Present to PaceFrame, and the first of these that needs the window calls Open. Present
 * records the size of the picture it was given, and ToScreen uses that size with the same
 * Letterbox sum, so pointer positions land on the picture as shown. Translate keeps the minimised
 * flag, which makes Present skip its work and makes PaceFrame tell the pacer that no swap is
 * waiting.
 */
#include "engine/render/window.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/render/gpu.h"
#include "engine/render/render_target.h"
#include "engine/scene/log.h"

namespace engine {

// ---- FramePacer

FramePacer::FramePacer(double framesPerSecond, Clock clockFunction, Sleep sleepFunction)
    : period(1.0 / std::max(framesPerSecond, 1.0)), clock(std::move(clockFunction)), sleep(std::move(sleepFunction)) {}

// A rate below 1 counts as 1, so the period is at most one second and a rate of zero cannot divide
// by zero. The slot already running is kept, and the new period applies from the next EndFrame.
void FramePacer::SetRate(double framesPerSecond) {
    period = 1.0 / std::max(framesPerSecond, 1.0);
}

// A negative frameStart means "no frame measured yet", so the given clock must not return negative
// times. The next EndFrame then just records its time, and the gap before it is not taken for a
// frame.
void FramePacer::Reset() {
    frameStart = -1.0;
    fastFrames = 0;
    sleeping = false;
}

void FramePacer::EndFrame(bool vsyncClaimed) {
    double now = clock();
    if (frameStart < 0.0) {
        frameStart = now;
        return;
    }
    double elapsed = now - frameStart;
    if (!vsyncClaimed) {
        // Once set, sleeping stays set through later frames, even if the swap claims vsync again;
        // Reset is what clears it.
        sleeping = true;
    } else if (!sleeping) {
        // A swap that claims vsync but returns at once, frame after frame, is not waiting for anything.
        fastFrames = elapsed < period * 0.5 ? fastFrames + 1 : 0;
        // At 60 frames a second the period is 16.7 ms, so a frame under 8.3 ms counts as fast. The
        // eighth in a row switches to sleeping, and that same frame already sleeps below; a single
        // slower one starts the count again.
        sleeping = fastFrames >= kFastFramesToDistrust;
    }
    if (sleeping && elapsed < period) {
        sleep(period - elapsed);
        // With a 16.7 ms period and 5 ms of work the sleep is 11.7 ms. If it wakes at 18 ms, the
        // next slot still counts from 16.7, so the next sleep is 1.3 ms shorter.
        frameStart += period;  // aim at the next slot, so that oversleeping does not slow the rate down
    } else {
        // A late frame starts a new slot from now. Adding the period here instead would pile up
        // debt after a long stall and let a burst of frames run with no sleep.
        frameStart = now;
    }
}

// ---- letterbox, clock and key names

glm::ivec4 Letterbox(glm::ivec2 area, glm::ivec2 content) {
    // An empty area or content has no scale, so the whole area is returned, with negative sizes
    // raised to zero.
    if (area.x <= 0 || area.y <= 0 || content.x <= 0 || content.y <= 0)
        return {0, 0, std::max(area.x, 0), std::max(area.y, 0)};
    // The smaller ratio lets both sides fit. A 540x960 picture in 1920x1080 has ratios 3.56 and
    // 1.125; at 1.125 it is 607.5 wide, rounded to 608, and 1080 high, which gives {656, 0, 608,
    // 1080}.
    double scale = std::min(static_cast<double>(area.x) / content.x, static_cast<double>(area.y) / content.y);
    // The lower bound of 1 keeps a very thin picture from vanishing, and ToScreen divides by these
    // sizes. The upper bound stops rounding from going past the area.
    int w = std::clamp(static_cast<int>(std::lround(content.x * scale)), 1, area.x);
    int h = std::clamp(static_cast<int>(std::lround(content.y * scale)), 1, area.y);
    return {(area.x - w) / 2, (area.y - h) / 2, w, h};
}

namespace {

// The steady clock does not jump when the system time is changed. Its zero point is arbitrary, so
// only differences between two readings mean anything.
double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SleepSeconds(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Keys with a fixed engine name come first, and several keys may share one, as both Enter keys do.
// The rest take SDL's own name in lower case with underscores, so "Left Shift" becomes
// "left_shift".
std::string KeyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_SPACE:
            return "space";
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return "escape";
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "enter";
        case SDLK_BACKSPACE:
            return "backspace";
        case SDLK_TAB:
            return "tab";
        case SDLK_LEFT:
            return "left";
        case SDLK_RIGHT:
            return "right";
        case SDLK_UP:
            return "up";
        case SDLK_DOWN:
            return "down";
        default:
            break;
    }
    std::string name = SDL_GetKeyName(key);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes of a non-ASCII key name can be where char is signed.
    for (char& c : name) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Starts SDL's video subsystem, or logs why not. On true the caller holds one count of the
// subsystem and must give it back with SDL_QuitSubSystem; on false nothing is left to release.
bool InitVideo(bool visible) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // SDL may settle for a driver that shows nothing when the display cannot be reached; a window meant to be
        // seen must really be seen.
        const char* driver = SDL_GetCurrentVideoDriver();
        bool shows = driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "wayland") == 0);
        if (!visible || shows) return true;
        Log::Error("Window: no display to show a window on (video driver ", driver ? driver : "none", ")");
        // The start itself succeeded, so its count must be given back before reporting failure.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    if (visible) {
        Log::Error("Window: SDL video cannot start: ", SDL_GetError());
        return false;
    }
    // A hidden window only needs a context; with no display, SDL's offscreen driver gives one through EGL.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    Log::Error("Window: SDL video cannot start, not even off screen: ", SDL_GetError());
    return false;
}

/// Keeps every loaded library, the GL driver among them, until the process ends. A driver unloaded at exit
/// leaves its allocations unreachable, and the leak checker of a test run would report them as ours.
void PinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // The main program is listed with an empty name and the kernel's virtual library
            // without a path, so the leading slash leaves the libraries loaded from files.
            // RTLD_NOLOAD loads nothing new; it just adds the no-unload flag to what is there.
            if (info->dlpi_name && info->dlpi_name[0] == '/')
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            // Zero tells dl_iterate_phdr to go on; any other value would end the walk.
            return 0;
        },
        nullptr);
}

}  // namespace

// ---- Window

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Set once this window holds a count of SDL's video subsystem. It can be true with no window,
    // after a failed creation, and the destructor still gives the count back.
    bool videoStarted = false;
    bool vsyncClaimed = false;
    uint64_t contextId = 0;
};

// Nothing is opened here. The pacer reads options after windowOptions was moved into it, which
// works because the class declares options before pacer.
Window::Window(WindowOptions windowOptions)
    : options(std::move(windowOptions)),
      impl(std::make_unique<Impl>()),
      pacer(options.framesPerSecond, SteadySeconds, SleepSeconds) {}

// Teardown runs in reverse order of opening: context, window, then the video subsystem, each one
// resting on the next.
Window::~Window() {
    if (impl->context) {
        // GL objects still alive are freed with the context; from now on they know not to touch it.
        gpu::EndContext(impl->contextId);
        SDL_GL_DeleteContext(impl->context);
    }
    if (impl->window) SDL_DestroyWindow(impl->window);
    if (impl->videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::IsOpen() const {
    return impl->context != nullptr;
}

bool Window::Open() {
    if (impl->context) return true;
    if (failed) return false;
    // Every early return below leaves this set, so a window that failed once is not tried again
    // for the life of this object.
    failed = true;  // until it works: one error, not one a frame
    if (!impl->videoStarted) {
        if (!InitVideo(options.visible)) return false;
        impl->videoStarted = true;
    }
    // SDL reads these attributes when it creates the window and context, so they must all be set
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The window only receives finished pictures, so it needs no depth or samples of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    std::max(options.width, 1), std::max(options.height, 1), flags);
    if (!impl->window) {
        Log::Error("Window: cannot be created: ", SDL_GetError());
        return false;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        Log::Error("Window: no OpenGL ES 3 context: ", SDL_GetError());
        // The window goes too, so that a window exists exactly when a context does, outside of
        // Open itself.
        SDL_DestroyWindow(impl->window);
        impl->window = nullptr;
        return false;
    }
    impl->contextId = gpu::BeginContext();
    // Runs after the context is made, because creating it is what brings in the GL driver's
    // libraries.
    PinLoadedLibraries();
    // SDL can begin with text input switched on; stopping it means Text events wait for
    // SetTextInput.
    SDL_StopTextInput();
    SetVsync(options.vsync);
    failed = false;
    Log::Debug("Window: ", ContextDescription());
    return true;
}

bool Window::MakeCurrent() {
    if (!Open()) return false;
    if (SDL_GL_MakeCurrent(impl->window, impl->context) != 0) {
        Log::Error("Window: the context cannot be made current: ", SDL_GetError());
        return false;
    }
    // SDL and the gpu layer each keep their own idea of the current context, so both are told, and
    // the gpu layer only after SDL has agreed.
    gpu::MakeCurrent(impl->contextId);
    return true;
}

std::string Window::ContextDescription() const {
    if (!impl->context) return {};
    auto text = [](GLenum name) {
        // glGetString needs a current context and returns null on an error, which a std::string
        // must not be built from.
        const GLubyte* value = glGetString(name);
        return value ? std::string(reinterpret_cast<const char*>(value)) : std::string("?");
    };
    return text(GL_VERSION) + " " + text(GL_RENDERER);
}

glm::ivec2 Window::DrawableSize() const {
    if (!impl->window) return {options.width, options.height};
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl->window, &w, &h);
    return {w, h};
}

// May be called before opening: the wish is stored in options, and Open calls this again once
// there is a context for the swap interval to apply to.
void Window::SetVsync(bool on) {
    options.vsync = on;
    pacer.Reset();
    if (!impl->context) return;
    // Asking is not enough: the claim holds only if the driver accepted the interval. If it
    // refused, PaceFrame lets the pacer sleep instead.
    impl->vsyncClaimed = on && SDL_GL_SetSwapInterval(1) == 0;
    if (!on) SDL_GL_SetSwapInterval(0);
}

void Window::Present(RenderTarget& screen) {
    presentedSize = {screen.Width(), screen.Height()};  // pointers map into it, shown or not
    // The order matters: a hidden or minimised window returns before MakeCurrent, which could
    // otherwise open it.
    if (!options.visible || minimized || !MakeCurrent()) return;
    unsigned source = screen.ResolvedFramebuffer();
    glm::ivec2 area = DrawableSize();
    glm::ivec2 content{screen.Width(), screen.Height()};
    glm::ivec4 box = Letterbox(area, content);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A scissor left on by earlier drawing would cut both the clear and the blit, leaving old
    // pixels in the bars.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, area.x, area.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    // At equal size nearest copies each pixel exactly; linear filtering is for when the picture is
    // really scaled.
    bool sameSize = box.z == content.x && box.w == content.y;
    glBlitFramebuffer(0, 0, content.x, content.y, box.x, box.y, box.x + box.z, box.y + box.w, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    SDL_GL_SwapWindow(impl->window);
}

void Window::PaceFrame() {
    bool swapWaits = impl->vsyncClaimed && options.visible && !minimized && IsOpen();
    pacer.EndFrame(swapWaits);
}

void Window::SetTextInput(bool on) {
    if (!impl->videoStarted) return;
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

// Window pixels count down from the top, screen pixels up from the bottom, hence the flip. With a
// 540x960 picture in a 1920x1080 area, (960, 540) gives x = (960 - 656) * 540 / 608 = 270 and y =
// 540 * 960 / 1080 = 480, the centre. Points on the bars fall outside the picture, at negative or
// too large values, and are not clamped.
glm::vec2 Window::ToScreen(glm::vec2 windowPixels) const {
    glm::ivec2 area = DrawableSize();
    glm::vec2 drawable{windowPixels.x, static_cast<float>(area.y) - windowPixels.y};
    if (presentedSize.x <= 0) return drawable;
    glm::ivec4 box = Letterbox(area, presentedSize);
    return {(drawable.x - static_cast<float>(box.x)) * static_cast<float>(presentedSize.x) / static_cast<float>(box.z),
            (drawable.y - static_cast<float>(box.y)) * static_cast<float>(presentedSize.y) / static_cast<float>(box.w)};
}

std::vector<WindowEvent> Window::PollEvents() {
    std::vector<WindowEvent> events;
    // A visible window opens here even before anything is drawn, as input cannot arrive without
    // it.
    if (options.visible) Open();
    if (!impl->videoStarted) return events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Translate(&event, events);
    return events;
}

void Window::Translate(const void* sdlEvent, std::vector<WindowEvent>& out) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    // Read for each event rather than once per poll, so events after a resize in the same batch
    // use the new size.
    glm::ivec2 area = DrawableSize();
    int windowW = 1, windowH = 1;
    if (impl->window) SDL_GetWindowSize(impl->window, &windowW, &windowH);
    glm::vec2 scale{static_cast<float>(area.x) / static_cast<float>(std::max(windowW, 1)),
                    static_cast<float>(area.y) / static_cast<float>(std::max(windowH, 1))};
    // SDL gives the mouse in window units, which a dense screen maps to several pixels. Half a
    // unit is added to hit the middle: at scale 2, x = 10 becomes pixel 21.
    auto mouse = [&](float x, float y) { return ToScreen({(x + 0.5f) * scale.x, (y + 0.5f) * scale.y}); };
    // SDL gives fingers as fractions of the window from 0 to 1, so they take the drawable size
    // directly.
    auto finger = [&](float x, float y) {
        return ToScreen({x * static_cast<float>(area.x), y * static_cast<float>(area.y)});
    };
    // The type starts as Quit, so a case with nothing to report must return, not break; otherwise
    // it would be pushed as a request to quit.
    WindowEvent result;
    switch (e.type) {
        case SDL_QUIT:
            result.type = WindowEventType::Quit;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) return;  // the finger events carry it
            result.type = e.type == SDL_MOUSEBUTTONDOWN ? WindowEventType::PointerDown : WindowEventType::PointerUp;
            result.position = mouse(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            result.pointer = e.button.button;
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            result.type = WindowEventType::PointerMove;
            result.position = mouse(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            result.type = e.type == SDL_FINGERDOWN ? WindowEventType::TouchDown
                          : e.type == SDL_FINGERUP ? WindowEventType::TouchUp
                                                   : WindowEventType::TouchMove;
            result.position = finger(e.tfinger.x, e.tfinger.y);
            result.pointer = e.tfinger.fingerId;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            result.type = e.type == SDL_KEYDOWN ? WindowEventType::KeyDown : WindowEventType::KeyUp;
            result.key = KeyName(e.key.keysym.sym);
            result.repeat = e.key.repeat != 0;
            break;
        case SDL_TEXTINPUT:
            result.type = WindowEventType::Text;
            result.text = e.text.text;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    result.type = WindowEventType::Resize;
                    result.size = area;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimized = true;
                    result.type = WindowEventType::Minimize;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    // Maximising a window that was not minimised is no restore, so a Restore event
                    // follows only a Minimize.
                    if (!minimized) return;
                    minimized = false;
                    result.type = WindowEventType::Restore;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused = true;
                    result.type = WindowEventType::FocusGained;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused = false;
                    result.type = WindowEventType::FocusLost;
                    break;
                default:
                    return;
            }
            break;
        default:
            return;
    }
    out.push_back(std::move(result));
}

// The text is passed as a C string, so it ends at its first zero byte.
bool SetClipboardText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Log::Warn("Clipboard: no desktop video system to reach it");
        return false;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warn("Clipboard: ", SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
