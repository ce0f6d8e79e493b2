#pragma once
/// The current place and level, and each place's progress in the preference store: the level being played and the
/// last one finished, stored per place. The place list and the levels come from the app's parser (GameLevelParse).
///
/// Not a screen: the place and level screens show what this holds, and the game frame writes the progress.
///
///     LevelManager& levels = LevelManager::main();
///     levels.placeLevel = 1;
///     if (levels.gameLevel() > levels.gameLevelFinish() + 1) ...;   // locked
///     levels.SetGameLevelFinish(levels.gameLevel());

#include <memory>
#include <vector>

#include "app/core/singleton.h"
#include "app/util/item_info.h"

class LevelManager : public Singleton<LevelManager> {
public:
    static constexpr const char* KEY_GAME_LEVEL_PLACE = "KEY_GAME_LEVEL_PLACE";
    static constexpr const char* KEY_GAME_LEVEL_PLACE_FINISH = "KEY_GAME_LEVEL_PLACE_FINISH";

    /// The current place's index; in memory only, 0 at the start of every run.
    int placeLevel = 0;
    std::vector<std::shared_ptr<ItemInfo>> listGuankaItemId;

    void Init() {}

    const std::vector<std::shared_ptr<ItemInfo>>& ParsePlaceList();
    /// The place at `idx`, or null outside the list.
    ItemInfo* GetPlaceItemInfo(int idx);
    ItemInfo* GetGuankaItemInfo(int idx);
    int placeTotal();

    /// The current place's level being played; 0 when none is stored.
    int gameLevel() const;
    void SetGameLevel(int value);
    /// The current place's last finished level; -1 when none is.
    int gameLevelFinish() const;
    void SetGameLevelFinish(int value);
    int maxGuankaNum();

    void CleanGuankaList();
    int ParseGuanka();
    /// Reads the level file of the place at `idxPlace` into `listGuankaItemId`.
    void ParseGuankaItemId(int idxPlace);

    // Level stepping; each ends by restarting the live game view at the new level.
    void GotoNextLevel();
    void GotoPreLevel();
    void GotoNextPlace();
    void GotoPrePlace();
    void GotoNextLevelWithoutPlace();
    std::vector<std::shared_ptr<ItemInfo>> GetGuankaListOfPlace(int idx);
    std::vector<std::shared_ptr<ItemInfo>> GetGuankaListOfAllPlace();

private:
    void RestartGame();
};
