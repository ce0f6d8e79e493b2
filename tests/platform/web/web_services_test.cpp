/*
 * Checks the addresses WebServices builds from the services settings and how it reads the answers.
 * The first test overrides the settings file before the app starts and compares whole addresses;
 * the second sends a request to a service without a host and then passes raw bytes to the two
 * answer readers.
 */
#include "platform/web/web_services.h"

#include <gtest/gtest.h>

#include "app/net/http_request.h"
#include "app/service_fixture.h"

namespace ladder::testing {
namespace {

TEST(WebServices, AddressesComeFromTheSettingsWithTheirQueryEscaped) {
    ServiceFixture fixture;
    fixture.overlay.Write("Resources/ConfigData/config/services.json",
                          R"({"version_server": "http://versions.example:8182/", "web_home": " ",
                              "house_ads": "https://ads.example", "house_ads_sign": "0123456789abcdef0123456789abcdef",
                              "app_center": "http://apps.example"})");
    AppRun app(fixture.Options());
    // The slash at the end of the configured base is not doubled, and the appid "a b&c" is escaped
    // to "a%20b%26c"; a bare & would end the parameter early.
    EXPECT_EQ(
        WebServices::VersionServerUrl("xiaomi", "1.0.2", "com.quorvat.ladder", "a b&c"),
        "http://versions.example:8182/AppVersion_xiaomi?cur_version=1.0.2&package=com.quorvat.ladder&appid=a%20b%26c");
    EXPECT_EQ(WebServices::WebHomeVersionUrl("com.quorvat.ladder"), "/AppVersion?package=com.quorvat.ladder")
        << "a blank base leaves a bare path, which no request can reach";
    EXPECT_EQ(WebServices::HouseAdListUrl(),
              "https://ads.example/adbanner/ad_list.json?sign=0123456789abcdef0123456789abcdef&t=3297015019");
    EXPECT_EQ(WebServices::AppCenterUrl("/quorvat/app_center/applist_home_kids.json"),
              "http://apps.example/quorvat/app_center/applist_home_kids.json");
    EXPECT_EQ(WebServices::AdConfigUrl("Ladder", "ladder", "ad_config_android.json"),
              "http://apps.example/quorvat/brellow/Ladder/ladder/adconfig/ad_config_android.json");
    // Names are escaped inside the path as well, so the space in "Sky Ladder" becomes %20.
    EXPECT_EQ(WebServices::CloudAppVersionUrl("Sky Ladder", "Ladder"),
              "/AppVersion/Sky%20Ladder/Ladder/appversion.json");
}

TEST(WebServices, AServiceThatIsNotDeployedFailsOnTheNextFrameAndABadAnswerIsNoAnswer) {
    ServiceFixture fixture;
    AppRun app(fixture.Options());
    int calls = 0;
    // Starts as true so that the final check proves the callback wrote false.
    bool success = true;
    HttpRequest req(HttpRequest::OnHttpRequestFinishedDelegate::Unbound(
        [&](HttpRequest*, bool isSuccess, const HttpRequest::Bytes*) {
            ++calls;
            success = isSuccess;
        }));
    // The failure is not reported from inside Get but on the next frame, so a caller can finish
    // its own set-up after Get returns before the callback runs.
    req.Get(WebServices::WebHomeVersionUrl("com.quorvat.ladder"));
    EXPECT_EQ(calls, 0);
    app.Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(success);

    auto bytes = [](std::string text) { return HttpRequest::Bytes(text.begin(), text.end()); };
    // The byte 0xff never occurs in UTF-8, so the broken text yields no value rather than a
    // damaged string. "[1]" is valid JSON but not an object, and is refused just as the HTML page
    // is.
    HttpRequest::Bytes version = bytes("1.0.3"), broken = bytes("1.0\xff"), list = bytes(R"({"app": []})"),
                       array = bytes("[1]"), page = bytes("<html>");
    EXPECT_EQ(WebServices::AnswerText(&version), "1.0.3");
    EXPECT_EQ(WebServices::AnswerText(&broken), std::nullopt);
    EXPECT_EQ(WebServices::AnswerText(nullptr), std::nullopt);
    EXPECT_TRUE(WebServices::AnswerObject(&list).has_value());
    EXPECT_FALSE(WebServices::AnswerObject(&array).has_value());
    EXPECT_FALSE(WebServices::AnswerObject(&page).has_value());
    EXPECT_FALSE(WebServices::AnswerObject(nullptr).has_value());
}

}  // namespace
}  // namespace ladder::testing
