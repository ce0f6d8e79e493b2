#pragma once
/// The desktop's answers to the Android side's ad classes. There is no ad network here, so a banner, interstitial,
/// native ad or splash answers with its fail message, naming the source, and an offer wall (whose outcome the app
/// does not take) with a debug line; a rewarded video is a three-second stand-in panel, plainly labelled as one, that
/// can be closed early with its button or the back key. The start message comes when the panel opens and the finish
/// message when the three seconds are over (none when it was closed early). Messages go to the root scene object on
/// a later frame, as a phone's would. Registration calls are taken with a debug line.
///
///     AddDesktopAds(run, side);                 // once, by DesktopSide
///     RegisterDesktopAdClasses(registry);       // so that the panel's close button binds by name
///
/// It plays no real ad and keeps nothing between runs.

#include <string>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {
class Run;
class Text;
class CanvasScaler;
}  // namespace engine

namespace host {

class DesktopSide;
struct PanelWords;

/// The stand-in for a rewarded video: a calm card over a dim layer with a countdown and a close button.
/// It lies over the whole app, so the back key is its alone while it shows: nothing under it sees the key.
class StandInAdPanel : public engine::Component, public engine::KeyOverlay {
public:
    static constexpr float kSeconds = 3;
    static constexpr const char* kObjectName = "StandInAdPanel";

    /// Seconds of unscaled time left; the app's pause of game time does not stop an ad.
    float remaining = kSeconds;
    /// The video source that the app loaded; the finish message names it.
    std::string source;
    engine::Ref<engine::Text> countdown, unit;
    engine::Ref<engine::CanvasScaler> scaler;
    /// In the desktop's language.
    const PanelWords* words = nullptr;

    static void Describe(engine::ClassBuilder<StandInAdPanel>& c);
    /// Builds the panel at the top of the screen; the start message follows on a later frame.
    static StandInAdPanel& Open(engine::Run& run);
    void Update() override;
    /// Closes it early: no finish message.
    void OnClickClose();
    /// A back key pressed while the panel shows closes it on release, as its close button does.
    bool TakesKey(std::string_view name) const override;
    void OnOverlayKeyUp(std::string_view name) override;

private:
    void FitToScreen();
    void ShowRemaining();
};

void AddDesktopAds(engine::Run& run, DesktopSide& side);
void RegisterDesktopAdClasses(engine::Registry& registry);

}  // namespace host
