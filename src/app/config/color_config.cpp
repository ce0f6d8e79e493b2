/*
 * Loads the colour file once, checks each entry in Init and answers lookups from the parsed JSON
 * kept in rootJson. Because Init throws on the first bad entry, GetColor can leave the checking of
 * values to it. Before Init, lookups find no key and give the default.
 */
#include "app/config/color_config.h"

#include <charconv>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/core/common.h"
#include "app/core/fatal_error.h"
#include "app/resources/file_util.h"
#include "app/util/json_util.h"
#include "engine/scene/log.h"

namespace {

constexpr int kChannelMax = 255;

/// Three or four whole numbers from 0 to 255, separated by commas.
bool IsColorText(std::string_view text) {
    // An empty piece between commas is kept as a part, so "1,2,3," has four parts and fails on the
    // last.
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (parts.size() != 3 && parts.size() != 4) return false;
    for (std::string_view part : parts) {
        int value = -1;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars skips no spaces and may stop early, hence the test of `end`: "12a" and " 12"
        // both fail, as does 256.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value > kChannelMax ||
            value < 0) {
            return false;
        }
    }
    return true;
}

[[noreturn]] void Fail(const std::string& fault) {
    throw FatalConfigError(std::string(ColorConfig::FILE_COLOR) + ": " + fault);
}

}  // namespace

// Defined here, where the JSON type is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
ColorConfig::ColorConfig() = default;
ColorConfig::~ColorConfig() = default;

void ColorConfig::Init() {
    auto text = FileUtil::ReadStringAuto(FILE_COLOR);
    if (!text) Fail("missing");
    std::string error;
    rootJson = JsonUtil::TryParse(*text, &error);
    if (!rootJson) Fail(error);
    if (!rootJson->is_object()) Fail("must hold one JSON object, not " + std::string(JsonUtil::KindOf(*rootJson)));
    for (const auto& [key, value] : rootJson->items()) {
        if (!value.is_string() || !IsColorText(value.get<std::string>())) {
            std::string shown = value.is_string() ? "\"" + value.get<std::string>() + "\"" : JsonUtil::KindOf(value);
            Fail("\"" + key + "\" must be \"r,g,b\" or \"r,g,b,a\" with numbers from 0 to 255, not " + shown);
        }
    }
}

bool ColorConfig::IsHasKey(std::string_view key) const {
    return rootJson && JsonUtil::ContainsKey(*rootJson, key);
}

engine::Color ColorConfig::GetColor(std::string_view key, engine::Color def) const {
    if (!IsHasKey(key)) {
        engine::Log::Debug("ColorConfig ContainsKey no key =", key);
        return def;
    }
    return Common::RGBString2ColorA(JsonUtil::GetString(*rootJson, key, "")).value_or(def);
}
