/*
 * Turns resource and streaming paths into files under the configured roots, and reads whole files.
 * Both lookups first refuse paths that could leave the roots, then take the first regular file in
 * root order. Failure comes back as an empty optional.
 */
#include "engine/scene/assets.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {
bool SafeRelative(std::string_view path) {
    // Resource paths come from tables and templates: they stay inside the resource folders.
    std::filesystem::path relative(path);
    if (relative.is_absolute()) return false;
    for (auto& part : relative) {
        // Whole parts are compared: "a/../b" is refused, "v1..2" passes.
        if (part == "..") return false;
    }
    return !path.empty();
}
}  // namespace

std::optional<std::filesystem::path> Assets::FindResource(std::string_view path,
                                                          std::initializer_list<std::string_view> endings) const {
    if (!SafeRelative(path)) return std::nullopt;
    // Roots are the outer loop, so an earlier root wins even when only its last ending matches.
    for (auto& root : roots_.resources) {
        std::filesystem::path base = root / std::filesystem::path(path);
        std::error_code error;
        if (base.has_extension() && std::filesystem::is_regular_file(base, error)) return base;
        for (std::string_view ending : endings) {
            std::filesystem::path candidate = base;
            // Appends, never replaces: "icon.v2" with ".png" becomes "icon.v2.png".
            candidate += ending;
            if (std::filesystem::is_regular_file(candidate, error)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Assets::ReadResource(std::string_view path,
                                                std::initializer_list<std::string_view> endings) const {
    auto file = FindResource(path, endings);
    if (!file) return std::nullopt;
    return ReadFile(*file);
}

// Leading slashes go first, as the check would refuse an absolute path; "/" alone becomes empty
// and finds nothing.
std::optional<std::filesystem::path> Assets::FindStreaming(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (!SafeRelative(path)) return std::nullopt;
    for (auto& root : roots_.streaming) {
        std::filesystem::path candidate = root / std::filesystem::path(path);
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    // Tests the input stream, since inserting an empty file sets failbit on `content`; such a file
    // yields an empty string.
    if (in.bad()) return std::nullopt;
    return std::move(content).str();
}

}  // namespace engine
