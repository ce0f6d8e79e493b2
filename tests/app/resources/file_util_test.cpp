/*
 * Checks FileUtil on files placed in the fixture's own folders: which source a read prefers, how
 * path strings are split, what deletion does at symbolic links, and how copies map their paths.
 * Each test builds a fresh AppFixture and fills it before calling FileUtil, then looks at the disk
 * through std::filesystem or reads back through FileUtil. Steps within the deletion and copy tests
 * build on each other, so their order matters.
 */
#include "app/resources/file_util.h"

#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/app_fixture.h"

using ladder::testing::AppFixture;
namespace fs = std::filesystem;

namespace {

// Turns an absent result into visible text, so that a failure message shows it and it cannot be
// taken for an empty string.
std::string Text(const std::optional<std::string>& text) {
    return text.value_or("<none>");
}

TEST(FileUtil, ReadsPackagedThenStreamingThenPlainFiles) {
    AppFixture app;
    app.Resource("Data/both.json", "packaged");
    app.Streaming("Data/both.json", "streaming");
    app.Streaming("Data/streamed.json", "streaming only");
    // The hex escape ends at 'P', which is no hex digit, so the content is the byte 0x89 followed
    // by "PNG".
    app.Resource("Common/UI/picture.png", "\x89PNG");
    fs::path plain = app.Plain("outside/plain.txt", "plain");
    app.Plain("outside/empty.txt", "");
    EXPECT_EQ(Text(FileUtil::ReadStringAuto("Data/both.json")), "packaged");
    EXPECT_EQ(Text(FileUtil::ReadStringAuto("Data/streamed.json")), "streaming only");
    EXPECT_EQ(Text(FileUtil::ReadStringAuto(plain.string())), "plain");
    EXPECT_EQ(Text(FileUtil::ReadStringAuto("Common/UI/picture.png")), "<none>");  // a picture is no text asset
    // A file that exists but is empty reads as no value, the same as a file that is absent.
    EXPECT_EQ(Text(FileUtil::ReadStringFromFile((app.folder() / "outside/empty.txt").string())), "<none>");
    EXPECT_EQ(Text(FileUtil::ReadStringAuto("")), "<none>");
    EXPECT_TRUE(FileUtil::FileIsExistResource("Common/UI/picture.png"));
    EXPECT_FALSE(FileUtil::FileIsExist(""));
    EXPECT_FALSE(FileUtil::FileIsExistAsset(" "));
    // On Android the Android side is asked first; this one does not answer, so the app's own folders serve.
    EXPECT_GE(app.android->Count(FileUtil::JAVA_CLASS_FILEUTIL, "FileIsExistAsset"), 1);
}

TEST(FileUtil, TheAndroidSideAnswersStreamingAssetsWhenItCan) {
    AppFixture app;
    app.android->Answer(FileUtil::JAVA_CLASS_FILEUTIL, "FileIsExistAsset", true);
    app.android->Answer(FileUtil::JAVA_CLASS_FILEUTIL, "ReadDataAsset", std::vector<uint8_t>{'h', 'i'});
    EXPECT_EQ(Text(FileUtil::ReadStringAuto("GameData/anything.json")), "hi");
    ASSERT_EQ(app.android->calls().back().args.size(), 1u);
    // The path must reach the Android side unchanged, as the one argument of the last recorded
    // call.
    EXPECT_EQ(app.android->calls().back().args[0].AsString(), "GameData/anything.json");
}

// The expected parts follow the last '.' and the last '/' of the whole string. In "dir.old/file"
// the last dot sits in the folder name, so the ending is "old/file" and the part before it "dir.".
// With no slash, as in "readme", the folder is the whole string.
TEST(FileUtil, PathStrings) {
    struct Case {
        const char* path;
        const char* name;
        const char* ext;
        const char* dir;
        const char* beforeExt;
        const char* key;
    };
    for (Case c :
         {Case{"a/b/c.png", "c", "png", "a/b", "a/b/c.", "a/b/c"},
          Case{"dir.old/file", "file", "old/file", "dir.old", "dir.", "dir"},
          Case{"readme", "readme", "", "readme", "readme", "readme"}, Case{"c.png", "c", "png", "c.png", "c.", "c"}}) {
        EXPECT_EQ(FileUtil::GetFileName(c.path), c.name) << c.path;
        EXPECT_EQ(FileUtil::GetFileExt(c.path), c.ext) << c.path;
        EXPECT_EQ(FileUtil::GetFileDir(c.path), c.dir) << c.path;
        EXPECT_EQ(FileUtil::GetFileBeforeExt(c.path), c.beforeExt) << c.path;
        EXPECT_EQ(FileUtil::GetFileBeforeExtWithOutDot(c.path), c.key) << c.path;
    }
}

TEST(FileUtil, DeletingAFolderNeverFollowsALinkOutOfIt) {
    AppFixture app;
    fs::path keep = app.Plain("keep/precious.txt", "keep me");
    app.Plain("keep/inner/also.txt", "keep me too");
    fs::path cache = app.folder() / "cache";
    app.Plain("cache/old.txt", "old");
    app.Plain("cache/sub/older.txt", "older");
    // The links point at a folder beside the cache, one at the top and one a level down, so both
    // the first pass and the descent meet one.
    fs::create_directory_symlink(app.folder() / "keep", cache / "linked-folder");
    fs::create_symlink(keep, cache / "sub" / "linked-file");

    FileUtil::DeleteDirContent(cache.string());
    EXPECT_TRUE(fs::exists(cache));
    EXPECT_TRUE(fs::is_empty(cache));
    EXPECT_TRUE(fs::exists(keep));
    EXPECT_TRUE(fs::exists(app.folder() / "keep/inner/also.txt"));

    // The folder given as a link: nothing behind it goes.
    fs::path link = app.folder() / "link-to-keep";
    fs::create_directory_symlink(app.folder() / "keep", link);
    FileUtil::DeleteDir(link.string());
    FileUtil::DeleteDir2(link.string());
    // Only the target is checked here; whether the link itself remains is left open.
    EXPECT_TRUE(fs::exists(keep));

    // The cache folder survived DeleteDirContent and is filled again, this time to be removed
    // together with the folder itself.
    app.Plain("cache/x/y.txt", "y");
    fs::create_directory_symlink(app.folder() / "keep", cache / "x" / "link");
    FileUtil::DeleteDir2(cache.string());
    EXPECT_FALSE(fs::exists(cache));
    EXPECT_TRUE(fs::exists(keep));
}

TEST(FileUtil, CopyingMapsPathsRelativeToTheSource) {
    AppFixture app;
    // The source folder's name appears again inside it: a text replacement would move these files.
    fs::path source = app.folder() / "pack";
    app.Plain("pack/version.json", "1");
    // Relative to the source this is "pack/inner.txt", so it belongs at copy/pack/inner.txt.
    // Replacing each "pack" in the full path would give copy/copy/inner.txt.
    app.Plain("pack/pack/inner.txt", "inner");
    app.Plain("pack/a/pack/deep.txt", "deep");
    fs::path target = app.folder() / "copy";
    FileUtil::CopyDir(source.string(), target.string());
    EXPECT_EQ(Text(FileUtil::ReadStringFromFile((target / "version.json").string())), "1");
    EXPECT_EQ(Text(FileUtil::ReadStringFromFile((target / "pack/inner.txt").string())), "inner");
    EXPECT_EQ(Text(FileUtil::ReadStringFromFile((target / "a/pack/deep.txt").string())), "deep");

    // Into a folder of its own: it ends, and does not copy the copy.
    FileUtil::CopyDir(source.string(), (source / "backup").string());
    EXPECT_TRUE(fs::exists(source / "backup/a/pack/deep.txt"));
    EXPECT_FALSE(fs::exists(source / "backup/backup"));

    // The source now holds the backup made above, so this copy brings a second version.json into
    // the target.
    FileUtil::CopyDir2(source.string(), target.string());
    EXPECT_TRUE(fs::exists(target / "backup/version.json"));

    std::vector<std::string> jsons;
    FileUtil::GetFileList(target.string(), "json", jsons);
    // The two are version.json and backup/version.json; the other copied files end in .txt.
    EXPECT_EQ(jsons.size(), 2u);
}

TEST(FileUtil, CreateFileLeavesAPackagedResourceAlone) {
    AppFixture app;
    app.Resource("ConfigData/table.json", "{}");
    FileUtil::CreateFile("ConfigData/table.json");
    // The path is relative, so this looks in the working directory: the packaged file already
    // counts as existing and nothing is created there.
    EXPECT_FALSE(fs::exists("ConfigData/table.json"));
    fs::path fresh = app.folder() / "made/new.json";
    // The folder "made" does not exist yet, so CreateFile has to create the parent as well.
    FileUtil::CreateFile(fresh.string());
    EXPECT_TRUE(fs::exists(fresh));
}

}  // namespace
