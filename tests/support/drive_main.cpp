// ladder-drive: the whole app with no window, on a stepped clock, steered one command a line from standard input.
// Each command is answered by one flushed line of JSON.

#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>

#include "engine/input/input.h"
#include "engine/scene/log.h"
#include "support/app_run.h"
#include "support/collection_input.h"
#include "support/drive_screens.h"

using nlohmann::json;

namespace {

// Splits on runs of white space, so a blank line gives an empty list. `main` drops such lines
// before `Execute`, which reads the first word unchecked.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Reads the word at `index` as a float. The error texts begin with `words[0]`, the command, so the
// list must not be empty.
float Number(const std::vector<std::string>& words, size_t index) {
    if (index >= words.size()) throw std::runtime_error(words[0] + ": missing a number");
    size_t used = 0;
    float value = std::stof(words[index], &used);
    // `std::stof` stops at the first character it cannot use: for `12px` it gives 12 with `used`
    // at 2 of 4 characters, which is refused here rather than passed on as 12. A word that does
    // not start with a number makes `stof` throw by itself.
    if (used != words[index].size()) throw std::runtime_error(words[0] + ": '" + words[index] + "' is not a number");
    return value;
}

// Runs one command and gives the JSON value for its reply. Failures leave as exceptions, which
// `main` turns into an error reply.
json Execute(ladder::testing::AppRun& app, const std::string& line) {
    auto words = Words(line);
    const std::string& command = words[0];
    if (command == "wait") {
        app.Wait(Number(words, 1));
    } else if (command == "settle") {
        if (!app.Settle()) throw std::runtime_error("settle: still busy");
    } else if (command == "down" || command == "move" || command == "up") {
        // Both numbers are read before the pointer is touched, so a line with a bad `y` changes
        // nothing.
        float x = Number(words, 1), y = Number(words, 2);
        if (command == "down") app.Down(x, y);
        if (command == "move") app.Move(x, y);
        if (command == "up") app.Up(x, y);
    } else if (command == "key") {
        if (words.size() < 2) throw std::runtime_error("key: which key?");
        app.Key(words[1]);
    } else if (command == "click") {
        if (words.size() < 2) throw std::runtime_error("click: which Class.Handler?");
        // The optional number is cut to an integer, and is 0 when left out.
        app.Click(words[1], words.size() > 2 ? static_cast<int>(Number(words, 2)) : 0);
    } else if (command == "resize") {
        app.Resize(static_cast<int>(Number(words, 1)), static_cast<int>(Number(words, 2)));
    } else if (command == "pause") {
        app.Pause();
    } else if (command == "resume") {
        app.Resume();
    } else if (command == "find") {
        if (words.size() < 2) throw std::runtime_error("find: which class?");
        return app.Find(words[1]);
    } else if (command == "texts") {
        return app.Texts();
    } else if (command == "prefs") {
        return app.Prefs();
    } else if (command == "stats") {
        return app.Stats();
    } else if (command == "message") {
        if (words.size() < 2) throw std::runtime_error("message: which method?");
        // The text is the rest of the line as it stands, spaces and all.
        auto start = line.find(words[1]) + words[1].size();
        std::string text = start < line.size() ? line.substr(start + 1) : std::string();
        app.Message(words[1], text);
    } else if (command == "calls") {
        return app.Calls();
    } else if (command == "overlap") {
        return app.Overlap({Number(words, 1), Number(words, 2), Number(words, 3)}, Number(words, 4));
    } else if (command == "keyboard") {
        // As a desktop window: the input has a keyboard, so screens may show their keys.
        app.run().system<engine::Input>().hasKeyboard = words.size() < 2 || words[1] != "off";
    } else if (command == "show") {
        // `ShowScreen` runs inside the condition: a known name has its screen shown right here,
        // and an unknown one gets the list of names as its error.
        if (words.size() < 2 || !ladder::testing::ShowScreen(words[1])) {
            std::string names;
            for (const std::string& name : ladder::testing::ScreenNames()) names += " " + name;
            throw std::runtime_error("show: one of" + names);
        }
        app.Frame();
    } else if (command == "shot") {
        if (words.size() < 2) throw std::runtime_error("shot: which file?");
        app.Shot(words[1]);
    } else {
        throw std::runtime_error("unknown command '" + command + "'");
    }
    // Commands with nothing to tell end here, and their reply carries a JSON null as `value`.
    return nullptr;
}

}  // namespace

// The exit code is 0 for help, the end of input or a quit, 2 for bad options and 1 when the app
// fails to start. A failed command does not change it.
int main(int argc, char** argv) {
    host::LaunchOptions launch = host::ParseLaunchOptions(argc, argv, host::OptionSet::Drive);
    if (launch.help) {
        std::fputs(host::LaunchHelp("ladder-drive", host::OptionSet::Drive).c_str(), stdout);
        return 0;
    }
    if (!launch.error.empty()) {
        std::fprintf(stderr, "ladder-drive: %s\n", launch.error.c_str());
        return 2;
    }
    ladder::testing::AppRunOptions options;
    options.editions = launch.editions;
    options.overlays = launch.overlays;
    options.data = launch.data;
    // The width decides for both: without one above 0, a height given alone is not taken over.
    if (launch.width > 0) options.width = launch.width, options.height = launch.height;
    options.seed = host::LaunchSeed(launch);
    options.locale = launch.locale;
    options.platform = launch.platform.value_or(engine::Platform::Android);
    options.editor = launch.editor;
    options.fps = launch.fps;
    if (!launch.scene.empty()) options.scene = launch.scene;
    options.verbose = launch.verbose;
    // Lets the scenes of an overlay name `CollectionInput`.
    options.registerMore = ladder::testing::RegisterSupportClasses;
    std::unique_ptr<ladder::testing::AppRun> running;
    try {
        running = std::make_unique<ladder::testing::AppRun>(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ladder-drive: %s\n", error.what());
        return 1;
    }
    ladder::testing::AppRun& app = *running;
    for (std::string line; std::getline(std::cin, line);) {
        if (Words(line).empty()) continue;
        json reply;
        // An exception ends the one command, not the session: it is answered with its text and the
        // loop reads on.
        try {
            reply = {{"ok", true}, {"value", Execute(app, line)}};
        } catch (const std::exception& error) {
            reply = {{"ok", false}, {"error", error.what()}};
        }
        // Asked after the command has run, so the command that brings the quit about is still
        // answered, with `quit` set, before the loop ends.
        if (app.run().QuitRequested()) reply["quit"] = true;
        std::cout << reply.dump() << std::endl;
        if (app.run().QuitRequested()) break;
    }
    return 0;
}
