#pragma once
/// Where the app's files come from: resource folders searched in order (an overlay's first, the base last), each shaped
/// like `Assets/Resources`, and the streaming-assets folders beside them. Resource paths have no ending and use '/':
/// "Common/Prefab/NaviBar/UINaviBar" finds UINaviBar.prefab in the first folder that has it.
///
///     auto text = assets.ReadResource("ConfigData/config/config_common", {".json"});
///
/// Loaded things (templates, pictures, sounds, models) are cached by the engine modules that make them, keyed by the
/// resolved path. This class only finds and reads.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Assets {
public:
    struct Roots {
        std::vector<std::filesystem::path> resources;  // searched in order
        std::vector<std::filesystem::path> streaming;  // likewise
    };
    explicit Assets(Roots roots) : roots_(std::move(roots)) {}

    /// The file for a resource path, trying each ending in turn (and the path as it stands when it has one).
    std::optional<std::filesystem::path> FindResource(std::string_view path,
                                                      std::initializer_list<std::string_view> endings) const;
    std::optional<std::string> ReadResource(std::string_view path,
                                            std::initializer_list<std::string_view> endings) const;
    std::optional<std::filesystem::path> FindStreaming(std::string_view path) const;
    const Roots& roots() const { return roots_; }

    /// A cache of loaded things of one kind, by key; each engine module keeps its own. Cleared with `ClearCaches`.
    template <class T>
    std::map<std::string, std::shared_ptr<T>, std::less<>>& Cache() {
        auto& slot = caches_[typeid(T)];
        if (!slot) slot = std::make_shared<TypedCache<T>>();
        return static_cast<TypedCache<T>*>(slot.get())->items;
    }
    void ClearCaches() { caches_.clear(); }

private:
    struct CacheBase {
        virtual ~CacheBase() = default;
    };
    template <class T>
    struct TypedCache : CacheBase {
        std::map<std::string, std::shared_ptr<T>, std::less<>> items;
    };
    Roots roots_;
    std::map<std::type_index, std::shared_ptr<CacheBase>> caches_;
};

/// Reads a whole file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// A resource loaded once per run: found by path with one of `endings`, read, and made by
/// `make(bytes, fileName, error)`, which returns nullptr with `error` set when the bytes are no good. The result is
/// cached under the path; a failure is not. `kind` names what is missing in the error ("no picture 'X'").
template <class T, class Make>
std::shared_ptr<T> LoadCached(Assets& assets, std::string_view path, std::initializer_list<std::string_view> endings,
                              const char* kind, std::string* error, Make make) {
    auto& cache = assets.Cache<T>();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto fail = [&](std::string what) -> std::shared_ptr<T> {
        if (error) *error = std::move(what);
        return nullptr;
    };
    auto file = assets.FindResource(path, endings);
    if (!file) return fail("no " + std::string(kind) + " '" + std::string(path) + "'");
    auto bytes = ReadFile(*file);
    if (!bytes) return fail(file->string() + ": cannot be read");
    std::string why;
    std::shared_ptr<T> made = make(*bytes, file->filename().string(), &why);
    if (!made) return fail(why);
    cache.emplace(std::string(path), made);
    return made;
}

}  // namespace engine
