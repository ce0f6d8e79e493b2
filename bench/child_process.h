#pragma once
/// A program that the benchmarks start and watch: spawned without a shell, its standard output and error read as
/// lines through one pipe, its processor time and peak memory read from the system. Ended and reaped with the object.
///
///     ChildProcess floor("build/release/ladder-floor", {"--size", "540x960"});
///     std::optional<std::string> line = floor.WaitForLine("first-frame", 30);

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace bench {

class ChildProcess {
public:
    /// Starts `program` (a path, or a name looked up on PATH) with `arguments`. `Running()` is false when it cannot.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    bool Running() const { return pid_ > 0 && !exited_; }
    pid_t pid() const { return pid_; }
    /// The next line that contains `text`, reading past the others; nothing when the program ends or `seconds` pass.
    std::optional<std::string> WaitForLine(const std::string& text, double seconds);
    /// Reads what the program wrote so far without waiting, so that its pipe never fills.
    void Drain();
    /// Processor time used by all its threads so far, in seconds.
    double CpuSeconds() const;
    /// Asks it to end (SIGTERM), waits up to `seconds`, then kills it; returns its exit status or -1.
    int Stop(double seconds = 5);
    /// Waits for it to end by itself; returns its exit status, or -1 when it did not within `seconds`.
    int Wait(double seconds);

private:
    bool ReadMore(double seconds);

    pid_t pid_ = -1;
    int output_ = -1;
    bool exited_ = false;
    int status_ = -1;
    std::string pending_;
};

/// The whole standard output of a short program, or nothing when it cannot be run or does not end in `seconds`.
std::optional<std::string> OutputOf(const std::string& program, const std::vector<std::string>& arguments,
                                    double seconds = 10);

}  // namespace bench
