#pragma once
/// Worker tasks that the main thread awaits. A task runs a function on a worker thread; a sequence awaits its result,
/// and resumes on the main thread in the frame after it is ready (or not at all, if its component has gone).
///
///     Sequence Unzipper::Unpack() {
///         bool ok = co_await run().tasks.Start([archive = path] { return UnzipAll(archive); });
///         ...
///     }
///
/// Quitting stops the pool: tasks not yet begun never run, and running ones are waited for.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/scene/main_thread.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/sequence.h"

namespace engine {

namespace detail {
struct TaskStateBase {
    std::mutex mutex;
    bool done = false;
    std::exception_ptr error;
    Scheduler* scheduler = nullptr;
    uint64_t record = 0;  // the sequence waiting on it, if any
};
}  // namespace detail

/// What a task gives back; a task of void gives this.
struct Done {};

template <class T>
class Task {
public:
    struct State : detail::TaskStateBase {
        std::optional<T> value;
    };
    Task() = default;
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool Done() const {
        std::lock_guard lock(state_->mutex);
        return state_->done;
    }
    /// The result, once done; rethrows what the worker threw.
    T Result() const {
        std::lock_guard lock(state_->mutex);
        if (!state_->done) throw std::logic_error("the result of a task that has not finished");
        if (state_->error) std::rethrow_exception(state_->error);
        return *state_->value;
    }

    bool await_ready() const { return Done(); }
    bool await_suspend(Sequence::Handle handle) {
        std::lock_guard lock(state_->mutex);
        if (state_->done) return false;
        state_->scheduler = handle.promise().scheduler;
        state_->record = handle.promise().record;
        return true;
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<State> state_;
};

class TaskPool {
public:
    TaskPool(MainThreadQueue& mainThread, int threads);
    ~TaskPool();
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;

    /// Runs `work` on a worker; a function that returns nothing gives a Task<Done>.
    template <class F, class R = std::invoke_result_t<F>, class T = std::conditional_t<std::is_void_v<R>, Done, R>>
    Task<T> Start(F work) {
        auto state = std::make_shared<typename Task<T>::State>();
        Enqueue([this, state, work = std::move(work)]() mutable {
            try {
                T value = Call<T>(work);
                std::lock_guard lock(state->mutex);
                state->value.emplace(std::move(value));
            } catch (...) {
                std::lock_guard lock(state->mutex);
                state->error = std::current_exception();
            }
            Complete(*state);
        });
        return Task<T>(state);
    }

    /// Tasks queued or running.
    int InFlight() const { return inFlight_.load(); }
    /// Drops what has not begun and waits for what runs. Called when the run ends.
    void Stop();
    /// True once the pool is stopping: long work may test it and give up early.
    bool StopRequested() const { return stopping_.load(); }

private:
    template <class T, class F>
    static T Call(F& work) {
        if constexpr (std::is_same_v<T, Done> && std::is_void_v<std::invoke_result_t<F>>) {
            work();
            return Done{};
        } else {
            return work();
        }
    }
    void Enqueue(std::function<void()> job);
    void Complete(detail::TaskStateBase& state);
    void Work();

    MainThreadQueue& mainThread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::atomic<int> inFlight_{0};
    std::atomic<bool> stopping_{false};
    int threadCount_;
};

}  // namespace engine
