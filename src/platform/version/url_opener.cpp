#include "platform/version/url_opener.h"

#include <algorithm>
#include <cctype>

#include "app/core/android_call.h"
#include "engine/scene/log.h"

namespace {
constexpr const char* kUrlOpener = "url";
constexpr const char* kOpen = "open";

std::string LowerScheme(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos) return {};
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme;
}
}  // namespace

bool IsOpenableUrl(std::string_view url) {
    std::string scheme = LowerScheme(url);
    if (scheme == "mailto") return url.size() > scheme.size() + 1;
    if (scheme != "http" && scheme != "https") return false;
    // A host must follow: "https://" alone opens nothing useful.
    std::string_view rest = url.substr(scheme.size() + 1);
    return rest.size() > 2 && rest.substr(0, 2) == "//";
}

bool OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        engine::Log::Warn("OpenUrl refused: not an http, https or mailto address: ", url.substr(0, url.find('?')));
        return false;
    }
    engine::Log::Debug("OpenUrl url=", url);
    return CallAndroidVoid(kUrlOpener, kOpen, url);
}
