/*
 * These tests cover the list of stores that opens when the player is asked for a rating and more
 * than one store is configured. Each one starts the app, accepts the privacy notice, puts its own
 * stores into the shared configuration and then calls OnComment, which reads them. The checks look
 * at the cells that were built, the names and sizes drawn, and the calls made to Android when a
 * store is tapped.
 */
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/config/config.h"
#include "app/util/item_info.h"
#include "platform/comment/comment_view_controller.h"
#include "platform/comment/ui_comment.h"
#include "platform/version/app_version.h"
#include "support/app_run.h"

namespace ladder::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Serves as the wait after the start and also after each later step that opens or closes a view.
constexpr double kStarted = 1.0;

// Only the source and the store id are filled in. The picture is left for the list to set, which
// the first test checks on the same record. The default id is for tests in which its value does
// not matter.
ItemInfo Store(const char* source, const char* appid = "42") {
    ItemInfo store;
    store.source = source;
    store.appid = appid;
    return store;
}

/// The app past the privacy notice, with these stores configured.
void StartWithStores(AppRun& app, std::vector<ItemInfo> stores) {
    // The order matters: the stores go in after the start, so they replace whatever the app loaded
    // for itself, and before OnComment reads them.
    app.Wait(kStarted);
    app.Click("UIPrivacy.OnClickBtnYes");
    app.Wait(kStarted);
    Config::main().listAppStore = std::move(stores);
}

// Hidden pictures are kept as false and not skipped, so the result also counts the empty places at
// the end of a row.
std::vector<bool> ItemsShown(AppRun& app) {
    std::vector<bool> shown;
    for (const auto& image : app.Find("UIImage")) {
        if (image["object"] == "Picture") shown.push_back(image["active"]);
    }
    return shown;
}

// Five stores at four in a row give two rows and so eight places, of which the last three are
// hidden.
TEST(RatingStoreList, TwoStoresOrMoreOpenTheListFourToARow) {
    AppRun app;
    StartWithStores(app, {Store("xiaomi"), Store("huawei"), Store("taptap"), Store("gp"), Store("oppo")});
    AppVersion::main().OnComment();
    app.Wait(kStarted);
    ASSERT_EQ(app.Find("UIComment").size(), 1u);
    EXPECT_THAT(app.Texts(), Contains("Rate us"));
    for (const char* name : {"Xiaomi GetApps", "Huawei AppGallery", "TapTap", "Google Play", "OPPO App Market"}) {
        EXPECT_THAT(app.Texts(), Contains(name));
    }
    // Two rows: the second holds one store and three empty places.
    auto rows = app.Find("UICellBase");
    EXPECT_EQ(rows.size(), 2u);
    auto items = app.Find("UICommentCellItem");
    ASSERT_EQ(items.size(), 8u);
    // Item 4 is the first of the second row. The y coordinate grows upwards, so the upper row has
    // the larger value.
    float firstRowY = items[0]["rect"][1], secondRowY = items[4]["rect"][1];
    EXPECT_GT(firstRowY, secondRowY);
    EXPECT_THAT(ItemsShown(app), ElementsAre(true, true, true, true, true, false, false, false));
    EXPECT_EQ(Config::main().listAppStore[0].pic, "Common/UI/Comment/icon_xiaomi") << "written on the records";
    EXPECT_EQ(app.Stats()["errors"], 0);
}

// The name size must follow from the width of a cell and not from the length of a name. Within one
// screen all four sizes must be exactly equal, and the 1920 wide screen must give a larger size
// than the 1080 wide one.
TEST(RatingStoreList, EveryNameIsDrawnAtOneSizeThatTheCellsWidthSets) {
    std::vector<float> sizes;  // a tall screen's, then a wide one's
    for (auto [width, height] : {std::pair{1080, 1920}, std::pair{1920, 1080}}) {
        AppRun app({.width = width, .height = height});
        StartWithStores(app, {Store("xiaomi"), Store("huawei"), Store("gp"), Store("taptap")});
        AppVersion::main().OnComment();
        app.Wait(kStarted);
        std::vector<float> names;
        for (const auto& text : app.Find("Text")) {
            if (text["object"] == "Name" && text["active"]) names.push_back(text["fields"]["fontSize"].get<float>());
        }
        ASSERT_EQ(names.size(), 4u);
        for (float size : names) EXPECT_EQ(size, names[0]) << width << ": the long name is not drawn smaller";
        sizes.push_back(names[0]);
    }
    EXPECT_LT(sizes[0], sizes[1]) << "wider cells, larger names";
}

// The text key is built from the source in capitals, so "nowhere" asks for COMMENT_NOWHERE. Xiaomi
// is there because a single store would not open the list.
TEST(RatingStoreList, AStoreWithoutANameShowsTheTablesFallback) {
    AppRun app;
    StartWithStores(app, {Store("xiaomi"), Store("nowhere")});
    AppVersion::main().OnComment();
    app.Wait(kStarted);
    EXPECT_THAT(app.Texts(), Contains("[NoDefine]COMMENT_NOWHERE"));
}

TEST(RatingStoreList, TappingAStoreTellsTheListenerAndOpensThatStoresPage) {
    AppRun app;
    StartWithStores(app, {Store("huawei", "101"), Store("xiaomi", "202")});
    std::vector<std::string> told;
    // A null item is written down as "none", which lets the test tell the two notices apart
    // without reading through a null pointer.
    AppVersion::main().callBackCommentClick = AppVersion::OnUICommentDidClickDelegate::Unbound(
        [&](ItemInfo* item) { told.push_back(item ? item->source : "none"); });
    AppVersion::main().OnComment();
    app.Wait(kStarted);
    // The count runs from the start of the app, so the tap is judged by the difference and not by
    // the total.
    int before = app.android().Count("android.content.Intent", "setPackage");
    app.Click("UICellItemBase.OnItemClick", 1);
    app.Wait(kStarted);
    // The list tells which store; the rating page, once it has an address, tells again without one.
    EXPECT_THAT(told, ElementsAre("xiaomi", "none"));
    EXPECT_EQ(app.android().Count("android.content.Intent", "setPackage"), before + 1);
    bool xiaomiMarket = false;
    // The count shows that one package was set, but not which. This search ties it to the Xiaomi
    // store, the second in the list.
    for (const auto& call : app.android().calls()) {
        if (call.member == "setPackage" && call.args.at(0).AsString() == AppVersion::PACKAGE_APPSTORE_XIAOMI) {
            xiaomiMarket = true;
        }
    }
    EXPECT_TRUE(xiaomiMarket);
}

// One press must be used up by the list. If it also reached the home screen below, the exit alert
// would open.
TEST(RatingStoreList, BackKeyClosesTheListAlone) {
    AppRun app;
    StartWithStores(app, {Store("xiaomi"), Store("huawei")});
    AppVersion::main().OnComment();
    app.Wait(kStarted);
    app.Key("escape");
    app.Wait(kStarted);
    EXPECT_TRUE(app.Find("UIComment").empty());
    EXPECT_TRUE(app.Find("UIViewAlert").empty()) << "the home screen's exit alert stays shut";
}

}  // namespace
}  // namespace ladder::testing
