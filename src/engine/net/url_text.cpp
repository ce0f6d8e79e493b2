/*
 * Cuts log-unfriendly tails off URLs and recognises URL text by its scheme, by plain text search
 * with no full parsing.
 */
#include "engine/net/url_text.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::string UrlWithoutQuery(std::string_view url) {
    // With neither mark, find_first_of gives npos and substr keeps the whole text.
    return std::string(url.substr(0, url.find_first_of("?#")));
}

bool IsUrl(std::string_view text) {
    size_t end = text.find("://");
    // "://x" has no scheme; this also keeps front() below off an empty view.
    if (end == std::string_view::npos || end == 0) return false;
    std::string_view scheme = text.substr(0, end);
    auto schemeChar = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    return std::isalpha(static_cast<unsigned char>(scheme.front())) &&
           std::all_of(scheme.begin(), scheme.end(), schemeChar);
}

}  // namespace engine
