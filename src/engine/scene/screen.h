#pragma once
/// The screen as the app sees it: its size in real pixels, its density, the way it is turned, and which ways the app
/// lets it turn. The host sets the size from the window (or from `--size`); canvases and cameras read it.

namespace engine {

/// Numbered as phone engines number them: 0 is not known yet.
enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4
};

struct Screen {
    int width = 1080;
    int height = 1920;
    float dpi = 160;
    /// Pixels trimmed by notches and rounded corners on each side; zero on a desktop.
    float safeLeft = 0, safeRight = 0, safeTop = 0, safeBottom = 0;
    /// The ways the app lets the screen turn; a desktop window turns by being resized, whatever these say.
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;

    /// A window wider than high is turned to the left, as a phone held that way; otherwise it stands upright.
    ScreenOrientation orientation() const {
        return width > height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }
};

}  // namespace engine
