/*
 * Packs files into a zip archive and unpacks one with libzip. `ZipFile` opens the target, hands
 * each file's bytes to the archive through `AddFile` and `FileSource`, and lets `zip_close` do the
 * actual writing. `UnZipFile` goes through the entries in order, asks `ZipEntryTarget` where each
 * belongs, and streams it there with `WriteEntry`. The helpers report failure by throwing
 * `ZipToolError`; `ZipFile` catches and logs it, while `UnZipFile` passes it on.
 */
#include "app/util/zip_tool.h"

#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "app/resources/zip_entry.h"
#include "engine/scene/log.h"

namespace fs = std::filesystem;
using engine::Log;

namespace {

constexpr size_t kZipBlock = 4096;
constexpr size_t kUnzipBlock = 2048;
/// An archive with no entries is its end record alone; libzip would rather write no file at all.
constexpr std::array<char, 22> kEmptyArchive{'P', 'K', 5, 6};

/// The file's bytes, read in blocks; libzip frees them with the archive.
zip_source_t* FileSource(zip_t* archive, const std::string& path) {
    // The whole file is copied to memory, where it stays until the archive is closed or dropped,
    // so packing needs room for all files together.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ZipToolError("cannot read " + path);
    std::string content;
    std::array<char, kZipBlock> block;
    while (in.read(block.data(), block.size()) || in.gcount() > 0) content.append(block.data(), in.gcount());
    if (in.bad()) throw ZipToolError("cannot read " + path);
    // The buffer must come from `malloc` because libzip releases it with `free`. An empty file
    // still asks for one byte, as `malloc(0)` may return null and would look like a lack of
    // memory.
    void* bytes = std::malloc(content.empty() ? 1 : content.size());
    if (!bytes) throw ZipToolError("out of memory for " + path);
    std::copy(content.begin(), content.end(), static_cast<char*>(bytes));
    zip_source_t* source = zip_source_buffer(archive, bytes, content.size(), 1);
    if (!source) {
        // Without a source libzip hasn't taken over the buffer, so it must be freed by hand.
        std::free(bytes);
        throw ZipToolError(std::string(zip_strerror(archive)));
    }
    return source;
}

void AddFile(zip_t* archive, const std::string& path, int compressLevel, time_t now) {
    zip_source_t* source = FileSource(archive, path);
    std::string name = fs::path(path).filename().string();
    if (zip_name_locate(archive, name.c_str(), 0) >= 0)
        Log::Warn("ZipTool: two files are named ", name, "; the archive keeps the later, ", path);
    // The overwrite flag replaces an entry of the same name: "a/x.txt" and "b/x.txt" both become
    // "x.txt", and the second one's content remains.
    zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // `zip_file_add` takes over the source only when it succeeds; after that it must not be
        // freed.
        zip_source_free(source);
        throw ZipToolError(name + ": " + zip_strerror(archive));
    }
    auto entry = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(archive, entry, ZIP_CM_DEFLATE, static_cast<zip_uint32_t>(compressLevel)) != 0 ||
        zip_file_set_mtime(archive, entry, now, 0) != 0)
        throw ZipToolError(name + ": " + zip_strerror(archive));
}

void WriteEntry(zip_t* archive, zip_uint64_t index, const fs::path& target, const std::string& where) {
    ZipArchiveFile in(zip_fopen_index(archive, index, 0));
    if (!in) throw ZipToolError(where + ": cannot read (" + zip_strerror(archive) + ")");
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) throw ZipToolError(where + ": cannot write " + target.string());
    std::array<char, kUnzipBlock> block;
    // `zip_fread` gives the bytes read, 0 at the end and a negative number on an error, so a short
    // block is no sign of the end.
    for (;;) {
        zip_int64_t n = zip_fread(in.get(), block.data(), block.size());
        if (n < 0) throw ZipToolError(where + ": damaged (" + zip_file_strerror(in.get()) + ")");
        if (n == 0) break;
        if (!out.write(block.data(), n)) throw ZipToolError(where + ": cannot write " + target.string());
    }
    // Closing flushes the last buffered bytes, so a full disk may show up only now; the state is
    // checked again for that reason.
    out.close();
    if (!out) throw ZipToolError(where + ": cannot write " + target.string());
}

void WriteEmptyArchive(const std::string& path) {
    // Written beside the target and then renamed, so a failed write doesn't touch an existing file
    // at `path`.
    fs::path temporary = path + ".part";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(kEmptyArchive.data(), kEmptyArchive.size());
    out.close();
    std::error_code error;
    if (out) fs::rename(temporary, path, error);
    if (!out || error) {
        // This overwrites `error`, which no longer matters, since the exception follows either
        // way.
        fs::remove(temporary, error);
        throw ZipToolError(path + ": cannot write");
    }
}

}  // namespace

void ZipTool::ZipFile(const std::vector<std::string>& fileNames, const std::string& outputFilePath, int compressLevel) {
    try {
        int code = 0;
        ZipArchive archive(zip_open(outputFilePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
        if (!archive) throw ZipToolError(outputFilePath + ": " + ZipErrorText(code));
        // Read once, so that all entries carry the same time.
        time_t now = std::time(nullptr);
        for (const std::string& file : fileNames) AddFile(archive.get(), file, compressLevel, now);
        // libzip writes beside the target and renames, so a failure here leaves the old file as it was.
        if (zip_close(archive.get()) != 0) throw ZipToolError(outputFilePath + ": " + zip_strerror(archive.get()));
        // A successful `zip_close` has already freed the archive; keeping the handle would free it
        // a second time. After a failure it isn't freed, so the handle still owns it when the
        // exception leaves.
        archive.release();
        // Must follow the close, which with no entries leaves no file at the target.
        if (fileNames.empty()) WriteEmptyArchive(outputFilePath);
        Log::Info("压缩完成！");
    } catch (const std::exception& e) {
        Log::Error("异常为：", e.what());
    }
}

void ZipTool::UnZipFile(const std::string& zipPath, const std::string& outPath) {
    // A missing file is logged and ends the call quietly, while a file that is no archive throws
    // below.
    if (!fs::is_regular_file(zipPath)) {
        Log::Error("没有此文件路径：", zipPath);
        return;
    }
    int code = 0;
    ZipArchive archive(zip_open(zipPath.c_str(), ZIP_RDONLY, &code));
    if (!archive) throw ZipToolError(zipPath + ": not a readable zip archive (" + ZipErrorText(code) + ")");
    fs::path out(outPath);
    zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        auto index = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
        std::string name = raw ? raw : "";
        std::optional<fs::path> target = ZipEntryTarget(out, name);
        // One refused entry doesn't stop the rest from being unpacked.
        if (!target || ZipEntryIsLink(archive.get(), index)) {
            Log::Warn(zipPath, ": left out ", name, ", which is a link or points outside ", outPath);
            continue;
        }
        std::error_code error;
        // An archive need not list its folders, so they are made from the file names as well:
        // "a/b/" makes a/b, and "a/b.txt" makes a.
        fs::create_directories(name.back() == '/' ? *target : target->parent_path(), error);
        if (error) throw ZipToolError(zipPath + ": cannot make the folder for " + name + " (" + error.message() + ")");
        if (name.back() == '/') continue;
        // Replaces an existing file. If a later entry throws, the files written before it stay.
        WriteEntry(archive.get(), index, *target, zipPath + ": " + name);
    }
    Log::Info("解压完成！");
}
