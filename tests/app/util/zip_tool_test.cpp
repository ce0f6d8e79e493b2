/*
 * Runs ZipTool on real files under an AppFixture's folder, then checks what lies on disk and which
 * warnings the fixture collected. Archives come from ZipTool itself, from the system's zip
 * program, or from ZipBytes, which builds entries by hand. A test that needs an outside program
 * asks for it first and skips where it is missing, so what runs depends on the machine.
 */
#include "app/util/zip_tool.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "support/zip_bytes.h"

using ladder::testing::AppFixture;
using ladder::testing::ZipBytes;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed
// comparison with the expected text and not as an exception.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Runs a command line with its output sent to the test's log; its exit status.
int Shell(const std::string& command) {
    // Both streams go to /dev/null, so the exit status is all a caller learns. In a chain joined
    // by && the redirection covers only the last command.
    return std::system((command + " >/dev/null 2>&1").c_str());
}

bool HaveProgram(const std::string& name) {
    return Shell("command -v " + name) == 0;
}

TEST(ZipTool, PacksFilesByNameThatUnzipAcceptsAndUnpacksThemBack) {
    if (!HaveProgram("unzip")) GTEST_SKIP() << "unzip is not installed (./dev installs it)";
    AppFixture app;
    fs::path score = app.Plain("a/score.json", R"({"best": 42})");
    std::string big(100000, 'x');  // several blocks
    fs::path photo = app.Plain("b/deep/photo.bin", big);
    fs::path zip = app.folder() / "out.zip";
    app.Plain("out.zip", "an older archive");

    ZipTool::ZipFile({score.string(), photo.string()}, zip.string(), 9);

    // An outside program judges the archive first; a mistake that packing and unpacking share
    // would cancel out in the round trip below.
    ASSERT_EQ(Shell("unzip -t " + zip.string()), 0);
    fs::path restore = app.folder() / "restore";
    ZipTool::UnZipFile(zip.string(), restore.string());
    EXPECT_EQ(Read(restore / "score.json"), R"({"best": 42})");
    EXPECT_EQ(Read(restore / "photo.bin"), big);
    // The sources came from a/ and b/deep/, so exactly two direct children means that only file
    // names were stored.
    EXPECT_EQ(std::distance(fs::directory_iterator(restore), fs::directory_iterator()), 2);
    EXPECT_TRUE(app.warnings.empty());
}

TEST(ZipTool, AFailedPackLeavesNoPartialArchive) {
    AppFixture app;
    fs::path score = app.Plain("a/score.json", "{}");
    fs::path kept = app.Plain("kept.zip", "the archive from before");
    fs::path fresh = app.folder() / "fresh.zip";

    // The first source is readable and the second is missing, so the failure comes with a good
    // file already in the list.
    ZipTool::ZipFile({score.string(), (app.folder() / "missing.png").string()}, kept.string(), 6);
    ZipTool::ZipFile({score.string(), (app.folder() / "missing.png").string()}, fresh.string(), 6);

    EXPECT_EQ(Read(kept), "the archive from before");
    EXPECT_FALSE(fs::exists(fresh));
    ASSERT_EQ(app.warnings.size(), 2u);
    EXPECT_THAT(app.warnings[0], HasSubstr("异常为："));
    EXPECT_THAT(app.warnings[0], HasSubstr("missing.png"));
    // Looks for leftovers beside the targets: a name such as kept.zip.part would fail, while the
    // source folder "a" passes.
    for (const auto& entry : fs::directory_iterator(app.folder())) {
        std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "kept.zip" || (!name.starts_with("kept") && !name.starts_with("fresh"))) << name;
    }
}

TEST(ZipTool, AnEmptyListMakesAnEmptyArchive) {
    AppFixture app;
    fs::path zip = app.folder() / "empty.zip";
    ZipTool::ZipFile({}, zip.string(), 0);
    int error = 0;
    // ZIP_CHECKCONS makes libzip apply stricter consistency checks while opening.
    zip_t* archive = zip_open(zip.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    ASSERT_NE(archive, nullptr) << error;
    EXPECT_EQ(zip_get_num_entries(archive, 0), 0);
    zip_discard(archive);
}

TEST(ZipTool, UnpacksWhatZipMadeWithItsFolders) {
    if (!HaveProgram("zip")) GTEST_SKIP() << "zip is not installed (./dev installs it)";
    AppFixture app;
    app.Plain("src/level/1.json", "one");
    app.Plain("src/level/2.json", "two");
    app.Plain("src/readme.txt", "hello");
    // Changing into src first makes the stored names relative, such as level/1.json.
    ASSERT_EQ(Shell("cd " + (app.folder() / "src").string() + " && zip -r ../made.zip level readme.txt"), 0);

    ZipTool::UnZipFile((app.folder() / "made.zip").string(), (app.folder() / "out").string());

    EXPECT_EQ(Read(app.folder() / "out/level/1.json"), "one");
    EXPECT_EQ(Read(app.folder() / "out/level/2.json"), "two");
    EXPECT_EQ(Read(app.folder() / "out/readme.txt"), "hello");
}

TEST(ZipTool, EntriesThatLeaveTheFolderOrAreLinksWriteNothing) {
    AppFixture app;
    // The stream is a temporary, so the archive is flushed and closed before it is unpacked. The
    // good entry comes last to show that refused ones do not end the run.
    std::ofstream(app.folder() / "hostile.zip", std::ios::binary) << ZipBytes({
        {"../escaped.txt", "out"},
        {"inner/../../escaped2.txt", "out"},
        {"/tmp/absolute.txt", "out"},
        {"link", "/etc/passwd", true},
        {"good.txt", "kept"},
    });

    ZipTool::UnZipFile((app.folder() / "hostile.zip").string(), (app.folder() / "out").string());

    EXPECT_EQ(Read(app.folder() / "out/good.txt"), "kept");
    EXPECT_FALSE(fs::exists(app.folder() / "escaped.txt"));
    EXPECT_FALSE(fs::exists(app.folder() / "escaped2.txt"));
    EXPECT_FALSE(fs::exists(app.folder() / "out/link"));
    // exists() follows links and is false for a dangling one, so the link itself is asked about
    // too.
    EXPECT_FALSE(fs::is_symlink(app.folder() / "out/link"));
    EXPECT_EQ(app.warnings.size(), 4u);
}

TEST(ZipTool, AMissingArchiveIsLoggedAndADamagedOneThrows) {
    AppFixture app;
    ZipTool::UnZipFile((app.folder() / "none.zip").string(), (app.folder() / "out").string());
    ASSERT_EQ(app.warnings.size(), 1u);
    EXPECT_THAT(app.warnings[0], HasSubstr("没有此文件路径："));
    EXPECT_FALSE(fs::exists(app.folder() / "out"));

    app.Plain("junk.zip", "this is not an archive");
    // Unlike the missing file above, a file that exists but cannot be read as an archive ends in
    // an exception.
    EXPECT_THROW(ZipTool::UnZipFile((app.folder() / "junk.zip").string(), (app.folder() / "out").string()),
                 ZipToolError);
}

}  // namespace
