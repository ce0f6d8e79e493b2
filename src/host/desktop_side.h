#pragma once
/// The desktop's answers to the calls meant for the Android side, from real files: the app's name, package, version
/// and channel (StreamingAssets/app_info.json, which an edition may replace), the cache folder, streaming assets,
/// and pixel decoding. Start-up notices are a debug line. A class or method with no answer here is an error, as it
/// would be on a phone without that class.

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/native/native_value.h"

namespace engine {
class Run;
}

namespace host {

/// The argument at `index`; a missing one is the call's fault (NativeError).
const engine::NativeValue& Argument(const engine::NativeCall& call, size_t index);
/// The text argument at `index`; a missing one, or one of another type, is the call's fault (NativeError).
const std::string& TextArgument(const engine::NativeCall& call, size_t index);
/// An answer that only says, in the debug log, that the call came.
engine::NativeValue Notice(const engine::NativeCall& call);

class DesktopSide : public engine::NativeSide {
public:
    using Answer = std::function<engine::NativeValue(const engine::NativeCall&)>;
    /// By class and member.
    using Answers = std::map<std::pair<std::string, std::string>, Answer>;
    using Releaser = std::function<void(const engine::NativeObject&)>;

    explicit DesktopSide(engine::Run& run);

    engine::NativeValue Call(const engine::NativeCall& call) override;
    /// Hands the object to the releaser of its class; the objects of other classes keep nothing to let go.
    void Release(const engine::NativeObject& object) override;
    /// Answers a method of a class from now on, replacing any answer it had.
    void Add(const std::string& className, const std::string& method, Answer answer);
    /// Lets go of the objects of a class that the app no longer uses.
    void AddRelease(const std::string& className, Releaser releaser);

private:
    void AddAppInformation();
    void AddFiles();
    std::string AppInfo(const std::string& key, const std::string& fallback);
    std::vector<uint8_t> DecodeToPixels(const std::vector<uint8_t>& bytes, const std::string& name);

    engine::Run& run_;
    Answers answers_;
    std::map<std::string, Releaser> releasers_;
    int lastWidth_ = 0, lastHeight_ = 0;  // of the picture decoded last, as the Android side keeps them
};

}  // namespace host
