/*
 * Loads layered JSON tables and answers key lookups for templates, images with their borders, and
 * sounds. Init creates the tables with their file names, lists them in listItem and calls
 * ConfigBase::Load, which parses and checks them in turn. A lookup then walks the tables in a
 * fixed order and moves on when a value is blank. Init has to run before the lookups, since
 * several of them dereference the table pointers it sets. Paths from the downloaded pack pass
 * InsidePack before they are joined to the pack's folder.
 */
#include "app/config/key_tables.h"

#include <charconv>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/core/common.h"
#include "app/core/fatal_error.h"
#include "app/resources/file_util.h"
#include "app/resources/res_manager.h"
#include "app/util/json_util.h"
#include "engine/scene/log.h"

namespace {
/// A path from the downloaded pack's tables stays inside the pack: no absolute path, no "..".
bool InsidePack(const std::string& path) {
    std::filesystem::path relative(path);
    // On Windows "/x" has no drive and does not count as absolute, hence the separate test of the
    // first character. The empty test comes before path[0] is read.
    bool inside = !relative.is_absolute() && !path.empty() && path[0] != '/';
    // Whole components are compared, so "ui/../x.png" is refused while "ui/a..b.png" passes.
    for (auto& part : relative) inside = inside && part != "..";
    if (!inside) engine::Log::Warn("ConfigBase: the pack names a path outside itself, passed over: ", path);
    return inside;
}
}  // namespace

namespace {

using Json = ConfigInternalBase::Json;
// Entry returns this null by reference for an unloaded table, so it must outlive the call.
const Json kNone;
constexpr size_t kBorderParts = 4;

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The whole text must be one integer once outer spaces are cut: " 18" gives 18, while "18px",
// "+18", an empty text or a value beyond int gives nothing.
std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The count is the number of commas plus one, so an empty text yields one empty part and "18,,20"
// yields three. The parts are views into the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

std::string CheckBorder(const std::string& board) {
    std::vector<std::string_view> parts = Split(board);
    bool good = parts.size() >= kBorderParts;
    for (size_t i = 0; good && i < kBorderParts; ++i) good = ParseInt(parts[i]).has_value();
    return good ? "" : "\"board\" must be four whole numbers \"left,bottom,right,top\", not \"" + board + "\"";
}

// Puts 0 for a part that is absent or not a number, because old-format borders pass CheckEntry as
// plain texts without CheckBorder. An empty text gives the zero vector, which
// ImageRes::GetImageBoard takes as no border.
glm::vec4 ParseBorder(std::string_view board) {
    std::vector<std::string_view> parts = Split(board);
    glm::vec4 border(0);
    for (size_t i = 0; i < kBorderParts && i < parts.size(); ++i)
        border[static_cast<int>(i)] = ParseInt(parts[i]).value_or(0);
    return border;
}

std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : std::string();
}

}  // namespace

ConfigInternalBase::ConfigInternalBase() = default;
ConfigInternalBase::~ConfigInternalBase() = default;

bool ConfigInternalBase::Load(const std::string& filePath) {
    engine::Log::Debug("ConfigInternalBase Load filePath=", filePath);
    fileJson = filePath;
    // Cleared first, so a missing or malformed file leaves the table unloaded instead of keeping
    // stale entries.
    rootJson.reset();
    if (!FileUtil::FileIsExist(filePath)) return false;
    auto text = FileUtil::ReadStringAuto(filePath);
    std::string fault;
    std::unique_ptr<Json> json = text ? JsonUtil::TryParse(*text, &fault) : nullptr;
    if (!text) fault = "cannot be read";
    if (json && !json->is_object()) fault = "must hold one JSON object, not " + std::string(JsonUtil::KindOf(*json));
    if (json && fault.empty()) {
        for (const auto& [key, value] : json->items()) {
            std::string bad = CheckEntry(value);
            if (!bad.empty()) {
                fault = "\"" + key + "\": " + bad;
                break;
            }
        }
    }
    // isCloud and, for images, isOldVersion must be set before Load: the first decides here
    // between throwing and returning false, the second steers CheckEntry.
    if (!fault.empty()) {
        if (!isCloud) throw FatalConfigError(filePath + ": " + fault);
        engine::Log::Warn(filePath, ": ", fault, "; the table is passed over");
        return false;
    }
    rootJson = std::move(json);
    return true;
}

bool ConfigInternalBase::IsHasKey(std::string_view key) const {
    return rootJson && JsonUtil::ContainsKey(*rootJson, key);
}

// The reference points into rootJson or at kNone, so a later Load of this table can leave it
// dangling.
const Json& ConfigInternalBase::Entry(std::string_view key) const {
    return rootJson ? JsonUtil::GetJsonData(*rootJson, key) : kNone;
}

std::string ConfigPrefabInternal::GetPrefab(std::string_view key) const {
    return TextOf(Entry(key));
}

std::string ConfigPrefabInternal::CheckEntry(const Json& value) const {
    return value.is_string() ? "" : "a template path must be a text, not " + std::string(JsonUtil::KindOf(value));
}

std::string ImageResInternal::GetImage(std::string_view key) const {
    const Json& entry = Entry(key);
    return isOldVersion ? TextOf(entry) : TextOf(JsonUtil::GetJsonData(entry, KEY_PATH));
}

// For "button_main" the old format reads the sibling entry "button_main_BOARD", the newer one the
// "board" member inside the entry.
std::string ImageResInternal::GetImageBoardString(std::string_view key) const {
    if (isOldVersion) return TextOf(Entry(std::string(key) + "_BOARD"));
    return TextOf(JsonUtil::GetJsonData(Entry(key), KEY_BOARD));
}

bool ImageResInternal::IsHasBoard(std::string_view key) const {
    if (isOldVersion) return IsHasKey(std::string(key) + "_BOARD");
    return JsonUtil::ContainsKey(Entry(key), KEY_BOARD);
}

glm::vec4 ImageResInternal::GetImageBoard(std::string_view key) const {
    return ParseBorder(GetImageBoardString(key));
}

// The table is indexed by key, so this is a linear scan. ordered_json keeps the file's order, so
// of two keys with one picture the earlier in the file is returned.
std::string ImageResInternal::FindKeyByPath(std::string_view path) const {
    if (!rootJson) return "";
    for (const auto& [key, value] : rootJson->items()) {
        std::string entryPath = isOldVersion ? TextOf(value) : TextOf(JsonUtil::GetJsonData(value, KEY_PATH));
        if (entryPath == path) return key;
    }
    return "";
}

std::string ImageResInternal::CheckEntry(const Json& value) const {
    if (isOldVersion) return value.is_string() ? "" : "must be a text, not " + std::string(JsonUtil::KindOf(value));
    if (!value.is_object()) return "must be an object with \"path\", not " + std::string(JsonUtil::KindOf(value));
    const Json& path = JsonUtil::GetJsonData(value, KEY_PATH);
    if (!path.is_string()) return "\"path\" must be a text, not " + std::string(JsonUtil::KindOf(path));
    // The border is optional, and this test must precede the next line: operator[] on a const JSON
    // object requires the key to exist.
    if (!value.contains(KEY_BOARD)) return "";
    const Json& board = value[KEY_BOARD];
    if (!board.is_string()) return "\"board\" must be a text, not " + std::string(JsonUtil::KindOf(board));
    return CheckBorder(board.get<std::string>());
}

std::string ConfigAudioInternal::GetAudio(std::string_view key) const {
    return TextOf(Entry(key));
}

std::string ConfigAudioInternal::CheckEntry(const Json& value) const {
    return value.is_string() ? "" : "a sound path must be a text, not " + std::string(JsonUtil::KindOf(value));
}

// The single results are ignored, so a missing file still counts in countLoad. A FatalConfigError
// breaks off the loop and leaves the later tables unloaded.
void ConfigBase::Load() {
    countLoad = 0;
    for (auto& table : listItem) {
        table->Load(table->fileJson);
        OnFinish(false);
    }
}

void ConfigBase::OnFinish(bool /*isLoadAll*/) {
    ++countLoad;
}

namespace {

// Reads nothing yet; it sets the file name and the pack flag, which the later load takes from the
// table.
template <class T>
std::shared_ptr<T> Table(const std::string& file, bool cloud = false) {
    auto table = std::make_shared<T>();
    table->fileJson = file;
    table->isCloud = cloud;
    return table;
}

}  // namespace

void ConfigPrefab::Init() {
    prefabApp = Table<ConfigPrefabInternal>(FILE_APP);
    prefabAppCommon = Table<ConfigPrefabInternal>(FILE_APP_COMMON);
    prefabCommon = Table<ConfigPrefabInternal>(FILE_COMMON);
    listItem = {prefabApp, prefabAppCommon, prefabCommon};
    Load();
}

// A missing key and a blank value look alike here, and both pass the search on to the next table.
std::string ConfigPrefab::GetPrefab(std::string_view key) const {
    if (Common::isBlankString(key)) return "";
    for (const auto* table : {prefabApp.get(), prefabAppCommon.get(), prefabCommon.get()}) {
        std::string path = table->GetPrefab(key);
        if (!Common::isBlankString(path)) return path;
    }
    return "";
}

void ImageRes::Init() {
    imageResApp = Table<ImageResInternal>(FILE_APP);
    imageResAppCommon = Table<ImageResInternal>(FILE_APP_COMMON);
    imageResCommon = Table<ImageResInternal>(FILE_COMMON);
    imageResDefault = Table<ImageResInternal>(FILE_DEFAULT);
    // Tables() keeps this order, so it decides which file wins in the lookups built on it;
    // GetImageBoard spells out its own order.
    listItem = {imageResApp, imageResAppCommon, imageResCommon, imageResDefault};
    std::string cloud = ResManager::dirCloudRes() + FILE_CLOUD;
    // Appended last, the pack's table supplies an image path just for keys that the four others
    // leave without one.
    if (FileUtil::FileIsExist(cloud)) {
        imageResCloudRes = Table<ImageResInternal>(cloud, true);
        listItem.push_back(imageResCloudRes);
    }
    Load();
}

// The cast is unchecked and holds because Init puts nothing but ImageResInternal into listItem.
// The raw pointers own nothing and rely on listItem to keep the tables alive.
std::vector<const ImageResInternal*> ImageRes::Tables() const {
    std::vector<const ImageResInternal*> tables;
    for (const auto& table : listItem) tables.push_back(static_cast<const ImageResInternal*>(table.get()));
    return tables;
}

std::string ImageRes::GetImage(std::string_view key) const {
    if (Common::isBlankString(key)) return "";
    for (const ImageResInternal* table : Tables()) {
        if (!table->IsHasKey(key)) {
            engine::Log::Debug("GetImage _NO_KEY_ =", key);
            continue;
        }
        std::string path = table->GetImage(key);
        if (Common::isBlankString(path)) continue;
        // Pack paths are relative to the pack's folder: "ui/a.png" becomes that folder plus
        // "/ui/a.png".
        if (table == imageResCloudRes.get()) {
            if (!InsidePack(path)) continue;
            return ResManager::dirCloudRes() + "/" + path;
        }
        return path;
    }
    return "";
}

// This search is separate from GetImage's, so the border can come from another table than the
// path, for instance when the app's entry has a path and no border.
std::string ImageRes::GetImageBoardString(std::string_view key) const {
    if (Common::isBlankString(key)) return "";
    for (const ImageResInternal* table : Tables()) {
        std::string board = table->GetImageBoardString(key);
        if (!Common::isBlankString(board)) return board;
    }
    return "";
}

bool ImageRes::IsHasBoard(std::string_view key) const {
    if (Common::isBlankString(key)) return false;
    for (const ImageResInternal* table : Tables()) {
        if (table->IsHasBoard(key)) return true;
    }
    return false;
}

bool ImageRes::IsContainsKey(std::string_view key) const {
    if (Common::isBlankString(key)) return false;
    for (const ImageResInternal* table : Tables()) {
        if (table->IsHasKey(key)) return true;
    }
    return false;
}

// A key in imageResApp shuts out imageResAppCommon even when its own border is zero, but the later
// tables are still asked. A border of "0,0,0,0" counts as none.
glm::vec4 ImageRes::GetImageBoard(std::string_view key) const {
    glm::vec4 border(0);
    if (imageResApp->IsHasKey(key)) {
        border = imageResApp->GetImageBoard(key);
    } else if (imageResAppCommon->IsHasKey(key)) {
        border = imageResAppCommon->GetImageBoard(key);
    }
    for (const auto* table : {imageResCommon.get(), imageResDefault.get(), imageResCloudRes.get()}) {
        if (border != glm::vec4(0)) break;
        if (table && table->IsHasKey(key)) border = table->GetImageBoard(key);
    }
    return border;
}

void ConfigAudio::Init() {
    configAudioApp = Table<ConfigAudioInternal>(FILE_APP);
    configAudioAppCommon = Table<ConfigAudioInternal>(FILE_APP_COMMON);
    // Unlike the pack's image table, this one joins the list even without its file; its rootJson
    // then stays null and GetAudio skips it.
    configAudioCloudRes = Table<ConfigAudioInternal>(ResManager::dirCloudRes() + FILE_CLOUD, true);
    listItem = {configAudioApp, configAudioAppCommon, configAudioCloudRes};
    Load();
}

std::string ConfigAudio::GetAudio(std::string_view key) const {
    if (Common::isBlankString(key)) return "";
    for (const auto* table : {configAudioApp.get(), configAudioAppCommon.get(), configAudioCloudRes.get()}) {
        if (!table->rootJson) {
            engine::Log::Debug("Not Find Audio rootJson is null key=", key);
            continue;
        }
        std::string path = table->GetAudio(key);
        if (Common::isBlankString(path)) continue;
        if (table == configAudioCloudRes.get()) {
            if (!InsidePack(path)) continue;
            return ResManager::dirCloudRes() + "/" + path;
        }
        return path;
    }
    return "";
}
