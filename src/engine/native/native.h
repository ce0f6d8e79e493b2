#pragma once
/// The one way to the Android side: calls to its classes by name with typed arguments and results, and the messages
/// that it sends back to scene objects by name. Which side answers is set by the program: on a phone the Java side,
/// on the desktop the host, in a test a RecordingSide. This class does not know any service; the bridges in the app
/// name the classes and methods.
///
///     Native& native = run().system<Native>();
///     std::string package = native.CallStatic<std::string>("com.quorvat.common.CommonUtils", "getPackage");
///     native.CallStatic("com.quorvat.common.CommonUtils", "SetIpInChina", true);
///
///     // from any thread; delivered in the Poll stage of a later frame, to the first active object of that name
///     native.Post("AppSceneRoot", "AdVideoDidFinish", "admob");
///
/// A call that fails (an unknown class or method, an error on the other side, a result of another type than asked
/// for) is logged as an error and gives a neutral value: false, 0, an empty text or list, no object. `Invoke` is the
/// one call that throws instead, for a caller that handles the failure itself. Calls are made on the main thread.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/native/native_value.h"
#include "engine/scene/run.h"

namespace engine {

class Native : public System {
public:
    explicit Native(Run& run) : run_(run) {}

    /// Sets who answers; with none every call fails.
    void SetSide(std::shared_ptr<NativeSide> side) { side_ = std::move(side); }
    NativeSide* side() const { return side_.get(); }

    /// Makes a call; a failure is logged and gives none.
    NativeValue Call(const NativeCall& call);
    /// Makes a call; a failure throws NativeError.
    NativeValue Invoke(const NativeCall& call);

    /// A static method: `R` is void, bool, int, float, std::string, std::vector<std::string>,
    /// std::vector<uint8_t>, NativeObject or NativeValue (whatever came back). Arguments are bool, int, float, texts
    /// (std::string, std::string_view, const char*), lists of texts, bytes and NativeObject; other number types do not
    /// compile, so that a caller converts them on purpose.
    template <class R = void, class... Args>
    R CallStatic(std::string_view className, std::string_view method, Args&&... args) {
        return Typed<R>(Make(NativeCallKind::Static, className, method, {}, std::forward<Args>(args)...));
    }
    /// A method of an object of the other side.
    template <class R = void, class... Args>
    R CallMethod(const NativeObject& target, std::string_view method, Args&&... args) {
        return Typed<R>(Make(NativeCallKind::Method, target.className, method, target, std::forward<Args>(args)...));
    }
    /// A new object of the class.
    template <class... Args>
    NativeObject New(std::string_view className, Args&&... args) {
        return Typed<NativeObject>(Make(NativeCallKind::New, className, "new", {}, std::forward<Args>(args)...));
    }
    /// A static field of the class.
    template <class R>
    R GetStatic(std::string_view className, std::string_view field) {
        return Typed<R>(Make(NativeCallKind::Field, className, field, {}));
    }
    /// Lets the other side drop an object that this side no longer uses.
    void Release(const NativeObject& object);

    /// Queues a message for the object of that name: its components' message handler `method` gets `text`.
    /// Safe from any thread.
    void Post(std::string objectName, std::string method, std::string text = {});
    /// Messages waiting for the next frame.
    size_t Pending() const;

    void Poll() override;
    int InFlight() const override { return static_cast<int>(Pending()); }

private:
    struct Message {
        std::string objectName, method, text;
    };

    template <class... Args>
    static NativeCall Make(NativeCallKind kind, std::string_view className, std::string_view member,
                           NativeObject target, Args&&... args) {
        NativeCall call{kind, std::string(className), std::string(member), {}, std::move(target)};
        call.args.reserve(sizeof...(Args));
        (call.args.emplace_back(std::forward<Args>(args)), ...);
        return call;
    }
    template <class R>
    R Typed(const NativeCall& call) {
        if constexpr (std::is_void_v<R>) {
            Call(call);
        } else if constexpr (std::is_same_v<R, NativeValue>) {
            return Call(call);
        } else {
            NativeValue value = Call(call, NativeValue(R{}).type());
            return value.IsNone() ? R{} : value.Get<R>();
        }
    }
    /// Makes a call whose answer must be of the type `expected`; any other answer is logged and gives none.
    NativeValue Call(const NativeCall& call, NativeType expected);
    /// Makes a call; false when it failed, which is logged.
    bool Attempt(const NativeCall& call, NativeValue* answer);
    void Deliver(const Message& message);

    Run& run_;
    std::shared_ptr<NativeSide> side_;
    mutable std::mutex mutex_;
    std::vector<Message> queue_;
};

}  // namespace engine
