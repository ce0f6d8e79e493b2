#pragma once
/// Typed getters over JSON with defaults, for every reader of configuration and tables. A key counts as present only
/// when the data is a JSON object with a member of that name; a member of another type than asked for gives the
/// default too (the readers that must refuse such files check them when they load).
///
///     std::string channel = JsonUtil::GetString(root, "channel_android", "xiaomi");
///     if (JsonUtil::ContainsKey(root, "CloudRes")) ...;

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

class JsonUtil {
public:
    using Json = nlohmann::ordered_json;

    static bool ContainsKey(const Json& data, std::string_view key);
    static std::string JsonGetString(const Json& data, std::string_view key, std::string_view strdefault);
    static std::string GetString(const Json& data, std::string_view key, std::string_view strdefault) {
        return JsonGetString(data, key, strdefault);
    }
    static bool JsonGetBool(const Json& data, std::string_view key, bool defaultValue);
    static bool GetBool(const Json& data, std::string_view key, bool defaultValue) {
        return JsonGetBool(data, key, defaultValue);
    }
    static int GetInt(const Json& data, std::string_view key, int defaultValue);
    /// The member's value, or a JSON null when absent.
    static const Json& GetJsonData(const Json& data, std::string_view key);
    /// Parses a whole text; nothing when it is not JSON, with `error` set to where and why ("line 3, column 5: ...").
    static std::unique_ptr<Json> TryParse(std::string_view text, std::string* error);
    /// The kind of a JSON value in words ("a text", "a number", ...), for error messages.
    static const char* KindOf(const Json& value);
};
