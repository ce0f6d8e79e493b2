/*
 * Turns the JSON files of the game resources into lists of places and level items. The place list
 * is loaded lazily: each read goes through a loader that returns at once when places are present,
 * and otherwise picks a file, parses it and fills the list. Once filled it is not changed again,
 * so borrowed place pointers stay valid as long as the parser. Level item files are read afresh on
 * each call, and a missing or unusable one gives an empty list.
 */
#include "screens/level/level_parse_base.h"

#include <nlohmann/json.hpp>

#include "app/config/app_gate.h"
#include "app/config/config.h"
#include "app/core/common.h"
#include "app/resources/file_util.h"
#include "app/resources/res_manager.h"
#include "app/util/json_util.h"
#include "engine/scene/log.h"
#include "games/frame/game_manager.h"
#include "screens/level/level_manager.h"

using engine::Log;
using Json = nlohmann::ordered_json;

namespace {

// Looks in the game resources first, .png before .jpg, then in the cloud resources. The last
// candidate, the cloud .jpg, is returned without a check, so the path may name no file and whoever
// shows it needs a fallback.
std::string PlacePicture(const std::string& id) {
    std::string local = ResManager::dirGameRes() + "/place/image/" + id;
    if (FileUtil::FileIsExistAsset(local + ".png")) return local + ".png";
    Log::Debug("ParsePlaceList info.pic= ", local + ".png");
    if (FileUtil::FileIsExistAsset(local + ".jpg")) return local + ".jpg";
    std::string cloud = ResManager::dirCloudRes() + "/place/image/" + id;
    if (FileUtil::FileIsExistAsset(cloud + ".png")) return cloud + ".png";
    return cloud + ".jpg";
}

// The first key present decides: when "places" exists but is not an array, "items" is not tried.
// The result points into `root` and is valid only while that document lives.
const Json* PlaceEntries(const Json& root) {
    if (!root.is_object()) return nullptr;
    for (const char* key : {"places", "items"}) {
        auto it = root.find(key);
        if (it != root.end()) return it->is_array() ? &*it : nullptr;
    }
    return nullptr;
}

// Fills gaps from the id: an entry with only the id "farm" gets the gameId "farm" and the title
// key "STR_PLACE_farm". `index` is the position in the file, counting skipped entries.
std::shared_ptr<ItemInfo> ParsePlace(const Json& entry, int index) {
    auto info = std::make_shared<ItemInfo>();
    info->id = JsonUtil::GetString(entry, "id", "");
    info->pic = PlacePicture(info->id);
    info->icon = info->pic;
    // "game" wins over "game_type" whenever the key is present, even with an empty value.
    info->gameType = JsonUtil::ContainsKey(entry, "game") ? JsonUtil::GetString(entry, "game", "")
                                                          : JsonUtil::GetString(entry, "game_type", "");
    info->gameId = JsonUtil::GetString(entry, "gameId", info->id);
    info->type = JsonUtil::GetString(entry, "type", LevelParseBase::PLACE_ITEM_TYPE_NONE);
    info->title = JsonUtil::GetString(entry, "title", "STR_PLACE_" + info->id);
    info->language = JsonUtil::GetString(entry, "language", "language");
    info->index = index;
    GameManager::main().pathGamePrefab = JsonUtil::GetString(entry, "prefab", "");
    bool canAskVideo = AppGate::appCheckHasFinished() || (Common::isiOS() && Config::main().isNoIDFASDK());
    bool isVideo =
        info->type == LevelParseBase::PLACE_ITEM_TYPE_VIDEO || info->type == LevelParseBase::PLACE_ITEM_TYPE_LOCK;
    // The entry's type alone is not enough: a "video" or "lock" place asks for no ad while
    // `canAskVideo` is false.
    info->isAd = canAskVideo && isVideo;
    return info;
}

}  // namespace

void LevelParseBase::CleanGuankaList() {
    // Empties the list but keeps it present; an absent list stays absent, which callers can tell
    // from an empty one.
    if (listGuanka) listGuanka->clear();
}

int LevelParseBase::ParseGuanka() {
    Log::Debug("ParseGuanka UIGameBase");
    return 0;
}

ItemInfo* LevelParseBase::GetGuankaItemInfo(int idx) {
    // The index is compared as a signed number, so a negative one is caught before it is used as
    // an offset.
    if (!listGuanka || idx < 0 || idx >= static_cast<int>(listGuanka->size())) return nullptr;
    return (*listGuanka)[idx].get();
}

const std::vector<std::shared_ptr<ItemInfo>>& LevelParseBase::listPlace() {
    StartParsePlaceList();
    return listPlace_;
}

void LevelParseBase::StartParsePlaceList() {
    if (!listPlace_.empty()) return;
    std::string path = ResManager::dirGameRes() + PLACE_LIST_FILE;
    // The cloud copy is only a fallback for a missing file; a game-resource list that exists but
    // cannot be parsed is not replaced by it.
    if (!FileUtil::FileIsExist(path)) path = ResManager::dirCloudRes() + PLACE_LIST_FILE;
    Log::Debug("ParsePlaceList filepath =", path);
    // Set before parsing, because the warnings raised there name this path.
    pathPlaceList_ = path;
    ParsePlaceList(FileUtil::ReadDataAuto(path));
}

void LevelParseBase::ParsePlaceList(const std::optional<std::vector<uint8_t>>& data) {
    if (!data) {
        Log::Debug("ParsePlaceList data == null");
        return;
    }
    // Repeated here because bytes can also be handed in directly, without the loader's own check;
    // a second list would be appended to the first.
    if (!listPlace_.empty()) return;
    std::string error;
    // The length is passed along because the bytes carry no terminating zero.
    auto root = JsonUtil::TryParse(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()), &error);
    if (!root) {
        WarnPlaceList(error);
        return;
    }
    const Json* entries = PlaceEntries(*root);
    if (!entries) {
        WarnPlaceList("no \"places\" or \"items\" array");
        return;
    }
    for (int i = 0; i < static_cast<int>(entries->size()); ++i) {
        const Json& entry = (*entries)[i];
        // Skipped entries leave a gap in `index` but not in the list: if the second of three is
        // skipped, the list holds two places with the indexes 0 and 2.
        if (JsonUtil::GetBool(entry, "skip", false)) continue;
        listPlace_.push_back(ParsePlace(entry, i));
    }
    Log::Debug("ParsePlaceList count =", listPlace_.size());
}

void LevelParseBase::WarnPlaceList(const std::string& fault) {
    std::string warning = pathPlaceList_ + ": " + fault;
    // Compares path and message together, so another file or another fault is still reported.
    if (warning == warnedPlaceList_) return;
    warnedPlaceList_ = warning;
    Log::Warn(warning);
}

ItemInfo* LevelParseBase::GetPlaceItemInfo(int idx) {
    const auto& places = listPlace();
    if (idx < 0 || idx >= static_cast<int>(places.size())) return nullptr;
    return places[idx].get();
}

// A null place or a missing file quietly gives an empty list, while text that is not a JSON object
// is also logged. The file is found by the place's id, and the "type" at its top names the picture
// folder: type "animal" and id "cat" give "/image/animal/cat.png" under the game resources. The
// picture is not checked for existence.
std::vector<std::shared_ptr<ItemInfo>> LevelParseBase::ReadGuankaItemId(const ItemInfo* place) {
    std::vector<std::shared_ptr<ItemInfo>> items;
    if (!place) return items;
    std::string root = ResManager::dirGameRes();
    std::string file = root + "/guanka/item_" + place->id + ".json";
    auto text = FileUtil::ReadStringAsset(file);
    if (!text) return items;
    std::string error;
    auto json = JsonUtil::TryParse(*text, &error);
    if (!json || !json->is_object()) {
        Log::Warn("level file ", file, ": ", json ? "not an object" : error);
        return items;
    }
    std::string type = JsonUtil::GetString(*json, "type", "");
    auto list = json->find("items");
    if (list == json->end() || !list->is_array()) return items;
    for (const Json& entry : *list) {
        auto info = std::make_shared<ItemInfo>();
        info->id = JsonUtil::GetString(entry, "id", "");
        info->pic = root + "/image/" + type + "/" + info->id + ".png";
        items.push_back(std::move(info));
    }
    return items;
}

// Works on the place LevelManager holds as current, so placeLevel must be set before the call.
// With groups of 5, a list of 7 grows to 10 by copies of its first three items. A copy is a new
// object holding just the id and the picture.
void LevelParseBase::ParseGuankaItemId(int count_one_group) {
    listGuankaItemId = ReadGuankaItemId(GetPlaceItemInfo(LevelManager::main().placeLevel));
    // Keeps zero out of the remainder below, where it would divide by zero, and negatives too,
    // which would turn into huge unsigned numbers.
    if (count_one_group <= 0 || listGuankaItemId.empty()) return;
    // Copies are read from the growing list, so a list shorter than the shortfall repeats itself.
    for (size_t i = 0; listGuankaItemId.size() % count_one_group != 0; ++i) {
        auto copy = std::make_shared<ItemInfo>();
        copy->id = listGuankaItemId[i]->id;
        copy->pic = listGuankaItemId[i]->pic;
        listGuankaItemId.push_back(std::move(copy));
    }
}

// Parses before counting, so the total does not depend on an earlier call; an absent list counts
// as 0.
int GameLevelParse::GetGuankaTotal() {
    ParseGuanka();
    return listGuanka ? static_cast<int>(listGuanka->size()) : 0;
}

int GameLevelParse::ParseGuanka() {
    return 0;
}
