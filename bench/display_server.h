#pragma once
/// A display for the benchmarks' windows: the one in DISPLAY, or a virtual X server of our own (Xvfb) when there is
/// none, ended with this object. The children and this process's own windows use it through DISPLAY.

#include <memory>
#include <string>

#include "child_process.h"

namespace bench {

class DisplayServer {
public:
    DisplayServer();
    /// False when there is no display and none could be started.
    bool Ready() const { return ready_; }
    /// Where the display comes from, for the report.
    const std::string& Description() const { return description_; }

private:
    std::unique_ptr<ChildProcess> server_;
    bool ready_ = false;
    std::string description_;
};

}  // namespace bench
