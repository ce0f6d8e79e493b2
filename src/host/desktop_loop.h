#pragma once
/// The windowed frame loop of the game on a desktop: window events in, frames stepped on the real clock, drawn and
/// shown, paced without spinning. A minimised window pauses the app and draws nothing. SIGINT and SIGTERM end the
/// loop cleanly, preferences saved.

#include "host/app_host.h"

namespace host {

struct WindowedOptions {
    const char* title = "Sky Ladder";
    int width = 540;
    int height = 960;
    /// The app's screen takes the window's size. False: the app sizes its screen itself, and the window shows it
    /// scaled to fit (pointers are mapped into it).
    bool screenFollowsWindow = true;
};

/// Returns the process's exit code: 0 after a clean quit, 1 when the window cannot be opened.
int RunWindowed(AppHost& app, const WindowedOptions& options);
/// Whether a display is there to open a window on.
bool HasDisplay();

}  // namespace host
