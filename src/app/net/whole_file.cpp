/*
 * Writes the bytes to a uniquely named temporary file and renames it onto the target once the
 * close has succeeded; each failure after the open removes that file and reports through Fail.
 */
#include "app/net/whole_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>

#include <unistd.h>

#include "engine/storage/errno_text.h"

namespace {

// Two writers of the same file in one process must not share a temporary name.
std::atomic<uint64_t> nextTemporary{1};

// With process id 1234 and counter 1, "a.png" gives "a.png.part-1234-1". The same folder keeps the
// rename within one file system.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    temp += ".part-" + std::to_string(getpid()) + "-" + std::to_string(nextTemporary++);
    return temp;
}

bool Fail(const std::filesystem::path& path, const std::string& why, std::string* error) {
    if (error) *error = path.string() + ": " + why;
    return false;
}

}  // namespace

bool WholeFile::Write(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string* error) {
    std::filesystem::path temp = TemporaryBeside(path);
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out) return Fail(path, std::string("cannot be written (") + engine::ErrnoText() + ")", error);
    bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // Buffered bytes may reach the disk only here, so a full disk can show up as a failed close.
    bool closed = std::fclose(out) == 0;
    std::error_code ignored;
    if (!written || !closed) {
        // Taken before the removal, which may change errno.
        std::string why = engine::ErrnoText();
        std::filesystem::remove(temp, ignored);
        return Fail(path, "cannot be written (" + why + ")", error);
    }
    std::error_code renamed;
    std::filesystem::rename(temp, path, renamed);
    if (renamed) {
        std::filesystem::remove(temp, ignored);
        return Fail(path, "cannot be replaced (" + renamed.message() + ")", error);
    }
    return true;
}
