#pragma once
/// The screen as layout asks about it: landscape or portrait and on which side, whether the size or the orientation
/// changed since the last question, and the safe-area offsets that the system bars take at each edge, in pixels and
/// in world units. It also sets, at start-up, which orientations the app may turn to.
///
///     if (Device::isScreenDidChange()) relayout();
///     float top = Device::offsetTop();          // the status bar in portrait
///
/// The change tests keep their previous values in the run: the first test of each kind reports no change.

#include <string>

#include <glm/glm.hpp>

#include "app/core/singleton.h"
#include "engine/scene/handle.h"

namespace engine {
class Camera;
}

/// The screen's orientation, numbered as the phone reports it.
enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};
const char* ScreenOrientationName(ScreenOrientation orientation);

/// The orientation the screen shows now: what the platform reported (`Device::reportedOrientation`), else, as for a
/// desktop window that cannot be turned, landscape-left when wider than high and portrait otherwise.
ScreenOrientation CurrentScreenOrientation();

/// Which way the screen may turn; set once at start-up, for whoever drives the real screen.
struct AllowedOrientations {
    ScreenOrientation requested = ScreenOrientation::Unknown;
    bool portrait = true, portraitUpsideDown = true, landscapeLeft = true, landscapeRight = true;
};

class Device : public Singleton<Device> {
public:
    ScreenOrientation orientationPre = ScreenOrientation::Unknown;
    ScreenOrientation orientationCur = ScreenOrientation::Unknown;
    int screenWidthPre = 0, screenWidthCur = 0;
    int screenHeightPre = 0, screenHeightCur = 0;
    /// The app runs the screenshot tool.
    bool isScreenShot = false;
    bool isRecordVideo = false;
    AllowedOrientations allowed;
    /// The orientation as a phone's sensor gives it; Unknown where there is none.
    ScreenOrientation reportedOrientation = ScreenOrientation::Unknown;

    /// The camera for the world-unit offsets: the one set, else the root component's main camera.
    static engine::Camera* camera();
    static void SetCamera(engine::Camera* cam);

    static int heightSystemTopBar();
    static int heightSystemHomeBar();
    static bool isLandscape();
    static bool isLandscapeLeft();
    static bool isLandscapeRight();
    static float offsetLeft();
    static float offsetRight();
    static float offsetTop();
    static float offsetBottom();
    static float offsetLeftWorld();
    static float offsetRightWorld();
    static float offsetTopWorld();
    static float offsetBottomWorld();
    static bool isDeviceDidRotation();
    /// The width change, and only when there is none the height change: a rotation is reported on two calls.
    static bool isScreenDidChange();
    static bool isScreenWidthDidChange();
    static bool isScreenHeightDidChange();
    static bool isiPhoneX();
    /// Automatic rotation between the two landscape sides (pad edition) or the two portrait ones.
    static void InitOrientation();
    /// The reference resolution of the main canvas's scaler; (0, 0) without one.
    static glm::vec2 sizeDesign();

private:
    engine::Ref<engine::Camera> camera_;
};
