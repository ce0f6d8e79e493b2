/*
 * Finds, reads, writes and clears the app's data files in the packaged resources, the streaming
 * assets and the file system. Reads hand optionals down to the caller, and most text reads are
 * byte reads converted at the end. ReadDataAsset and FileIsExistAsset choose their source by the
 * same tests in the same order, so change them together, or ReadDataAuto will pass over assets it
 * could read. The folder helpers take error codes and go on past an entry they cannot handle. No
 * state is kept here.
 */
#include "app/resources/file_util.h"

#include <filesystem>
#include <fstream>
#include <span>

#include "app/config/config.h"
#include "app/core/android_call.h"
#include "app/core/common.h"
#include "app/resources/res_manager.h"
#include "engine/scene/assets.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"

namespace fs = std::filesystem;

namespace {

/// What a packaged text asset may end in; the path's own extension is tried first.
constexpr std::string_view kTextEndings[] = {".json", ".csv", ".txt", ".xml", ".bytes", ".html", ".htm", ".yaml"};
/// Every kind of packaged resource, for the existence test.
constexpr std::string_view kOtherEndings[] = {".prefab", ".png", ".jpg",  ".jpeg", ".wav",       ".ogg",
                                              ".mp3",    ".glb", ".gltf", ".anim", ".controller"};

const engine::Assets& assets() {
    return engine::Run::Current().assets;
}

std::optional<fs::path> FindWithEndings(std::string_view key, std::string_view ownEnding,
                                        std::span<const std::string_view> endings) {
    bool ownIsListed = false;
    for (std::string_view ending : endings) ownIsListed = ownIsListed || ending == ownEnding;
    if (ownIsListed) {
        if (auto found = assets().FindResource(key, {ownEnding})) return found;
    }
    for (std::string_view ending : endings) {
        if (auto found = assets().FindResource(key, {ending})) return found;
    }
    return std::nullopt;
}

std::optional<fs::path> FindTextResource(std::string_view file) {
    if (Common::isBlankString(file)) return std::nullopt;
    std::string key = FileUtil::GetFileBeforeExtWithOutDot(file);
    std::string ending = "." + FileUtil::GetFileExt(file);
    return FindWithEndings(key, ending, kTextEndings);
}

std::optional<FileUtil::Bytes> ToBytes(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return FileUtil::Bytes(text->begin(), text->end());
}

std::optional<std::string> ToText(const std::optional<FileUtil::Bytes>& data) {
    if (!data) return std::nullopt;
    return std::string(data->begin(), data->end());
}

// Matches the folder name anywhere in the path. Both tests are needed, since "GameResCommon/" does
// not contain "GameRes/".
bool IsPackPath(std::string_view path) {
    return path.find("GameRes/") != std::string_view::npos || path.find("GameResCommon/") != std::string_view::npos;
}

bool SellMyAppInEditor() {
    return Common::isEditor() && ConfigSellMyApp::main().isSellMyApp;
}

bool IsPlainFile(std::string_view path) {
    std::error_code error;
    return !path.empty() && fs::is_regular_file(fs::path(path), error);
}

/// The engine's own streaming folders, for builds that read them directly and for an Android side that does not
/// answer.
std::optional<fs::path> LocalStreaming(std::string_view file) {
    return assets().FindStreaming(file);
}

// symlink_status looks at the link itself, so a link to a folder is not a real directory. The
// delete and list functions rely on this to stay inside the tree they were given.
bool IsRealDirectory(const fs::path& dir) {
    std::error_code error;
    return fs::symlink_status(dir, error).type() == fs::file_type::directory;
}

// On POSIX systems an entry can be removed only if the folder holding it is writable. A failure
// here shows up later as a failed remove.
void MakeWritable(const fs::path& dir) {
    std::error_code error;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, error);
}

/// Removes what is inside `dir`. Links are removed as links: what they point to is never touched.
void EmptyFolder(const fs::path& dir) {
    MakeWritable(dir);
    std::error_code error;
    // The paths are collected before anything is removed, because the standard leaves open what a
    // running directory_iterator sees of entries deleted meanwhile.
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(dir, error)) entries.push_back(entry.path());
    for (const fs::path& entry : entries) {
        if (IsRealDirectory(entry)) {
            // remove takes only an empty folder, so the contents go first. An entry that stays
            // keeps its parent folders standing too.
            EmptyFolder(entry);
        }
        fs::remove(entry, error);
        if (error) engine::Log::Warn("FileUtil: cannot delete ", entry.string(), ": ", error.message());
    }
}

// Merges one level into the target and calls itself for subfolders. The target is created before
// the source is listed, so a destination inside the source already exists when it is compared with
// skip: copying a to a/b creates a/b, then lists it and passes over it.
void CopyTree(const fs::path& from, const fs::path& to, const fs::path& skip) {
    std::error_code error;
    fs::create_directories(to, error);
    std::vector<fs::directory_entry> entries;
    for (const auto& entry : fs::directory_iterator(from, error)) entries.push_back(entry);
    for (const auto& entry : entries) {
        fs::path target = to / entry.path().lexically_relative(from);
        fs::file_status status = fs::symlink_status(entry.path(), error);
        if (fs::is_symlink(status)) {
            // copy_symlink fails when the target exists, so an old one goes first. The link's text
            // is copied unchanged, so a relative link resolves from its new place.
            fs::remove(target, error);
            fs::copy_symlink(entry.path(), target, error);
        } else if (fs::is_directory(status)) {
            // A destination inside the source is not copied into itself.
            if (fs::equivalent(entry.path(), skip, error)) continue;
            CopyTree(entry.path(), target, skip);
        } else if (fs::is_regular_file(status)) {
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, error);
        }
        if (error) engine::Log::Warn("FileUtil: cannot copy ", entry.path().string(), ": ", error.message());
    }
}

}  // namespace

bool FileUtil::isCloudRes() {
    return ResManager::isCloudRes();
}

// Falls through to the next source whenever one gives nothing. Resources are searched by key under
// any text ending, so a packaged a/b.json answers for "a/b.csv" even when a plain a/b.csv is on
// disk.
std::optional<FileUtil::Bytes> FileUtil::ReadDataAuto(std::string_view filePath) {
    if (Common::isBlankString(filePath)) return std::nullopt;
    if (auto packaged = ReadDataFromResources(filePath)) return packaged;
    if (FileIsExistAsset(filePath)) {
        if (auto asset = ReadDataAsset(filePath)) return asset;
    }
    return ReadDataFromFile(filePath);
}

std::optional<std::string> FileUtil::ReadStringAuto(std::string_view filePath) {
    return ToText(ReadDataAuto(filePath));
}

std::optional<FileUtil::Bytes> FileUtil::ReadDataFromResources(std::string_view file) {
    return ToBytes(ReadStringFromResources(file));
}

std::optional<std::string> FileUtil::ReadStringFromResources(std::string_view file) {
    auto found = FindTextResource(file);
    if (!found) return std::nullopt;
    return engine::ReadFile(*found);
}

// When SellMyAppInEditor holds, and for pack paths when isCloudRes does, the plain file is the
// only source and a miss there is final. On Android an absent answer leads on to the local
// streaming folders.
std::optional<FileUtil::Bytes> FileUtil::ReadDataAsset(std::string_view file) {
    if (SellMyAppInEditor()) return ReadDataFromFile(file);
    if (IsPackPath(file) && isCloudRes()) {
        engine::Log::Debug("ReadDataAsset GameRes file =", file);
        engine::Log::Debug("ReadDataAsset GameRes filePath =", file);
        return ReadDataFromFile(file);
    }
    if (Common::isAndroid()) {
        if (auto data = CallAndroid<Bytes>(JAVA_CLASS_FILEUTIL, "ReadDataAsset", std::string(file))) return data;
    }
    auto local = LocalStreaming(file);
    return local ? ReadDataFromFile(local->string()) : std::nullopt;
}

std::optional<std::string> FileUtil::ReadStringAsset(std::string_view file) {
    auto data = ReadDataAsset(file);
    if (!data) {
        engine::Log::Debug("ReadStringAsset data is null file=", file);
        return std::nullopt;
    }
    return ToText(data);
}

std::optional<FileUtil::Bytes> FileUtil::ReadDataFromFile(std::string_view filePath) {
    if (!IsPlainFile(filePath)) return std::nullopt;
    auto bytes = ToBytes(engine::ReadFile(fs::path(filePath)));
    // An empty file counts as missing, so a file just made by CreateFile reads as nothing until it
    // is given content.
    if (!bytes || bytes->empty()) return std::nullopt;
    return bytes;
}

std::optional<std::string> FileUtil::ReadStringFromFile(std::string_view filePath) {
    return ToText(ReadDataFromFile(filePath));
}

std::optional<FileUtil::Bytes> FileUtil::ReadRGBDataFromByte(const Bytes& data) {
    if (!Common::isAndroid()) return std::nullopt;
    return CallAndroid<Bytes>(JAVA_CLASS_FILEUTIL, "ReadRGBDataFromByte", data);
}

std::optional<FileUtil::Bytes> FileUtil::ReadRGBDataAsset(std::string_view file) {
    if (Common::isAndroid()) return CallAndroid<Bytes>(JAVA_CLASS_FILEUTIL, "ReadRGBDataAsset", std::string(file));
    auto local = LocalStreaming(file);
    return local ? ReadDataFromFile(local->string()) : std::nullopt;
}

int FileUtil::GetRGBDataWidth() {
    return Common::isAndroid() ? CallAndroid<int>(JAVA_CLASS_FILEUTIL, "GetRGBDataWidth").value_or(0) : 0;
}

int FileUtil::GetRGBDataHeight() {
    return Common::isAndroid() ? CallAndroid<int>(JAVA_CLASS_FILEUTIL, "GetRGBDataHeight").value_or(0) : 0;
}

bool FileUtil::WriteStringToFile(std::string_view filePath, std::string_view strcontent) {
    // Opening truncates at once, so the old content is gone even if the write fails. A stream that
    // did not open stays failed through write, so one test covers both. Missing parent folders are
    // not created.
    std::ofstream out{fs::path(filePath), std::ios::binary | std::ios::trunc};
    out.write(strcontent.data(), static_cast<std::streamsize>(strcontent.size()));
    if (out) return true;
    engine::Log::Warn("WriteStringToFile: cannot write ", filePath);
    return false;
}

bool FileUtil::FileIsExist(std::string_view file) {
    if (Common::isBlankString(file)) return false;
    return IsPlainFile(file) || FileIsExistResource(file) || FileIsExistAsset(file);
}

bool FileUtil::FileIsExistResource(std::string_view file) {
    if (Common::isBlankString(file)) return false;
    std::string key = GetFileBeforeExtWithOutDot(file);
    std::string ending = "." + GetFileExt(file);
    // Another kind of resource under the same key counts too: for "a/Bg.png" a packaged a/Bg.json
    // already answers true.
    return FindWithEndings(key, ending, kTextEndings) || FindWithEndings(key, ending, kOtherEndings);
}

bool FileUtil::FileIsExistAsset(std::string_view file) {
    if (Common::isBlankString(file)) return false;
    if (SellMyAppInEditor()) return IsPlainFile(file);
    if (IsPackPath(file) && isCloudRes()) return IsPlainFile(file);
    if (Common::isAndroid()) {
        // A false from Android is an answer and is returned; only an empty optional leads on to
        // the local folders.
        if (auto answer = CallAndroid<bool>(JAVA_CLASS_FILEUTIL, "FileIsExistAsset", std::string(file))) return *answer;
    }
    return LocalStreaming(file).has_value();
}

bool FileUtil::DirIsExist(std::string_view dir) {
    std::error_code error;
    return !dir.empty() && fs::is_directory(fs::path(dir), error);
}

std::string FileUtil::GetFileName(std::string_view filepath) {
    size_t slash = filepath.rfind('/');
    std::string_view name = slash == std::string_view::npos ? filepath : filepath.substr(slash + 1);
    // The dot is sought after the folders are cut off, so "dir.old/file" gives "file", whereas
    // GetFileExt gives "old/file" for it.
    size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::string FileUtil::GetFileExt(std::string_view filepath) {
    size_t dot = filepath.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(filepath.substr(dot + 1));
}

std::string FileUtil::GetFileDir(std::string_view filepath) {
    size_t slash = filepath.rfind('/');
    return std::string(slash == std::string_view::npos ? filepath : filepath.substr(0, slash));
}

std::string FileUtil::GetFileBeforeExt(std::string_view filepath) {
    size_t dot = filepath.rfind('.');
    return std::string(dot == std::string_view::npos ? filepath : filepath.substr(0, dot + 1));
}

std::string FileUtil::GetFileBeforeExtWithOutDot(std::string_view filepath) {
    size_t dot = filepath.rfind('.');
    return std::string(dot == std::string_view::npos ? filepath : filepath.substr(0, dot));
}

void FileUtil::CreateFile(std::string_view filepath) {
    // FileIsExist also looks in the packaged resources and streaming assets, so a match there
    // means that no file is made on disk.
    if (FileIsExist(filepath)) return;
    fs::path path(filepath);
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    engine::Log::Debug("create file jsonfile=", filepath);
    std::ofstream touch(path, std::ios::binary);
    if (!touch) engine::Log::Warn("CreateFile: cannot create ", filepath);
}

void FileUtil::CreateDir(std::string_view dir) {
    std::error_code error;
    if (!DirIsExist(dir)) fs::create_directories(fs::path(dir), error);
    if (error) engine::Log::Warn("CreateDir: cannot create ", dir, ": ", error.message());
}

bool FileUtil::Rename(std::string_view filepath, std::string_view filepathnew) {
    std::error_code error;
    fs::rename(fs::path(filepath), fs::path(filepathnew), error);
    if (error) engine::Log::Warn("Rename ", filepath, " to ", filepathnew, ": ", error.message());
    return !error;
}

void FileUtil::DeleteDirContent(std::string_view dir) {
    if (IsRealDirectory(fs::path(dir))) EmptyFolder(fs::path(dir));
}

void FileUtil::DeleteDir(std::string_view dir) {
    if (!IsRealDirectory(fs::path(dir))) return;
    // Goes folder by folder, adding write permission on the way down and passing over what will
    // not go. DeleteDir2 changes no permissions.
    EmptyFolder(fs::path(dir));
    std::error_code error;
    fs::remove(fs::path(dir), error);
    if (error) engine::Log::Warn("DeleteDir: cannot delete ", dir, ": ", error.message());
}

void FileUtil::DeleteDir2(std::string_view dir) {
    if (!IsRealDirectory(fs::path(dir))) return;
    // remove_all removes links as links.
    std::error_code error;
    fs::remove_all(fs::path(dir), error);
    if (error) engine::Log::Warn("DeleteDir2: cannot delete ", dir, ": ", error.message());
}

// Recurses with the same list, which is added to and not cleared. The extension is given without
// its dot, as in "meta". Links to folders are not entered, but a link to a regular file is listed,
// because is_regular_file follows it.
void FileUtil::GetFileList(std::string_view dir, std::string_view ext, std::vector<std::string>& list) {
    if (!IsRealDirectory(fs::path(dir))) return;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::path(dir), error)) {
        std::string path = entry.path().generic_string();
        if (IsRealDirectory(entry.path())) {
            GetFileList(path, ext, list);
        } else if (entry.is_regular_file(error) && GetFileExt(path) == ext) {
            list.push_back(path);
        }
    }
}

void FileUtil::DeleteMetaFiles(std::string_view dir) {
    std::vector<std::string> metas;
    // The list is complete before the first removal, so nothing is deleted under a running
    // iterator.
    GetFileList(dir, "meta", metas);
    std::error_code error;
    for (const std::string& meta : metas) fs::remove(fs::path(meta), error);
}

bool FileUtil::CopyOneFile(std::string_view src, std::string_view dst, bool rewrite) {
    std::error_code error;
    // With rewrite false an existing destination is kept and the result is still true, because
    // skip_existing reports no error. The destination folder must already exist.
    auto options = rewrite ? fs::copy_options::overwrite_existing : fs::copy_options::skip_existing;
    fs::copy_file(fs::path(src), fs::path(dst), options, error);
    if (error) engine::Log::Warn("CopyOneFile ", src, " to ", dst, ": ", error.message());
    return !error;
}

void FileUtil::CopyFile(std::string_view path, std::string_view desPath) {
    if (!DirIsExist(path)) return;
    CreateDir(desPath);
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::path(path), error)) {
        if (fs::is_regular_file(fs::symlink_status(entry.path(), error))) {
            CopyOneFile(entry.path().string(), (fs::path(desPath) / entry.path().filename()).string());
        }
    }
}

void FileUtil::CopyDir(std::string_view sPath, std::string_view dPath) {
    if (!DirIsExist(sPath)) return;
    CopyTree(fs::path(sPath), fs::path(dPath), fs::path(dPath));
}

void FileUtil::CopyDir2(std::string_view sPath, std::string_view dPath) {
    // CopyDir merges into what is there, so the old destination goes first to keep files that the
    // source lacks from staying behind.
    if (DirIsExist(dPath)) DeleteDir2(dPath);
    CopyDir(sPath, dPath);
}
