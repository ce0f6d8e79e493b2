/*
 * Reads the service settings from one packaged JSON object into a map, from which Get answers.
 * Init must run first; a missing file, bad JSON or a value that is not a text throws
 * FatalConfigError.
 */
#include "app/config/services.h"

#include <nlohmann/json.hpp>

#include "app/core/common.h"
#include "app/core/fatal_error.h"
#include "app/resources/file_util.h"
#include "app/util/json_util.h"

void Services::Init() {
    const std::string file = FILE_SERVICES;
    auto text = FileUtil::ReadStringFromResources(file);
    if (!text) throw FatalConfigError(file + ": missing");
    std::string error;
    auto json = JsonUtil::TryParse(*text, &error);
    if (!json) throw FatalConfigError(file + ": " + error);
    if (!json->is_object()) throw FatalConfigError(file + ": must hold one JSON object");
    for (const auto& [key, value] : json->items()) {
        if (!value.is_string()) {
            throw FatalConfigError(file + ": \"" + key + "\" must be a text, not " + JsonUtil::KindOf(value));
        }
        settings_[key] = value.get<std::string>();
    }
}

// A value of blanks alone comes back as "", so callers can test with empty(). The map's
// std::less<> lets find take the string_view without building a string.
std::string Services::Get(std::string_view key) const {
    auto it = settings_.find(key);
    if (it == settings_.end() || Common::isBlankString(it->second)) return "";
    return it->second;
}
