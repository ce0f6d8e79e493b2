#pragma once
/// One static call to a class of the Android side, for the app's bridges. On a phone the Java side answers; on the
/// desktop the host does, once it knows the call. A run without an Android side, or a side that does not answer,
/// gives nothing, and the caller takes its desktop default; the first miss of each method in a run is logged.
///
///     std::optional<std::string> version = CallAndroid<std::string>(kCommonUtils, "getAppVersion");
///     bool answered = CallAndroidVoid(kCommonUtils, "SetIpInChina", true);
///
/// The bridges' Android wrappers make these calls, and every bridge's factory gives its Android wrapper, whatever the
/// platform flag says: the app is built for Android alone. On the desktop the host answers; a test that takes
/// another platform's branch with no answer set gets each wrapper's default.
///
///     std::unique_ptr<BasePlatformWrapper> wrapper = NewAndroidWrapper<AndroidWrapper, BasePlatformWrapper>();

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/native/native_value.h"

namespace android_call {
/// Makes the call; nothing when there is no side, the side failed, the answer is none, or it is not of the type
/// `expected` (any answer will do for NativeType::None).
std::optional<engine::NativeValue> Call(const engine::NativeCall& call, engine::NativeType expected);
}  // namespace android_call

template <class R, class... Args>
std::optional<R> CallAndroid(std::string_view className, std::string_view method, Args&&... args) {
    engine::NativeCall call{engine::NativeCallKind::Static, std::string(className), std::string(method), {}, {}};
    (call.args.emplace_back(std::forward<Args>(args)), ...);
    auto answer = android_call::Call(call, engine::NativeValue(R{}).type());
    if (!answer) return std::nullopt;
    return answer->template Get<R>();
}

/// A call whose answer does not matter; true when the side took it.
template <class... Args>
bool CallAndroidVoid(std::string_view className, std::string_view method, Args&&... args) {
    engine::NativeCall call{engine::NativeCallKind::Static, std::string(className), std::string(method), {}, {}};
    (call.args.emplace_back(std::forward<Args>(args)), ...);
    return android_call::Call(call, engine::NativeType::None).has_value();
}

/// A bridge factory's answer: a new Android wrapper on every call, typed as the bridge's base wrapper.
template <class AndroidWrapper, class BaseWrapper>
std::unique_ptr<BaseWrapper> NewAndroidWrapper() {
    return std::make_unique<AndroidWrapper>();
}
