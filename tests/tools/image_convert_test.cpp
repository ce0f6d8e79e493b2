// The icon-set generator from the screenshot tool's icon captures: every file at its size, rounded ones with clear
// corners, square ones without, and a capture that cannot be read skipped by name.

#include "tools/icons/image_convert.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/render/bitmap.h"
#include "engine/storage/image_io.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"
#include "tools/apps_config.h"

namespace fs = std::filesystem;
using ladder::testing::AppRun;
using ladder::testing::ScratchFolder;

namespace {

constexpr int kFilesPerEdition = 63;

void WriteCapture(const fs::path& file) {
    engine::Bitmap image;
    image.width = image.height = ImageConvert::kIconSize;
    image.rgba.assign(static_cast<size_t>(image.width) * image.height * 4, 180);
    std::vector<uint8_t> jpg = engine::EncodeJpeg(image);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(jpg.data()), jpg.size());
}

int CountFiles(const fs::path& folder) {
    if (!fs::exists(folder)) return 0;
    return static_cast<int>(std::count_if(fs::recursive_directory_iterator(folder), fs::recursive_directory_iterator(),
                                          [](const fs::directory_entry& e) { return e.is_regular_file(); }));
}

engine::Bitmap ReadPicture(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return engine::DecodeImage(bytes, file.string()).image;
}

class IconSet : public ::testing::Test {
protected:
    ScratchFolder root;
    AppRun app;
    void SetUp() override { AppsConfig::main().ROOT_DIR_PC = root.path().string(); }
    fs::path Out(bool hd) const { return ImageConvert::GetRootDirSaveIcon(hd); }
    fs::path Capture(bool hd) const { return fs::path(ImageConvert::GetRootDirIconSrc(hd)) / "icon.jpg"; }
};

}  // namespace

TEST_F(IconSet, BothCapturesGiveEveryFileOfBothEditionsAtItsSize) {
    WriteCapture(Capture(false));
    WriteCapture(Capture(true));
    ImageConvert& convert = ImageConvert::main();
    convert.OnConvertIcon();
    EXPECT_TRUE(convert.skipped.empty());
    for (bool hd : {false, true}) {
        SCOPED_TRACE(hd ? "hd" : "phone");
        EXPECT_EQ(CountFiles(Out(hd)), kFilesPerEdition);
        const std::pair<const char*, int> sizes[] = {
            {"icon_android.png", 1024},
            {"icon_android_512.jpg", 512},
            {"icon_1024.jpg", 1024},
            {"ios/icon_20.png", 20},
            {"ios/icon_167.png", 167},
            {"android/mipmap-xxxhdpi/app_icon.png", 192},
            {"share/icon_android_108.png", 108},
            {"huawei/icon_216.png", 216},
            {"microsoft/Square150x150Logo.scale-200.png", 300},
        };
        for (const auto& [file, side] : sizes) {
            engine::Bitmap picture = ReadPicture(Out(hd) / file);
            EXPECT_EQ(picture.width, side) << file;
            EXPECT_EQ(picture.height, side) << file;
        }
        engine::Bitmap rounded = ReadPicture(Out(hd) / "icon_android.png");
        EXPECT_EQ(rounded.Pixel(0, 0)[3], 0);
        EXPECT_EQ(rounded.Pixel(40, 40)[3], 0);  // inside the 156-pixel corner, outside its arc
        EXPECT_EQ(rounded.Pixel(512, 512)[3], 255);
        EXPECT_EQ(ReadPicture(Out(hd) / "android/mipmap-hdpi/app_icon.png").Pixel(0, 0)[3], 0);
        EXPECT_EQ(ReadPicture(Out(hd) / "icon_512.png").Pixel(0, 0)[3], 255);
    }
}

TEST_F(IconSet, OnlyThePhoneCaptureFillsOnlyThePhoneFolderUntilTheHdOneIsTaken) {
    WriteCapture(Capture(false));
    ImageConvert::main().OnConvertIcon();
    EXPECT_EQ(CountFiles(Out(false)), kFilesPerEdition);
    EXPECT_EQ(CountFiles(Out(true)), 0);
    // A press after the HD capture was taken uses it, without a new start of the tool.
    WriteCapture(Capture(true));
    ImageConvert::main().OnConvertIcon();
    EXPECT_EQ(CountFiles(Out(true)), kFilesPerEdition);
    EXPECT_TRUE(ImageConvert::main().skipped.empty());
}

TEST_F(IconSet, AnUnreadableCaptureIsSkippedByName) {
    fs::create_directories(Capture(false).parent_path());
    std::ofstream(Capture(false)) << "not a picture";
    ImageConvert& convert = ImageConvert::main();
    convert.OnConvertIcon();
    EXPECT_NE(std::find(convert.skipped.begin(), convert.skipped.end(), Capture(false).string()),
              convert.skipped.end());
    EXPECT_EQ(CountFiles(Out(false)), 0);
}
