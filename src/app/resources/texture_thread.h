#pragma once
/// Raw pixels of encoded image bytes, handed to a callback on a worker thread. On Android the Android side decodes
/// them; elsewhere the callback gets nothing and a size of 0 × 0. The decode and the size that goes with it are asked
/// of the Android side in one go on the main thread, so two decodes never mix up their sizes; only the callback runs
/// on the worker.
///
///     TextureThread::main().LoadTexThread(bytes, [](const TextureThread::Bytes* rgba, int w, int h) { ... });
///
/// The callback must not touch the scene: post to the main thread for that.

#include <cstdint>
#include <functional>
#include <vector>

#include "app/core/singleton.h"

class TextureThread : public Singleton<TextureThread> {
public:
    using Bytes = std::vector<uint8_t>;
    using ActionFinish = std::function<void(const Bytes* pixels, int width, int height)>;

    Bytes dataIn;
    Bytes dataOut;
    int width = 0;
    int height = 0;
    ActionFinish actionFinish;

    void LoadTexThread(Bytes data, ActionFinish a);
};
