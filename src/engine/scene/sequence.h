#pragma once
/// Timed sequences: C++20 coroutines that belong to a component and end with it.
///
///     Sequence Hatch::CloseLater() {
///         co_await Seconds(0.4f);       // game time: stops while the game is paused
///         co_await RealSeconds(1);      // unscaled time
///         co_await NextFrame();
///         co_await EndOfFrame();
///         co_await Until([this] { return door->IsShut(); });
///         int n = co_await someTask;    // a worker's result, back on the main thread
///         co_await OtherSequence();     // runs another sequence to its end
///     }
///     StartSequence(CloseLater());
///
/// A sequence runs at once until its first wait. It goes on while its object is inactive, and is dropped, with
/// everything waiting in it, when its component is destroyed. An exception that escapes it is logged as an error with
/// the component's name.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;
class Scheduler;

class Sequence {
public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        uint64_t record = 0;  // the scheduler's record of this frame, once started
        std::coroutine_handle<> continuation;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> handle) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle handle) : handle_(handle) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    ~Sequence();

    /// Gives up the frame; the scheduler owns it from then on.
    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a sequence inside another runs it, under the same component, and resumes when it ends.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

/// Waits of game (scaled) time.
struct Seconds {
    explicit Seconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const;
    void await_resume() const noexcept {}
};

/// Waits of unscaled time: a wait that should not stretch in slow motion or stop on pause.
struct RealSeconds {
    explicit RealSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const;
    void await_resume() const noexcept {}
};

/// Resumes in the next frame, with the timed sequences.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const;
    void await_resume() const noexcept {}
};

/// Resumes at the end of this frame, after the timed sequences and before destruction and drawing.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const;
    void await_resume() const noexcept {}
};

/// Resumes in the first frame in which the condition holds; tested once a frame with the timed sequences.
struct Until {
    explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    // The condition leaves the awaiter on both paths, so that the awaiter owns nothing when it is destroyed: the
    // compiler this project builds with may destroy a temporary awaiter twice.
    bool await_ready() {
        if (!condition()) return false;
        condition = nullptr;
        return true;
    }
    void await_suspend(Sequence::Handle handle);
    void await_resume() const noexcept {}
};

}  // namespace engine
