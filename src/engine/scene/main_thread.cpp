/*
 * Collects actions under a mutex and runs them in posting order on whichever thread calls Drain.
 */
#include "engine/scene/main_thread.h"

#include "engine/scene/component.h"
#include "engine/scene/log.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    entries_.push_back(Entry{{}, false, std::move(action)});
}

void MainThreadQueue::Post(const Component* owner, std::function<void()> action) {
    std::lock_guard lock(mutex_);
    entries_.push_back(Entry{owner->Lifetime(), true, std::move(action)});
}

void MainThreadQueue::Drain() {
    std::vector<Entry> entries;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole batch lets actions run without the lock, so they may post more; those
        // wait for the next Drain.
        entries.swap(entries_);
    }
    for (auto& entry : entries) {
        // The flag tells an action posted without an owner from one whose owner has gone.
        if (entry.bound) {
            auto owner = entry.owner.lock();
            if (!owner || !owner->alive) continue;
        }
        try {
            entry.action();
        } catch (const std::exception& error) {
            Log::Error("main-thread action: ", error.what());
        }
    }
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

}  // namespace engine
