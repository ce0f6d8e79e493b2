#pragma once
/// The screen as the app sees it: its size in real pixels and its density. The host sets it from the window (or from
/// `--size`); canvases and cameras read it.

namespace engine {

struct Screen {
    int width = 1080;
    int height = 1920;
    float dpi = 160;
    /// Pixels trimmed by notches and rounded corners on each side; zero on a desktop.
    float safeLeft = 0, safeRight = 0, safeTop = 0, safeBottom = 0;
};

}  // namespace engine
