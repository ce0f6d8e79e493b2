/*
 * Checks how a request to rate the app, or to open an address, ends up as native calls or as a web
 * page. Most tests build a small app, discard the calls recorded so far, trigger one action and
 * compare what was recorded next, written as text by CallTexts. The later tests go down the same
 * path to its end: OpenUrl filters addresses before handing them on, and the desktop side filters
 * again and turns market addresses into web pages. The fixture must outlive the app in each test,
 * since it owns the server and the overlay folder the app is pointed at.
 */
#include <gtest/gtest.h>

#include "app/config/config.h"
#include "app/net/ip_info.h"
#include "engine/native/native.h"
#include "host/desktop_browser.h"
#include "host/desktop_side.h"
#include "platform/version/app_version.h"
#include "platform/version/url_opener.h"
#include "platform/version/version_fixture.h"

namespace ladder::testing {
namespace {

// The recorded calls as "class.method(args)", one text each, for a readable comparison.
std::vector<std::string> CallTexts(AppRun& app) {
    // Reading the calls also empties the record, which is why tests call app.Calls() and drop the
    // result before the step they measure.
    std::vector<std::string> texts;
    for (const auto& call : app.Calls()) {
        std::string text = call["class"].get<std::string>() + "." + call["method"].get<std::string>() + "(";
        // Arguments are joined without a separator and anything but a string becomes "obj", so an
        // object handle can be compared without knowing its value.
        for (const auto& arg : call["args"]) text += arg.is_string() ? arg.get<std::string>() : std::string("obj");
        texts.push_back(text + ")");
    }
    return texts;
}

TEST(StorePages, TheReviewPageOfEachStore) {
    struct Case {
        const char* source;
        bool china;
        const char* url;
    };
    VersionFixture fixture;
    AppRun app(fixture.Options());
    // The fixture's default channel is xiaomi, and its app id 2882 appears in the addresses of
    // other stores too: the huawei row expects C2882 although huawei's own configured id is 104.
    // The id thus follows the running channel, while the source picks the form of the address.
    for (const Case& c : std::initializer_list<Case>{{"appstore", true, "https://apple.test/cn/app/id2882"},
                                                     {"appstore", false, "https://apple.test/us/app/id2882"},
                                                     {"taptap", false, "https://tap.test/app/2882/review"},
                                                     {"xiaomi", false, "http://mi.test/details?id=com.quorvat.ladder"},
                                                     {"huawei", false, "http://huawei.test/app/C2882"},
                                                     {"gp", false, ""}}) {
        // The country flag is read when the address is asked for, so one app serves all rows. It
        // turns the App Store path from "us" to "cn".
        app.run().prefs().SetInt(IPInfo::Key_IP_IN_CHINA, c.china ? 1 : 0);
        EXPECT_EQ(AppVersion::main().GetUrlOfComment(c.source), c.url) << c.source << " china=" << c.china;
    }
}

TEST(StorePages, RatingOpensTheChannelsStoreByMarketIntentButTapTapAndOtherPlatformsInTheBrowser) {
    const std::string intent = "android.content.Intent";
    const std::string market = "market://details?id=com.quorvat.ladder";
    // Builds the full expected sequence for the market intent. The vectors are compared whole, so
    // order counts: the intent is filled before it is started, and the web page is opened after
    // that. An empty package leaves out setPackage, as in the gp row, so the system may choose the
    // app that handles the address.
    auto intentCalls = [&](const std::string& package, const std::string& page) {
        std::vector<std::string> calls = {intent + ".new()", intent + ".ACTION_VIEW()",
                                          intent + ".setAction(android.intent.action.VIEW)",
                                          "android.net.Uri.parse(" + market + ")", intent + ".setData(obj)"};
        if (!package.empty()) calls.push_back(intent + ".setPackage(" + package + ")");
        calls.push_back("com.quorvat.korrun.MainActivity.currentActivity()");
        calls.push_back("com.quorvat.korrun.MainActivity.startActivity(obj)");
        calls.push_back("url.open(" + page + ")");
        return calls;
    };
    struct Case {
        std::string channel;
        engine::Platform platform;
        std::vector<std::string> calls;
    };
    // Here the channel itself changes from row to row, so the ids differ: 777 for taptap and 1500
    // for appstore, both from the fixture's platform file.
    for (const Case& c : std::vector<Case>{
             {"huawei", engine::Platform::Android,
              intentCalls("com.huawei.appmarket", "https://gallery.test/#/search/com.quorvat.ladder")},
             {"xiaomi", engine::Platform::Android,
              intentCalls("com.xiaomi.market", "http://mi.test/details?id=com.quorvat.ladder")},
             {"gp", engine::Platform::Android,
              intentCalls("", "https://play.test/store/apps/details?id=com.quorvat.ladder")},
             {"taptap", engine::Platform::Android, {"url.open(https://tap.test/app/777/review)"}},
             {"appstore", engine::Platform::IOS, {"url.open(https://apple.test/cn/app/id1500)"}},
         }) {
        SCOPED_TRACE(c.channel);
        VersionFixture fixture({.channel = c.channel, .platform = c.platform});
        AppRun app(fixture.Options());
        // Drops the calls made during start-up, which would otherwise precede the expected ones.
        app.Calls();
        AppVersion::main().GotoComment();
        std::vector<std::string> calls;
        for (const std::string& call : CallTexts(app)) {
            // Calls to the app's own common classes are left out, so that the exact comparison
            // covers just the intent, the activity and the browser.
            if (!call.starts_with("com.quorvat.common.")) calls.push_back(call);
        }
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(app.Stats()["errors"], 0);
    }
}

TEST(StorePages, RatingInAChosenStoreUsesThatStoresIdAndTellsTheListener) {
    VersionFixture fixture({.channel = "taptap"});
    AppRun app(fixture.Options());
    int told = 0;
    // The listener is called with a null item, so a handler must not dereference it.
    AppVersion::main().callBackCommentClick = AppVersion::OnUICommentDidClickDelegate::Unbound([&](ItemInfo* item) {
        EXPECT_EQ(item, nullptr);
        ++told;
    });
    ItemInfo xiaomi;
    xiaomi.source = "xiaomi";
    // The market address is built from the package name, so this id does not show up in it.
    xiaomi.appid = "ignored";
    ItemInfo unknown;
    unknown.source = "nowhere";
    app.Calls();
    AppVersion::main().DoComment(xiaomi);
    AppVersion::main().DoComment(unknown);
    std::vector<std::string> calls = CallTexts(app);
    // Both requests parse the same market address, giving 2, but only xiaomi maps to a store app,
    // giving one setPackage call and one call of the listener.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "android.net.Uri.parse(market://details?id=com.quorvat.ladder)"),
              2)
        << "an unknown store still sends the intent, aimed at no store app";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "android.content.Intent.setPackage(com.xiaomi.market)"), 1);
    EXPECT_EQ(told, 1) << "only a store with a page";
}

TEST(StorePages, RatingWithOneStoreOpensItAndWithNoneNothing) {
    // The gp channel names no store package, so a call with com.xiaomi.market can only come from
    // the list of stores set below.
    VersionFixture fixture({.channel = "gp"});
    AppRun app(fixture.Options());
    ItemInfo xiaomi;
    xiaomi.source = "xiaomi";
    for (const std::vector<ItemInfo>& stores : {std::vector<ItemInfo>{}, std::vector<ItemInfo>{xiaomi}}) {
        Config::main().listAppStore = stores;
        app.Calls();
        AppVersion::main().OnComment();
        std::vector<std::string> calls = CallTexts(app);
        // The size of the list doubles as the expected count: 0 calls for the empty list, 1 for
        // the single store.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "android.content.Intent.setPackage(com.xiaomi.market)"),
                  stores.size());
    }
}

TEST(UrlOpener, OnlyWebAndMailAddressesAreHandedOnAndMailKeepsOnlySubjectAndBody) {
    struct Case {
        std::string url;
        std::string sent;  // "": refused
    };
    VersionFixture fixture;
    AppRun app(fixture.Options());
    // Schemes match in either case. A web address passes unchanged, while a mail address with a
    // query is rebuilt: from "subject=Hi&attach=...&BODY=Yo&cc=...#x" only subject and BODY stay,
    // and the fragment goes. A mail address without a recipient and a bare "https:" are refused.
    for (const Case& c : std::vector<Case>{
             {"https://tap.test/app/1", "https://tap.test/app/1"},
             {"HTTP://mi.test/details?id=x", "HTTP://mi.test/details?id=x"},
             {"mailto:help@example.org", "mailto:help@example.org"},
             {"mailto:a@example.org?subject=Hi&attach=/etc/passwd&BODY=Yo&cc=b@example.org#x",
              "mailto:a@example.org?subject=Hi&BODY=Yo"},
             {"MAILTO:a@example.org?attachment=~/.ssh/id_rsa", "mailto:a@example.org"},
             {"mailto:?attach=/etc/passwd", ""},
             {"file:///etc/passwd", ""},
             {"javascript:alert(1)", ""},
             {"market://details?id=x", ""},
             {"https:", ""},
             {"mi.test/details", ""},
             {"", ""},
         }) {
        app.Calls();
        EXPECT_EQ(OpenUrl(c.url), !c.sent.empty()) << c.url;
        // The browser check accepts an address only in the form OpenUrl would send. The mail
        // address with an attachment fails it as given, and passes once rewritten.
        EXPECT_EQ(host::IsBrowserUrl(c.url), !c.sent.empty() && c.sent == c.url) << c.url;
        EXPECT_EQ(host::IsBrowserUrl(c.sent), !c.sent.empty()) << c.sent;
        std::vector<std::string> expected;
        // A refused address must leave no native call at all, not merely return false.
        if (!c.sent.empty()) expected.push_back("url.open(" + c.sent + ")");
        EXPECT_EQ(CallTexts(app), expected);
    }
}

TEST(DesktopBrowser, AMarketAddressBecomesTheStoresWebPageAndNothingElseIsOpened) {
    const std::string services = R"({"xiaomi_market": "http://mi.test/", "appgallery_page": "https://gallery.test",
                                     "play_store_page": "https://play.test", "taptap_page": ""})";
    struct Case {
        const char* uri;
        const char* package;
        const char* page;
    };
    // The package picks the store page, and an empty one falls back to the Play page. Whatever
    // follows "id=" is one value and is escaped as such: "a&b c" becomes "a%26b%20c", so it cannot
    // add a parameter of its own. The slash ending the xiaomi setting is not doubled.
    for (const Case& c : std::initializer_list<Case>{
             {"market://details?id=com.a.b", "com.xiaomi.market", "http://mi.test/details?id=com.a.b"},
             {"market://details?id=com.a.b", "com.huawei.appmarket", "https://gallery.test/#/search/com.a.b"},
             {"market://details?id=com.a.b", "", "https://play.test/store/apps/details?id=com.a.b"},
             {"market://details?id=a&b c", "", "https://play.test/store/apps/details?id=a%26b%20c"},
             {"market://details?id=com.a.b", "com.taptap.market", ""},
             {"https://evil.test/", "", ""},
         }) {
        EXPECT_EQ(host::MarketWebPage(c.uri, c.package, services), c.page) << c.uri << " " << c.package;
    }
    // The desktop's URL opener refuses what is not a web or mail address, before anything starts.
    VersionFixture fixture;
    AppRun app(fixture.Options());
    host::DesktopSide side(app.run());
    // Built by hand, this call does not pass through OpenUrl, so the refusal has to come from the
    // desktop side itself.
    engine::NativeCall call{engine::NativeCallKind::Static, "url", "open", {"file:///etc/passwd"}, {}};
    EXPECT_THROW(side.Call(call), engine::NativeError);
}

}  // namespace
}  // namespace ladder::testing
