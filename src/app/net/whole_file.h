#pragma once
/// Writes a file whole or not at all: the bytes go to a temporary file beside it, which is then renamed over it, so
/// a reader never meets half a file and a failed write leaves what was there before. For caches and saved pictures;
/// not a journal (nothing is synced to disk).
///
///     std::string error;
///     if (!WholeFile::Write(cacheFolder / name, body, &error)) engine::Log::Warn(error);

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

class WholeFile {
public:
    /// False with `error` naming the file and the fault; the temporary file is removed then.
    static bool Write(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string* error);
};
