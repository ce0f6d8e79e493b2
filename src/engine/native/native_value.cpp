/*
 * Turns values and calls into readable text and into JSON. Both forms choose by the value's type,
 * and the forms for a call are built from the forms of its arguments. Bytes appear only as a count
 * in either form; long texts are cut and URL queries dropped only in the log form.
 */
#include "engine/native/native_value.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/net/url_text.h"

namespace engine {

namespace {

// Logs show the start of a long text, and a URL without its query; the text itself passes whole.
constexpr size_t kShownTextLength = 80;

// The query goes before the length is measured, so the limit applies to what remains. A text of 80
// bytes stays whole; one of 81 shows its first 80 and three dots. The cut counts bytes, so it can
// split a UTF-8 character.
std::string Quoted(const std::string& text) {
    std::string shown = IsUrl(text) ? UrlWithoutQuery(text) : text;
    if (shown.size() > kShownTextLength) shown = shown.substr(0, kShownTextLength) + "...";
    return "\"" + shown + "\"";
}

}  // namespace

const char* NativeTypeName(NativeType type) {
    switch (type) {
        case NativeType::None:
            return "none";
        case NativeType::Bool:
            return "bool";
        case NativeType::Int:
            return "int";
        case NativeType::Float:
            return "float";
        case NativeType::String:
            return "text";
        case NativeType::Strings:
            return "texts";
        case NativeType::Bytes:
            return "bytes";
        case NativeType::Object:
            return "object";
    }
    // Reached only by a number outside the enum. With no default case, compilers can warn when a
    // new type has no name here.
    return "?";
}

std::string NativeValue::Text() const {
    std::ostringstream out;
    switch (type()) {
        case NativeType::None:
            out << "none";
            break;
        case NativeType::Bool:
            out << (AsBool() ? "true" : "false");
            break;
        case NativeType::Int:
            out << AsInt();
            break;
        case NativeType::Float:
            // Default stream formatting keeps six significant digits, so 1234567 shows as
            // 1.23457e+06.
            out << AsFloat();
            break;
        case NativeType::String:
            out << Quoted(AsString());
            break;
        case NativeType::Strings: {
            out << "[";
            const char* separator = "";
            for (const std::string& text : AsStrings()) {
                out << separator << Quoted(text);
                separator = ", ";
            }
            out << "]";
            break;
        }
        case NativeType::Bytes:
            out << "<" << AsBytes().size() << " bytes>";
            break;
        case NativeType::Object:
            out << "<object " << AsObject().id << ">";
            break;
    }
    return out.str();
}

std::string NativeCall::Text() const {
    std::string text = kind == NativeCallKind::Method ? "<object " + std::to_string(target.id) + "> " : "";
    text += className + "." + member;
    // A field read has no argument list, so it ends without parentheses and looks different from a
    // call with no arguments.
    if (kind == NativeCallKind::Field) return text;
    text += "(";
    for (size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + args[i].Text();
    return text + ")";
}

void WriteJson(const NativeValue& value, Json& out) {
    switch (value.type()) {
        case NativeType::None:
            out = nullptr;
            break;
        case NativeType::Bool:
            out = value.AsBool();
            break;
        case NativeType::Int:
            out = value.AsInt();
            break;
        case NativeType::Float:
            out = value.AsFloat();
            break;
        case NativeType::String:
            out = value.AsString();
            break;
        case NativeType::Strings:
            out = value.AsStrings();
            break;
        case NativeType::Bytes:
            // The JSON library reads a braced list of pairs that start with a string as an object,
            // so 12 bytes give {"bytes": 12}.
            out = Json{{"bytes", value.AsBytes().size()}};
            break;
        case NativeType::Object:
            out = Json{{"object", value.AsObject().id}, {"class", value.AsObject().className}};
            break;
    }
}

void WriteJson(const NativeCall& call, Json& out) {
    // Json keeps keys in the order they are added, so the order of these assignments is the order
    // in the output. Whatever out held before is dropped.
    out = Json::object();
    out["class"] = call.className;
    out["method"] = call.member;
    // Starting from an explicit array makes a call without arguments write [] and not null.
    Json args = Json::array();
    for (const NativeValue& arg : call.args) {
        Json item;
        WriteJson(arg, item);
        args.push_back(std::move(item));
    }
    out["args"] = std::move(args);
    if (call.kind == NativeCallKind::Method) out["object"] = call.target.id;
}

}  // namespace engine
