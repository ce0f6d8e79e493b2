#pragma once
/// URLs as log lines show them: without their query and fragment, which may carry a token, a key or a secret.
///
///     Log::Debug("GET ", UrlWithoutQuery(url));
///     Log::Debug("Native call ", call.Text());   // text arguments that are URLs come out the same way

#include <string>
#include <string_view>

namespace engine {

/// Everything before the first '?' or '#'.
std::string UrlWithoutQuery(std::string_view url);

/// True when the text begins with a scheme and "://" ("https://...", "myapp://..."), as a URL handed on does.
bool IsUrl(std::string_view text);

}  // namespace engine
