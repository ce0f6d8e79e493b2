#pragma once
/// The one way the app reads its data files, and the path and folder helpers around them. A file may live in the
/// packaged resources (a text asset under its path without extension), in the streaming assets (read through the
/// Android side on a phone), or on the file system (the unpacked game-resource pack, caches); `ReadDataAuto` tries
/// them in that order. Missing files are not errors: reads give nothing and tests false, and the caller decides.
///
///     std::optional<std::string> text = FileUtil::ReadStringAuto("ConfigData/Prefab/ConfigPrefabApp.json");
///     FileUtil::GetFileExt("a/b/c.png");          // "png"
///     FileUtil::DeleteDirContent(cacheFolder);    // removes what is inside, never what a link points to
///
/// Paths use "/". The extension is the text after the last "." anywhere in the path, and the resource key is the path
/// without it (so "dir.old/file" has the key "dir"). Called on the main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FileUtil {
public:
    using Bytes = std::vector<uint8_t>;
    static constexpr const char* JAVA_CLASS_FILEUTIL = "com.quorvat.common.FileUtil";

    /// Paths containing "GameRes/" or "GameResCommon/" are plain files in this mode: the editor, the screenshot tool,
    /// or the downloaded game-resource pack.
    static bool isCloudRes();

    // Reading.
    static std::optional<Bytes> ReadDataAuto(std::string_view filePath);
    static std::optional<std::string> ReadStringAuto(std::string_view filePath);
    /// A packaged text asset (json, csv, txt, xml, bytes, ...); nothing for pictures and other kinds.
    static std::optional<Bytes> ReadDataFromResources(std::string_view file);
    static std::optional<std::string> ReadStringFromResources(std::string_view file);
    static std::optional<Bytes> ReadDataAsset(std::string_view file);
    /// Logs its miss, unlike the other reads.
    static std::optional<std::string> ReadStringAsset(std::string_view file);
    static std::optional<std::string> ReadString2(std::string_view file) { return ReadStringAsset(file); }
    /// A plain file; nothing when it is missing or empty.
    static std::optional<Bytes> ReadDataFromFile(std::string_view filePath);
    static std::optional<Bytes> ReadDataAssetIos(std::string_view filePath) { return ReadDataFromFile(filePath); }
    static std::optional<std::string> ReadStringFromFile(std::string_view filePath);
    static std::optional<std::string> ReadStringFromRawFile(std::string_view file) { return ReadStringFromFile(file); }
    /// Android: raw pixels of encoded image bytes, through the Android side; elsewhere nothing.
    static std::optional<Bytes> ReadRGBDataFromByte(const Bytes& data);
    static std::optional<Bytes> ReadRGBDataAsset(std::string_view file);
    /// The size of the image that the Android side decoded last.
    static int GetRGBDataWidth();
    static int GetRGBDataHeight();
    /// Replaces the file with the text; false (logged) when it cannot be written.
    static bool WriteStringToFile(std::string_view filePath, std::string_view strcontent);

    // Existence.
    static bool FileIsExist(std::string_view file);
    static bool FileIsExistResource(std::string_view file);
    static bool FileIsExistAsset(std::string_view file);
    static bool DirIsExist(std::string_view dir);

    // Path strings (for a/b/c.png: c, png, a/b, a/b/c., a/b/c).
    static std::string GetFileName(std::string_view filepath);
    static std::string GetFileExt(std::string_view filepath);
    static std::string GetFileDir(std::string_view filepath);
    static std::string GetLastDir(std::string_view filepath) { return GetFileDir(filepath); }
    static std::string GetFileBeforeExt(std::string_view filepath);
    static std::string GetFileBeforeExtWithOutDot(std::string_view filepath);

    // Files and folders. A symbolic link met inside a folder is removed or copied as a link, never followed.
    static void CreateFile(std::string_view filepath);
    static void CreateDir(std::string_view dir);
    static bool Rename(std::string_view filepath, std::string_view filepathnew);
    /// Empties the folder; the folder stays.
    static void DeleteDirContent(std::string_view dir);
    static void DeleteDir(std::string_view dir);
    static void DeleteDir2(std::string_view dir);
    /// Appends every file under `dir` whose extension is exactly `ext`, depth-first.
    static void GetFileList(std::string_view dir, std::string_view ext, std::vector<std::string>& list);
    static void DeleteMetaFiles(std::string_view dir);
    static bool CopyOneFile(std::string_view src, std::string_view dst, bool rewrite = true);
    /// The files directly in `path`, into `desPath` under the same names.
    static void CopyFile(std::string_view path, std::string_view desPath);
    /// The whole tree of `sPath` into `dPath`, each entry at its path relative to `sPath`.
    static void CopyDir(std::string_view sPath, std::string_view dPath);
    static void CopyDir2(std::string_view sPath, std::string_view dPath);
};
