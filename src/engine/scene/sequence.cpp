/*
 * Links coroutines to the scheduler: each wait takes the scheduler and record id from the promise
 * and files itself there, to be resumed by a later pass. Scheduler::Adopt must have set both
 * first, which works because a coroutine starts suspended. A Sequence destroys its frame unless
 * Release has handed it over.
 */
#include "engine/scene/sequence.h"

#include "engine/scene/component.h"
#include "engine/scene/log.h"
#include "engine/scene/scheduler.h"

namespace engine {

void Sequence::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> handle) noexcept {
    promise_type& promise = handle.promise();
    if (promise.scheduler) promise.scheduler->Finished(promise.record);
}

void Sequence::promise_type::unhandled_exception() {
    Component* owner = scheduler ? scheduler->OwnerOf(record) : nullptr;
    std::string who = owner ? owner->Describe() : std::string("a sequence");
    // Rethrowing gives access to the current exception. Once this method returns, the coroutine
    // goes on to its final suspend, so a sequence awaiting it resumes as after a normal end.
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(who, ": ", error.what());
    } catch (...) {
        Log::Error(who, ": unknown exception");
    }
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

bool Sequence::await_suspend(std::coroutine_handle<promise_type> parent) {
    Scheduler* scheduler = parent.promise().scheduler;
    uint64_t waiting = parent.promise().record;
    // The child starts with parent 0. With the parent already set, a child that ends without
    // waiting would resume it from Finished, in the middle of this await, and returning false
    // would then continue it a second time.
    uint64_t child = scheduler->Adopt(scheduler->OwnerOf(waiting), Release(), 0);
    if (scheduler->RunToFirstWait(child)) return false;  // it ended without waiting: go straight on
    scheduler->SetParent(child, waiting);
    return true;
}

void Seconds::await_suspend(Sequence::Handle handle) const {
    handle.promise().scheduler->WaitTime(handle.promise().record, seconds, false);
}

void RealSeconds::await_suspend(Sequence::Handle handle) const {
    handle.promise().scheduler->WaitTime(handle.promise().record, seconds, true);
}

void NextFrame::await_suspend(Sequence::Handle handle) const {
    handle.promise().scheduler->WaitNextFrame(handle.promise().record);
}

void EndOfFrame::await_suspend(Sequence::Handle handle) const {
    handle.promise().scheduler->WaitEndOfFrame(handle.promise().record);
}

void Until::await_suspend(Sequence::Handle handle) {
    handle.promise().scheduler->WaitUntil(handle.promise().record, std::move(condition));
}

}  // namespace engine
