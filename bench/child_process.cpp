/*
 * Spawns a program with its output on a pipe and turns the bytes into lines held in a buffer.
 * ReadMore alone reads the pipe; WaitForLine takes lines from the buffer, while Drain throws
 * complete ones away. Wait drains as it polls for the exit, and Stop relies on Wait, so lines
 * still wanted must be taken before either is called.
 */
#include "child_process.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    // Close-on-exec keeps both pipe ends out of the new program; the copies made by dup2 below
    // stay open there.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end, or the pipe would never report end of file after the
    // child exits.
    close(pipeEnds[1]);
    output_ = pipeEnds[0];
}

ChildProcess::~ChildProcess() {
    if (Running()) Stop(1);
    if (output_ >= 0) close(output_);
}

bool ChildProcess::ReadMore(double seconds) {
    if (output_ < 0) return false;
    pollfd watch{output_, POLLIN, 0};
    // Zero seconds polls without blocking, which Drain relies on. The timeout is cut to whole
    // milliseconds: 0.0129 s waits 12 ms.
    if (poll(&watch, 1, static_cast<int>(seconds * 1000)) <= 0) return false;
    char buffer[4096];
    ssize_t got = read(output_, buffer, sizeof buffer);
    if (got <= 0) {
        close(output_);
        output_ = -1;
        return false;
    }
    pending_.append(buffer, static_cast<size_t>(got));
    return true;
}

std::optional<std::string> ChildProcess::WaitForLine(const std::string& text, double seconds) {
    auto start = Clock::now();
    for (;;) {
        // Buffered lines are searched before the clock is checked, so they are still found after
        // the pipe has closed. An empty text matches every line.
        for (size_t end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n')) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            if (line.find(text) != std::string::npos) return line;
        }
        double left = seconds - SecondsSince(start);
        if (left <= 0 || output_ < 0) return std::nullopt;
        ReadMore(left);
    }
}

void ChildProcess::Drain() {
    while (ReadMore(0)) {
    }
    // Keeps a line that has only partly arrived: "ab\ncd" leaves "cd" for the next read to
    // complete.
    size_t end = pending_.rfind('\n');
    if (end != std::string::npos) pending_.erase(0, end + 1);
}

double ChildProcess::CpuSeconds() const {
    std::ifstream file("/proc/" + std::to_string(pid_) + "/stat");
    std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command name may hold spaces; the fields after it are plain numbers.
    size_t afterName = all.rfind(')');
    if (afterName == std::string::npos) return 0;
    // Skips the parenthesis and the space, so the first word read is field 3.
    std::istringstream fields(all.substr(afterName + 2));
    std::string field;
    double ticks = 0;
    // Fields 3..15 of the line: user time is the 14th, system time the 15th.
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index >= 14) ticks += std::atof(field.c_str());
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The status is remembered because a child can be reaped only once. Death by a signal also gives
// -1, as a timeout does; only exited_ tells them apart.
int ChildProcess::Wait(double seconds) {
    if (pid_ <= 0) return -1;
    if (exited_) return status_;
    auto start = Clock::now();
    while (SecondsSince(start) < seconds) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            exited_ = true;
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return status_;
        }
        // A child blocked on a full pipe would never reach its exit.
        Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

int ChildProcess::Stop(double seconds) {
    if (!Running()) return status_;
    kill(pid_, SIGTERM);
    int status = Wait(seconds);
    // Tests exited_ rather than the status, since -1 may mean that SIGTERM did end it.
    if (exited_) return status;
    kill(pid_, SIGKILL);
    return Wait(seconds);
}

std::optional<std::string> OutputOf(const std::string& program, const std::vector<std::string>& arguments,
                                    double seconds) {
    ChildProcess child(program, arguments);
    if (!child.Running()) return std::nullopt;
    std::string all;
    auto start = Clock::now();
    for (;;) {
        // Each line gets only what is left of the total time. The loop ends at end of output or
        // when time runs out; a child still running a second later yields nothing and is stopped
        // by the destructor.
        std::optional<std::string> line = child.WaitForLine("", seconds - SecondsSince(start));
        if (!line) break;
        all += *line + "\n";
    }
    if (child.Wait(1) != 0) return std::nullopt;
    return all;
}

}  // namespace bench
