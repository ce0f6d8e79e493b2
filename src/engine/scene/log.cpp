/*
 * Counts errors and passes each line to the installed sink, or to standard error when there is
 * none, with one mutex guarding both replacing and calling the sink.
 */
#include "engine/scene/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {

std::atomic<bool> Log::debugEnabled{false};

namespace {
std::atomic<int64_t> errorCount{0};
std::mutex sinkMutex;
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}

int64_t Log::ErrorCount() {
    return errorCount.load();
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(sinkMutex);
    CurrentSink() = std::move(sink);
}

// The sink runs with the mutex held, so lines arrive one at a time, but a sink must not log or
// call SetSink itself.
void Log::Write(LogLevel level, const std::string& line) {
    if (level == LogLevel::Error) ++errorCount;
    std::lock_guard lock(sinkMutex);
    if (CurrentSink()) {
        CurrentSink()(level, line);
    } else {
        std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), line.c_str());
    }
}

}  // namespace engine
