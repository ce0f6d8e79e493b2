/*
 * Turns the current run's screen size, the reported orientation and the system bar heights into
 * layout answers. Size alone decides between portrait and landscape, while the reported
 * orientation decides which side of a landscape screen gets a margin. The pixel offsets feed the
 * world-unit ones through the cached camera. The change tests share one set of remembered values
 * per run, so a change is consumed by the first caller that asks about it.
 */
#include "app/core/device.h"

#include "app/config/app_gate.h"
#include "app/core/app_info.h"
#include "app/core/common.h"
#include "app/core/script_base.h"
#include "engine/canvas/canvas.h"
#include "engine/render/world.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"

namespace {

const engine::Screen& screen() {
    return engine::Run::Current().screen;
}

// A square screen counts as portrait here, the exact opposite of isLandscape(), so the two never
// agree.
bool IsPortrait() {
    return screen().height >= screen().width;
}

// Without a camera the offset becomes 0, so layout before the scene has one gets no margins.
float ToWorld(float pixels) {
    engine::Camera* cam = Device::camera();
    return cam ? Common::ScreenToWorldWidth(*cam, pixels) : 0.0f;
}

}  // namespace

const char* ScreenOrientationName(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Unknown:
            return "Unknown";
        case ScreenOrientation::Portrait:
            return "Portrait";
        case ScreenOrientation::PortraitUpsideDown:
            return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft:
            return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight:
            return "LandscapeRight";
        case ScreenOrientation::AutoRotation:
            return "AutoRotation";
    }
    // Reached only by a number outside the enum, such as one cast from an integer.
    return "Unknown";
}

// Never returns Unknown, which lets isDeviceDidRotation() use Unknown to mean "not asked yet".
ScreenOrientation CurrentScreenOrientation() {
    ScreenOrientation reported = Device::main().reportedOrientation;
    if (reported != ScreenOrientation::Unknown) return reported;
    return screen().width > screen().height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

// The root's camera is cached on the first successful call. A later change of the root's
// mainCamera is not picked up while the cached one still exists; SetCamera() replaces it.
engine::Camera* Device::camera() {
    Device& device = main();
    if (!device.camera_) {
        if (ScriptBase* root = ScriptBase::Root(); root && root->mainCamera) device.camera_ = root->mainCamera;
    }
    return device.camera_.Get();
}

void Device::SetCamera(engine::Camera* cam) {
    main().camera_ = engine::Ref<engine::Camera>(cam);
}

int Device::heightSystemTopBar() {
    return AppInfo::getHeightSystemTopBar();
}

int Device::heightSystemHomeBar() {
    return AppInfo::getHeightSystemHomeBar();
}

bool Device::isLandscape() {
    return screen().width > screen().height;
}

// In the editor this holds even for a portrait window, so the offset methods test IsPortrait()
// first.
bool Device::isLandscapeLeft() {
    return Common::isEditor() || CurrentScreenOrientation() == ScreenOrientation::LandscapeLeft;
}

bool Device::isLandscapeRight() {
    return !Common::isEditor() && CurrentScreenOrientation() == ScreenOrientation::LandscapeRight;
}

float Device::offsetTop() {
    return IsPortrait() ? static_cast<float>(heightSystemTopBar()) : 0.0f;
}

// Portrait leaves room for the home bar. In landscape only iOS gets a bottom margin, and it is the
// top bar's height.
float Device::offsetBottom() {
    if (IsPortrait()) return static_cast<float>(heightSystemHomeBar());
    return !Common::isAndroid() && Common::isiOS() ? static_cast<float>(heightSystemTopBar()) : 0.0f;
}

// Outside Android the top bar's height follows the side: with a bar of 44, LandscapeLeft gives
// left 44 and right 0, LandscapeRight gives left 0 and right 44.
float Device::offsetLeft() {
    if (IsPortrait() || Common::isAndroid()) return 0;
    return isLandscapeLeft() ? static_cast<float>(heightSystemTopBar()) : 0.0f;
}

float Device::offsetRight() {
    if (IsPortrait()) return 0;
    // Android keeps its whole landscape margin on the right: with a top bar of 80 and a home bar
    // of 48, LandscapeRight gives 48 and every other reported orientation gives 80.
    if (Common::isAndroid())
        return static_cast<float>(isLandscapeRight() ? heightSystemHomeBar() : heightSystemTopBar());
    return isLandscapeRight() ? static_cast<float>(heightSystemTopBar()) : 0.0f;
}

float Device::offsetLeftWorld() {
    return ToWorld(offsetLeft());
}
float Device::offsetRightWorld() {
    return ToWorld(offsetRight());
}
float Device::offsetTopWorld() {
    return ToWorld(offsetTop());
}
float Device::offsetBottomWorld() {
    return ToWorld(offsetBottom());
}

bool Device::isScreenWidthDidChange() {
    Device& d = main();
    // Both values at 0 mean no earlier question, so they are seeded with the present width and the
    // first answer is false.
    if (d.screenWidthPre == 0 && d.screenWidthCur == 0) d.screenWidthPre = d.screenWidthCur = screen().width;
    d.screenWidthCur = screen().width;
    bool changed = d.screenWidthPre != d.screenWidthCur;
    // Storing the new width makes a change show once: after 1080 becomes 1920 the first call
    // returns true and the next false.
    d.screenWidthPre = d.screenWidthCur;
    return changed;
}

bool Device::isScreenHeightDidChange() {
    Device& d = main();
    if (d.screenHeightPre == 0 && d.screenHeightCur == 0) d.screenHeightPre = d.screenHeightCur = screen().height;
    d.screenHeightCur = screen().height;
    bool changed = d.screenHeightPre != d.screenHeightCur;
    if (changed) engine::Log::Debug("isScreenHeightDidChange Screen.height=", screen().height);
    d.screenHeightPre = d.screenHeightCur;
    return changed;
}

bool Device::isScreenDidChange() {
    return isScreenWidthDidChange() || isScreenHeightDidChange();
}

// Works like the size tests but compares orientations, so a turn from LandscapeLeft to
// LandscapeRight is seen although width and height stay the same.
bool Device::isDeviceDidRotation() {
    Device& d = main();
    ScreenOrientation now = CurrentScreenOrientation();
    if (d.orientationPre == ScreenOrientation::Unknown && d.orientationCur == ScreenOrientation::Unknown)
        d.orientationPre = d.orientationCur = now;
    d.orientationCur = now;
    bool rotated = d.orientationCur != d.orientationPre;
    if (rotated) engine::Log::Debug("DeviceDidRotation Screen.orientation=", ScreenOrientationName(now));
    d.orientationPre = d.orientationCur;
    return rotated;
}

bool Device::isiPhoneX() {
    return AppInfo::isiPhoneX();
}

// Only records the wish in `allowed`; nothing here turns the screen.
void Device::InitOrientation() {
    AllowedOrientations& allowed = main().allowed;
    bool pad = AppGate::appForPad();
    allowed.requested = ScreenOrientation::AutoRotation;
    allowed.landscapeLeft = allowed.landscapeRight = pad;
    allowed.portrait = allowed.portraitUpsideDown = !pad;
}

// Reads the scaler's live value, so once the scaler has been matched the result is already swapped
// to suit the orientation.
glm::vec2 Device::sizeDesign() {
    ScriptBase* root = ScriptBase::Root();
    engine::GameObject* canvas = root ? root->MainCanvasObject() : nullptr;
    auto* scaler = canvas ? canvas->GetComponent<engine::CanvasScaler>() : nullptr;
    return scaler ? scaler->referenceResolution : glm::vec2(0);
}
