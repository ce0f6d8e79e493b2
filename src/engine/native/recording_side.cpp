/*
 * Answers calls from a table keyed by class and member, and records calls and releases. Fixed
 * answers and the side behind are both wrapped as handlers, so Call only has to pick one: the
 * table first, then the fallback, and an exception when neither exists.
 */
#include "engine/native/recording_side.h"

#include <algorithm>

namespace engine {

RecordingSide::RecordingSide(std::shared_ptr<NativeSide> behind) : behind_(std::move(behind)) {
    // The lambda holds a plain pointer; behind_ is the owner that keeps that side alive.
    if (behind_) fallback_ = [side = behind_.get()](const NativeCall& call) { return side->Call(call); };
}

void RecordingSide::Answer(std::string className, std::string member, NativeValue result) {
    Handle(std::move(className), std::move(member), [result = std::move(result)](const NativeCall&) { return result; });
}

void RecordingSide::Handle(std::string className, std::string member, Handler handler) {
    handlers_[{std::move(className), std::move(member)}] = std::move(handler);
}

NativeValue RecordingSide::Call(const NativeCall& call) {
    calls_.push_back(call);
    if (auto it = handlers_.find({call.className, call.member}); it != handlers_.end()) return it->second(call);
    if (fallback_) return fallback_(call);
    // A class counts as known once one of its members has a handler. With only a.B.x in the table,
    // a.B.y is an unknown method and a.C.x an unknown class.
    bool knownClass = std::any_of(handlers_.begin(), handlers_.end(),
                                  [&](const auto& entry) { return entry.first.first == call.className; });
    if (!knownClass) throw NativeError("unknown class " + call.className);
    throw NativeError("unknown method " + call.className + "." + call.member);
}

void RecordingSide::Release(const NativeObject& object) {
    released_.push_back(object);
    if (behind_) behind_->Release(object);
}

int RecordingSide::Count(std::string_view className, std::string_view member) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const NativeCall& call) {
        return call.className == className && call.member == member;
    }));
}

}  // namespace engine
