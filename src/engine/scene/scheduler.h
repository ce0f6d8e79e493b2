#pragma once
/// The queue of timed calls and the waits of timed sequences. First in, first out on ties; a component's calls and
/// sequences die with it. The frame loop runs due calls and waits once a frame, and end-of-frame waits after them.
/// Components reach it through `Invoke` and `StartSequence`; other code rarely needs it directly.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/sequence.h"
#include "engine/scene/time.h"

namespace engine {

class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Calls `call` after `delay` seconds (game time, or unscaled with `real`), and then every `repeat` seconds when
    /// that is positive. `key` names the call for `Cancel` (a member pointer's address, say).
    void Call(Component* owner, const void* key, double delay, double repeat, bool real, std::function<void()> call);
    void Cancel(Component* owner, const void* key);
    /// With a null key: whether any call of the owner is pending.
    bool IsPending(const Component* owner, const void* key) const;
    void CancelCalls(Component* owner);

    /// Starts a sequence: it runs at once until its first wait. A name lets `StopNamed` find it again.
    void Start(Component* owner, Sequence sequence, std::string_view name = {});
    /// Ends the owner's sequences of that name, and what they await, without running them.
    void StopNamed(Component* owner, std::string_view name);
    /// Whether a sequence of that name of the owner has not ended.
    bool IsNamedRunning(const Component* owner, std::string_view name) const;
    /// Ends every call and sequence of a component, without running them.
    void CancelOwner(Component* owner);
    /// Ends every sequence of a component, leaving its calls.
    void StopSequences(Component* owner);

    // Used by the awaitables.
    void WaitTime(uint64_t record, double seconds, bool real);
    void WaitNextFrame(uint64_t record);
    void WaitEndOfFrame(uint64_t record);
    void WaitUntil(uint64_t record, std::function<bool()> condition);
    /// Resumes a sequence that waits on something outside (a worker, a child sequence). Does nothing when that
    /// sequence has gone meanwhile.
    void Resume(uint64_t record);
    uint64_t Adopt(Component* owner, Sequence::Handle handle, uint64_t parent);
    void SetParent(uint64_t record, uint64_t parent);
    void Finished(uint64_t id);
    /// Starts an adopted record running; returns whether it has ended already.
    bool RunToFirstWait(uint64_t record);
    Component* OwnerOf(uint64_t record) const;

    /// Runs the calls and timed waits that are due: the frame loop's "delayed calls and timed sequences".
    void RunDue();
    /// Resumes the end-of-frame waits.
    void RunEndOfFrame();

    /// Calls and sequences waiting now.
    int WaitCount() const {
        return static_cast<int>(timed_[0].size() + timed_[1].size() + nextFrame_.size() + endOfFrame_.size() +
                                untils_.size());
    }

private:
    struct Timed {
        double start;
        double duration;
        bool real;
        Component* owner;
        const void* key;  // calls only
        double repeat;    // calls only; <= 0: once
        std::function<void()> call;
        uint64_t record;  // sequences only
    };
    struct Record {
        Sequence::Handle handle;
        Component* owner;
        uint64_t parent;
        int depth = 0;          // how many resumes of it are on the stack
        bool finished = false;  // ended, to be freed once off the stack
        bool cancelled = false;
        std::string name;  // started by name; empty otherwise
    };
    using Key = std::pair<double, uint64_t>;  // due time, then order of arrival

    double Now(bool real) const { return real ? time_.unscaledTime : time_.time; }
    void Add(Timed entry);
    void ResumeRecord(uint64_t id);
    void DestroyRecord(uint64_t id);
    void Track(Component* owner);
    void CancelRecords(std::vector<uint64_t> doomed);

    const Time& time_;
    uint64_t nextOrder_ = 1;
    uint64_t nextRecord_ = 1;
    std::map<Key, Timed> timed_[2];                        // game time, unscaled time
    std::vector<std::pair<uint64_t, int64_t>> nextFrame_;  // record, frame it was asked in
    std::vector<uint64_t> endOfFrame_;
    std::vector<std::pair<uint64_t, std::function<bool()>>> untils_;
    std::unordered_map<uint64_t, std::unique_ptr<Record>> records_;
    std::unordered_map<const Component*, int> owners_;
};

}  // namespace engine
