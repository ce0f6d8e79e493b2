#include "display_server.h"

#include <cstdlib>

namespace bench {

namespace {
constexpr double kServerStartSeconds = 20;
// Tall enough that a 1080x1920 window fits whole.
constexpr const char* kScreen = "1280x2048x24";
}  // namespace

DisplayServer::DisplayServer() {
    const char* current = std::getenv("DISPLAY");
    if (current && *current) {
        ready_ = true;
        description_ = std::string("the display ") + current;
        return;
    }
    // -displayfd 1: the server picks a free display and writes its number on standard output once it listens.
    server_ = std::make_unique<ChildProcess>(
        "Xvfb", std::vector<std::string>{"-displayfd", "1", "-screen", "0", kScreen, "-nolisten", "tcp"});
    std::optional<std::string> number = server_->WaitForLine("", kServerStartSeconds);
    while (number && number->find_first_not_of("0123456789") != std::string::npos)
        number = server_->WaitForLine("", kServerStartSeconds);
    if (!number || number->empty()) {
        description_ = "no display, and Xvfb could not be started";
        return;
    }
    std::string name = ":" + *number;
    setenv("DISPLAY", name.c_str(), 1);
    ready_ = true;
    description_ = "a virtual display of its own (Xvfb " + name + ")";
}

}  // namespace bench
