// The process runner: exit codes, the wait that gives up and ends what outlived it, arguments that no shell reads,
// and a talkative program that writes far more to both streams than a pipe holds.

#include "tools/generators/run_cmd.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <signal.h>

#include "support/app_run.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;
using ladder::testing::AppRun;
using ladder::testing::ScratchFolder;

TEST(RunCmd, ExecuteProgramReportsTheExitCodeOrAProgramStillRunning) {
    ScratchFolder work;
    struct Case {
        const char* program;
        const char* args;
        int waitMs;
        bool result;
    } cases[] = {
        {"true", "", RunCmd::WAIT_MS, true},
        {"false", "", RunCmd::WAIT_MS, false},
        {"sh", "-c \"exit 3\"", RunCmd::WAIT_MS, false},
        {"sleep", "1", 0, true},  // still running when the wait ends
        {"no-such-program-here", "", RunCmd::WAIT_MS, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(RunCmd::ExecuteProgram(c.program, c.args, work.path().string(), c.waitMs), c.result);
    }
}

TEST(RunCmd, AProgramStillRunningAfterTheWaitIsEndedAndReaped) {
    ScratchFolder work;
    // It names itself before it sleeps, so that the test can ask after it once the wait is over.
    EXPECT_TRUE(RunCmd::ExecuteProgram("sh", "-c \"echo $$ > pid; exec sleep 30\"", work.path().string(), 2000));
    std::ifstream in(work.path() / "pid");
    pid_t pid = 0;
    ASSERT_TRUE(in >> pid);
    errno = 0;
    EXPECT_EQ(::kill(pid, 0), -1) << "still there, running or as a zombie";
    EXPECT_EQ(errno, ESRCH);
}

TEST(RunCmd, ArgumentsAreWordsThatNoShellReads) {
    ScratchFolder work;
    EXPECT_EQ(RunCmd::SplitArgs(R"(-q "store icon.png"  out)"),
              (std::vector<std::string>{"-q", "store icon.png", "out"}));
    ASSERT_TRUE(RunCmd::ExecuteProgram("touch", "\"a b.txt\" c;touch_d", work.path().string()));
    EXPECT_TRUE(fs::exists(work.path() / "a b.txt"));
    EXPECT_TRUE(fs::exists(work.path() / "c;touch_d"));
    EXPECT_FALSE(fs::exists(work.path() / "touch_d"));
}

TEST(RunCmd, RunDrainsBothStreamsOfATalkativeProgram) {
    AppRun app;
    // A megabyte to each stream, the error stream first: reading one stream to its end before the other would wait
    // for ever on a program blocked writing the other.
    CmdProcess process =
        RunCmd::main().CreateCmdProcess("sh", "-c \"head -c 1048576 /dev/zero >&2; head -c 1048576 /dev/zero\"", "");
    ASSERT_TRUE(process.IsStarted());
    std::string out, err;
    process.ReadToEnd(out, err);
    EXPECT_EQ(out.size(), 1048576u);
    EXPECT_EQ(err.size(), 1048576u);
    EXPECT_EQ(process.Close(), 0);
    RunCmd::main().Run("sh", "-c \"head -c 1048576 /dev/zero >&2\"", "");
}

TEST(RunCmd, FormatPathGivesBackslashes) {
    AppRun app;
    EXPECT_EQ(RunCmd::FormatPath("a/b/c.png"), "a\\b\\c.png");
}
