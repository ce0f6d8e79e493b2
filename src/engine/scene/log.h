#pragma once
/// The engine's log. Debug lines are off unless `--verbose` is given, and then cost one flag test.
/// Errors are counted, because a test run fails on any error that the frame loop caught.
///
///     Log::Debug("ColorConfig ContainsKey no key =", key);
///     Log::Error("Template ", path, ": ", what);

#include <atomic>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };
/// "debug", "info", "warning" or "error": the level as the log's lines name it.
const char* LogLevelName(LogLevel level);

class Log {
public:
    /// Where lines go; the default writes to standard error. Tests may collect them.
    using Sink = std::function<void(LogLevel, const std::string&)>;

    /// Workers write debug lines too, so the switch may be read on any thread while a test or the host sets it.
    static std::atomic<bool> debugEnabled;

    template <class... Args>
    static void Debug(const Args&... args) {
        if (debugEnabled.load(std::memory_order_relaxed)) Write(LogLevel::Debug, Join(args...));
    }
    template <class... Args>
    static void Info(const Args&... args) {
        Write(LogLevel::Info, Join(args...));
    }
    template <class... Args>
    static void Warn(const Args&... args) {
        Write(LogLevel::Warning, Join(args...));
    }
    template <class... Args>
    static void Error(const Args&... args) {
        Write(LogLevel::Error, Join(args...));
    }

    /// Errors written since the start of the process; tests and `stats` read it.
    static int64_t ErrorCount();
    static void SetSink(Sink sink);
    static void Write(LogLevel level, const std::string& line);

    template <class... Args>
    static std::string Join(const Args&... args) {
        std::ostringstream out;
        (Append(out, args), ...);
        return out.str();
    }

private:
    template <class T>
    static void Append(std::ostringstream& out, const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            out << (value ? "True" : "False");
        } else {
            out << value;
        }
    }
};

}  // namespace engine
