/*
 * Lists prefab and picture files and writes tables that map each file name to its path.
 * MainEditor::Init starts it once, and MakeConfigPrefabAndImage runs the prefab scans and then the
 * image scans. Each scan sorts its files, shortens their paths with RelativePath and hands the
 * result to WriteTable. The member dirData_ steers DirData, DirResource and RelativePath during
 * such a call, so it is set before the scans and cleared after them.
 */
#include "tools/generators/make_res_config.h"

#include <algorithm>
#include <span>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/config/key_tables.h"
#include "app/net/whole_file.h"
#include "app/resources/file_util.h"
#include "app/resources/res_manager.h"
#include "engine/scene/log.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kPrefabExt = "prefab";
constexpr const char* kPngExt = "png";
constexpr const char* kJpgExt = "jpg";
// An indent of 0 still puts each entry on its own line, just without leading spaces.
constexpr int kPrefabIndent = 0;
constexpr int kImageIndent = 4;

/// The files under `dir` with that extension, in name order.
std::vector<std::string> SortedFiles(const std::string& dir, const char* ext) {
    std::vector<std::string> files;
    FileUtil::GetFileList(dir, ext, files);
    std::sort(files.begin(), files.end());
    return files;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty `from` would match at every position and the loop would not end. The search resumes
    // behind the inserted text, so a `to` that contains `from` is not replaced again.
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

/// The table as the key tables' readers expect it, with a closing line end.
void WriteTable(const std::string& path, const Json& table, int indent) {
    if (!FileUtil::FileIsExist(path)) engine::Log::Debug("create file jsonfile=", path);
    FileUtil::CreateDir(FileUtil::GetFileDir(path));
    std::string text = table.dump(indent) + "\n";
    std::string error;
    auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    // A failed write is logged and the remaining tables are still made.
    if (!WholeFile::Write(path, bytes, &error)) engine::Log::Warn("MakeResConfig ", error);
}

}  // namespace

void MainEditor::Init() {
    if (isInited) return;
    // Set before the work starts, so a call made while the tables are being written returns at
    // once.
    isInited = true;
    MakeResConfig::main().MakeConfigPrefabAndImage();
}

std::string MakeResConfig::DirData() const {
    return dirData_.empty() ? ResManager::dirData() : dirData_;
}

void MakeResConfig::MakeConfigPrefabAndImage(const std::string& dirData) {
    dirData_ = dirData;
    engine::Log::Debug("MakeConfigPrefabAndImage start");
    MakeConfigPrefab();
    MakeConfigImage();
    engine::Log::Debug("MakeConfigPrefabAndImage end");
    // Cleared so that a later direct call to MakeConfigPrefab or MakeConfigImage works on the
    // running project again.
    dirData_.clear();
}

void MakeResConfig::MakeConfigPrefab() {
    const std::string resources = DirResource();
    ScanPrefabFile(resources + "/App/Prefab", resources + "/" + ConfigPrefab::FILE_APP);
    ScanPrefabFile(resources + "/AppCommon/Prefab", resources + "/" + ConfigPrefab::FILE_APP_COMMON);
    ScanPrefabFile(resources + "/Common/Prefab", resources + "/" + ConfigPrefab::FILE_COMMON);
    engine::Log::Debug("MakeConfigPrefab end");
}

void MakeResConfig::MakeConfigImage() {
    const std::string resources = DirResource();
    ScanImageFile(resources + "/App/UI", resources + "/" + ImageRes::FILE_APP);
    ScanImageFile(resources + "/AppCommon/UI", resources + "/" + ImageRes::FILE_APP_COMMON);
    ScanImageFile(resources + "/Common/UI", resources + "/" + ImageRes::FILE_DEFAULT);
    std::string cloud = ResManager::dirCloudRes();
    std::string cloudTable = cloud + ImageRes::FILE_CLOUD;
    engine::Log::Debug("ImageResCloudRes filepathJson=", cloudTable);
    ScanImageFile(cloud, cloudTable, true);
    engine::Log::Debug("MakeConfigImage end");
}

std::string MakeResConfig::RelativePath(std::string path, const std::string& dirOwn) const {
    // Backslashes go first because the prefixes removed below are written with "/". With the data
    // folder /p/Assets, the path /p/Assets/Resources/App/UI/a.png becomes App/UI/a.png.
    ReplaceAll(path, "\\", "/");
    ReplaceAll(path, DirResource() + "/", "");
    // Projects that keep the framework's common folder among the scripts.
    ReplaceAll(path, DirData() + "/Script/Common/Resources/", "");
    if (!dirOwn.empty()) ReplaceAll(path, dirOwn + "/", "");
    return path;
}

void MakeResConfig::ScanPrefabFile(const std::string& dir, const std::string& jsonfile) {
    Json table = Json::object();
    for (const std::string& file : SortedFiles(dir, kPrefabExt))
        table[FileUtil::GetFileName(file)] = RelativePath(file, {});
    WriteTable(jsonfile, table, kPrefabIndent);
}

void MakeResConfig::ScanImageFile(const std::string& dir, const std::string& filepathJson, bool isCloudRes) {
    // Returning before WriteTable keeps the existing table, whereas ScanPrefabFile has no such
    // check and writes an empty one.
    if (!FileUtil::DirIsExist(dir)) return;
    std::vector<std::string> files = SortedFiles(dir, kPngExt);
    std::vector<std::string> jpgs = SortedFiles(dir, kJpgExt);
    // The lists are joined and not sorted together, because a later file overwrites an earlier one
    // with the same key: of a.png and a.jpg, "a" ends up pointing to a.jpg.
    files.insert(files.end(), jpgs.begin(), jpgs.end());
    Json table = Json::object();
    for (const std::string& file : files) {
        std::string key = FileUtil::GetFileName(file);
        Json entry = {{ImageResInternal::KEY_PATH, RelativePath(file, isCloudRes ? dir : std::string())}};
        std::string board = ImageRes::main().GetImageBoardString(key);
        // The borders cannot be read from the picture file, so they are carried over from
        // ImageRes. An empty string or a single space means there are none, and the key is left
        // out.
        if (!board.empty() && board != " ") entry[ImageResInternal::KEY_BOARD] = board;
        table[key] = std::move(entry);
    }
    WriteTable(filepathJson, table, kImageIndent);
}
