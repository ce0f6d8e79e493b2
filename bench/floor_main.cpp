// ladder-floor: the least that any frame of the game can cost on this machine. It opens the window the game opens
// (SDL, an OpenGL ES 3 context, the same size), draws into the same kind of multisampled off-screen picture, shows it
// the same way, and draws nothing but a sky gradient and one blended full-screen layer. The benchmarks hold the
// game's figures against this program's, measured in the same run.
//
// It talks to SDL and GL itself, not through the engine, so that it costs only what the platform costs.
//
//     ladder-floor --size 540x960 --frames 600
//
// Standard output, one line each: "first-frame" once the first frame is shown, then "frame SECONDS" (the median time
// of a drawn and shown frame) and "peak KB" (the process's peak resident memory), then it quits.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

namespace {

constexpr int kSamples = 4;
constexpr int kFewestFrames = 10;

struct Options {
    int width = 540;
    int height = 960;
    int frames = 300;
};

/// A whole number that is all of `text`; nothing otherwise.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The options, or nothing after saying on standard error which one is wrong.
std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; i += 2) {
        std::string_view name = argv[i];
        std::string_view value = i + 1 < argc ? argv[i + 1] : "";
        size_t by = value.find('x');
        if (name == "--size" && by != std::string_view::npos) {
            auto width = WholeNumber(value.substr(0, by)), height = WholeNumber(value.substr(by + 1));
            if (width && height && *width > 0 && *height > 0) {
                options.width = *width, options.height = *height;
                continue;
            }
        } else if (name == "--frames") {
            if (auto frames = WholeNumber(value)) {
                options.frames = std::max(kFewestFrames, *frames);
                continue;
            }
        }
        std::fprintf(stderr, "ladder-floor: %s %s: expected --size WxH or --frames N\n", argv[i],
                     std::string(value).c_str());
        return std::nullopt;
    }
    return options;
}

const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec2 corner;
out float height;
void main() {
    height = corner.y * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
})";

const char* const kFragment = R"(#version 300 es
precision mediump float;
uniform vec4 low;
uniform vec4 high;
in float height;
out vec4 color;
void main() {
    color = mix(low, high, smoothstep(0.2, 0.8, height));
})";

GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

struct Picture {
    GLuint program = 0, quad = 0, low = 0, high = 0;
    GLuint drawFramebuffer = 0, resolveFramebuffer = 0;
    int width = 0, height = 0;
};

Picture Prepare(int width, int height) {
    Picture picture{.width = width, .height = height};
    picture.program = glCreateProgram();
    glAttachShader(picture.program, Compile(GL_VERTEX_SHADER, kVertex));
    glAttachShader(picture.program, Compile(GL_FRAGMENT_SHADER, kFragment));
    glLinkProgram(picture.program);
    picture.low = static_cast<GLuint>(glGetUniformLocation(picture.program, "low"));
    picture.high = static_cast<GLuint>(glGetUniformLocation(picture.program, "high"));
    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenBuffers(1, &picture.quad);
    glBindBuffer(GL_ARRAY_BUFFER, picture.quad);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

    GLuint resolveTexture = 0, color = 0, depth = 0;
    glGenTextures(1, &resolveTexture);
    glBindTexture(GL_TEXTURE_2D, resolveTexture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glGenFramebuffers(1, &picture.resolveFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, picture.resolveFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveTexture, 0);
    glGenFramebuffers(1, &picture.drawFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, picture.drawFramebuffer);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    return picture;
}

void Layer(const Picture& picture, const float (&low)[4], const float (&high)[4]) {
    glUniform4fv(static_cast<GLint>(picture.low), 1, low);
    glUniform4fv(static_cast<GLint>(picture.high), 1, high);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void DrawFrame(SDL_Window* window, const Picture& picture) {
    glBindFramebuffer(GL_FRAMEBUFFER, picture.drawFramebuffer);
    glViewport(0, 0, picture.width, picture.height);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glUseProgram(picture.program);
    glDisable(GL_BLEND);
    Layer(picture, {0.55f, 0.8f, 1.0f, 1.0f}, {0.2f, 0.4f, 0.85f, 1.0f});
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    Layer(picture, {1.0f, 1.0f, 1.0f, 0.3f}, {1.0f, 0.9f, 0.6f, 0.5f});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.drawFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture.resolveFramebuffer);
    glBlitFramebuffer(0, 0, picture.width, picture.height, 0, 0, picture.width, picture.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.resolveFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, picture.width, picture.height, 0, 0, picture.width, picture.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    SDL_GL_SwapWindow(window);
}

long PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

SDL_Window* OpenWindow(const Options& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                          options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window || !SDL_GL_CreateContext(window)) return nullptr;
    SDL_GL_SetSwapInterval(0);  // the frames are timed, not shown to anyone
    return window;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Options> parsed = Parse(argc, argv);
    if (!parsed) return 2;
    const Options& options = *parsed;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "ladder-floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = OpenWindow(options);
    if (!window) {
        std::fprintf(stderr, "ladder-floor: no window: %s\n", SDL_GetError());
        return 1;
    }
    Picture picture = Prepare(options.width, options.height);
    DrawFrame(window, picture);
    glFinish();
    std::printf("first-frame\n");
    std::fflush(stdout);
    std::vector<double> times;
    for (int i = 0; i < options.frames; ++i) {
        auto start = std::chrono::steady_clock::now();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        DrawFrame(window, picture);
        glFinish();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
    std::printf("frame %.9f\npeak %ld\n", times[times.size() / 2], PeakKilobytes());
    std::fflush(stdout);
    SDL_Quit();
    return 0;
}
