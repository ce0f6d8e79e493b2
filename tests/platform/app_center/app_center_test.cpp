/*
 * These tests run the whole app against a fixture's local server and check how lists of other apps
 * are parsed, shown and opened. The first group feeds JSON straight to the parser, while the
 * others serve a list, start the app, pass the opening screens and then look at live scene
 * objects. Replies and packaged files are set up before AppRun is built. Helpers turn scene state
 * into plain values: button names, keypad places and the pages asked for since the last look.
 * Kids' apps must pass the parent gate before a store page opens, while family apps open it on the
 * tap itself.
 */
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/core/app_constants.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/scene/log.h"
#include "games/frame/ui_game_base.h"
#include "platform/app_center/app_center_fixture.h"
#include "platform/app_center/more_app_parser.h"
#include "platform/app_center/more_view_controller.h"
#include "platform/app_center/ui_app_center.h"
#include "screens/parent_gate/ui_parent_gate.h"
#include "ui/widgets/ui_button.h"

namespace ladder::testing {
namespace {

using nlohmann::json;

// Copies the characters one to one and adds no terminating zero. The parser takes a pointer to the
// vector, so callers keep the result in a named variable for the length of the call.
std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

/// The first live component of that class, or null.
template <class T>
T* FindLive(AppRun& app) {
    // The walk goes on through the whole scene, so the test for null inside it is what keeps the
    // first match instead of the last. The scene owns the component: after a step that may close
    // its view, look it up again and do not reuse the pointer.
    T* found = nullptr;
    app.run().scene.Walk([&](engine::GameObject& object) {
        if (!found) found = object.GetComponent<T>();
    });
    return found;
}

/// The names of the home panel's buttons that show, in order.
std::vector<std::string> ShownAppButtons(AppRun& app) {
    // The prefix matches the home panel's numbered names and also the game panel's plain "BtnApp".
    // Inactive buttons are left out, so a hidden slot shows up as a missing name, not as an entry
    // of its own.
    std::vector<std::string> shown;
    for (const auto& button : app.Find("UIButton")) {
        std::string name = button["object"];
        if (name.starts_with("BtnApp") && button["active"]) shown.push_back(name);
    }
    return shown;
}

/// The gate's digit buttons, by digit, as their place among the buttons bound to its digit handler.
std::map<char, int> DigitButtons(AppRun& app, UIParentGate& gate) {
    // Two passes are needed, because the gate knows which digit an image carries while only the
    // scene walk knows its place. The first pass ties each image's object to its digit; the second
    // counts those objects as the walk meets them. If the walk meets 7 first and then 3, the
    // result holds '7' at 0 and '3' at 1.
    std::map<const engine::GameObject*, char> digitOf;
    for (const auto& image : gate.imageNum) {
        // Empty slots and images with no text or a blank one get no digit. They then take no
        // number in the walk below, and the map comes out shorter than ten.
        if (!image) continue;
        engine::Text* text = UIParentGate::GetImageText(image.Get());
        if (text && !text->text.empty()) digitOf[&image->object()] = text->text[0];
    }
    std::map<char, int> place;
    int index = 0;
    app.run().scene.Walk([&](engine::GameObject& object) {
        auto it = digitOf.find(&object);
        // The index grows only on an object known to carry a digit, so other objects between the
        // keys leave no gaps in the numbering.
        if (it != digitOf.end()) place[it->second] = index++;
    });
    return place;
}

/// Types a two-digit answer on the gate's keypad.
void TypeOnGate(AppRun& app, int answer) {
    // The gate is looked up at every call, so an answer can be typed again after a wrong one as
    // long as the gate is still open. A failed ASSERT leaves this helper only, and the calling
    // test runs on.
    auto* gate = FindLive<UIParentGate>(app);
    ASSERT_NE(gate, nullptr);
    std::map<char, int> buttons = DigitButtons(app, *gate);
    // Ten different digits must be known before typing: a key that is absent would make at() below
    // throw, and two keys with the same digit would leave the map one short.
    ASSERT_EQ(buttons.size(), 10u);
    // Digits go in from left to right. For 56 the key of '5' is clicked first and then the key of
    // '6', each by its place in the walk and not by its value.
    for (char digit : std::to_string(answer)) app.Click("UIParentGate.OnClickImageNum", buttons.at(digit));
}

/// The pages opened since last asked.
std::vector<std::string> OpenedPages(AppRun& app) {
    // Asking also uses up the record, so a second call straight after the first returns nothing.
    // Tests call this once for each step they check.
    std::vector<std::string> pages;
    for (const auto& call : app.Calls()) {
        if (call["class"] == "url" && call["method"] == "open") pages.push_back(call["args"][0]);
    }
    return pages;
}

/// The store page of the fixture's "zoo" app on the gp and oppo channels.
constexpr const char* kZooPage = "https://play.test/store/apps/details?id=com.quorvat.zoo";

/// Taps the N-th button bound to `binding` in a kids' app: Back on the gate that comes opens nothing, nor does a
/// wrong product; the right one opens `page` alone.
void OpensOnlyBehindTheGate(AppRun& app, const std::string& binding, int index, const std::string& page) {
    // Throws away what was recorded on the way here, so that the checks below see only pages
    // opened by these taps.
    app.Calls();
    app.Click(binding, index);
    app.Wait(0.5);
    ASSERT_NE(FindLive<UIParentGate>(app), nullptr);
    app.Key("escape");
    app.Wait(0.5);
    EXPECT_EQ(FindLive<UIParentGate>(app), nullptr);
    EXPECT_TRUE(OpenedPages(app).empty());

    // Back closed the first gate, so the binding is tapped again and the new gate is fetched. Its
    // product has to be read from this one.
    app.Click(binding, index);
    app.Wait(0.5);
    auto* gate = FindLive<UIParentGate>(app);
    ASSERT_NE(gate, nullptr);
    // The product is copied out before any typing, because the right answer closes the gate and
    // the pointer must not be read after that.
    int product = gate->resultValue;
    // With a product of 42 this types 43. The gate has to stay open after it, since the next
    // TypeOnGate looks for a live gate and fails without one.
    TypeOnGate(app, product + 1);
    app.Wait(1.5);
    EXPECT_TRUE(OpenedPages(app).empty());
    TypeOnGate(app, product);
    app.Wait(1);
    EXPECT_EQ(FindLive<UIParentGate>(app), nullptr);
    // Comparing the whole vector also catches a page opened twice or a second page beside the
    // right one.
    EXPECT_EQ(OpenedPages(app), std::vector<std::string>{page});
}

// Each case makes one change to an entry that would otherwise be listed, so a wrong count points
// at that change alone. An entry that is left out is no failure: the parser still returns true and
// the list is merely empty. The store id is looked up under "oppo", the channel this fixture runs
// with.
TEST(AppLists, AnAppIsListedOnlyWithAStoreIdAndAPageAndWhenItIsNotThisApp) {
    AppCenterFixture fixture;
    AppRun app(fixture.Options());
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        bool listed;
    };
    const std::vector<Case> cases = {
        {"a whole entry", [](json&) {}, true},
        {"no detail", [](json& e) { e.erase("detail"); }, true},
        {"no id in this channel's store", [](json& e) { e["APPID"].erase("oppo"); }, false},
        {"a blank store id", [](json& e) { e["APPID"]["oppo"] = " "; }, false},
        {"an empty page", [](json& e) { e["URL"]["android"] = ""; }, false},
        {"a title inside this app's name", [](json& e) { e["title"] = "Ladder"; }, false},
        {"an empty title", [](json& e) { e["title"] = ""; }, false},
        {"this app's package", [](json& e) { e["PACKAGE"]["android"] = "com.quorvat.ladder"; }, false},
        {"the pad edition's package", [](json& e) { e["PACKAGE"]["android"] = "com.quorvat.ladder.pad"; }, false},
        {"an empty package", [](json& e) { e["PACKAGE"]["android"] = ""; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh entry for each case keeps one case's change from leaking into the next.
        json entry = fixture.Entry("paint");
        c.change(entry);
        std::vector<ItemInfo> list;
        // The JSON library reads a braced pair that starts with a string as an object member, so
        // this builds {"app": [entry]}, a list of one.
        auto data = Bytes(json{{"app", {entry}}}.dump());
        EXPECT_TRUE(MoreAppParser::parserJson(&data, list));
        // ASSERT and not EXPECT, because the lines below index the first element and must not run
        // on an empty list.
        ASSERT_EQ(list.size(), c.listed ? 1u : 0u);
        if (!c.listed) continue;
        EXPECT_EQ(list[0].id, "com.quorvat.paint");
        EXPECT_EQ(list[0].appid, "o-paint");
        EXPECT_EQ(list[0].url, "https://apps.test/paint");
        EXPECT_EQ(list[0].title, "App paint");
        EXPECT_EQ(list[0].artist, "App paint");
        EXPECT_EQ(list[0].pic, fixture.server.Url("/icon/paint.png"));
    }
}

// A structural fault makes the parser return false and leave the list empty, even when a sound
// entry came before the bad one. This differs from the case of an entry left out: an empty android
// page drops one entry, but a missing android key under "URL" fails the whole list, as does a
// missing picture or a title that is a number.
TEST(AppLists, AListThatCannotBeReadAddsNothingAndAKeptListKeepsItsOrder) {
    AppCenterFixture fixture;
    AppRun app(fixture.Options());
    json good = fixture.Entry("paint");
    json noPic = fixture.Entry("zoo");
    noPic.erase("pic");
    json noUrlKey = fixture.Entry("zoo");
    noUrlKey["URL"].erase("android");
    json numberTitle = fixture.Entry("zoo");
    numberTitle["title"] = 7;
    // The first four texts fail on their outer shape and the last three on a single entry. In the
    // two that begin with a good entry, an empty result shows that entries already read are
    // withdrawn too.
    for (const std::string& text : {std::string("not json"), std::string("[]"), std::string(R"({"app": 5})"),
                                    std::string(R"({"app": [5]})"), json{{"app", {good, noPic}}}.dump(),
                                    json{{"app", {good, noUrlKey}}}.dump(), json{{"app", {numberTitle}}}.dump()}) {
        SCOPED_TRACE(text.substr(0, 60));
        std::vector<ItemInfo> list;
        auto data = Bytes(text);
        EXPECT_FALSE(MoreAppParser::parserJson(&data, list));
        EXPECT_TRUE(list.empty());
    }
    std::vector<ItemInfo> list;
    // A null pointer counts as a list that cannot be read: the answer is false, with no crash.
    EXPECT_FALSE(MoreAppParser::parserJson(nullptr, list));
    auto data = Bytes(fixture.List({"paint", "zoo", "farm"}));
    ASSERT_TRUE(MoreAppParser::parserJson(&data, list));
    ASSERT_EQ(list.size(), 3u);
    // Farm was served last and must be last here. The parser neither sorts nor reverses, and the
    // buttons and cells take their apps by position.
    EXPECT_EQ(list[2].id, "com.quorvat.farm");
}

// The same entry as in the Android tests must give other values here: the store id is "a-paint"
// where the oppo channel gave "o-paint", and the page comes from the iOS address.
TEST(AppLists, OtherPlatformsReadTheIosPackageAndTheAppStoresId) {
    AppCenterFixture fixture({.platform = engine::Platform::IOS});
    AppRun app(fixture.Options());
    std::vector<ItemInfo> list;
    auto data = Bytes(fixture.List({"paint"}));
    ASSERT_TRUE(MoreAppParser::parserJson(&data, list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].appid, "a-paint");
    EXPECT_EQ(list[0].url, "https://apps.test/ios/paint");
}

TEST(AppLists, TheAdConfigurationsAddressNamesThePlatformsFile) {
    struct Case {
        engine::Platform platform;
        const char* file;
    };
    for (Case c :
         {Case{engine::Platform::Android, "ad_config_android.json"}, Case{engine::Platform::IOS, "ad_config_ios.json"},
          Case{engine::Platform::WindowsStore, "ad_config_win.json"}}) {
        // The platform is fixed when the fixture is built, so each case gets its own fixture and
        // app. Nothing reads the app variable, but it has to live while the address is asked for.
        AppCenterFixture fixture({.platform = c.platform});
        AppRun app(fixture.Options());
        EXPECT_EQ(AppCommon::urlAdConfig(), fixture.server.Url("/quorvat/brellow/Ladder/SkyLadder/adconfig/") + c.file);
    }
}

TEST(HomeAppCenter, TwoListedAppsShowTwoIconsAndTheThirdButtonStaysHidden) {
    AppCenterFixture fixture;
    fixture.ServeApps(AppCenterFixture::kHomeKids, {"paint", "zoo"});
    AppRun app(fixture.Options());
    fixture.OpenReviewGate(app);
    // ElementsAre wants exactly these names in this order, so a third button that shows would fail
    // it as surely as a missing one.
    EXPECT_THAT(ShownAppButtons(app), ::testing::ElementsAre("BtnApp0", "BtnApp1"));
    EXPECT_EQ(app.Stats()["errors"], 0);
}

// The packaged lists differ in length so that the count of icons tells which one was read: one app
// for kids, two for a family. The hits on paint's icon confirm it, since paint stands only in the
// kids' list.
TEST(HomeAppCenter, AFailedDownloadShowsThePackagedListOfTheKindOfApp) {
    for (bool kids : {true, false}) {
        SCOPED_TRACE(kids ? "kids" : "family");
        AppCenterFixture fixture({.kids = kids});
        fixture.server.Reply(kids ? AppCenterFixture::kHomeKids : AppCenterFixture::kHomeFamily, 500, "");
        fixture.overlay.Write("Resources/ConfigData/app_center/applist_home_kids.json", fixture.List({"paint"}));
        fixture.overlay.Write("Resources/ConfigData/app_center/applist_home_tollix.json",
                              fixture.List({"zoo", "farm"}));
        fixture.ServeIcons({"paint", "zoo", "farm"});
        AppRun app(fixture.Options());
        fixture.OpenReviewGate(app);
        EXPECT_EQ(ShownAppButtons(app).size(), kids ? 1u : 2u);
        EXPECT_EQ(fixture.server.Hits("/icon/paint.png"), kids ? 1 : 0);
    }
}

// An answer with status 200 counts as a list that came, however bad its content. The app must then
// show no icons and log no errors, and must not fall back on the packaged list as it does after a
// failed download.
TEST(HomeAppCenter, GarbageListsAndIconsHarmNothing) {
    struct Case {
        const char* what;
        int status;
        std::string list;
        std::string icon;
    };
    AppCenterFixture sample;
    json noPic = sample.Entry("zoo");
    noPic.erase("pic");
    for (const Case& c : std::vector<Case>{
             {"a list that is not JSON", 200, "<html>oops</html>", AppCenterFixture::Png(64)},
             {"a list with an entry that has no picture", 200, json{{"app", {noPic}}}.dump(),
              AppCenterFixture::Png(64)},
             {"icons that are not pictures", 200, sample.List({"paint", "zoo"}), "GIF89a not really"},
         }) {
        SCOPED_TRACE(c.what);
        AppCenterFixture fixture;
        fixture.server.Reply(AppCenterFixture::kHomeKids, c.status, c.list);
        // A list that came is never replaced by the packaged one.
        fixture.overlay.Write("Resources/ConfigData/app_center/applist_home_kids.json", fixture.List({"farm"}));
        for (const char* name : {"paint", "zoo", "farm"})
            fixture.server.Reply(std::string("/icon/") + name + ".png", 200, c.icon);
        AppRun app(fixture.Options());
        fixture.OpenReviewGate(app);
        EXPECT_TRUE(ShownAppButtons(app).empty());
        // Farm appears only in the packaged list, so a request for its icon would show that the
        // list had been read after all.
        EXPECT_EQ(fixture.server.Hits("/icon/farm.png"), 0);
        EXPECT_EQ(app.Stats()["errors"], 0);
    }
}

// The store review is left running here: the privacy notice is accepted, but OpenReviewGate is not
// called. The list is served all the same, so the zero hits come from the app not asking and not
// from a server with nothing to give.
TEST(HomeAppCenter, NothingIsAskedForWhileTheStoreReviewRuns) {
    AppCenterFixture fixture;
    fixture.ServeApps(AppCenterFixture::kHomeKids, {"paint"});
    AppRun app(fixture.Options());
    AppCenterFixture::AcceptPrivacy(app);
    AppCenterFixture::Until(app);
    EXPECT_EQ(fixture.server.Hits(AppCenterFixture::kHomeKids), 0);
    EXPECT_TRUE(ShownAppButtons(app).empty());
}

TEST(GameAppCenter, AGameViewAddsThePanelWhichShowsTheFirstApp) {
    AppCenterFixture fixture;
    fixture.ServeApps(AppCenterFixture::kGame, {"paint", "zoo"});
    AppRun app(fixture.Options());
    fixture.OpenReviewGate(app);
    app.Click("UIHomeCenterBar.OnClickBtnPlay");
    app.Wait(1);
    // The panel is asked for through the base class of the game views, so this test does not
    // depend on which game the play button opens.
    auto* game = FindLive<UIGameBase>(app);
    ASSERT_NE(game, nullptr);
    UIGameAppCenter* panel = game->ShowGameAppCenter();
    ASSERT_NE(panel, nullptr);
    AppCenterFixture::Until(app);
    EXPECT_THAT(ShownAppButtons(app), ::testing::ElementsAre("BtnApp"));
    // The panel has room for one app. The second is in the list, yet its icon must not even be
    // fetched.
    EXPECT_EQ(fixture.server.Hits("/icon/zoo.png"), 0);
}

TEST(AppCenter, InAKidsAppAnAppOpensOnlyOnceTheGatesProductIsTyped) {
    AppCenterFixture fixture;
    fixture.ServeApps(AppCenterFixture::kHomeKids, {"paint", "zoo"});
    AppRun app(fixture.Options());
    fixture.OpenReviewGate(app);
    ASSERT_EQ(ShownAppButtons(app).size(), 2u);
    // Zoo is the second app in the served list, so button 1 must lead to zoo's page. A mix-up of
    // positions would open paint's and fail the comparison.
    OpensOnlyBehindTheGate(app, "UIHomeAppCenter.OnClickBtnAppIcon1", 0, kZooPage);
}

TEST(AppCenter, AFamilyAppOpensTheStorePageAtOnceAndEachChannelHasItsStore) {
    struct Case {
        const char* channel;
        const char* page;
    };
    // Three of the channels put the app's package into their own store's address. Taptap opens the
    // page that the list itself gives for paint, so its expected value has no package in it.
    for (Case c :
         {Case{"xiaomi", "http://mi.test/details?id=com.quorvat.paint"},
          Case{"huawei", "https://gallery.test/#/search/com.quorvat.paint"}, Case{"taptap", "https://apps.test/paint"},
          Case{"gp", "https://play.test/store/apps/details?id=com.quorvat.paint"}}) {
        SCOPED_TRACE(c.channel);
        AppCenterFixture fixture({.channel = c.channel, .kids = false});
        fixture.ServeApps(AppCenterFixture::kMoreFamily, {"paint"});
        AppRun app(fixture.Options());
        fixture.OpenReviewGate(app);
        // The list is opened through its controller and not by a tap on the home screen, which
        // leaves only the item click below to check.
        MoreViewController::main().Show(nullptr, nullptr);
        AppCenterFixture::Until(app);
        // Clears the record before the tap. There is no wait after it, so the page must open
        // within the click itself.
        app.Calls();
        app.Click("UICellItemBase.OnItemClick");
        EXPECT_EQ(FindLive<UIParentGate>(app), nullptr);
        EXPECT_EQ(OpenedPages(app), std::vector<std::string>{c.page});
    }
}

// Five apps at two in a row need three rows, the last one half full. The list is closed once by
// the key and once by its own button, and both ways must remove the controller from the scene.
TEST(MoreApps, TheSideBarOpensTheListWithTwoAppsARowInLandscapeAndBackClosesIt) {
    AppCenterFixture fixture({.width = 1920, .height = 1080});
    fixture.ServeApps(AppCenterFixture::kMoreKids, {"a", "b", "c", "d", "e"});
    AppRun app(fixture.Options());
    fixture.OpenReviewGate(app);
    app.Click("UIHomeSideBar.OnClickBtnMore");
    AppCenterFixture::Until(app);
    auto* list = FindLive<UIMoreAppController>(app);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->oneCellNum, 2);
    EXPECT_EQ(list->numRows, 3);
    EXPECT_THAT(app.Texts(), ::testing::Contains("More games"));
    EXPECT_GE(fixture.server.Hits("/icon/a.png"), 1);
    // The list is asked for anew at every showing, without the cache.
    app.Key("escape");
    app.Wait(0.5);
    EXPECT_EQ(FindLive<UIMoreAppController>(app), nullptr);
    app.Click("UIHomeSideBar.OnClickBtnMore");
    AppCenterFixture::Until(app);
    // One hit for each showing. A count of 1 would mean that the second showing reused the first
    // reply.
    EXPECT_EQ(fixture.server.Hits(AppCenterFixture::kMoreKids), 2);
    app.Click("UIMoreAppController.OnClickBtnBack");
    app.Wait(0.5);
    EXPECT_EQ(FindLive<UIMoreAppController>(app), nullptr);
    EXPECT_EQ(app.Stats()["errors"], 0);
}

// An item can be given another app while the icon for its first app is still on the way. The reply
// must then be dropped, or the row would show one app's name beside the other's picture.
TEST(MoreApps, ALateIconGoesOnlyToAnItemThatStillShowsItsApp) {
    AppCenterFixture fixture;
    fixture.server.Reply(AppCenterFixture::kMoreKids, 200, fixture.List({"slow", "quick"}));
    // This reply is held back until Release() is called, which lets the test choose the moment the
    // icon arrives.
    fixture.server.Slow("/icon/slow.png");
    // Quick's icon is 32 wide, and the final check knows the picture by that width.
    fixture.ServeIcons({"quick"}, 32);
    AppRun app(fixture.Options());
    fixture.OpenReviewGate(app);
    app.Click("UIHomeSideBar.OnClickBtnMore");
    AppCenterFixture::Until(app);
    UIMoreAppCellItem* first = nullptr;
    app.run().scene.Walk([&](engine::GameObject& object) {
        auto* item = object.GetComponent<UIMoreAppCellItem>();
        if (item && item->index == 0 && !first) first = item;
    });
    ASSERT_NE(first, nullptr);
    // The row is reused for the other app before the first one's icon has come.
    auto* list = FindLive<UIMoreAppController>(app);
    // With the two apps swapped, the item at index 0 now stands for quick. The swap has to come
    // before Release(), or slow's icon would still belong to this item when it arrived.
    UIListItems shifted{list->listApp[1], list->listApp[0]};
    first->UpdateItem(shifted);
    // Quick's icon settles first, so slow's comes in last and would overwrite it if the item took
    // any reply that reached it.
    AppCenterFixture::Until(app);
    fixture.server.Release();
    AppCenterFixture::Until(app);
    // The texture must be there before its width is read, hence ASSERT.
    ASSERT_TRUE(first->imageItem->texture);
    EXPECT_EQ(first->imageItem->texture->width(), 32);
    EXPECT_EQ(app.Stats()["errors"], 0);
}

// The list is closed while its icon request is still held, and only then is the reply let go. The
// item that asked is gone by that time, so handling the reply must not touch it or log an error.
TEST(MoreApps, AnIconThatComesAfterTheListClosedIsIgnored) {
    AppCenterFixture fixture;
    fixture.server.Reply(AppCenterFixture::kMoreKids, 200, fixture.List({"slow"}));
    fixture.server.Slow("/icon/slow.png");
    AppRun app(fixture.Options());
    fixture.OpenReviewGate(app);
    app.Click("UIHomeSideBar.OnClickBtnMore");
    AppCenterFixture::Until(app);
    app.Key("escape");
    fixture.server.Release();
    AppCenterFixture::Until(app);
    EXPECT_EQ(FindLive<UIMoreAppController>(app), nullptr);
    EXPECT_EQ(app.Stats()["errors"], 0);
}

TEST(MoreApps, InAKidsAppAnEntryOpensOnlyOnceTheGatesProductIsTyped) {
    AppCenterFixture fixture;
    fixture.ServeApps(AppCenterFixture::kMoreKids, {"paint", "zoo"});
    AppRun app(fixture.Options());
    fixture.OpenReviewGate(app);
    app.Click("UIHomeSideBar.OnClickBtnMore");
    AppCenterFixture::Until(app);
    ASSERT_NE(FindLive<UIMoreAppController>(app), nullptr);
    // Index 1 is the second item of the list, which is zoo in the served order.
    OpensOnlyBehindTheGate(app, "UICellItemBase.OnItemClick", 1, kZooPage);
    EXPECT_NE(FindLive<UIMoreAppController>(app), nullptr) << "Back on the gate leaves the list open";
    EXPECT_EQ(app.Stats()["errors"], 0);
}

// The list view must open, log no errors and close by its button whatever the server sends. Each
// row says how many apps the view may keep: none when the download fails or the list is faulty,
// two when the list itself is sound.
TEST(MoreApps, GarbageListsAndIconsHarmNothing) {
    struct Case {
        const char* what;
        int status;
        std::string list;
        std::string icon;
        size_t apps;
    };
    AppCenterFixture sample;
    json noPic = sample.Entry("zoo");
    noPic.erase("pic");
    for (const Case& c : std::vector<Case>{
             {"a server error", 500, "", AppCenterFixture::Png(64), 0},
             {"a list that is not JSON", 200, "<html>oops</html>", AppCenterFixture::Png(64), 0},
             {"a list of the wrong shape", 200, R"({"app": 5})", AppCenterFixture::Png(64), 0},
             // An entry that cannot be shown withdraws the whole list.
             {"entries that are not apps", 200, json{{"app", {sample.Entry("paint"), 42, "zoo", nullptr}}}.dump(),
              AppCenterFixture::Png(64), 0},
             {"an entry with no picture", 200, json{{"app", {sample.Entry("paint"), noPic}}}.dump(),
              AppCenterFixture::Png(64), 0},
             {"icons that are not pictures", 200, sample.List({"paint", "zoo"}), "GIF89a not really", 2},
         }) {
        SCOPED_TRACE(c.what);
        AppCenterFixture fixture;
        fixture.server.Reply(AppCenterFixture::kMoreKids, c.status, c.list);
        for (const char* name : {"paint", "zoo"})
            fixture.server.Reply(std::string("/icon/") + name + ".png", 200, c.icon);
        AppRun app(fixture.Options());
        fixture.OpenReviewGate(app);
        app.Click("UIHomeSideBar.OnClickBtnMore");
        AppCenterFixture::Until(app);
        auto* list = FindLive<UIMoreAppController>(app);
        // The view opens even after a server error, so a failed download leaves an empty list on
        // screen and not a button that seems dead.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->listApp.size(), c.apps);
        bool iconsArePictures = c.icon == AppCenterFixture::Png(64);
        app.run().scene.Walk([&](engine::GameObject& object) {
            auto* item = object.GetComponent<UIMoreAppCellItem>();
            if (item && !iconsArePictures) {
                EXPECT_FALSE(item->imageItem->texture) << "a garbage icon is not shown";
            }
        });
        app.Click("UIMoreAppController.OnClickBtnBack");
        app.Wait(0.5);
        EXPECT_EQ(FindLive<UIMoreAppController>(app), nullptr);
        EXPECT_EQ(app.Stats()["errors"], 0);
    }
}

}  // namespace
}  // namespace ladder::testing
