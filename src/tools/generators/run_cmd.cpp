/*
 * Starts external programs and collects their exit codes, in one of two ways. ExecuteProgram
 * leaves the child on the standard streams it inherits and polls for its end up to a limit. Run
 * and CreateCmdProcess connect three pipes instead and hand them, with the pid, to a CmdProcess,
 * which then owns the descriptors and the duty to reap the child. Its order of use is start,
 * ReadToEnd, Close, since Close shuts the pipes before it waits. A value of -1 marks a closed
 * descriptor or a pid no longer held.
 */
#include "tools/generators/run_cmd.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/core/common.h"
#include "engine/scene/log.h"

extern char** environ;

namespace {

constexpr int kPollStepMs = 10;
/// How long a program that outlived its wait has to end on the polite signal before it is killed.
constexpr int kEndGraceMs = 1000;
constexpr size_t kReadChunk = 4096;

// Resetting the number matters: the system hands closed numbers out again, so a second close could
// hit an unrelated file.
void CloseFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

/// Starts `cmd` with `args` in `workdir`; with `pipes`, its standard streams go to new pipes whose other ends are
/// returned in `process`. -1 when it could not be started.
pid_t Spawn(const std::string& cmd, const std::string& args, const std::string& workdir, CmdProcess* process) {
    std::vector<std::string> words = RunCmd::SplitArgs(args);
    words.insert(words.begin(), cmd);
    std::vector<char*> argv;
    // argv points into the strings of `words`, so `words` must not change from here until the
    // spawn call has returned.
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    std::array<int, 2> in{-1, -1}, out{-1, -1}, err{-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (process) {
        if (::pipe(in.data()) != 0 || ::pipe(out.data()) != 0 || ::pipe(err.data()) != 0) {
            for (int* fd : {&in[0], &in[1], &out[0], &out[1], &err[0], &err[1]}) CloseFd(*fd);
            posix_spawn_file_actions_destroy(&actions);
            return -1;
        }
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
        // The child drops the original numbers once they are duplicated; if it kept in[1], it
        // would hold its own input open and never see its end.
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    }
    if (!workdir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workdir.c_str());
    pid_t pid = -1;
    int failed = posix_spawnp(&pid, cmd.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child's ends are closed on this side too: while out[1] or err[1] stayed open here,
    // ReadToEnd would never reach the end of the stream.
    CloseFd(in[0]);
    CloseFd(out[1]);
    CloseFd(err[1]);
    if (failed != 0) {
        engine::Log::Warn("RunCmd: ", cmd, " could not be started");
        for (int* fd : {&in[1], &out[0], &err[0]}) CloseFd(*fd);
        return -1;
    }
    if (process) *process = CmdProcess(pid, in[1], out[0], err[0]);
    return pid;
}

int ExitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Waits up to `ms` for the program to end: its exit code once it has ended and been reaped (-1 when a signal ended
/// it or the wait failed), nothing while it still runs.
std::optional<int> WaitFor(pid_t pid, int ms) {
    // The time is the sum of the sleeps, not a clock reading. With `ms` 25 the program is checked
    // at 0, 10, 20 and 30, then given up; with 0 it is checked once.
    for (int waited = 0;; waited += kPollStepMs) {
        int status = 0;
        pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) return ExitCodeOf(status);
        if (done < 0 && errno != EINTR) return -1;
        if (waited >= ms) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollStepMs));
    }
}

/// Ends a program that outlived its wait and reaps it, so that it neither runs on nor stays behind as a zombie.
void EndProgram(pid_t pid) {
    ::kill(pid, SIGTERM);
    // This tests whether there is a result at all, so an exit code of 0 also counts as ended.
    if (WaitFor(pid, kEndGraceMs)) return;
    ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

CmdProcess::CmdProcess(CmdProcess&& other) noexcept {
    *this = std::move(other);
}

CmdProcess& CmdProcess::operator=(CmdProcess&& other) noexcept {
    if (this == &other) return *this;
    Close();
    // The source is left with -1 in these four fields, so its destructor neither closes the pipes
    // nor waits for the program.
    pid = std::exchange(other.pid, -1);
    input = std::exchange(other.input, -1);
    output = std::exchange(other.output, -1);
    error = std::exchange(other.error, -1);
    exitCode_ = other.exitCode_;
    return *this;
}

void CmdProcess::ReadToEnd(std::string& out, std::string& err) {
    // A program that reads its input to the end would otherwise keep waiting, and its output
    // streams would stay open.
    CloseFd(input);
    std::array<char, kReadChunk> buffer{};
    while (output >= 0 || error >= 0) {
        // poll ignores negative descriptors, so a stream that has ended drops out while the other
        // is still read.
        std::array<pollfd, 2> fds{pollfd{output, POLLIN, 0}, pollfd{error, POLLIN, 0}};
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            ssize_t n = ::read(fds[i].fd, buffer.data(), buffer.size());
            if (n > 0) {
                (i == 0 ? out : err).append(buffer.data(), static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                CloseFd(i == 0 ? output : error);
            }
        }
    }
    CloseFd(output);
    CloseFd(error);
}

int CmdProcess::Close() {
    // The pipes go before the wait, so a program still writing gets a broken pipe instead of
    // blocking on a full one.
    CloseFd(input);
    CloseFd(output);
    CloseFd(error);
    if (pid > 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        exitCode_ = ExitCodeOf(status);
        pid = -1;
    }
    return exitCode_;
}

// Quotes just switch the splitting at spaces off and on and are dropped themselves: `-o "a b"c`
// gives `-o` and `a bc`, and `""` gives an empty word. A quote cannot be escaped, and runs of
// spaces make no empty words.
std::vector<std::string> RunCmd::SplitArgs(const std::string& args) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (char c : args) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (c == ' ' && !quoted) {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

bool RunCmd::ExecuteProgram(const std::string& exeFilename, const std::string& args, const std::string& workDir,
                            int waitMs) {
    pid_t pid = Spawn(exeFilename, args, workDir, nullptr);
    if (pid <= 0) return false;
    if (std::optional<int> code = WaitFor(pid, waitMs)) return *code == 0;
    engine::Log::Warn("RunCmd: ", exeFilename, " was still running after ", waitMs, " ms; it was ended");
    EndProgram(pid);
    return true;
}

std::string RunCmd::FormatPath(const std::string& path) {
    std::string formatted = path;
    for (char& c : formatted)
        if (c == '/') c = '\\';
    if (Common::isMac() && Common::isEditor()) {
        for (char& c : formatted)
            if (c == '\\') c = '/';
    }
    return formatted;
}

void RunCmd::Run(const std::string& cmd, const std::string& args, const std::string& workdir) {
    CmdProcess process = CreateCmdProcess(cmd, args, workdir);
    if (!process.IsStarted()) return;
    std::string out, err;
    process.ReadToEnd(out, err);
    process.Close();
}

CmdProcess RunCmd::CreateCmdProcess(const std::string& cmd, const std::string& args, const std::string& workdir) {
    CmdProcess process;
    // The returned pid is not needed: after a failed start `process` keeps its defaults and
    // IsStarted is false.
    Spawn(cmd, args, workdir, &process);
    return process;
}
