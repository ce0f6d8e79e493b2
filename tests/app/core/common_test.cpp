/*
 * Runs the static helpers of Common inside a small simulated app, then checks a few digest, angle,
 * text and sorting utilities. Each Common test builds its own AppFixture first, and the helpers
 * read and write through that running app: its preferences, its screen, a clock moved with
 * Advance, and Java replies set with Answer. Statements inside a test depend on the ones before
 * them, because stored values and the clock carry over from line to line. The Util test builds no
 * fixture, as its functions work on their arguments alone.
 */
#include "app/core/common.h"

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/core/app_info.h"
#include "app/core/root_hooks.h"
#include "app/util/util.h"
#include "engine/render/world.h"
#include "engine/storage/preferences.h"
#include "platform/common/common_platform_wrapper.h"

using ladder::testing::AppFixture;

namespace {

// In seconds, the unit the clock helpers use here.
constexpr double kDay = 86400;

TEST(Common, PreferenceBooleansAndGold) {
    AppFixture app;
    engine::Preferences& prefs = app.run().prefs();
    EXPECT_FALSE(Common::GetBool("KEY_ENABLE_PLAYSOUND"));
    EXPECT_TRUE(Common::GetBool("KEY_ENABLE_PLAYSOUND", true));
    EXPECT_FALSE(prefs.HasKey("KEY_ENABLE_PLAYSOUND"));  // a default is not written
    prefs.SetInt("KEY_ENABLE_PLAYSOUND", 2);
    EXPECT_TRUE(Common::GetBool("KEY_ENABLE_PLAYSOUND", false));  // any value but 0
    Common::SetBool("KEY_BACKGROUND_MUSIC", true);
    EXPECT_EQ(prefs.GetInt("KEY_BACKGROUND_MUSIC"), 1);
    Common::SetBool("KEY_BACKGROUND_MUSIC", false);
    // The fallback of 7 tells a stored 0 from a missing key: had SetBool(false) removed the key,
    // this would read 7.
    EXPECT_EQ(prefs.GetInt("KEY_BACKGROUND_MUSIC", 7), 0);
    // Called without an argument, gold reads the stored amount, and a missing key counts as 0;
    // with an argument it stores. So the next line writes 0 + 10.
    EXPECT_EQ(Common::gold(), 0);
    Common::gold(Common::gold() + 10);
    EXPECT_EQ(prefs.GetInt("KEY_GAME_GOLD"), 10);
    EXPECT_TRUE(Common::GetKeyForFirstRun("key_tip"));
    Common::SetKeyForFirstRun("key_tip", false);
    EXPECT_FALSE(Common::GetKeyForFirstRun("key_tip"));
}

TEST(Common, TheDayOfUseCountsFromTheFirstUseOfEachVersion) {
    AppFixture app;
    app.android->Answer(CommonAndroidWrapper::JAVA_CLASS_COMMON_UTILS, "getAppVersion", "1.0.0");
    // The day is the number of whole days since first use, plus one: 86399 seconds later is still
    // day 1, and one second more makes it day 2.
    EXPECT_EQ(Common::GetDayIndexOfUse(), 1);
    app.Advance(kDay - 1);
    EXPECT_EQ(Common::GetDayIndexOfUse(), 1);
    app.Advance(1);
    EXPECT_EQ(Common::GetDayIndexOfUse(), 2);
    // The version is part of the preference key, so a new version starts again at day 1 although
    // the clock already stands a day later.
    app.android->Answer(CommonAndroidWrapper::JAVA_CLASS_COMMON_UTILS, "getAppVersion", "1.1.0");
    EXPECT_EQ(Common::GetDayIndexOfUse(), 1);
    // A clock set back gives day 1.
    app.run().prefs().SetString("key_app_first_use_second_1.1.0", std::to_string(Common::GetCurrentTimeSecond() + 500));
    EXPECT_EQ(Common::GetDayIndexOfUse(), 1);
}

TEST(Common, TextsNumbersAndColours) {
    AppFixture app;
    EXPECT_TRUE(Common::isBlankString(""));
    EXPECT_TRUE(Common::isBlankString(" "));
    // Only the empty text and a single space count as blank; two spaces are already text.
    EXPECT_FALSE(Common::isBlankString("  "));
    EXPECT_TRUE(Common::BlankString(nullptr));
    EXPECT_EQ(Common::String2Int("42"), 42);
    // The whole text has to be a number. The leading 4 is not kept.
    EXPECT_EQ(Common::String2Int("4x"), 0);
    // 0.5 * 255 is 127.5, and the fraction is cut off, not rounded. Alpha is left out of the text.
    EXPECT_EQ(Common::Color2RGBString({0.5f, 0.5f, 0.5f, 1}), "127,127,127");
    EXPECT_EQ(Common::RGBString2ColorA("255,0,0")->a, 1.0f);
    EXPECT_FLOAT_EQ(Common::RGBString2ColorA("255,0,0,128")->a, 128 / 255.0f);
    // Two parts are too few for a colour, so the result is empty. Three parts give alpha 1, and a
    // fourth part is divided by 255.
    EXPECT_FALSE(Common::RGBString2ColorA("255,0").has_value());
    // This variant returns a plain colour: the part that is no number becomes 0 and the other
    // channels stand.
    EXPECT_EQ(Common::RGBString2Color("0,255,x"), (engine::Color{0, 1, 0, 1}));
    // A target side of 0 gives scale 1, not a scale of 0 that would make the content vanish.
    EXPECT_EQ(Common::GetBestFitScale(100, 50, 0, 10), 1);
    // The side ratios are 200 / 100 = 2 and 200 / 50 = 4. Best fit takes the smaller, max fit the
    // larger.
    EXPECT_EQ(Common::GetBestFitScale(100, 50, 200, 200), 2);
    EXPECT_EQ(Common::GetMaxFitScale(100, 50, 200, 200), 4);
    std::vector<int> picked = Common::RandomIndex(5, 5);
    // The picks come in no promised order. Sorted, they show that five picks out of five are all
    // different.
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(Common, ScreenAndWorldUseHalfTheScreenHeightAsAWholeNumber) {
    AppFixture app({.width = 1080, .height = 1081});
    engine::Camera camera;
    camera.orthographicSize = 5.4f;
    EXPECT_FLOAT_EQ(Common::ScreenToWorldWidth(camera, 540), 5.4f);  // 540, not 540.5
    EXPECT_FLOAT_EQ(Common::WorldToScreenHeight(camera, 5.4f), 540);
    glm::vec2 world = Common::GetWorldSize(camera);
    EXPECT_FLOAT_EQ(world.y, 10.8f);
    // The width uses the true aspect ratio 1080 / 1081, so the whole-number half height plays no
    // part here.
    EXPECT_FLOAT_EQ(world.x, 10.8f * 1080 / 1081);
    EXPECT_FLOAT_EQ(Common::ScreenToCanvasWidth({540, 960}, 1080), 540);
}

TEST(Common, ThePrivacyStepRunsOncePerRun) {
    AppFixture app;
    app.android->Answer(CommonAndroidWrapper::JAVA_CLASS_COMMON_UTILS, "OnPrivacyFinish", {});
    int rootSteps = 0;
    RootHooks::main().OnPrivacyFinish = engine::Delegate<void()>::Unbound([&] { ++rootSteps; });
    Common::OnPrivacyFinish();
    Common::OnPrivacyFinish();
    EXPECT_EQ(app.android->Count(CommonAndroidWrapper::JAVA_CLASS_COMMON_UTILS, "OnPrivacyFinish"), 1);
    EXPECT_EQ(rootSteps, 1);
}

TEST(Common, TheCacheFolderLosesItsFilesAndKeepsItsFolders) {
    AppFixture app;
    std::string cache = Common::GetCachePath();
    EXPECT_TRUE(cache.ends_with("/AppCache"));
    EXPECT_EQ(Common::GetCachePath(), cache);
    // Plain takes a path relative to the fixture's folder, while the cache path is absolute.
    app.Plain((std::filesystem::relative(cache, app.folder()) / "a.bin").string(), "a");
    app.Plain((std::filesystem::relative(cache, app.folder()) / "sub/b.bin").string(), "b");
    Common::CleanCache();
    EXPECT_FALSE(std::filesystem::exists(cache + "/a.bin"));
    EXPECT_TRUE(std::filesystem::exists(cache + "/sub/b.bin"));
}

TEST(Util, DigestsAnglesAndEscapes) {
    EXPECT_EQ(MD5::GetMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5::GetMD5("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    struct Angle {
        glm::vec2 point;
        float degrees;
    };
    // Angles run counter-clockwise from the positive x axis within 0 to 360, so the point (-1, -1)
    // gives 225 and not -135. The origin has no direction and gives 270.
    for (Angle a : {Angle{{1, 1}, 45}, Angle{{-1, 1}, 135}, Angle{{-1, -1}, 225}, Angle{{1, -1}, 315},
                    Angle{{-1, 0}, 180}, Angle{{1, 0}, 0}, Angle{{0, 0}, 270}, Angle{{0, 2}, 90}}) {
        EXPECT_NEAR(MathUtil::GetAngleOfPoint(a.point), a.degrees, 1e-3) << a.point.x << "," << a.point.y;
    }
    EXPECT_EQ(TextUtil::GetUnicode("a b\n"), "a\\u0020b\\u000a");
    // 0x1F600 - 0x10000 = 0xF600; its upper ten bits, 0x3D, give d83d and its lower ten, 0x200,
    // give de00.
    EXPECT_EQ(TextUtil::GetUnicode("\U0001F600"), "\\ud83d\\ude00") << "beyond four digits: a UTF-16 pair";
    std::vector<int> sorted{1, 2, 3};
    EXPECT_EQ(ListSorter::EbullitionSort(sorted), 1);
    std::vector<int> mixed{3, 1, 2};
    ListSorter::EbullitionSort(mixed);
    EXPECT_EQ(mixed, (std::vector<int>{1, 2, 3}));
}

}  // namespace
