/*
 * Moves the player between places and levels and keeps the progress of each place in the
 * preference store. The stored values are keyed by the current place index, so the same getter
 * answers for another place as soon as that index changes. A step therefore sets the place first,
 * then stores the level, then has the parser rebuild the levels, and last restarts the live game.
 * Place and level data belong to the parser; the pointers handed out here are borrowed from it.
 */
#include "screens/level/level_manager.h"

#include <string>

#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "engine/storage/preferences.h"
#include "games/frame/game_view_controller.h"
#include "games/frame/ui_game_base.h"
#include "screens/level/level_parse_base.h"

using engine::Log;

namespace {
constexpr int kNoLevelFinished = -1;

// Joins prefix and index, so place 2 keeps its level under "KEY_GAME_LEVEL_PLACE2" and its
// finished level under "KEY_GAME_LEVEL_PLACE_FINISH2". Changing a prefix loses track of progress
// already stored.
std::string KeyOfPlace(const char* prefix, int place) {
    return prefix + std::to_string(place);
}
engine::Preferences& Prefs() {
    return engine::Run::Current().prefs();
}
}  // namespace

const std::vector<std::shared_ptr<ItemInfo>>& LevelManager::ParsePlaceList() {
    return GameLevelParse::main().listPlace();
}

ItemInfo* LevelManager::GetPlaceItemInfo(int idx) {
    return GameLevelParse::main().GetPlaceItemInfo(idx);
}

ItemInfo* LevelManager::GetGuankaItemInfo(int idx) {
    return GameLevelParse::main().GetGuankaItemInfo(idx);
}

int LevelManager::placeTotal() {
    return static_cast<int>(ParsePlaceList().size());
}

int LevelManager::gameLevel() const {
    return Prefs().GetInt(KeyOfPlace(KEY_GAME_LEVEL_PLACE, placeLevel), 0);
}

void LevelManager::SetGameLevel(int value) {
    Prefs().SetInt(KeyOfPlace(KEY_GAME_LEVEL_PLACE, placeLevel), value);
}

int LevelManager::gameLevelFinish() const {
    return Prefs().GetInt(KeyOfPlace(KEY_GAME_LEVEL_PLACE_FINISH, placeLevel), kNoLevelFinished);
}

void LevelManager::SetGameLevelFinish(int value) {
    Prefs().SetInt(KeyOfPlace(KEY_GAME_LEVEL_PLACE_FINISH, placeLevel), value);
}

int LevelManager::maxGuankaNum() {
    return GameLevelParse::main().GetGuankaTotal();
}

void LevelManager::CleanGuankaList() {
    GameLevelParse::main().CleanGuankaList();
}

// Empties the list first, so that a parser that appends would not add to the levels of the
// previous place.
int LevelManager::ParseGuanka() {
    CleanGuankaList();
    return GameLevelParse::main().ParseGuanka();
}

void LevelManager::ParseGuankaItemId(int idxPlace) {
    listGuankaItemId = LevelParseBase::ReadGuankaItemId(GetPlaceItemInfo(idxPlace));
}

void LevelManager::RestartGame() {
    // Without a live game the step still counts: the level is already stored.
    if (UIGameBase* game = GameViewController::gameBase()) game->UpdateLevel(gameLevel());
}

void LevelManager::GotoNextLevel() {
    Log::Debug("gameLevel=", gameLevel(), " maxGuankaNum=", maxGuankaNum());
    int level = gameLevel() + 1;
    // Levels count from 0, so with 5 levels the step from level 4 gives 5 and moves on to the next
    // place. A total of 0 moves on from any level.
    if (level >= maxGuankaNum()) {
        GotoNextPlace();
        return;
    }
    SetGameLevel(level);
    RestartGame();
}

void LevelManager::GotoPreLevel() {
    int level = gameLevel() - 1;
    // Stepping back from level 0 enters the previous place at its level 0, not at its last level.
    if (level < 0) {
        GotoPrePlace();
        return;
    }
    SetGameLevel(level);
    RestartGame();
}

void LevelManager::GotoNextPlace() {
    int total = placeTotal();
    // Wraps around: with 3 places, index 2 is followed by 0. An empty place list also gives 0.
    placeLevel = placeLevel + 1 >= total ? 0 : placeLevel + 1;
    // Must follow the change of placeLevel, which picks the key; before it, the zero would
    // overwrite the level of the place being left.
    SetGameLevel(0);
    ParseGuanka();
    RestartGame();
}

void LevelManager::GotoPrePlace() {
    int total = placeTotal();
    // Wraps from place 0 to the last one; the lower bound keeps the index at 0 rather than -1 when
    // there are no places.
    placeLevel = placeLevel - 1 < 0 ? std::max(total - 1, 0) : placeLevel - 1;
    SetGameLevel(0);
    ParseGuanka();
    RestartGame();
}

void LevelManager::GotoNextLevelWithoutPlace() {
    Log::Debug("gameLevel=", gameLevel(), " maxGuankaNum=", maxGuankaNum());
    int level = gameLevel() + 1;
    Log::Debug("gameLevel=", level, " maxGuankaNum=", maxGuankaNum());
    // Stays in the place: with 5 levels, level 4 is followed by 0.
    SetGameLevel(level >= maxGuankaNum() ? 0 : level);
    RestartGame();
}

// Makes `idx` the current place and stores 0 as its level, since the parser builds levels for the
// current place. The result is a copy of the list, so a later clean does not empty it, but the
// items are shared with the parser.
std::vector<std::shared_ptr<ItemInfo>> LevelManager::GetGuankaListOfPlace(int idx) {
    placeLevel = idx;
    SetGameLevel(0);
    ParseGuanka();
    const auto& list = GameLevelParse::main().listGuanka;
    if (!list) {
        Log::Debug("listGuanka is null");
        return {};
    }
    return *list;
}

std::vector<std::shared_ptr<ItemInfo>> LevelManager::GetGuankaListOfAllPlace() {
    int total = placeTotal();
    Log::Debug("GetGuankaListOfAllPlace placeTotal=", total);
    std::vector<std::shared_ptr<ItemInfo>> all;
    for (int i = 0; i < total; ++i) {
        auto list = GetGuankaListOfPlace(i);
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}
