#pragma once
/// What passes between the app and the Android side: typed values, handles to objects of the other side, one call,
/// and the interface of whatever answers the calls (`NativeSide`). The calls themselves go through `Native`
/// (native.h); a test answers them with a `RecordingSide` (recording_side.h).
///
///     NativeCall call{.className = "com.quorvat.common.AdVideoCommon", .member = "ShowAd", .args = {"admob", 3}};
///     NativeValue result = side.Call(call);
///     if (result.type() == NativeType::String) Log::Debug(result.AsString());
///
/// Texts are bytes: they pass unchanged, whatever they hold (invalid UTF-8 included). `WriteJson` writes them as JSON
/// strings, so whoever prints that JSON must choose what to do with invalid UTF-8.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

/// The types that can pass, in the order of `NativeValue`'s alternatives.
enum class NativeType { None, Bool, Int, Float, String, Strings, Bytes, Object };
/// "none", "bool", "int", "float", "text", "texts", "bytes", "object": for messages.
const char* NativeTypeName(NativeType type);

/// An object that lives on the other side, known here only by an opaque id that the side gave out, and the name of
/// its class. Id 0 is no object.
struct NativeObject {
    uint64_t id = 0;
    std::string className;

    explicit operator bool() const { return id != 0; }
    bool operator==(const NativeObject& other) const { return id == other.id; }
};

class NativeValue {
public:
    NativeValue() = default;
    NativeValue(bool value) : value_(value) {}
    NativeValue(int32_t value) : value_(value) {}
    NativeValue(float value) : value_(value) {}
    NativeValue(std::string value) : value_(std::move(value)) {}
    NativeValue(std::string_view value) : value_(std::string(value)) {}
    NativeValue(const char* value) : value_(std::string(value)) {}
    NativeValue(std::vector<std::string> value) : value_(std::move(value)) {}
    NativeValue(std::vector<uint8_t> value) : value_(std::move(value)) {}
    NativeValue(NativeObject value) : value_(std::move(value)) {}

    NativeType type() const { return static_cast<NativeType>(value_.index()); }
    bool IsNone() const { return type() == NativeType::None; }

    /// The value as that type. Asking for another type than the value's throws NativeError.
    bool AsBool() const { return Get<bool>(); }
    int32_t AsInt() const { return Get<int32_t>(); }
    float AsFloat() const { return Get<float>(); }
    const std::string& AsString() const { return Get<std::string>(); }
    const std::vector<std::string>& AsStrings() const { return Get<std::vector<std::string>>(); }
    const std::vector<uint8_t>& AsBytes() const { return Get<std::vector<uint8_t>>(); }
    const NativeObject& AsObject() const { return Get<NativeObject>(); }

    template <class T>
    const T& Get() const;

    /// A short readable form for logs: 3, true, 0.5, "text" (cut when long; a URL without its query), ["a", "b"],
    /// <12 bytes>, <object 7>.
    std::string Text() const;
    bool operator==(const NativeValue& other) const = default;

private:
    std::variant<std::monostate, bool, int32_t, float, std::string, std::vector<std::string>, std::vector<uint8_t>,
                 NativeObject>
        value_;
};

enum class NativeCallKind {
    Static,  // a static method of the class
    Method,  // a method of the object `target`
    New,     // a new object of the class; `member` is "new"
    Field,   // the value of a static field of the class
};

/// One call to the other side.
struct NativeCall {
    NativeCallKind kind = NativeCallKind::Static;
    std::string className;
    /// The method's name, or the field's.
    std::string member;
    std::vector<NativeValue> args;
    NativeObject target;

    /// "com.quorvat.common.Share.ShareWeb("link", "title")", for logs.
    std::string Text() const;
};

/// {"class": ..., "method": ..., "args": [...]}: texts as strings, numbers and flags as themselves, none as null,
/// bytes as {"bytes": count}, objects as {"object": id, "class": name}.
void WriteJson(const NativeCall& call, Json& out);
void WriteJson(const NativeValue& value, Json& out);

/// A call that the other side does not know or that failed there.
class NativeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whatever answers the calls: on a phone the Java side, on the desktop the host, in a test a RecordingSide.
class NativeSide {
public:
    virtual ~NativeSide() = default;
    /// Answers a call. Throws NativeError for an unknown class ("unknown class com.x.Y") or member ("unknown method
    /// com.x.Y.Name"), and when the call failed on the other side.
    virtual NativeValue Call(const NativeCall& call) = 0;
    /// The app no longer needs the object behind the handle.
    virtual void Release(const NativeObject& /*object*/) {}
};

template <class T>
const T& NativeValue::Get() const {
    if (const T* value = std::get_if<T>(&value_)) return *value;
    throw NativeError(std::string("expected ") + NativeTypeName(NativeValue(T{}).type()) + ", got " +
                      NativeTypeName(type()));
}

}  // namespace engine
