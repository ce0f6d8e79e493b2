#pragma once
/// The general record that readers, lists and screens pass around: a place or level, a share platform, a store entry,
/// an app of the maker's lists, a house ad, a learning card, a row of a settings list. Each reader fills what it has;
/// texts start empty, numbers at 0, the flag false.
///
///     ItemInfo store;
///     store.source = "xiaomi";
///     store.appid = "2882303761520";

#include <string>

#include "engine/scene/handle.h"

namespace engine {
class GameObject;
}

struct ItemInfo {
    std::string source;
    std::string id;
    std::string type;
    std::string pic;
    std::string title;
    std::string detail;
    std::string description;
    std::string artist;
    std::string url;
    std::string icon;
    std::string appid;
    std::string category;
    std::string sound;
    std::string game;
    std::string gameType;
    std::string gameId;
    std::string language;
    int tag = 0;
    int index = 0;
    int row = 0;
    int col = 0;
    engine::Ref<engine::GameObject> obj;
    float time = 0;
    bool isAd = false;

    virtual ~ItemInfo() = default;
};
