#include "app/core/android_call.h"

#include <set>

#include "engine/native/native.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"

namespace {

/// The methods that have gone unanswered in this run, so that each is logged once.
struct UnansweredCalls {
    std::set<std::string> methods;
};

void NoteMiss(const engine::NativeCall& call, const std::string& why) {
    auto& missed = engine::Run::Current().Main<UnansweredCalls>().methods;
    if (missed.insert(call.className + "." + call.member).second) {
        engine::Log::Warn("Android side: ", call.className, ".", call.member, " gave no answer (", why,
                          "); the app goes on with its default");
    }
}

}  // namespace

namespace android_call {

std::optional<engine::NativeValue> Call(const engine::NativeCall& call, engine::NativeType expected) {
    auto* native = engine::Run::Current().FindSystem<engine::Native>();
    if (!native || !native->side()) {
        NoteMiss(call, "no Android side in this run");
        return std::nullopt;
    }
    try {
        engine::NativeValue answer = native->Invoke(call);
        // A none answer is the other side's "nothing there", not a fault.
        if (expected == engine::NativeType::None || answer.type() == expected) return answer;
        if (answer.IsNone()) return std::nullopt;
        NoteMiss(call, std::string("answered ") + engine::NativeTypeName(answer.type()) + " where " +
                           engine::NativeTypeName(expected) + " was expected");
    } catch (const engine::NativeError& error) {
        NoteMiss(call, error.what());
    }
    return std::nullopt;
}

}  // namespace android_call
