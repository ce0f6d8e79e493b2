#pragma once
/// Shared plumbing of the render classes: which GL context is alive, and shader building.
/// Not for use outside src/engine/render; it names no GL type, so that headers stay free of GL.
///
///     if (!gpu::IsAlive(context)) { create(); context = gpu::Current(); }
///     unsigned program = gpu::BuildProgram("batch2d", vertexSource, fragmentSource);

#include <cstdint>

namespace engine::gpu {

/// The id of the GL context that is current and alive, or 0 when there is none.
uint64_t Current();
/// Called by the window: a new context (returns its id, now current), making one current again, destroying one.
/// Objects made under another context than the current one are made again, so keep to one window at a time.
uint64_t BeginContext();
void MakeCurrent(uint64_t context);
void EndContext(uint64_t context);
/// True when GL objects made under `context` may still be used and deleted.
inline bool IsAlive(uint64_t context) {
    return context != 0 && context == Current();
}

/// Compiles and links a program; logs the compiler's message and returns 0 on failure.
unsigned BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource);

}  // namespace engine::gpu
