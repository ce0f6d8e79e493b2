#pragma once
/// A child at the controls, and a hostile phone under the app: random taps, drags, keys, clicks on whatever button
/// is showing, resizes, pauses, app restarts, and messages from the Android side with broken texts, some of them
/// late (for an object that has gone) or twice. Every few actions it walks back to the home screen, as a child who
/// got lost would, and checks that time runs there.
///
///     Monkey monkey({.edition = "gp", .seed = 7, .actions = 2000});
///     std::string fault = monkey.Play();   // empty when the app held
///     if (!fault.empty()) std::cout << fault << monkey.Tail();
///
/// The same edition, seed and action count play the same actions, so a fault can be replayed; `trace` prints each
/// action as it is played, for a replay of a crash.

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/app_run.h"

namespace ladder::testing {

class Monkey {
public:
    struct Options {
        std::string edition;  // empty: the game as it ships, with no edition laid over it
        uint64_t seed = 1;
        int actions = 1000;
        /// Actions between two walks back home.
        int checkpointEvery = 150;
        bool trace = false;
        /// The rest of the run's options, such as overlays and a test's own classes; the edition and the seed above
        /// are added to them.
        AppRunOptions run;
    };

    explicit Monkey(Options options);
    ~Monkey();

    /// Plays the actions; what went wrong first, or empty.
    std::string Play();
    /// The last actions played, oldest first, one a line.
    std::string Tail() const;
    /// The frames stepped so far, over every restart.
    int64_t frames() const { return frames_ + app_->run().time.frameCount; }
    AppRun& app() { return *app_; }

    /// The back key, or a visible Back or Home button, until the home screen is on top; what stood in the way, or
    /// empty. A run that quits on the way is started again.
    std::string ReturnHome();
    /// The home screen is on top: no pop-up, screen or stand-in ad over it.
    bool AtHome();
    /// Empty when the game clock runs at its normal pace and tweens move on it.
    std::string TimeRuns();

private:
    using Target = std::pair<std::string, std::string>;  // object name, message

    void Act();
    void Tap();
    void Drag();
    void ClickAny();
    void ResizeAny();
    void PauseAWhile();
    void SendAny();
    void Send(const Target& target, const std::string& text, bool twice);
    std::string HostileText();
    /// The objects that take messages now, with their messages, in tree order.
    std::vector<Target> Takers();
    /// What the frame loop has caught since the last look, or empty.
    std::string Caught();
    void RestartIfQuit();
    void Restart();
    /// A click that may miss while a pop-up still slides in.
    void Press(const std::string& binding, int index);
    void Note(std::string action);
    int Pick(int count);
    double Uniform(double low, double high);

    Options options_;
    std::mt19937_64 random_;
    std::unique_ptr<AppRun> app_;
    int width_ = 1080, height_ = 1920;
    int64_t frames_ = 0;
    std::deque<std::string> tail_;
    std::vector<Target> heard_;
    std::vector<std::string> errors_;
};

}  // namespace ladder::testing
