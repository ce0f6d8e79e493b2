/*
 * Loads libcurl at run time and hands out a table of its functions. The first Open runs Load,
 * which opens the library, looks up the functions and starts curl; the outcome, good or bad, is
 * kept for later calls. Callers get a complete table, or null and the reason.
 */
#include "engine/net/curl_library.h"

#include <mutex>

#include <dlfcn.h>

namespace engine {

namespace {

constexpr const char* kLibraryFile = "libcurl.so.4";

struct Loaded {
    CurlLibrary library{};
    bool ok = false;
    std::string error;
};

// Function is deduced from the table's field, so the field's declared type must match the
// library's signature; dlsym knows only names. The error keeps the first name found missing.
template <class Function>
bool Find(void* handle, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!function && error.empty()) error = std::string(kLibraryFile) + " has no " + name;
    return function != nullptr;
}

Loaded Load() {
    Loaded loaded;
    // Never closed: its threads and handles may live as long as the process.
    void* handle = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror clears its message when read, so the result is kept for both uses. It may be
        // null, from which a string must not be built.
        const char* why = dlerror();
        loaded.error = std::string(kLibraryFile) + " cannot be loaded: " + (why ? why : "no reason given");
        return loaded;
    }
    CurlLibrary& c = loaded.library;
    std::string& e = loaded.error;
    // A single & runs every lookup where && would stop at the first failure. The order of the
    // operands is unspecified, so with several names missing, the error may report any one of
    // them.
    bool all =
        Find(handle, "curl_global_init", c.global_init, e) & Find(handle, "curl_multi_init", c.multi_init, e) &
        Find(handle, "curl_multi_cleanup", c.multi_cleanup, e) & Find(handle, "curl_multi_wakeup", c.multi_wakeup, e) &
        Find(handle, "curl_multi_add_handle", c.multi_add_handle, e) &
        Find(handle, "curl_multi_remove_handle", c.multi_remove_handle, e) &
        Find(handle, "curl_multi_perform", c.multi_perform, e) & Find(handle, "curl_multi_poll", c.multi_poll, e) &
        Find(handle, "curl_multi_info_read", c.multi_info_read, e) & Find(handle, "curl_easy_init", c.easy_init, e) &
        Find(handle, "curl_easy_reset", c.easy_reset, e) & Find(handle, "curl_easy_setopt", c.easy_setopt, e) &
        Find(handle, "curl_easy_getinfo", c.easy_getinfo, e) & Find(handle, "curl_easy_cleanup", c.easy_cleanup, e) &
        Find(handle, "curl_easy_strerror", c.easy_strerror, e) & Find(handle, "curl_slist_append", c.slist_append, e) &
        Find(handle, "curl_slist_free_all", c.slist_free_all, e) & Find(handle, "curl_url", c.url, e) &
        Find(handle, "curl_url_set", c.url_set, e) & Find(handle, "curl_url_get", c.url_get, e) &
        Find(handle, "curl_url_cleanup", c.url_cleanup, e) & Find(handle, "curl_free", c.free, e);
    if (!all) return loaded;
    // curl needs this global setup before its other functions are used; it runs only once every
    // lookup has succeeded.
    CURLcode started = c.global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) {
        e = std::string(kLibraryFile) + " does not start (code " + std::to_string(started) + ")";
        return loaded;
    }
    loaded.ok = true;
    return loaded;
}

}  // namespace

const CurlLibrary* CurlLibrary::Open(std::string* error) {
    static std::once_flag once;
    static Loaded loaded;
    // Threads that arrive during the first load wait here until it ends. After that loaded no
    // longer changes, so it is read without a lock.
    std::call_once(once, [] { loaded = Load(); });
    if (!loaded.ok && error) *error = loaded.error;
    return loaded.ok ? &loaded.library : nullptr;
}

}  // namespace engine
