#pragma once
/// A side for tests and tools: it writes down every call it gets and answers from a table of set answers, from
/// per-method handlers, or from a fallback (a handler, or another side behind it, such as the desktop's). What it
/// cannot answer is an unknown class or method, as on a phone.
///
///     auto side = std::make_shared<RecordingSide>();
///     side->Answer("com.quorvat.common.CommonUtils", "getPackage", "com.quorvat.ladder");
///     side->Handle("com.quorvat.common.AdVideoCommon", "ShowAd", [&](const NativeCall&) {
///         native.Post("AppSceneRoot", "AdVideoDidFinish", "admob");
///         return NativeValue();
///     });
///     native.SetSide(side);
///     ...
///     EXPECT_EQ(side->Count("com.quorvat.common.AdVideoCommon", "ShowAd"), 1);

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/native/native_value.h"

namespace engine {

class RecordingSide : public NativeSide {
public:
    using Handler = std::function<NativeValue(const NativeCall&)>;

    RecordingSide() = default;
    /// Calls that neither the table nor a handler answers go to `fallback`.
    explicit RecordingSide(Handler fallback) : fallback_(std::move(fallback)) {}
    /// Calls that neither the table nor a handler answers go to the side behind; so do releases.
    explicit RecordingSide(std::shared_ptr<NativeSide> behind);

    /// The same answer to every call of that member (`member` is "new" for a constructor, the field's name for a
    /// field).
    void Answer(std::string className, std::string member, NativeValue result);
    void Handle(std::string className, std::string member, Handler handler);

    NativeValue Call(const NativeCall& call) override;
    void Release(const NativeObject& object) override;

    /// Every call so far, failed ones too, in order.
    const std::vector<NativeCall>& calls() const { return calls_; }
    /// The calls since the last time they were taken.
    std::vector<NativeCall> TakeCalls() { return std::exchange(calls_, {}); }
    int Count(std::string_view className, std::string_view member) const;
    /// The handles released so far.
    const std::vector<NativeObject>& released() const { return released_; }

private:
    using Key = std::pair<std::string, std::string>;
    std::map<Key, Handler> handlers_;
    Handler fallback_;
    std::shared_ptr<NativeSide> behind_;
    std::vector<NativeCall> calls_;
    std::vector<NativeObject> released_;
};

}  // namespace engine
