/*
 * Numbers the GL contexts and tracks which one is current, so that holders of GL objects can tell
 * whether theirs are still usable, and builds programs from a vertex and a fragment source,
 * logging what fails.
 */
#include "engine/render/gpu.h"

#include <string>

#include <GLES3/gl3.h>

#include "engine/scene/log.h"

namespace engine::gpu {

namespace {

uint64_t currentContext = 0;
// Only grows, so an ended context's id is not handed out again; the first id is 1, which keeps 0
// for "none".
uint64_t lastContext = 0;

unsigned CompileShader(const char* name, unsigned kind, const char* source) {
    unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::string message(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, message.data());
    Log::Error("Shader ", name, (kind == GL_VERTEX_SHADER ? " (vertex): " : " (fragment): "), message);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

uint64_t Current() {
    return currentContext;
}

uint64_t BeginContext() {
    currentContext = ++lastContext;
    return currentContext;
}

void MakeCurrent(uint64_t context) {
    currentContext = context;
}

void EndContext(uint64_t context) {
    // With 2 current, ending 1 changes nothing, while ending 2 leaves 0.
    if (currentContext == context) currentContext = 0;
}

unsigned BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
    // Both stages compile before either is checked, so one attempt logs the errors of both.
    unsigned vertex = CompileShader(name, GL_VERTEX_SHADER, vertexSource);
    unsigned fragment = CompileShader(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vertex || !fragment) {
        // GL ignores a delete of 0, so the stage that failed needs no test.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return 0;
    }
    unsigned program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // While attached, the shaders are only marked for deletion; they go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    char message[1024] = {};
    glGetProgramInfoLog(program, sizeof(message), nullptr, message);
    Log::Error("Shader ", name, " (link): ", message);
    glDeleteProgram(program);
    return 0;
}

}  // namespace engine::gpu
