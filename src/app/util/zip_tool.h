#pragma once
/// Packs a few files into a zip archive and unpacks one, at once on the calling thread. Kept for the games that share
/// this framework; the game-resource pack has its own unpacker on the worker pool (app/resources/zip_lib.h).
///
///     ZipTool::ZipFile({"a/score.json", "b/photo.png"}, "out/backup.zip", 6);   // entries "score.json", "photo.png"
///     ZipTool::UnZipFile("out/backup.zip", "restore");                          // restore/score.json, ...
///
/// `ZipFile` never throws: a failure is logged and leaves the output path as it was (the archive is written to a
/// temporary file and moved into place only when whole). `UnZipFile` writes nothing outside `outPath` and creates no
/// links; a read or write failure is thrown to the caller as `ZipToolError`, naming the archive and the entry.

#include <stdexcept>
#include <string>
#include <vector>

class ZipToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ZipTool {
public:
    /// Entries are named by the file's name alone, in list order, dated now. `compressLevel` is the deflate level:
    /// 1 (fastest) to 9 (smallest), 0 the library's default.
    static void ZipFile(const std::vector<std::string>& fileNames, const std::string& outputFilePath,
                        int compressLevel);
    static void UnZipFile(const std::string& zipPath, const std::string& outPath);
};
