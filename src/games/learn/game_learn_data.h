#pragma once
/// The learning cards: "/Level/Learn.json" of the cloud-resource folder, read once a run into one `ItemInfo` a card
/// (id, reading in `artist`, picture path in `pic`), and the card the learn screen shows now. A card's id is also the
/// language key of its name and the file name of its picture ("/Image/Learn/" + id + ".png").
///
///     {"items": [{"id": "apple", "pinyin": "píng guǒ"}, {"id": "cat"}]}
///
///     GameLearnData& cards = GameLearnData::main();
///     if (const ItemInfo* card = cards.GetItemInfo(cards.indexItem)) Show(*card);
///
/// A missing, unreadable or empty file, or one without "items", gives no cards and, once a run, a warning that names
/// the file and the fault; an entry without an id is skipped with a warning. Not the screen (ui_game_learn.h).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/singleton.h"
#include "app/util/item_info.h"

class GameLearnData : public Singleton<GameLearnData> {
public:
    static constexpr const char* FILE_LEARN = "/Level/Learn.json";
    static constexpr const char* DIR_IMAGE = "/Image/Learn/";

    /// The card shown now.
    int indexItem = 0;
    int countItem = 0;
    std::vector<std::shared_ptr<ItemInfo>> listItem;

    void Init() {}
    /// Reads the card file on the first call of the run; later calls keep what it gave, cards or none, so a faulty
    /// file is warned about once.
    void ParseItems();
    /// Reads cards from the text of a card file named `file` (for messages); nothing once the cards were read.
    void ParseItems(const std::optional<std::string>& text, const std::string& file);
    static std::string GetImagePath(std::string_view id);
    /// The card at `idx`, parsed on first use; null outside the list.
    const ItemInfo* GetItemInfo(int idx);
    int GetTotal();
    /// Where the cards are read from: the cloud-resource folder + FILE_LEARN.
    static std::string FilePath();

private:
    bool parsed_ = false;
};
