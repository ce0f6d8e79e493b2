#pragma once
/// Every log line of the app, the debug ones included, collected while a LogCapture lives: for tests of what the app
/// writes, or must never write, to its log.
///
///     AppRun app(options);
///     LogCapture log;   // after the AppRun: a run's start sets the debug switch from its options
///     EXPECT_EQ(log.Count("secret"), 0);

#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/log.h"

namespace ladder::testing {

/// Every log line, the debug ones included, while it lives; take it after the AppRun is made (a run's start sets the
/// debug switch from its options).
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetSink([this](engine::LogLevel, const std::string& line) {
            std::lock_guard lock(mutex_);
            lines_.push_back(line);
        });
        engine::Log::debugEnabled = true;
    }
    ~LogCapture() {
        engine::Log::debugEnabled = false;
        engine::Log::SetSink(nullptr);
    }
    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    /// The place of the first line that holds `text`, or -1.
    int Find(const std::string& text) const {
        std::vector<std::string> lines = Lines();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
        }
        return -1;
    }
    int Count(const std::string& text) const {
        int count = 0;
        for (const std::string& line : Lines()) count += line.find(text) != std::string::npos;
        return count;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace ladder::testing
