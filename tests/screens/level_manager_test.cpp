/*
 * Checks how place lists and level files are parsed, and how level progress is kept. The first two
 * tests give JSON bytes to a parser of their own; the last puts files into an overlay and goes
 * through the shared GameLevelParse and LevelManager. An AppRun is alive in each test, because
 * parsing reads preferences and resources from it.
 */
#include "screens/level/level_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/config/app_gate.h"
#include "engine/storage/preferences.h"
#include "screens/level/level_parse_base.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"

namespace ladder::testing {
namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

struct Place {
    std::string id;
    int index;
    bool isAd;
};

// Uses a new parser for each list, so nothing carries over between cases. The fields are copied
// out because the parser ends with this function.
std::vector<Place> Parse(const std::string& list) {
    GameLevelParse parser;
    parser.ParsePlaceList(Bytes(list));
    std::vector<Place> places;
    for (const auto& info : parser.listPlace()) places.push_back({info->id, info->index, info->isAd});
    return places;
}

TEST(LevelManager, ThePlaceListKeepsPositionsPrefersPlacesAndAsksForVideosOnlyAfterTheReview) {
    AppRun app;
    struct Case {
        const char* name;
        std::string list;
        bool gateOpen;
        std::vector<std::string> ids;
        std::vector<int> indices;
        std::vector<bool> isAd;
    };
    // One list serves both states of the gate, so the flag alone makes the difference. The entry
    // without a type never becomes an ad.
    const std::string ads = R"({"places": [{"id": "v", "type": "video"}, {"id": "l", "type": "lock"}, {"id": "n"}]})";
    // An index is the position in the file, not in the result: with b skipped at 1, c still has
    // index 2. Text that is not JSON must give an empty list and no exception.
    const std::vector<Case> cases = {
        {"a skipped entry keeps its position",
         R"({"places": [{"id": "a"}, {"id": "b", "skip": true}, {"id": "c"}]})",
         false,
         {"a", "c"},
         {0, 2},
         {false, false}},
        {"places win over items", R"({"items": [{"id": "x"}], "places": [{"id": "a"}]})", false, {"a"}, {0}, {false}},
        {"items alone", R"({"items": [{"id": "x"}, {"id": "y"}]})", false, {"x", "y"}, {0, 1}, {false, false}},
        {"videos before the review ends", ads, false, {"v", "l", "n"}, {0, 1, 2}, {false, false, false}},
        {"videos after it", ads, true, {"v", "l", "n"}, {0, 1, 2}, {true, true, false}},
        {"not json", "{places", false, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before Parse, since the ad mark of a place is settled while the list is parsed.
        app.run().prefs().SetInt(AppGate::STRING_KEY_APP_CHECK_FINISHED, c.gateOpen ? 1 : 0);
        std::vector<std::string> ids;
        std::vector<int> indices;
        std::vector<bool> isAd;
        for (const Place& place : Parse(c.list)) {
            ids.push_back(place.id);
            indices.push_back(place.index);
            isAd.push_back(place.isAd);
        }
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(indices, c.indices);
        EXPECT_EQ(isAd, c.isAd);
    }
}

TEST(LevelManager, APlaceDefaultsItsFieldsAndAFreshInstallPlaysItsFirstLevel) {
    AppRun app;
    GameLevelParse parser;
    parser.ParsePlaceList(Bytes(R"({"places": [{"id": "farm"}]})"));
    // Refers into the parser's list, so the parser must outlive it. Only the id was given; the
    // other fields checked here are defaults, some of them built from that id.
    const ItemInfo& farm = *parser.listPlace().at(0);
    EXPECT_EQ(farm.title, "STR_PLACE_farm");
    EXPECT_EQ(farm.gameId, "farm");
    EXPECT_EQ(farm.type, LevelParseBase::PLACE_ITEM_TYPE_NONE);
    EXPECT_EQ(farm.language, "language");
    EXPECT_EQ(farm.pic, "GameRes/CloudRes/place/image/farm.jpg") << "no picture anywhere: the last fallback";

    LevelManager& levels = LevelManager::main();
    EXPECT_EQ(levels.gameLevel(), 0);
    // Level 0 is a real level, so -1 stands for none finished yet.
    EXPECT_EQ(levels.gameLevelFinish(), -1);
    // The place number becomes the end of the preference key, which keeps progress separate for
    // each place. Place 2 with level 4 finished stores 4 under the key ending in FINISH2.
    levels.placeLevel = 2;
    levels.SetGameLevelFinish(4);
    EXPECT_EQ(app.Prefs()["KEY_GAME_LEVEL_PLACE_FINISH2"], 4);
}

TEST(LevelManager, ALevelFileIsFilledUpToWholeGroupsFromItsStart) {
    ScratchFolder overlay;
    overlay.Write("Resources/GameRes/place/place_list.json", R"({"places": [{"id": "farm"}]})");
    // The file name carries the id of the only place in the list above, which is how the parser
    // comes to read it. Both files must be written before the app starts.
    overlay.Write("StreamingAssets/GameRes/guanka/item_farm.json",
                  R"({"type": "animal", "items": [{"id": "0"}, {"id": "1"}, {"id": "2"}, {"id": "3"},
                                                  {"id": "4"}, {"id": "5"}, {"id": "6"}]})");
    AppRun app({.overlays = {overlay.path()}});
    ASSERT_EQ(LevelManager::main().placeTotal(), 1);
    struct Case {
        int group;
        std::vector<std::string> ids;
    };
    // Group 0 means no filling, so the 7 items stay as they are. With the group constant, 7 is
    // filled up to 10 and positions 7, 8 and 9 repeat items 0, 1 and 2.
    for (const Case& c :
         {Case{0, {"0", "1", "2", "3", "4", "5", "6"}},
          Case{LevelParseBase::GUANKA_ITEM_NUM_ONE_GROUP, {"0", "1", "2", "3", "4", "5", "6", "0", "1", "2"}}}) {
        // Each call must replace the list: if it appended, the second pass would hold 17 items
        // instead of 10.
        GameLevelParse::main().ParseGuankaItemId(c.group);
        std::vector<std::string> ids;
        for (const auto& item : GameLevelParse::main().listGuankaItemId) ids.push_back(item->id);
        EXPECT_EQ(ids, c.ids) << "group " << c.group;
    }
    // Relies on the filled list of the last case. Position 7 repeats item 0, so its picture is
    // made from the file's type and the id 0.
    EXPECT_EQ(GameLevelParse::main().listGuankaItemId.at(7)->pic, "GameRes/image/animal/0.png");
}

}  // namespace
}  // namespace ladder::testing
