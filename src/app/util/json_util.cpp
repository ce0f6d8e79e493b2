/*
 * Looks up members of JSON objects without throwing on an absent key, and turns a parse failure
 * into a null pointer with a message. The typed getters share one lookup, which answers a JSON
 * null when there is no such member. Null passes none of their type tests, so absent and mistyped
 * members reach the default by the same path.
 */
#include "app/util/json_util.h"

#include <nlohmann/json.hpp>

namespace {
// Lives as long as the program because `GetJsonData` hands out references to it; a local null
// would dangle.
const JsonUtil::Json kNone;
}  // namespace

bool JsonUtil::ContainsKey(const Json& data, std::string_view key) {
    return data.is_object() && data.contains(key);
}

const JsonUtil::Json& JsonUtil::GetJsonData(const Json& data, std::string_view key) {
    if (!ContainsKey(data, key)) return kNone;
    // The reference points into `data`, so it must not be kept after `data` is changed or
    // destroyed.
    return data.find(key).value();
}

std::string JsonUtil::JsonGetString(const Json& data, std::string_view key, std::string_view strdefault) {
    const Json& value = GetJsonData(data, key);
    return value.is_string() ? value.get<std::string>() : std::string(strdefault);
}

bool JsonUtil::JsonGetBool(const Json& data, std::string_view key, bool defaultValue) {
    const Json& value = GetJsonData(data, key);
    return value.is_boolean() ? value.get<bool>() : defaultValue;
}

int JsonUtil::GetInt(const Json& data, std::string_view key, int defaultValue) {
    const Json& value = GetJsonData(data, key);
    // Nothing is converted: 3 is accepted, while 3.0 is a float and "3" a text, and both give the
    // default.
    return value.is_number_integer() ? value.get<int>() : defaultValue;
}

const char* JsonUtil::KindOf(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::string:
            return "a text";
        case Json::value_t::boolean:
            return "true or false";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        default:
            return "something else";
    }
}

std::unique_ptr<JsonUtil::Json> JsonUtil::TryParse(std::string_view text, std::string* error) {
    try {
        return std::make_unique<Json>(Json::parse(text));
    } catch (const Json::parse_error& failure) {
        // The library's text starts with its own tag, "[json.exception.parse_error.101] parse error at ...".
        std::string what = failure.what();
        // The tag writes "parse_error" with an underscore, so searching for the words with a space
        // skips it and finds the readable part.
        size_t at = what.find("parse error");
        if (error) *error = "not valid JSON (" + (at == std::string::npos ? what : what.substr(at)) + ")";
        return nullptr;
    }
}
