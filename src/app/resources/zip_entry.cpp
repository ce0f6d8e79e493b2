#include "app/resources/zip_entry.h"

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

/// The Unix file type bits of an entry's external attributes, as zip tools on Unix store them.
constexpr int kUnixModeShift = 16;

}  // namespace

std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    return why;
}

std::optional<fs::path> ZipEntryTarget(const fs::path& out, std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find(':') != std::string_view::npos)
        return std::nullopt;
    fs::path relative(name);
    for (const auto& part : relative) {
        if (part == "..") return std::nullopt;
    }
    fs::path normal = relative.lexically_normal();
    // "." or "./" names the folder itself: nothing to write.
    if (normal.empty() || normal == "." || normal == "./") return std::nullopt;
    return out / normal;
}

bool ZipEntryIsLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> kUnixModeShift);
}
