#pragma once
/// The base of a game scene placed in the main world (the climb scene), with its per-item status in the preferences
/// and an optional delegate told of a win or a fail.
///
/// Not the game's screen view (ui_game_base.h): this one lives in the world.
///
///     class GameLadderClimb : public GameBase { ... };

#include <string>
#include <vector>

#include "app/util/item_info.h"
#include "ui/view/ui_view.h"

class GameBase;

class IGameDelegate {
public:
    virtual ~IGameDelegate() = default;
    virtual void OnGameDidWin(GameBase* game) = 0;
    virtual void OnGameDidFail(GameBase* game) = 0;
    virtual void OnGameUpdateTitle(GameBase* game, const ItemInfo& info, bool isshow) = 0;
};

class GameBase : public UIView {
public:
    static constexpr const char* KEY_GAME_STATUS_ITEM = "KEY_GAME_STATUS_ITEM_";
    static constexpr int GAME_STATUS_UN_START = 0;
    static constexpr int GAME_STATUS_PLAY = 1;
    static constexpr int GAME_STATUS_FINISH = 2;

    std::vector<ItemInfo> listItem;
    ItemInfo infoGuankaItem;

    IGameDelegate* iDelegate() const { return iDelegate_; }
    void SetIDelegate(IGameDelegate* value) { iDelegate_ = value; }

    virtual void UpdateLevel(int /*level*/) {}
    void OnGameWin();
    void OnGameFail();
    static int GetGameItemStatus(const ItemInfo& info);
    static void SetGameItemStatus(const ItemInfo& info, int status);

private:
    IGameDelegate* iDelegate_ = nullptr;
};
