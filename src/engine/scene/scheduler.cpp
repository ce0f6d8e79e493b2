/*
 * Holds delayed calls and suspended coroutines until their time, frame or condition comes. An
 * adopted coroutine gets a record id; its awaiters file that id in a time map or a wait list, and
 * RunDue or RunEndOfFrame takes it out and hands it to ResumeRecord. Ids are not reused, so one
 * left behind by a destroyed record finds nothing and is ignored. A running frame can't be
 * destroyed, so cancelling it only sets a flag, and ResumeRecord frees it once its depth is back
 * at 0.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/log.h"

namespace engine {

namespace {
// Due times are compared with the same sum that a tween uses, so a wait and a tween of one length that start together
// end in the same frame; the map's order only needs to find the candidates.
constexpr double kDueSlack = 1e-9;
}  // namespace

Scheduler::~Scheduler() {
    for (auto& [id, record] : records_) {
        if (record->handle && record->depth == 0) record->handle.destroy();
    }
}

void Scheduler::Track(Component* owner) {
    if (!owner) return;
    // One count for each call or sequence added, so that CancelOwner can return at once for a
    // component that has no entry.
    ++owners_[owner];
    owner->usesScheduler_ = true;
}

void Scheduler::Add(Timed entry) {
    // The due time is only the sort key; RunDue decides from start and duration. Asked at 2.0 for
    // 0.5 s, the first entry gets the key (2.5, 1), and a later one due at 2.5 sorts behind it.
    double due = entry.start + entry.duration;
    timed_[entry.real ? 1 : 0].emplace(Key{due, nextOrder_++}, std::move(entry));
}

void Scheduler::Call(Component* owner, const void* key, double delay, double repeat, bool real,
                     std::function<void()> call) {
    Track(owner);
    Add(Timed{Now(real), std::max(0.0, delay), real, owner, key, repeat, std::move(call), 0});
}

void Scheduler::Cancel(Component* owner, const void* key) {
    for (auto& map : timed_) {
        for (auto it = map.begin(); it != map.end();) {
            // Timed waits of sequences have a null key, so the test for record 0 keeps a Cancel
            // with a null key from dropping them.
            if (it->second.owner == owner && it->second.record == 0 && it->second.key == key) {
                it = map.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void Scheduler::CancelCalls(Component* owner) {
    for (auto& map : timed_) {
        std::erase_if(map, [&](auto& entry) { return entry.second.owner == owner && entry.second.record == 0; });
    }
}

bool Scheduler::IsPending(const Component* owner, const void* key) const {
    for (auto& map : timed_) {
        for (auto& [order, entry] : map) {
            if (entry.owner == owner && entry.record == 0 && (key == nullptr || entry.key == key)) return true;
        }
    }
    return false;
}

uint64_t Scheduler::Adopt(Component* owner, Sequence::Handle handle, uint64_t parent) {
    uint64_t id = nextRecord_++;
    handle.promise().scheduler = this;
    handle.promise().record = id;
    records_.emplace(id, std::make_unique<Record>(Record{handle, owner, parent}));
    Track(owner);
    return id;
}

void Scheduler::SetParent(uint64_t record, uint64_t parent) {
    if (auto it = records_.find(record); it != records_.end()) it->second->parent = parent;
}

Component* Scheduler::OwnerOf(uint64_t record) const {
    auto it = records_.find(record);
    return it == records_.end() ? nullptr : it->second->owner;
}

void Scheduler::Start(Component* owner, Sequence sequence, std::string_view name) {
    if (!sequence.Valid()) return;
    // Release empties the argument; otherwise its destructor would destroy the frame that the
    // record now holds.
    uint64_t id = Adopt(owner, sequence.Release(), 0);
    records_.at(id)->name = name;
    RunToFirstWait(id);
}

void Scheduler::StopNamed(Component* owner, std::string_view name) {
    std::vector<uint64_t> doomed;
    for (auto& [id, record] : records_) {
        if (record->owner == owner && !record->cancelled && record->name == name) doomed.push_back(id);
    }
    // What a stopped sequence awaits goes with it.
    for (size_t i = 0; i < doomed.size(); ++i) {
        // The list grows while it is walked, which follows a chain to its end: if A awaits B and B
        // awaits C, stopping A collects all three. The search keeps an id from entering twice.
        for (auto& [id, record] : records_) {
            if (record->parent == doomed[i] && std::find(doomed.begin(), doomed.end(), id) == doomed.end())
                doomed.push_back(id);
        }
    }
    CancelRecords(std::move(doomed));
}

bool Scheduler::IsNamedRunning(const Component* owner, std::string_view name) const {
    return std::any_of(records_.begin(), records_.end(), [&](auto& entry) {
        const Record& record = *entry.second;
        return record.owner == owner && !record.cancelled && !record.finished && record.name == name;
    });
}

void Scheduler::CancelRecords(std::vector<uint64_t> doomed) {
    for (uint64_t id : doomed) {
        auto it = records_.find(id);
        if (it == records_.end()) continue;
        it->second->cancelled = true;
        if (it->second->depth == 0) DestroyRecord(id);
    }
}

bool Scheduler::RunToFirstWait(uint64_t record) {
    ResumeRecord(record);
    return records_.find(record) == records_.end();
}

void Scheduler::ResumeRecord(uint64_t id) {
    auto it = records_.find(id);
    if (it == records_.end() || it->second->finished || it->second->cancelled) return;
    // A resume can add records and rehash the map, which invalidates the iterator but not this
    // pointer.
    Record* record = it->second.get();
    ++record->depth;
    record->handle.resume();
    --record->depth;
    if (record->depth == 0 && (record->finished || record->cancelled)) DestroyRecord(id);
}

void Scheduler::Resume(uint64_t record) {
    ResumeRecord(record);
}

void Scheduler::Finished(uint64_t id) {
    auto it = records_.find(id);
    if (it == records_.end()) return;
    it->second->finished = true;
    uint64_t parent = it->second->parent;
    // The parent goes on now, nested inside the child's last resume, without losing a frame. The
    // child is still on the stack and is freed when that resume returns.
    if (parent) ResumeRecord(parent);
}

void Scheduler::DestroyRecord(uint64_t id) {
    auto it = records_.find(id);
    if (it == records_.end()) return;
    // The record leaves the map before its frame is destroyed, so destructors of the frame's
    // locals that call back into the scheduler no longer find it.
    std::unique_ptr<Record> record = std::move(it->second);
    records_.erase(it);
    if (record->owner) {
        auto owner = owners_.find(record->owner);
        if (owner != owners_.end() && --owner->second <= 0) owners_.erase(owner);
    }
    record->handle.destroy();
    std::erase_if(nextFrame_, [&](auto& wait) { return wait.first == id; });
    std::erase_if(endOfFrame_, [&](uint64_t wait) { return wait == id; });
    std::erase_if(untils_, [&](auto& wait) { return wait.first == id; });
    for (auto& map : timed_) std::erase_if(map, [&](auto& entry) { return entry.second.record == id; });
}

void Scheduler::WaitTime(uint64_t record, double seconds, bool real) {
    Add(Timed{Now(real), std::max(0.0, seconds), real, OwnerOf(record), nullptr, 0, {}, record});
}

void Scheduler::WaitNextFrame(uint64_t record) {
    nextFrame_.emplace_back(record, time_.frameCount);
}

void Scheduler::WaitEndOfFrame(uint64_t record) {
    endOfFrame_.push_back(record);
}

void Scheduler::WaitUntil(uint64_t record, std::function<bool()> condition) {
    untils_.emplace_back(record, std::move(condition));
}

void Scheduler::CancelOwner(Component* owner) {
    auto tracked = owners_.find(owner);
    if (tracked == owners_.end()) return;
    for (auto& map : timed_) {
        std::erase_if(map, [&](auto& entry) { return entry.second.owner == owner; });
    }
    // The ids are collected first because DestroyRecord erases from the map that this loop walks.
    std::vector<uint64_t> doomed;
    for (auto& [id, record] : records_) {
        if (record->owner == owner) doomed.push_back(id);
    }
    for (uint64_t id : doomed) {
        Record& record = *records_.at(id);
        record.cancelled = true;
        if (record.depth == 0) DestroyRecord(id);
    }
    owners_.erase(owner);
}

void Scheduler::StopSequences(Component* owner) {
    std::vector<uint64_t> doomed;
    for (auto& [id, record] : records_) {
        if (record->owner == owner) doomed.push_back(id);
    }
    for (auto& map : timed_) {
        std::erase_if(map, [&](auto& entry) { return entry.second.owner == owner && entry.second.record != 0; });
    }
    CancelRecords(std::move(doomed));
}

void Scheduler::RunDue() {
    // Only what is due now and was asked for before this pass: a call that asks for another at 0 s runs it next frame.
    const uint64_t lastOrder = nextOrder_;
    std::vector<std::pair<int, Key>> due;
    for (int basis = 0; basis < 2; ++basis) {
        double now = Now(basis == 1);
        for (auto& [key, entry] : timed_[basis]) {
            if (key.first > now + kDueSlack) break;
            if (key.second < lastOrder && now - entry.start >= entry.duration) due.emplace_back(basis, key);
        }
    }
    // Both clocks share one order, due time and then arrival: (1.0, 7) runs before (1.0, 9) even
    // when one is game time and the other unscaled.
    std::sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.second < b.second; });
    for (auto& [basis, key] : due) {
        auto it = timed_[basis].find(key);
        if (it == timed_[basis].end()) continue;  // cancelled by an earlier call in this pass
        Timed entry = std::move(it->second);
        timed_[basis].erase(it);
        if (entry.record) {
            ResumeRecord(entry.record);
            continue;
        }
        bool repeats = entry.repeat > 0;
        // Added again before the call runs, so that the call can cancel its own repeat, and with a
        // copy of the function, so that cancelling doesn't destroy the one running. The next turn
        // counts from now: due at 1.0 with a repeat of 0.5 but run at 1.02, it comes next at 1.52,
        // and missed turns are not made up.
        if (repeats)
            Add(Timed{Now(entry.real), entry.repeat, entry.real, entry.owner, entry.key, entry.repeat, entry.call, 0});
        else if (entry.owner) {
            auto owner = owners_.find(entry.owner);
            if (owner != owners_.end() && --owner->second <= 0) owners_.erase(owner);
        }
        try {
            entry.call();
        } catch (const std::exception& error) {
            Log::Error(entry.owner ? entry.owner->Describe() : std::string("a delayed call"), ": ", error.what());
        }
    }

    std::vector<std::pair<uint64_t, int64_t>> frames;
    // Swapped out so that waits filed during the loop go to a fresh list. A wait asked for in
    // frame 41, even by a sequence resumed earlier in this pass, is put back until frame 42.
    frames.swap(nextFrame_);
    for (auto& [record, frame] : frames) {
        if (frame < time_.frameCount) {
            ResumeRecord(record);
        } else {
            nextFrame_.emplace_back(record, frame);
        }
    }

    std::vector<std::pair<uint64_t, std::function<bool()>>> untils;
    untils.swap(untils_);
    for (auto& [record, condition] : untils) {
        // An earlier resume in this pass may have ended the sequence, and its condition may refer
        // to things that went with it.
        if (!records_.contains(record)) continue;
        bool ready = false;
        try {
            ready = condition();
        } catch (const std::exception& error) {
            Component* owner = OwnerOf(record);
            Log::Error(owner ? owner->Describe() : std::string("a sequence"), ": ", error.what());
            if (auto it = records_.find(record); it != records_.end() && it->second->depth == 0) DestroyRecord(record);
            continue;
        }
        if (ready) {
            ResumeRecord(record);
        } else {
            untils_.emplace_back(record, std::move(condition));
        }
    }
}

void Scheduler::RunEndOfFrame() {
    std::vector<uint64_t> records;
    // A sequence that awaits the end of the frame again while this loop runs lands in the emptied
    // list and waits for the next call.
    records.swap(endOfFrame_);
    for (uint64_t record : records) ResumeRecord(record);
}

}  // namespace engine
