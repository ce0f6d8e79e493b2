#pragma once
/// Reads an XML property list into nested maps and lists. Strings and integers are kept as text; dates, data,
/// booleans and reals are passed over.
///
///     Plist2Dictionary plist;
///     if (plist.LoadFileAsset("Info.plist")) {
///         const PlistDict& icons = std::get<PlistDict>(plist.dicRoot.at("CFBundleIcons").value);
///     }
///
/// A file that is missing, not XML, has no top-level "dict", names a key twice or nests deeper than `kMaxDepth` is
/// logged with its name and the fault, and the load answers false; `dicRoot` then holds nothing.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pugi {
class xml_node;
}

struct PlistValue;
using PlistList = std::vector<PlistValue>;
using PlistDict = std::map<std::string, PlistValue, std::less<>>;

struct PlistValue {
    std::variant<std::string, PlistList, PlistDict> value;
};

class Plist2Dictionary {
public:
    /// Deeper lists are refused: no real one comes near, and a hostile one must not exhaust the stack.
    static constexpr int kMaxDepth = 256;

    PlistDict dicRoot;

    /// A packaged text resource of that name.
    bool LoadFile(std::string_view fileName);
    /// A streaming asset.
    bool LoadFileAsset(std::string_view file);
    /// Throws `std::runtime_error` naming the fault; `dicRoot` is then empty.
    void LoadXmlData(std::string_view xml);

    static pugi::xml_node GetXmlChild(const pugi::xml_node& item, std::string_view name);
    /// `depth` counts the containers around `item`; past `kMaxDepth` they throw.
    static void ParserXmlItemDic(const pugi::xml_node& item, PlistDict& dicParent, int depth = 0);
    static void ParserArrayItemDict(const pugi::xml_node& item, PlistDict& dic, int depth = 0) {
        ParserXmlItemDic(item, dic, depth);
    }
    static void ParserXmlItemArray(const pugi::xml_node& item, PlistList& list, int depth = 0);

private:
    bool Load(std::string_view file, const std::optional<std::string>& text);
};
