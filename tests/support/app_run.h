#pragma once
/// The whole app on a stepped clock, with no window: what the scenario tests and `ladder-drive` play through.
///
///     AppRun app({.locale = "en_US"});
///     app.Click("UIHomeSideBar.OnClickBtnSetting");
///     app.Wait(1);
///     EXPECT_THAT(app.Texts(), Contains("Settings"));
///
/// Nothing leaves the machine: requests to any host but loopback fail at once. Errors that the frame loop catches
/// are counted in `Stats()`.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/native/recording_side.h"
#include "host/app_host.h"

namespace engine {
class Button;
}

namespace ladder::testing {

struct AppRunOptions {
    std::vector<std::string> editions;
    std::vector<std::filesystem::path> overlays;
    std::filesystem::path data;  // empty: a new temporary folder, removed with the AppRun
    int width = 1080, height = 1920;
    uint64_t seed = 1;
    std::string locale = "en_US";
    engine::Platform platform = engine::Platform::Android;
    bool editor = false;
    int fps = 60;
    bool verbose = false;
    /// The input has a keyboard, as a desktop window's has.
    bool keyboard = false;
    std::string scene = "Main";
    /// What the app finds on its command line after the program's name (a tool's job file).
    std::vector<std::string> arguments;
    /// Classes a test adds to the app's, for templates of its own.
    std::function<void(engine::Registry&)> registerMore;
};

class AppRun {
public:
    /// A press that found nothing to press: no such button showing, something over it, or no gate open. What the
    /// screen shows decides this, not a fault of the app, so a player that presses at random may pass over it.
    class Miss : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    explicit AppRun(AppRunOptions options = {});
    ~AppRun();

    engine::Run& run() { return host_->run(); }
    host::AppHost& host() { return *host_; }

    /// Steps `seconds` of unscaled time, at least one frame.
    void Wait(double seconds);
    void Frame();
    /// Steps until no request or worker is in flight (bounded).
    bool Settle();
    void Down(float x, float y);
    void Move(float x, float y);
    void Up(float x, float y);
    void Key(const std::string& name);
    /// Presses and releases the N-th visible button bound to Class.Handler, through real hit-testing. Throws Miss
    /// when there is none or something covers it.
    void Click(const std::string& binding, int index = 0);
    /// The buttons that Click reaches now: visible, bound, and not covered at their centre, in tree order, each as
    /// Click names it.
    struct BoundButton {
        std::string binding;
        int index = 0;
    };
    std::vector<BoundButton> Buttons();
    /// Types the open parental gate's product on its keys, as a grown-up would; the gate passes half a second later.
    /// Throws Miss when no gate is open.
    void PassParentGate();
    void Resize(int width, int height);
    void Pause();
    void Resume();
    /// Ends the app and starts it again on the same preferences.
    void Restart();

    nlohmann::json Find(const std::string& className);
    std::vector<std::string> Texts();
    nlohmann::json Prefs();
    nlohmann::json Stats();
    /// A message from the Android side to the root scene object; it arrives in the next frame, which this steps.
    void Message(const std::string& method, const std::string& text);
    /// The calls to the Android side since last asked: [{"class", "method", "args"}].
    nlohmann::json Calls();
    /// The names of the objects whose colliders touch that sphere.
    std::vector<std::string> Overlap(glm::vec3 center, float radius);
    /// Who answers for the Android side in this run: the desktop's answers, with every call recorded.
    engine::RecordingSide& android() { return *android_; }
    /// Draws the frame and writes it as PNG. Throws when it cannot.
    void Shot(const std::filesystem::path& file);

private:
    void Start();
    /// The visible buttons bound to Class.Handler, in tree order.
    std::vector<engine::Button*> BoundTo(const std::string& binding);
    /// The graphic that a press at the button's centre would reach is the button's own.
    bool Uncovered(engine::Button& button, std::string* cover = nullptr);
    AppRunOptions options_;
    std::filesystem::path ownedData_;
    std::unique_ptr<engine::Registry> registry_;
    std::unique_ptr<host::AppHost> host_;
    std::shared_ptr<engine::RecordingSide> android_;
};

}  // namespace ladder::testing
