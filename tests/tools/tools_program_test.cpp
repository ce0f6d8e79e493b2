// The built `ladder-tools` as a script or a maker runs it: what it exits with and what it prints.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "support/scratch_folder.h"

namespace fs = std::filesystem;
using ladder::testing::ScratchFolder;

namespace {

struct ProgramRun {
    int code = -1;
    std::string out;
    std::vector<std::string> errLines;
};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// Runs the tools in `folder` with `args`, with no display and none of the session's folders, as on a build server.
ProgramRun RunTools(const ScratchFolder& folder, const std::string& args) {
    fs::path dir = folder.path();
    std::string command =
        "cd '" + dir.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER HOME='" +
        dir.string() + "' XDG_DATA_HOME='" + dir.string() +
        "/share' '" LADDER_BUILD_DIR "/ladder-tools' --data tools-data " + args + " >out.txt 2>err.txt";
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(dir / "out.txt"), Lines(ReadText(dir / "err.txt"))};
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

}  // namespace

TEST(ToolsProgram, AJobExitsWithItsCodeAndAtMostOneLineOfItsOwn) {
    ScratchFolder folder;
    std::string out = (folder.path() / "out.png").string();
    struct Case {
        const char* name;
        std::string job;  // empty: no job file at all
        int code;
        std::string errLine;  // the one line it prints, from its start; empty: none
    };
    const Case cases[] = {
        {"written", R"({"type": "icon", "width": "64", "height": "64", "output": ")" + out + R"("})", 0, ""},
        {"no background",
         R"({"type": "icon", "width": "64", "height": "64", "picBg": "nowhere.png", "output": ")" + out + R"("})", 0,
         "ladder-tools: warning: "},
        {"missing", "", 1, "ladder-tools: job.json: there is no job file"},
        {"not JSON", "{\"type\": ", 1, "ladder-tools: job.json: "},
        {"unknown type", R"({"type": "poster", "output": ")" + out + R"("})", 1,
         "ladder-tools: job.json: there is no job of type"},
        {"unwritable", R"({"type": "icon", "width": "64", "height": "64", "output": "/proc/none/x.png"})", 1,
         "ladder-tools: job.json: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(folder.path() / "job.json");
        fs::remove(out);
        if (!c.job.empty()) folder.Write("job.json", c.job);
        ProgramRun run = RunTools(folder, "job.json");
        EXPECT_EQ(run.code, c.code);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(fs::exists(out), c.code == 0);
        if (c.errLine.empty()) {
            EXPECT_TRUE(run.errLines.empty()) << run.errLines.front();
            continue;
        }
        ASSERT_EQ(run.errLines.size(), 1u) << ReadText(folder.path() / "err.txt");
        EXPECT_TRUE(StartsWith(run.errLines[0], c.errLine)) << run.errLines[0];
    }
}

TEST(ToolsProgram, WhatCannotStartIsRefusedWithOneLine) {
    ScratchFolder folder;
    folder.Write("job.json", R"({"type": "icon"})");
    // Two wrong command lines, and the window of the screenshot tool with no display to open it on.
    for (const auto& [args, code] : {std::pair{"--all job.json", 2}, std::pair{"--root", 2}, std::pair{"", 1}}) {
        SCOPED_TRACE(args);
        ProgramRun run = RunTools(folder, args);
        EXPECT_EQ(run.code, code);
        ASSERT_EQ(run.errLines.size(), 1u);
        EXPECT_TRUE(StartsWith(run.errLines[0], "ladder-tools: ")) << run.errLines[0];
    }
}

TEST(ToolsProgram, AnUnattendedRunThatCannotWriteEndsWithTheReasonAndNoLibraryNoise) {
    ScratchFolder folder;
    folder.Write("blocked", "a file, not a folder");
    ProgramRun run = RunTools(folder, "--all --root blocked/root");
    EXPECT_EQ(run.code, 1);
    ASSERT_FALSE(run.errLines.empty());
    EXPECT_TRUE(StartsWith(run.errLines.back(), "ladder-tools: blocked/root/")) << run.errLines.back();
    EXPECT_NE(run.errLines.back().find("1.jpg: the capture could not be written"), std::string::npos);
    // Everything before it on standard error is the log's own warnings, never a library's notes.
    run.errLines.pop_back();
    for (const std::string& line : run.errLines) EXPECT_TRUE(StartsWith(line, "[warning] ")) << line;
}
