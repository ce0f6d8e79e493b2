/*
 * Checks what the desktop answers when game code makes the native calls meant for a phone: app
 * details, bundled files and decoded pixels. All calls go by class and member name through the
 * Native system, and names it does not know must raise an error.
 */
#include "host/desktop_side.h"

#include <gtest/gtest.h>

#include "engine/native/native.h"
#include "engine/storage/image_io.h"
#include "support/app_run.h"

namespace ladder::testing {
namespace {

constexpr const char* kCommonUtils = "com.quorvat.common.CommonUtils";
constexpr const char* kFileUtil = "com.quorvat.common.FileUtil";

TEST(DesktopSide, AnswersForAppInformationFilesAndPixels) {
    AppRun app({.scene = "None"});
    auto& native = app.run().system<engine::Native>();
    EXPECT_EQ(native.CallStatic<std::string>(kCommonUtils, "getAppName"), "Sky Ladder");
    EXPECT_EQ(native.CallStatic<std::string>(kCommonUtils, "getPackage"), "com.quorvat.ladder");
    EXPECT_EQ(native.CallStatic<std::string>(kCommonUtils, "getAppVersion"), "1.0.0");
    std::string cache = native.CallStatic<std::string>(kCommonUtils, "getCachePath");
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // cache path begins with the data folder.
    EXPECT_EQ(cache.rfind(app.run().dataFolder().string(), 0), 0u) << cache;
    EXPECT_TRUE(std::filesystem::is_directory(cache));
    EXPECT_EQ(native.CallStatic<int>("com.quorvat.common.ScreenUtil", "getTopBarHeight"), 0);

    EXPECT_TRUE(native.CallStatic<bool>(kFileUtil, "FileIsExistAsset", std::string("app_info.json")));
    // The same file name is found without the ../, so this refusal is about leaving the asset
    // folder.
    EXPECT_FALSE(native.CallStatic<bool>(kFileUtil, "FileIsExistAsset", std::string("../app_info.json")));
    EXPECT_FALSE(
        native.CallStatic<std::vector<uint8_t>>(kFileUtil, "ReadDataAsset", std::string("app_info.json")).empty());

    engine::Bitmap picture{3, 2, std::vector<uint8_t>(3 * 2 * 4, 200)};
    std::vector<uint8_t> png = engine::EncodePng(picture);
    auto pixels = native.CallStatic<std::vector<uint8_t>>(kFileUtil, "ReadRGBDataFromByte", png);
    // Four bytes a pixel despite the RGB in the name: 3 * 2 * 4 = 24.
    EXPECT_EQ(pixels.size(), 24u);
    // Width and height take no argument and describe the picture decoded just before, so they must
    // be asked for after it.
    EXPECT_EQ(native.CallStatic<int>(kFileUtil, "GetRGBDataWidth"), 3);
    EXPECT_EQ(native.CallStatic<int>(kFileUtil, "GetRGBDataHeight"), 2);

    // A known class with an unknown member and an unknown class both throw, so a misspelt call is
    // not mistaken for an empty answer.
    EXPECT_THROW(native.Invoke({.className = kCommonUtils, .member = "launchRockets"}), engine::NativeError);
    EXPECT_THROW(native.Invoke({.className = "com.example.Nothing", .member = "x"}), engine::NativeError);
}

}  // namespace
}  // namespace ladder::testing
