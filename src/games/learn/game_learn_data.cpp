/*
 * Reads the card file lazily and turns its entries into `ItemInfo` records. `GetItemInfo` and
 * `GetTotal` trigger the reading themselves, while direct use of `listItem` does not. The
 * `parsed_` flag guards both `ParseItems` overloads, so whichever runs first decides the cards.
 */
#include "games/learn/game_learn_data.h"

#include <nlohmann/json.hpp>

#include "app/resources/cloud_res.h"
#include "app/resources/file_util.h"
#include "app/util/json_util.h"
#include "engine/scene/log.h"

using engine::Log;

namespace {
constexpr const char* kKeyItems = "items";
constexpr const char* kKeyId = "id";
constexpr const char* kKeyPinyin = "pinyin";
}  // namespace

std::string GameLearnData::FilePath() {
    return CloudRes::rootPath() + FILE_LEARN;
}

std::string GameLearnData::GetImagePath(std::string_view id) {
    return CloudRes::rootPath() + DIR_IMAGE + std::string(id) + ".png";
}

void GameLearnData::ParseItems() {
    // Checked before the file is read, which the overload's own check would be too late to
    // prevent.
    if (parsed_) return;
    std::string file = FilePath();
    ParseItems(FileUtil::ReadStringAuto(file), file);
}

void GameLearnData::ParseItems(const std::optional<std::string>& text, const std::string& file) {
    if (parsed_) return;
    // Set before the early returns below, so that a faulty file also counts as read.
    parsed_ = true;
    if (!text || text->empty()) {
        Log::Warn(file, ": missing or empty, so there are no learning cards");
        return;
    }
    std::string error;
    auto root = JsonUtil::TryParse(*text, &error);
    if (!root) {
        Log::Warn(file, ": ", error);
        return;
    }
    const JsonUtil::Json& items = JsonUtil::GetJsonData(*root, kKeyItems);
    if (!items.is_array()) {
        Log::Warn(file, ": no \"items\" array");
        return;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        std::string id = JsonUtil::GetString(items[i], kKeyId, "");
        if (id.empty()) {
            Log::Warn(file, ": item ", i, " has no \"id\" and is skipped");
            continue;
        }
        auto info = std::make_shared<ItemInfo>();
        info->id = id;
        info->artist = JsonUtil::GetString(items[i], kKeyPinyin, "");
        info->pic = GetImagePath(id);
        // The position in the list, not in the file: if the second of three entries has no id, the
        // others get 0 and 1.
        info->index = static_cast<int>(listItem.size());
        listItem.push_back(std::move(info));
    }
    if (listItem.empty()) Log::Warn(file, ": no cards with an id");
}

// The list keeps ownership; the pointer holds only as long as the card lives.
const ItemInfo* GameLearnData::GetItemInfo(int idx) {
    ParseItems();
    if (idx < 0 || idx >= static_cast<int>(listItem.size())) return nullptr;
    return listItem[static_cast<size_t>(idx)].get();
}

int GameLearnData::GetTotal() {
    ParseItems();
    return static_cast<int>(listItem.size());
}
