#pragma once
/// What every zip reader and writer in the app shares: owners that close an archive and an entry, and the two checks
/// that every unpack makes before it writes an entry (where the entry would land, and whether it is a link). An
/// archive from the network or from a user decides neither.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <zip.h>

struct ZipDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
/// An open archive; letting it go discards unsaved changes (`zip_close` through `release()` saves them).
using ZipArchive = std::unique_ptr<zip_t, ZipDiscard>;
using ZipArchiveFile = std::unique_ptr<zip_file_t, ZipFileClose>;

/// The library's words for an error code that `zip_open` gave.
std::string ZipErrorText(int code);

/// Where the entry `name` goes inside `out`, or nothing when it would leave it: an absolute name, a ".." step, a
/// backslash or a drive letter.
std::optional<std::filesystem::path> ZipEntryTarget(const std::filesystem::path& out, std::string_view name);

/// True when the entry was stored by a Unix archiver as a symbolic link; such entries are never created.
bool ZipEntryIsLink(zip_t* archive, zip_uint64_t index);
