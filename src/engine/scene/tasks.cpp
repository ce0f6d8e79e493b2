#include "engine/scene/tasks.h"

namespace engine {

TaskPool::TaskPool(MainThreadQueue& mainThread, int threads) : mainThread_(mainThread), threadCount_(threads) {}

TaskPool::~TaskPool() {
    Stop();
}

void TaskPool::Enqueue(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    // Threads start with the first task, so a run that never uses the pool never makes one.
    if (threads_.empty()) {
        for (int i = 0; i < threadCount_; ++i) threads_.emplace_back([this] { Work(); });
    }
    ++inFlight_;
    jobs_.push_back(std::move(job));
    wake_.notify_one();
}

void TaskPool::Complete(detail::TaskStateBase& state) {
    Scheduler* scheduler = nullptr;
    uint64_t record = 0;
    {
        std::lock_guard lock(state.mutex);
        state.done = true;
        scheduler = state.scheduler;
        record = state.record;
    }
    // The count drops on the main thread, with the hand-over, so that "nothing in flight" means the result has landed.
    mainThread_.Post([this, scheduler, record] {
        --inFlight_;
        if (scheduler && record) scheduler->Resume(record);
    });
}

void TaskPool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

void TaskPool::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        inFlight_ -= static_cast<int>(jobs_.size());
        jobs_.clear();
        wake_.notify_all();
    }
    for (auto& thread : threads_) thread.join();
    threads_.clear();
}

}  // namespace engine
