#include "app/util/plist2_dictionary.h"

#include <stdexcept>

#include <pugixml.hpp>

#include "app/resources/file_util.h"
#include "engine/scene/log.h"

using engine::Log;

namespace {

/// A value for a "string", "integer", "array" or "dict" element; nothing for any other tag.
std::optional<PlistValue> ReadValue(const pugi::xml_node& node) {
    std::string_view tag = node.name();
    if (tag == "string" || tag == "integer") return PlistValue{std::string(node.child_value())};
    // The containers are filled in place: a temporary value moved into the result trips the optimiser's
    // uninitialised-use warning in release builds.
    std::optional<PlistValue> out;
    if (tag == "array") {
        out.emplace();
        Plist2Dictionary::ParserXmlItemArray(node, out->value.emplace<PlistList>());
    } else if (tag == "dict") {
        out.emplace();
        Plist2Dictionary::ParserArrayItemDict(node, out->value.emplace<PlistDict>());
    }
    return out;
}

}  // namespace

bool Plist2Dictionary::LoadFile(std::string_view fileName) {
    return Load(fileName, FileUtil::ReadStringFromResources(fileName));
}

bool Plist2Dictionary::LoadFileAsset(std::string_view file) {
    return Load(file, FileUtil::ReadStringAsset(file));
}

bool Plist2Dictionary::Load(std::string_view file, const std::optional<std::string>& text) {
    dicRoot.clear();
    if (!text) {
        Log::Error(file, ": no such property list");
        return false;
    }
    try {
        LoadXmlData(*text);
        return true;
    } catch (const std::exception& e) {
        Log::Error(file, ": ", e.what());
        return false;
    }
}

void Plist2Dictionary::LoadXmlData(std::string_view xml) {
    dicRoot.clear();
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed)
        throw std::runtime_error("not XML (" + std::string(parsed.description()) + " at byte " +
                                 std::to_string(parsed.offset) + ")");
    pugi::xml_node dict = GetXmlChild(document.document_element(), "dict");
    if (!dict) throw std::runtime_error("no \"dict\" in the property list");
    try {
        ParserXmlItemDic(dict, dicRoot);
    } catch (...) {
        dicRoot.clear();
        throw;
    }
}

pugi::xml_node Plist2Dictionary::GetXmlChild(const pugi::xml_node& item, std::string_view name) {
    for (pugi::xml_node child : item.children()) {
        if (child.type() == pugi::node_element && name == child.name()) return child;
    }
    return {};
}

void Plist2Dictionary::ParserXmlItemDic(const pugi::xml_node& item, PlistDict& dicParent) {
    std::string key = "key";
    for (pugi::xml_node child : item.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) == "key") {
            key = child.child_value();
            continue;
        }
        std::optional<PlistValue> value = ReadValue(child);
        if (!value) continue;
        if (!dicParent.emplace(key, std::move(*value)).second)
            throw std::runtime_error("the key \"" + key + "\" comes twice");
    }
}

void Plist2Dictionary::ParserXmlItemArray(const pugi::xml_node& item, PlistList& list) {
    for (pugi::xml_node child : item.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::optional<PlistValue> value = ReadValue(child)) list.push_back(std::move(*value));
    }
}
