// The resource-table generator: the committed tables are exactly what it writes from the baked folders, keys and
// paths are formed from file names, a ".jpg" wins over a ".png", borders survive, and the editor runs it at start.

#include "tools/generators/make_res_config.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/app_run.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;
using ladder::testing::AppRun;
using ladder::testing::ScratchFolder;

namespace {

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

nlohmann::json ReadJson(const fs::path& file) {
    return nlohmann::json::parse(ReadText(file));
}

/// The scanned folders of the baked Assets, as empty files of the same names: names are all the generator reads.
void CopyNames(const fs::path& from, const fs::path& to) {
    for (const char* folder :
         {"App/Prefab", "AppCommon/Prefab", "Common/Prefab", "App/UI", "AppCommon/UI", "Common/UI"}) {
        fs::path source = from / "Resources" / folder;
        if (!fs::exists(source)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(source)) {
            if (!entry.is_regular_file()) continue;
            fs::path target = to / "Resources" / folder / fs::relative(entry.path(), source);
            fs::create_directories(target.parent_path());
            std::ofstream{target};
        }
    }
}

}  // namespace

TEST(MakeResConfig, TheCommittedTablesAreWhatItWritesFromTheBakedFolders) {
    AppRun app;
    ScratchFolder scratch;
    fs::path assets = scratch.path() / "Assets";
    CopyNames(fs::path(LADDER_BUILD_DIR) / "Assets", assets);
    MakeResConfig::main().MakeConfigPrefabAndImage(assets.string());
    const char* tables[] = {
        "Resources/ConfigData/Prefab/ConfigPrefabApp.json",  "Resources/ConfigData/Prefab/ConfigPrefabAppCommon.json",
        "Resources/Common/Prefab/ConfigPrefab.json",         "Resources/ConfigData/Image/ImageResApp.json",
        "Resources/ConfigData/Image/ImageResAppCommon.json", "Resources/Common/UI/ImageResDefault.json",
    };
    for (const char* table : tables) {
        EXPECT_EQ(ReadText(assets / table), ReadText(fs::path(LADDER_SOURCE_DIR) / "Assets" / table))
            << table << " is not the generator's output: run the app with --editor and copy its tables from the "
            << "baked Assets folder";
    }
}

TEST(MakeResConfig, KeysAreFileNamesAndPathsAreRelative) {
    AppRun app;
    ScratchFolder scratch;
    fs::path assets = scratch.path() / "Assets";
    scratch.Write("Assets/Resources/App/Prefab/Home/X.prefab", "{}");
    scratch.Write("Assets/Resources/App/Prefab/Home/notes.prefab.txt", "");
    scratch.Write("Assets/Resources/App/UI/Home/Badge.png", "");
    scratch.Write("Assets/Resources/App/UI/Home/Badge.jpg", "");
    // A name that the live table knows with a nine-slice border.
    scratch.Write("Assets/Resources/App/UI/Setting/SettingCellBgBlue.png", "");
    scratch.Write("Assets/Resources/Common/Prefab/Kit/Y.prefab", "{}");
    MakeResConfig::main().MakeConfigPrefabAndImage(assets.string());

    EXPECT_EQ(ReadJson(assets / "Resources/ConfigData/Prefab/ConfigPrefabApp.json"),
              nlohmann::json({{"X", "App/Prefab/Home/X.prefab"}}));
    EXPECT_EQ(ReadJson(assets / "Resources/Common/Prefab/ConfigPrefab.json"),
              nlohmann::json({{"Y", "Common/Prefab/Kit/Y.prefab"}}));
    // No AppCommon templates: an empty table all the same. No AppCommon pictures: no image table at all.
    EXPECT_EQ(ReadJson(assets / "Resources/ConfigData/Prefab/ConfigPrefabAppCommon.json"), nlohmann::json::object());
    EXPECT_FALSE(fs::exists(assets / "Resources/ConfigData/Image/ImageResAppCommon.json"));

    nlohmann::json images = ReadJson(assets / "Resources/ConfigData/Image/ImageResApp.json");
    EXPECT_EQ(images["Badge"], nlohmann::json({{"path", "App/UI/Home/Badge.jpg"}}));
    EXPECT_EQ(images["SettingCellBgBlue"],
              nlohmann::json({{"path", "App/UI/Setting/SettingCellBgBlue.png"}, {"board", "18,18,18,18"}}));
    EXPECT_EQ(images.size(), 2u);
}

TEST(MakeResConfig, TheCloudTableIsRelativeToItsOwnFolder) {
    AppRun app;
    ScratchFolder scratch;
    scratch.Write("CloudRes/Image/Learn/apple.png", "");
    std::string cloud = (scratch.path() / "CloudRes").string();
    MakeResConfig::main().ScanImageFile(cloud, cloud + "/ImageResCloudRes.json", true);
    EXPECT_EQ(ReadJson(scratch.path() / "CloudRes/ImageResCloudRes.json"),
              nlohmann::json({{"apple", {{"path", "Image/Learn/apple.png"}}}}));
}

TEST(MakeResConfig, RunsOnceAtStartInTheEditorOnly) {
    {
        AppRun editor({.editor = true});
        ASSERT_TRUE(editor.run().HasMain<MainEditor>());
        EXPECT_TRUE(MainEditor::main().isInited);
    }
    AppRun device;
    EXPECT_FALSE(device.run().HasMain<MainEditor>());
}
