/*
 * Carries calls outward at once and messages inward through a queue. A call goes through Attempt
 * to Invoke and on to the side; an exception on that path ends as a logged error and an empty
 * value. Post appends messages under the mutex, and Poll takes the whole queue and passes each
 * entry to Deliver.
 */
#include "engine/native/native.h"

#include "engine/scene/log.h"

namespace engine {

namespace {
// Trace lines show the start of a message's text; the handler gets all of it.
constexpr size_t kTracedTextLength = 80;
}  // namespace

NativeValue Native::Invoke(const NativeCall& call) {
    if (!side_) throw NativeError("no Android side to answer");
    Log::Debug("Native call ", call.Text());
    return side_->Call(call);
}

bool Native::Attempt(const NativeCall& call, NativeValue* answer) {
    try {
        *answer = Invoke(call);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Native call ", call.Text(), " failed: ", error.what());
        *answer = {};
        return false;
    }
}

NativeValue Native::Call(const NativeCall& call) {
    NativeValue answer;
    Attempt(call, &answer);
    return answer;
}

NativeValue Native::Call(const NativeCall& call, NativeType expected) {
    NativeValue answer;
    // Attempt has already logged this failure; going on to the type check would log a second error
    // for the same call.
    if (!Attempt(call, &answer)) return {};
    // The match is exact, with no conversion: an Int answer where Float was asked for gives none,
    // which Typed turns into 0.
    if (answer.type() == expected) return answer;
    Log::Error("Native call ", call.Text(), " answered ", NativeTypeName(answer.type()), " where ",
               NativeTypeName(expected), " was expected");
    return {};
}

void Native::Release(const NativeObject& object) {
    if (side_ && object) side_->Release(object);
}

void Native::Post(std::string objectName, std::string method, std::string text) {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(objectName), std::move(method), std::move(text)});
}

size_t Native::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void Native::Poll() {
    // What the handlers post now waits for the next frame.
    std::vector<Message> messages;
    {
        std::lock_guard lock(mutex_);
        // The swap empties the queue and lets the lock go before any handler runs. A handler that
        // calls Post would otherwise lock the same non-recursive mutex twice on one thread.
        messages.swap(queue_);
    }
    for (const Message& message : messages) Deliver(message);
}

void Native::Deliver(const Message& message) {
    GameObject* target = nullptr;
    run_.scene.Walk(
        [&](GameObject& object) {
            // The callback cannot stop the walk, so the test of target keeps the first match when
            // several objects share the name.
            if (!target && object.name == message.objectName) target = &object;
        },
        false);
    if (!target) {
        Log::Warn("Native message ", message.method, " for '", message.objectName, "': no active object of that name");
        return;
    }
    Log::Debug("Native message ", message.method, " to '", message.objectName,
               "': ", message.text.substr(0, kTracedTextLength));
    if (!target->SendMessage(message.method, message.text)) {
        Log::Warn("Native message ", message.method, " for '", message.objectName, "': no component takes it");
    }
}

}  // namespace engine
