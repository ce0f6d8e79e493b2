/*
 * Checks how the app's configuration is read from its common, channel and platform files, and
 * which names, accounts, share platforms and ad-free days follow from them. Most tests let
 * AppFixture write a small valid set, replace the part they are about, and only then call
 * Config::main(), which reads the files and throws FatalConfigError on a fault. The last test uses
 * no fixture: it loads the files in the source tree's Assets folder and pins the values the app
 * ships with.
 */
#include "app/config/config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/config/color_config.h"
#include "app/config/key_tables.h"
#include "app/config/services.h"
#include "app/core/app_files.h"
#include "app/core/common.h"
#include "app/core/fatal_error.h"
#include "engine/storage/preferences.h"

using ladder::testing::AppFixture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

TEST(Config, DaysWithoutAdsByChannelAndReviewGate) {
    struct Case {
        const char* common;
        const char* channel;
        bool gateOpen;
        int days;
    };
    // A missing key gives 0 days, a blank one 1, a number itself, and text that is no number 0.
    // The channel can override this: taptap and gp give 0 despite "3". With the preference set,
    // xiaomi and huawei give 0 too, while oppo keeps its 3.
    for (Case c : {Case{"", "xiaomi", false, 0}, Case{R"("NO_AD_DAY": "")", "xiaomi", false, 1},
                   Case{R"("NO_AD_DAY": " ")", "oppo", false, 1}, Case{R"("NO_AD_DAY": "3")", "xiaomi", false, 3},
                   Case{R"("NO_AD_DAY": "3")", "taptap", false, 0}, Case{R"("NO_AD_DAY": "3")", "gp", false, 0},
                   Case{R"("NO_AD_DAY": "3")", "xiaomi", true, 0}, Case{R"("NO_AD_DAY": "3")", "huawei", true, 0},
                   Case{R"("NO_AD_DAY": "3")", "oppo", true, 3}, Case{R"("NO_AD_DAY": "many")", "oppo", false, 0}}) {
        AppFixture app;
        // Replaces the files the fixture wrote. The extra entry is put in front of the required
        // ones, with the comma added there, so the case holds bare key and value.
        app.WriteConfig(c.common, c.channel);
        // The preference belongs to this case's own run, so the next case starts with the gate
        // closed again.
        if (c.gateOpen) app.run().prefs().SetInt("app_check_finished", 1);
        EXPECT_EQ(Config::main().NO_AD_DAY(), c.days) << c.common << " on " << c.channel;
    }
}

TEST(Config, SharePlatformsGetTheirCompanionsAndEmailAndSmsComeLast) {
    AppFixture app;
    app.WriteConfig();
    app.Resource("ConfigData/config/config_android.json", R"({
        "APPID": {"xiaomi": "123", "huawei": "456"},
        "SHARE": {"HAVE_SHARE": true, "platform": [
            {"source": "weixin", "id": "wx1", "key": "k1"},
            {"source": "weibo", "id": "0", "key": "k2"},
            {"source": "qq", "id": "q1", "key": "k3"}],
          "weibo": {"id": "w9", "key": "k9"}}})");
    Config& config = Config::main();
    std::vector<std::string> sources;
    for (const auto& info : config.listSharePlatform) sources.push_back(info.source + "=" + info.appId);
    // A companion follows its platform and shares its id: weixinfriend after weixin, qqzone after
    // qq. Weibo is listed with id "0" and so does not appear, and the two entries that need no id
    // close the list.
    EXPECT_THAT(sources, ElementsAre("weixin=wx1", "weixinfriend=wx1", "qq=q1", "qqzone=q1", "email=0", "sms=0"));
    EXPECT_EQ(config.GetShareAppKey("weixinfriend"), "k1");
    // The id comes from the separate "weibo" object, although the platform list says "0". A
    // platform found in neither place answers "0".
    EXPECT_EQ(config.GetShareAppId("weibo"), "w9");
    EXPECT_EQ(config.GetShareAppId("facebook"), "0");
    EXPECT_TRUE(config.isHaveShare());
    EXPECT_EQ(config.appId(), "123");
    EXPECT_EQ(config.GetAppIdOfStore("huawei"), "456");
    EXPECT_EQ(config.GetAppIdOfStore("gp"), "0");
    // The size must be certain before element 1 is read. There is one store for each entry of
    // APPID.
    ASSERT_EQ(config.listAppStore.size(), 2u);
    EXPECT_EQ(config.listAppStore[1].source, "huawei");
}

TEST(Config, NamesAndAccounts) {
    AppFixture app({.width = 1920, .height = 1080});
    app.WriteConfig(R"("APP_NAME_KEYWORD": " ", "APP_NAME": "SkyLadder", "APP_SUBTYPE": "Kids",
                       "appstore_acount": {"huawei": "phone"}, "appstore_acount_hd": {"huawei": "pad"})");
    Config& config = Config::main();
    // The keyword is a single space, which counts as blank, so the app's name is used in its
    // place.
    EXPECT_EQ(config.appKeyName(), "SkyLadder");
    // The type comes first here, "Ladder" and then "Kids"; the game's name below puts the subtype
    // in front of the app's name instead. "Ladder" is what WriteConfig writes as APP_TYPE.
    EXPECT_EQ(config.GameTypeName(), "LadderKids");
    EXPECT_EQ(config.GameName(), "KidsSkyLadder");
    EXPECT_EQ(config.GetAppStoreAcount("huawei"), "pad");  // landscape, even on a phone
    EXPECT_EQ(config.GetAppStoreAcount("xiaomi"), Config::kDefaultStoreAccount);
    EXPECT_EQ(config.channel(), "xiaomi");
    EXPECT_TRUE(config.APP_FOR_KIDS());
    EXPECT_FALSE(config.Is3D());
}

TEST(Config, AFaultyFileEndsTheStartWithOneLineNamingIt) {
    struct Case {
        const char* file;
        const char* text;  // nullptr: the file is removed
        const char* message;
    };
    const char* common = "ConfigData/config/config_common.json";
    const char* platform = "ConfigData/config/config_android.json";
    for (Case c : {Case{common, nullptr, "ConfigData/config/config_common.json: missing"},
                   Case{common, R"({"APP_TYPE": "Ladder"})", "config_common.json: \"SHARE_APP_URL\" is missing"},
                   Case{common, R"({"SHARE_APP_URL": "", "3D": "yes"})", "\"3D\" must be true or false, not a text"},
                   Case{common, R"({"SHARE_APP_URL": "", "CloudRes": {"GameRes": 1}})",
                        "\"CloudRes\" must be an object of texts"},
                   Case{"GameData/common/channel.json", nullptr, "GameData/common/channel.json: missing"},
                   Case{platform, R"({"SHARE": {"platform": []}})", "config_android.json: \"APPID\" is missing"},
                   Case{platform, R"({"APPID": {}, "SHARE": {}})", "\"SHARE\" → \"platform\" is missing"},
                   Case{platform, R"({"APPID": {}, "SHARE": {"platform": [{"source": "qq", "id": "1"}]}})",
                        "\"SHARE\" → \"platform\" 0 → \"key\" is missing"},
                   Case{platform, "{\"APPID\": {}\n\"SHARE\": 1}",
                        "config_android.json: not valid JSON (parse error at line 2"}}) {
        AppFixture app;
        app.WriteConfig();
        // The channel file lies under StreamingAssets and the other two under Resources; the start
        // of the path tells them apart.
        bool streaming = std::string(c.file).starts_with("GameData");
        std::filesystem::path path = app.folder() / (streaming ? "StreamingAssets" : "Resources") / c.file;
        if (c.text) {
            streaming ? app.Streaming(c.file, c.text) : app.Resource(c.file, c.text);
        } else {
            std::filesystem::remove(path);
        }
        try {
            Config::main();
            ADD_FAILURE() << c.file << " " << (c.text ? c.text : "removed");
        } catch (const FatalConfigError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
            // The parser's own words are part of some messages, so this also makes sure that they
            // bring no line break along.
            EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
        }
    }
}

TEST(AppFiles, TheShippedFilesLoadAndSayWhatTheAppIs) {
    // The registry and the scratch folder are declared before the run and so are destroyed after
    // it. The run keeps a pointer to the one and has its data folder in the other.
    engine::Registry registry;
    ladder::RegisterClasses(registry);
    std::filesystem::path assets = std::filesystem::path(LADDER_SOURCE_DIR) / "Assets";
    ladder::testing::ScratchFolder data;
    engine::Run run({.registry = &registry,
                     .assets = {{assets / "Resources"}, {assets / "StreamingAssets"}},
                     .dataFolder = data.path()});
    // Nothing below means much if loading failed, so the test stops here.
    ASSERT_NO_THROW(LoadAppFiles());
    Config& config = Config::main();
    EXPECT_EQ(config.appKeyType(), "Ladder");
    EXPECT_EQ(config.channel(), "xiaomi");
    EXPECT_TRUE(config.Is3D());
    EXPECT_TRUE(config.APP_FOR_KIDS());
    EXPECT_EQ(Common::GetAppVersion(), "1.0.0");
    for (const char* key : {"version_server", "web_home", "app_center", "house_ads", "geo_ip", "play_store",
                            "huawei_api", "speech_token", "speech_audio", "speech_client_id", "speech_client_secret"}) {
        EXPECT_EQ(Services::main().Get(key), "") << key;
    }
    // In decimal these are 36, 50 and 74.
    EXPECT_EQ(ColorConfig::main().GetColor("Ink"), engine::Color::Bytes(0x24, 0x32, 0x4A));
    EXPECT_TRUE(ColorConfig::main().IsHasKey("NaviBarTitle"));
    EXPECT_EQ(ConfigPrefab::main().GetPrefab("UIPrivacy"), "Common/Prefab/Privacy/UIPrivacy.prefab");
    EXPECT_EQ(ImageRes::main().GetImageBoard("button_main"), glm::vec4(44, 44, 44, 44));
    EXPECT_EQ(ConfigAudio::main().GetAudio("BtnClick"), "AppCommon/Audio/BtnClick.wav");
}

}  // namespace
