/*
 * Reduces an address to the parts that may leave the app and hands it to the Android-side opener.
 * OpenUrl filters with WithSafeMailFields first and then tests the filtered text with
 * IsOpenableUrl, so the string checked is the string passed on. The helpers compare names in lower
 * case and keep no state.
 */
#include "platform/version/url_opener.h"

#include <algorithm>
#include <cctype>

#include "app/core/android_call.h"
#include "engine/scene/log.h"

namespace {
constexpr const char* kUrlOpener = "url";
constexpr const char* kOpen = "open";

// The lambda takes unsigned char because tolower is undefined for the negative values a plain char
// can hold for non-ASCII bytes.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Text without a colon gives "", which matches no accepted scheme.
std::string LowerScheme(std::string_view url) {
    size_t colon = url.find(':');
    return colon == std::string_view::npos ? std::string() : Lower(url.substr(0, colon));
}

bool IsSafeMailField(std::string_view field) {
    std::string name = Lower(field.substr(0, field.find('=')));
    return name == "subject" || name == "body";
}
}  // namespace

std::string WithSafeMailFields(std::string_view url) {
    if (LowerScheme(url) != "mailto") return std::string(url);
    std::string_view rest = url.substr(url.find(':') + 1);
    // The fragment goes before '?' is looked for, so a '?' behind '#' never starts a query.
    rest = rest.substr(0, rest.find('#'));
    size_t query = rest.find('?');
    std::string safe = "mailto:" + std::string(rest.substr(0, query));
    if (query == std::string_view::npos) return safe;
    // Turns to '&' only after a kept field: "mailto:x?cc=y&Subject=hi&body=z" becomes
    // "mailto:x?Subject=hi&body=z".
    char separator = '?';
    for (std::string_view fields = rest.substr(query + 1); !fields.empty();) {
        size_t end = std::min(fields.find('&'), fields.size());
        std::string_view field = fields.substr(0, end);
        fields.remove_prefix(std::min(end + 1, fields.size()));
        if (!IsSafeMailField(field)) continue;
        safe += separator;
        safe += field;
        separator = '&';
    }
    return safe;
}

bool IsOpenableUrl(std::string_view url) {
    std::string scheme = LowerScheme(url);
    if (scheme == "mailto") return url.size() > scheme.size() + 1;
    if (scheme != "http" && scheme != "https") return false;
    // A host must follow: "https://" alone opens nothing useful.
    std::string_view rest = url.substr(scheme.size() + 1);
    return rest.size() > 2 && rest.substr(0, 2) == "//";
}

bool OpenUrl(const std::string& url) {
    std::string safe = WithSafeMailFields(url);
    if (!IsOpenableUrl(safe)) {
        engine::Log::Warn("OpenUrl refused: not an http, https or mailto address: ", url.substr(0, url.find('?')));
        return false;
    }
    engine::Log::Debug("OpenUrl url=", safe);
    return CallAndroidVoid(kUrlOpener, kOpen, safe);
}
