/*
 * Passes a win or fail to the delegate, if one is set, and keeps per-item status in the run's
 * preferences, where items with the same id share one entry.
 */
#include "games/frame/game_base.h"

#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "engine/storage/preferences.h"

void GameBase::OnGameWin() {
    if (iDelegate_) iDelegate_->OnGameDidWin(this);
}

void GameBase::OnGameFail() {
    engine::Log::Debug("OnGameFail");
    if (iDelegate_) iDelegate_->OnGameDidFail(this);
}

// An item with no stored entry reads as GAME_STATUS_UN_START.
int GameBase::GetGameItemStatus(const ItemInfo& info) {
    return engine::Run::Current().prefs().GetInt(KEY_GAME_STATUS_ITEM + info.id, GAME_STATUS_UN_START);
}

void GameBase::SetGameItemStatus(const ItemInfo& info, int status) {
    engine::Run::Current().prefs().SetInt(KEY_GAME_STATUS_ITEM + info.id, status);
}
