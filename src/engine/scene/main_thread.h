#pragma once
/// The main-thread queue: how workers and the Android side hand results to the main thread. Anyone may post from any
/// thread; the frame loop runs what was posted, in order, once a frame. A post bound to a component is dropped when
/// the component has gone by then.
///
///     run.mainThread.Post(this, [this, bytes] { OnUnzipped(bytes); });   // from a worker

#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/handle.h"

namespace engine {

class Component;

class MainThreadQueue {
public:
    void Post(std::function<void()> action);
    void Post(const Component* owner, std::function<void()> action);
    /// Runs what has been posted so far; what those actions post waits for the next frame.
    void Drain();
    size_t Pending() const;

private:
    struct Entry {
        std::weak_ptr<Life> owner;
        bool bound = false;
        std::function<void()> action;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace engine
