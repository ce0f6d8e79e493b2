/*
 * Plays a seeded stream of random input against a running app and reports the first thing that
 * goes wrong as a string, empty when nothing did. Play() runs the loop: Act() draws one weighted
 * action and plays it, the log sink gathers errors in errors_, and Caught() drains them. At
 * checkpoints ReturnHome() presses its way back and TimeRuns() measures a tween. Random choices
 * all draw from random_, so a draw that is added, dropped or moved changes the rest of a seed's
 * run.
 */
#include "support/monkey.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <mutex>
#include <sstream>

#include "engine/animation/tween.h"
#include "engine/native/native.h"
#include "engine/scene/log.h"
#include "host/desktop_ads.h"
#include "screens/home/ui_home_base.h"
#include "screens/privacy/ui_privacy.h"
#include "ui/view/back_key.h"

namespace ladder::testing {

namespace {
constexpr size_t kTailLength = 40;
constexpr int kHomePresses = 8;
constexpr double kSettleSeconds = 0.5;
constexpr size_t kHugeText = 1 << 20;
constexpr int kOddSizeLow = 100, kOddSizeHigh = 3000;
constexpr float kProbeRise = 1, kProbeSeconds = 1;
constexpr double kProbeWait = 0.5;

struct Size {
    int width, height;
};
constexpr std::array<Size, 4> kSizes{{{480, 800}, {1080, 1920}, {1920, 1080}, {2732, 2048}}};
// Restart() goes back to this size, so it must agree with the initial width_ and height_ in the
// class.
constexpr Size kStartSize{1080, 1920};
// Every key a screen reads: the climbs' two moves, the back key, and the arrows that turn the learning cards.
constexpr std::array<const char*, 5> kKeys{"space", "s", "escape", "left", "right"};

// Guards errors_, which the log sink fills and Caught() empties, so a line logged from another
// thread cannot race with the drain.
std::mutex errorsMutex;

/// What a phone's side could send, and some that it never should.
std::vector<std::string> HostileTexts() {
    // A seed picks by position, so inserting a text changes what older seeds send. The explicit
    // length of 10 keeps the text with a zero byte whole; without it the string would end after
    // "nul".
    return {"",
            std::string(kHugeText, 'A'),
            "\xff\xfe\xc3\x28\xa0\xa1",
            std::string("nul\0inside", 10),
            R"({"version": "99999999999999999999", "data": [1, {"a": null}], "url": "http://127.0.0.1:1/x"})",
            R"({"code": 0, "result": {"versionName": "-1", "downloadUrl": "../../../etc/passwd"}})",
            "{\"unterminated\": [",
            "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
            "null",
            "-1",
            "-2147483649",
            "99999999999999999999999999",
            "1e308",
            "NaN",
            "320:50",
            "-5:-7",
            "99999999:99999999",
            ":",
            "admob",
            "gdt",
            "../../../../etc/passwd",
            "..\\..\\..\\windows\\win.ini",
            "/tmp/../../root/.ssh/id_rsa",
            "%s%s%n%x",
            "\xe4\xbd\xa0\xe5\xa5\xbd \xf0\x9f\x98\x80"};
}

// Index 0 is left out: a binding "A" reads "A" for its first button and "A 2" for index 2.
std::string Describe(const AppRun::BoundButton& button) {
    return button.binding + (button.index ? " " + std::to_string(button.index) : "");
}

// Keeps a note to one short printable line. The limit counts input bytes, so 24 unprintable ones
// come out as 96 characters, a newline as \x0a. The megabyte text becomes 24 letters and "...
// (1048576 bytes)"; a text of exactly 24 bytes gets no suffix.
std::string Shorten(const std::string& text) {
    constexpr size_t kShown = 24;
    std::string shown;
    for (char c : text.substr(0, kShown)) {
        // Plain char may be signed; without the cast a byte above 0x7f would be negative and index
        // outside kHex.
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
            shown += c;
        } else {
            static constexpr char kHex[] = "0123456789abcdef";
            shown += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
        }
    }
    if (text.size() > kShown) shown += "... (" + std::to_string(text.size()) + " bytes)";
    return shown;
}
}  // namespace

// The seed is read from options_, not from the moved-from parameter, so options_ must stay
// declared before random_.
Monkey::Monkey(Options options) : options_(std::move(options)), random_(options_.seed) {
    // Warnings are the app's answer to most hostile messages; errors are what the frame loop caught.
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
        if (level != engine::LogLevel::Error) return;
        std::lock_guard lock(errorsMutex);
        errors_.push_back(line);
    });
    // The edition goes after those already in the run's options, and the seed replaces theirs. The
    // app is built last, with the sink in place, so errors logged while it starts count too.
    AppRunOptions run = options_.run;
    if (!options_.edition.empty()) run.editions.push_back(options_.edition);
    run.seed = options_.seed;
    app_ = std::make_unique<AppRun>(std::move(run));
}

Monkey::~Monkey() {
    // The sink captures this. It has to go before the members do: errors_ is destroyed ahead of
    // app_, and a line logged during the app's teardown would otherwise write to a dead vector.
    engine::Log::SetSink(nullptr);
}

std::string Monkey::Play() {
    for (int action = 0; action < options_.actions; ++action) {
        try {
            Act();
        } catch (const AppRun::Miss& missed) {
            // A press with nothing to press, such as a key that a pop-up's animation still covers: the app is not at
            // fault.
            Note(std::string("missed: ") + missed.what());
        } catch (const std::exception& thrown) {
            // Anything else came out of the app past its frame loop: a resize, a key or a press that landed.
            return std::string("thrown: ") + thrown.what();
        }
        // Errors are looked at before a restart, so a fault in the action that made the app quit
        // is still reported.
        std::string fault = Caught();
        if (!fault.empty()) return fault;
        RestartIfQuit();
        // With 1000 actions and a checkpoint every 150, the walks home come after 150, 300 and so
        // on to 900, and after the last action. checkpointEvery must not be zero, as it is a
        // divisor.
        if ((action + 1) % options_.checkpointEvery == 0 || action + 1 == options_.actions) {
            Note("home");
            std::string stuck = ReturnHome();
            if (stuck.empty()) stuck = TimeRuns();
            if (stuck.empty()) stuck = Caught();
            if (!stuck.empty()) return stuck;
        }
    }
    return {};
}

void Monkey::Act() {
    // Weights: what a child does most is press what it sees.
    enum Kind { kTap, kDrag, kKey, kClick, kWait, kResize, kPause, kMessage, kGate, kRestart, kKinds };
    // One weight for each Kind, in the enum's order. They add up to 100, so a click is 30 percent
    // of the actions and a restart 1. A kind added without a weight still compiles, but gets 0 and
    // is never drawn.
    static constexpr std::array<int, kKinds> kWeights{18, 8, 14, 30, 8, 4, 3, 12, 2, 1};
    std::discrete_distribution<int> kind(kWeights.begin(), kWeights.end());
    switch (kind(random_)) {
        case kTap:
            return Tap();
        case kDrag:
            return Drag();
        case kKey: {
            const char* key = kKeys[Pick(static_cast<int>(kKeys.size()))];
            Note(std::string("key ") + key);
            return app_->Key(key);
        }
        case kClick:
            return ClickAny();
        case kWait: {
            double seconds = Uniform(0.05, 2.5);
            Note("wait " + std::to_string(seconds));
            return app_->Wait(seconds);
        }
        case kResize:
            return ResizeAny();
        case kPause:
            return PauseAWhile();
        case kMessage:
            return SendAny();
        case kGate:
            // Without a gate on screen the action is spent on nothing: no note and no frame.
            if (app_->Find("UIParentGate").empty()) return;
            Note("pass the parental gate");
            app_->PassParentGate();
            return app_->Wait(kSettleSeconds);
        default:
            Note("restart");
            return Restart();
    }
}

void Monkey::Tap() {
    // width_ and height_ follow the last resize, so the point falls on the screen as it is now.
    float x = static_cast<float>(Uniform(0, width_)), y = static_cast<float>(Uniform(0, height_));
    Note("tap " + std::to_string(x) + " " + std::to_string(y));
    app_->Down(x, y);
    app_->Up(x, y);
}

void Monkey::Drag() {
    float x = static_cast<float>(Uniform(0, width_)), y = static_cast<float>(Uniform(0, height_));
    float toX = static_cast<float>(Uniform(0, width_)), toY = static_cast<float>(Uniform(0, height_));
    // Two to nine moves. With 4 steps they land at 0.25, 0.5, 0.75 and 1 of the way, so the last
    // one is already at the point of release.
    int steps = 2 + Pick(8);
    Note("drag " + std::to_string(x) + " " + std::to_string(y) + " to " + std::to_string(toX) + " " +
         std::to_string(toY));
    app_->Down(x, y);
    for (int step = 1; step <= steps; ++step) {
        float along = static_cast<float>(step) / static_cast<float>(steps);
        app_->Move(x + (toX - x) * along, y + (toY - y) * along);
    }
    app_->Up(toX, toY);
}

void Monkey::ClickAny() {
    std::vector<AppRun::BoundButton> buttons = app_->Buttons();
    if (buttons.empty()) {
        Note("click: no button");
        return app_->Frame();
    }
    const AppRun::BoundButton& button = buttons[Pick(static_cast<int>(buttons.size()))];
    Note("click " + Describe(button));
    app_->Click(button.binding, button.index);
}

void Monkey::ResizeAny() {
    // One resize in three takes an odd size, each side drawn on its own from 100 to 2999; the
    // others take a listed one.
    if (Pick(3) == 0) {
        width_ = kOddSizeLow + Pick(kOddSizeHigh - kOddSizeLow);
        height_ = kOddSizeLow + Pick(kOddSizeHigh - kOddSizeLow);
    } else {
        Size size = kSizes[Pick(static_cast<int>(kSizes.size()))];
        width_ = size.width;
        height_ = size.height;
    }
    Note("resize " + std::to_string(width_) + " " + std::to_string(height_));
    app_->Resize(width_, height_);
}

void Monkey::PauseAWhile() {
    // May be 0, which resumes the app without a frame in between.
    int frames = Pick(30);
    Note("pause " + std::to_string(frames) + " frames");
    app_->Pause();
    for (int frame = 0; frame < frames; ++frame) app_->Frame();
    app_->Resume();
}

void Monkey::SendAny() {
    std::vector<Target> takers = Takers();
    // heard_ remembers each target once and is never trimmed, not even by a restart, so names from
    // earlier screens stay available.
    for (const Target& taker : takers) {
        if (std::find(heard_.begin(), heard_.end(), taker) == heard_.end()) heard_.push_back(taker);
    }
    // A message for a screen that has gone comes as often as one for a live one.
    const std::vector<Target>& from = takers.empty() || Pick(2) == 0 ? heard_ : takers;
    // The takers were just merged into heard_, so this is empty only when no target has been seen
    // since the monkey was made.
    if (from.empty()) return app_->Frame();
    Send(from[Pick(static_cast<int>(from.size()))], HostileText(), Pick(4) == 0);
}

void Monkey::Send(const Target& target, const std::string& text, bool twice) {
    Note("message " + target.first + " " + target.second + " \"" + Shorten(text) + "\"" + (twice ? " twice" : ""));
    auto& native = app_->run().system<engine::Native>();
    // Both copies of a double message are posted before the frame is stepped. Half of the doubles
    // get a third copy after it, when the first two may already have changed the screen.
    native.Post(target.first, target.second, text);
    if (twice) native.Post(target.first, target.second, text);
    app_->Frame();
    if (twice && Pick(2) == 0) {
        native.Post(target.first, target.second, text);
        app_->Frame();
    }
}

std::string Monkey::HostileText() {
    // Built once, so the megabyte text is not made anew for each message.
    static const std::vector<std::string> texts = HostileTexts();
    return texts[Pick(static_cast<int>(texts.size()))];
}

std::vector<Monkey::Target> Monkey::Takers() {
    std::vector<Target> takers;
    const engine::Registry& registry = app_->run().registry();
    app_->run().scene.Walk(
        [&](engine::GameObject& object) {
            for (auto& component : object.components()) {
                if (!component->IsAlive()) continue;
                // Climbs the base classes too, since a component also takes the messages its bases
                // declare. An object with two components that take the same message is listed
                // twice and so drawn more often.
                for (const engine::ClassInfo* info = registry.ClassOf(*component); info; info = info->base) {
                    for (const auto& message : info->messages) takers.emplace_back(object.name, message.first);
                }
            }
        },
        false);
    return takers;
}

bool Monkey::AtHome() {
    if (app_->run().scene.FindObject(host::StandInAdPanel::kObjectName)) return false;
    // With nothing on top the cast yields null, which counts as not at home.
    return dynamic_cast<UIHomeBase*>(BackKey::Topmost(app_->run())) != nullptr;
}

// Tries up to kHomePresses presses, looking at the top screen afresh before each. Even presses use
// the back key and odd ones a button, so a screen that ignores one way out still gets the other.
// The path collects what was on top and what was tried, for the dead-end report.
std::string Monkey::ReturnHome() {
    app_->Wait(kSettleSeconds);
    std::string path;
    for (int press = 0; press < kHomePresses; ++press) {
        RestartIfQuit();
        if (AtHome()) return {};
        engine::Component* top = BackKey::Topmost(app_->run());
        std::string where = top ? top->Describe() : "nothing";
        // The notice asks a grown-up; the way on is its Yes.
        if (dynamic_cast<UIPrivacy*>(top)) {
            path += " [" + where + ": yes]";
            Press("UIPrivacy.OnClickBtnYes", 0);
        } else if (press % 2 == 0) {
            path += " [" + where + ": back key]";
            app_->Key("escape");
        } else {
            std::vector<AppRun::BoundButton> buttons = app_->Buttons();
            // Searches from the end of the list, so of several ways back the last one listed is
            // pressed.
            auto way = std::find_if(buttons.rbegin(), buttons.rend(), [](const AppRun::BoundButton& button) {
                return button.binding.ends_with("Back") || button.binding.ends_with("Home") ||
                       button.binding.ends_with("Close");
            });
            if (way == buttons.rend()) {
                path += " [" + where + ": no way back showing]";
            } else {
                path += " [" + where + ": " + Describe(*way) + "]";
                Press(way->binding, way->index);
            }
        }
        app_->Wait(kSettleSeconds);
    }
    // The loop checks before it presses, so the result of the last press is judged here.
    RestartIfQuit();
    if (AtHome()) return {};
    return "dead end: no way back home in " + std::to_string(kHomePresses) + " presses:" + path;
}

void Monkey::Press(const std::string& binding, int index) {
    try {
        app_->Click(binding, index);
    } catch (const AppRun::Miss& missed) {
        // A miss only uses up one of the presses; ReturnHome() waits and tries again.
        Note(std::string("missed: ") + missed.what());
    }
}

std::string Monkey::TimeRuns() {
    engine::Run& run = app_->run();
    if (run.time.timeScale != 1) return "time stands at home: time scale " + std::to_string(run.time.timeScale);
    engine::GameObject& probe = run.scene.Create("MonkeyProbe");
    engine::Tweens::MoveY(probe, probe, kProbeRise, kProbeSeconds);
    // Half of the one-second tween, so the probe should be strictly between 0 and 1: at 0 the
    // tween never moved, at 1 it ran too fast. The probe is destroyed before the verdict, so
    // neither outcome leaves it in the scene.
    app_->Wait(kProbeWait);
    float risen = probe.position().y;
    run.scene.Destroy(&probe);
    app_->Frame();
    if (risen <= 0 || risen >= kProbeRise) return "tweens stand at home: the probe rose " + std::to_string(risen);
    return {};
}

std::string Monkey::Caught() {
    std::lock_guard lock(errorsMutex);
    if (errors_.empty()) return {};
    // Only the first error is reported; the rest are dropped with it, so they are not blamed on a
    // later action.
    std::string fault = "caught error: " + errors_.front();
    errors_.clear();
    return fault;
}

void Monkey::RestartIfQuit() {
    if (!app_->run().QuitRequested()) return;
    Note("the app quit: start it again");
    Restart();
}

void Monkey::Restart() {
    // Added before the restart, while the ending run's frame count can still be read; frames()
    // adds the live run's count on top.
    frames_ += app_->run().time.frameCount;
    app_->Restart();
    width_ = kStartSize.width;
    height_ = kStartSize.height;
}

void Monkey::Note(std::string action) {
    // endl flushes, and actions are noted before they are played, so the one that crashes the app
    // is already printed.
    if (options_.trace) std::cout << "monkey: " << action << std::endl;
    tail_.push_back(std::move(action));
    // The 41st note pushes out the oldest. Misses and walks home take places here as well.
    if (tail_.size() > kTailLength) tail_.pop_front();
}

std::string Monkey::Tail() const {
    std::ostringstream out;
    for (const std::string& action : tail_) out << "  " << action << "\n";
    return out.str();
}

int Monkey::Pick(int count) {
    // Gives 0 to count - 1. A count of 0 also gives 0, so callers that index a list must rule out
    // an empty one first.
    return std::uniform_int_distribution<int>(0, std::max(0, count - 1))(random_);
}

double Monkey::Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
}

}  // namespace ladder::testing
