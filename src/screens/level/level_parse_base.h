#pragma once
/// The level model's parser: the place list of the game resources (places in order, each with its picture, game,
/// title key, game language file and whether entering it asks for a rewarded video), the levels of the current place,
/// and the item list of a level file. `GameLevelParse` is this app's parser; its places have no levels.
///
/// Not the progress: LevelManager (level_manager.h) keeps the current place and the stored level per place.
///
///     const auto& places = GameLevelParse::main().listPlace();   // parsed on first read
///     ItemInfo* first = GameLevelParse::main().GetPlaceItemInfo(0);

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/singleton.h"
#include "app/util/item_info.h"

/// One entry of a level file's "items".
struct GuankaJsonItemInfo {
    std::string id;
};

class LevelParseBase {
public:
    static constexpr int GUANKA_ITEM_NUM_ONE_GROUP = 5;
    static constexpr const char* PLACE_ITEM_TYPE_NONE = "none";
    static constexpr const char* PLACE_ITEM_TYPE_VIDEO = "video";
    static constexpr const char* PLACE_ITEM_TYPE_LOCK = "lock";
    static constexpr const char* PLACE_LIST_FILE = "/place/place_list.json";

    LevelParseBase() = default;
    virtual ~LevelParseBase() = default;
    LevelParseBase(const LevelParseBase&) = delete;
    LevelParseBase& operator=(const LevelParseBase&) = delete;

    /// Levels of the current place; absent until a parser builds them (this app's never does).
    std::optional<std::vector<std::shared_ptr<ItemInfo>>> listGuanka;
    /// The item list of the level file read last.
    std::vector<std::shared_ptr<ItemInfo>> listGuankaItemId;

    virtual int GetGuankaTotal() { return 0; }
    virtual void CleanGuankaList();
    virtual int ParseGuanka();
    /// The level at `idx` of the current place; null without a list or outside it.
    virtual ItemInfo* GetGuankaItemInfo(int idx);
    virtual void ParseItem(ItemInfo*) {}

    /// The places, parsed from the place list on first read (and read again while none were found; a fault in the
    /// list is warned about once).
    const std::vector<std::shared_ptr<ItemInfo>>& listPlace();
    void StartParsePlaceList();
    /// Parses the place list's bytes into the places; nothing when places are already there.
    void ParsePlaceList(const std::optional<std::vector<uint8_t>>& data);
    ItemInfo* GetPlaceItemInfo(int idx);

    /// Reads the level file of the current place into `listGuankaItemId`, padded by copies from its start up to a
    /// multiple of `count_one_group` (0 or less: no padding).
    void ParseGuankaItemId(int count_one_group);
    /// The level file's items of the place at `idxPlace`, unpadded.
    static std::vector<std::shared_ptr<ItemInfo>> ReadGuankaItemId(const ItemInfo* place);

private:
    /// Warns about a fault of the place list once: a list that stays broken is read again on every use.
    void WarnPlaceList(const std::string& fault);

    std::vector<std::shared_ptr<ItemInfo>> listPlace_;
    /// The file the place list was read from last, for the messages about it.
    std::string pathPlaceList_ = "place list";
    /// The last warning given about the place list.
    std::string warnedPlaceList_;
};

class GameLevelParse : public LevelParseBase, public Singleton<GameLevelParse> {
public:
    static constexpr int ADVIDEO_LEVEL_MIN = 10;

    void Init() {}
    int GetGuankaTotal() override;
    int ParseGuanka() override;
    ItemInfo* GetItemInfo(int idx) { return GetGuankaItemInfo(idx); }
};
