#pragma once
/// Runs external programs for the maker's tools (nothing in the game calls it). Arguments are one string, split into
/// words at spaces, a pair of double quotes keeping spaces inside one word; no shell ever reads them, so a file name
/// in them cannot turn into a second command.
///
///     bool ok = RunCmd::ExecuteProgram("optipng", "-quiet \"store icon.png\"", outputDir);
///     RunCmd::main().Run("zip", "-r pack.zip GameRes", workDir);   // waits, reading what it prints
///
/// `Run` reads the program's output and error streams together, as they come, so a program that fills one of them
/// while nobody reads it cannot stall the two.

#include <string>
#include <vector>

#include <sys/types.h>

#include "app/core/singleton.h"

/// A started program with its standard input, output and error connected to us; closing it (or destroying it) closes
/// the pipes and waits for the program to end.
class CmdProcess {
public:
    CmdProcess() = default;
    CmdProcess(pid_t pid, int input, int output, int error) : pid(pid), input(input), output(output), error(error) {}
    CmdProcess(CmdProcess&& other) noexcept;
    CmdProcess& operator=(CmdProcess&& other) noexcept;
    CmdProcess(const CmdProcess&) = delete;
    CmdProcess& operator=(const CmdProcess&) = delete;
    ~CmdProcess() { Close(); }

    bool IsStarted() const { return pid > 0; }
    /// Reads the output and the error streams to their ends, both at once; the texts, decoded as UTF-8 as they are.
    void ReadToEnd(std::string& out, std::string& err);
    /// The exit code once the program has ended (-1 when it was stopped by a signal or never started).
    int Close();

    pid_t pid = -1;
    int input = -1, output = -1, error = -1;

private:
    int exitCode_ = -1;
};

class RunCmd : public Singleton<RunCmd> {
public:
    /// How long ExecuteProgram waits for the program.
    static constexpr int WAIT_MS = 100000;

    void Init() {}

    /// Runs the program in `workDir` and waits up to `waitMs`: true when it ended with 0 or was still running then,
    /// false when it ended otherwise or could not be started. One still running is ended (a polite signal, then a
    /// kill a second later) and reaped, so nothing is left behind.
    static bool ExecuteProgram(const std::string& exeFilename, const std::string& args, const std::string& workDir,
                               int waitMs = WAIT_MS);
    /// Backslashes for the tools that want them; the macOS editor keeps forward slashes.
    static std::string FormatPath(const std::string& path);
    /// Starts the program, reads all it prints and waits for it to end.
    void Run(const std::string& cmd, const std::string& args, const std::string& workdir);
    /// Starts the program with its three standard streams connected; in `workdir` unless that is empty.
    CmdProcess CreateCmdProcess(const std::string& cmd, const std::string& args, const std::string& workdir);

    /// The words of an argument string.
    static std::vector<std::string> SplitArgs(const std::string& args);
};
