/*
 * Loads property list text, parses it with pugixml and walks the elements into nested
 * `PlistValue`s. The dictionary and list walkers hand each child to `ReadValue`, which calls them
 * again for containers, one level deeper each time. Faults travel up as exceptions; the file
 * loaders log them and answer false, while direct callers of `LoadXmlData` must catch them.
 */
#include "app/util/plist2_dictionary.h"

#include <stdexcept>

#include <pugixml.hpp>

#include "app/resources/file_util.h"
#include "engine/scene/log.h"

using engine::Log;

namespace {

/// A value for a "string", "integer", "array" or "dict" element; nothing for any other tag.
/// Reads a "string", "integer", "array" or "dict" element into `out`; false for any other tag. `depth` counts the
/// containers around `node`.
bool ReadValue(const pugi::xml_node& node, int depth, PlistValue& out) {
    std::string_view tag = node.name();
    if (tag == "string" || tag == "integer") {
        out.value = std::string(node.child_value());
        return true;
    }
    if (tag != "array" && tag != "dict") return false;
    // Checked before descending, so the recursion stays bounded. The root dictionary has depth 0:
    // a container at depth 256 is still read, and one inside it throws.
    if (depth + 1 > Plist2Dictionary::kMaxDepth)
        throw std::runtime_error("the property list nests deeper than " + std::to_string(Plist2Dictionary::kMaxDepth));
    if (tag == "array") {
        // `emplace` switches the variant to a list and returns a reference to it, so the children
        // are filled in place without a copy.
        Plist2Dictionary::ParserXmlItemArray(node, out.value.emplace<PlistList>(), depth + 1);
    } else {
        Plist2Dictionary::ParserArrayItemDict(node, out.value.emplace<PlistDict>(), depth + 1);
    }
    return true;
}

}  // namespace

bool Plist2Dictionary::LoadFile(std::string_view fileName) {
    return Load(fileName, FileUtil::ReadStringFromResources(fileName));
}

bool Plist2Dictionary::LoadFileAsset(std::string_view file) {
    return Load(file, FileUtil::ReadStringAsset(file));
}

bool Plist2Dictionary::Load(std::string_view file, const std::optional<std::string>& text) {
    // Cleared here as well as in `LoadXmlData`, since a missing file returns before that call and
    // must not leave the previous list behind.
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
    // The "dict" must be a direct child of the document's root element; the root itself is not
    // considered.
    pugi::xml_node dict = GetXmlChild(document.document_element(), "dict");
    if (!dict) throw std::runtime_error("no \"dict\" in the property list");
    try {
        ParserXmlItemDic(dict, dicRoot);
    } catch (...) {
        // The walk may have stored some entries before it threw; they are dropped so that no
        // half-read list remains.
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

void Plist2Dictionary::ParserXmlItemDic(const pugi::xml_node& item, PlistDict& dicParent, int depth) {
    std::string key = "key";
    for (pugi::xml_node child : item.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) == "key") {
            key = child.child_value();
            continue;
        }
        PlistValue value;
        // A value of a skipped kind leaves its key unused, and the next "key" element replaces it:
        // a with a boolean, then b with a string, stores only b.
        if (!ReadValue(child, depth, value)) continue;
        // `emplace` does not overwrite. The key is kept after a value is stored, so a second value
        // without a new key ends here too.
        if (!dicParent.emplace(key, std::move(value)).second)
            throw std::runtime_error("the key \"" + key + "\" comes twice");
    }
}

void Plist2Dictionary::ParserXmlItemArray(const pugi::xml_node& item, PlistList& list, int depth) {
    for (pugi::xml_node child : item.children()) {
        if (child.type() != pugi::node_element) continue;
        PlistValue value;
        if (ReadValue(child, depth, value)) list.push_back(std::move(value));
    }
}
