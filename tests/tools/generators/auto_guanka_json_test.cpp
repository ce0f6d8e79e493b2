// The level-file generator: pictures fitted and thumbnailed, the level file and CSV of each place in its own folder,
// a place id that could leave the picture folders refused, and file names that need quoting in the CSV quoted.

#include "tools/generators/auto_guanka_json.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/render/bitmap.h"
#include "engine/storage/image_io.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;
using ladder::testing::AppRun;
using ladder::testing::ScratchFolder;

namespace {

void WritePicture(const fs::path& file, int w, int h) {
    engine::Bitmap image;
    image.width = w;
    image.height = h;
    image.rgba.assign(static_cast<size_t>(w) * h * 4, 200);
    bool jpg = file.extension() == ".jpg";
    std::vector<uint8_t> bytes = jpg ? engine::EncodeJpeg(image) : engine::EncodePng(image);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::pair<int, int> SizeOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    engine::Bitmap image = engine::DecodeImage(bytes, file.string()).image;
    return {image.width, image.height};
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LevelFiles : public ::testing::Test {
protected:
    ScratchFolder root;
    AppRun app{{.editions = {"default-home"}}};
    AutoGuankaJson* generator = nullptr;

    void SetUp() override {
        generator = app.run().scene.Create("Generator").AddComponent<AutoGuankaJson>();
        app.Frame();
        generator->dirRootImage = (root.path() / "image").string() + "/";
        generator->dirRootImageThumb = (root.path() / "image_thumb").string() + "/";
        generator->dirRootGuanka = (root.path() / "guanka_new").string() + "/";
    }
    void Generate(const std::string& place) {
        ItemInfo info;
        info.id = place;
        generator->CreateGuankaJsonFile(info);
    }
};

}  // namespace

TEST_F(LevelFiles, TheFirstFrameListsThePlacesAndTheFoldersOfTheGameResources) {
    auto* fresh = app.run().scene.Create("Fresh").AddComponent<AutoGuankaJson>();
    app.Frame();
    const auto& places = GameLevelParse::main().listPlace();
    ASSERT_FALSE(places.empty());
    ASSERT_EQ(fresh->listImage.size(), places.size());
    for (size_t i = 0; i < places.size(); ++i) EXPECT_EQ(fresh->listImage[i]->id, places[i]->id);
    EXPECT_TRUE(fresh->dirRootImage.ends_with("StreamingAssets/GameRes/image/")) << fresh->dirRootImage;
    EXPECT_TRUE(fresh->dirRootImageThumb.ends_with("StreamingAssets/GameRes/image_thumb/"));
    EXPECT_TRUE(fresh->dirRootGuanka.ends_with("StreamingAssets/GameRes/guanka_new/"));
}

TEST_F(LevelFiles, PicturesAreFittedThumbnailedAndListedInTheirOrder) {
    WritePicture(root.path() / "image/animals/a.png", 2048, 1024);
    WritePicture(root.path() / "image/animals/b.jpg", 500, 500);
    std::ofstream(root.path() / "image/animals/readme.txt") << "not a level";
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "first run" : "second run");
        Generate("animals");
        EXPECT_EQ(SizeOf(root.path() / "image/animals/a.png"), std::make_pair(1024, 512));
        EXPECT_EQ(SizeOf(root.path() / "image/animals/b.jpg"), std::make_pair(1024, 1024));
        EXPECT_EQ(SizeOf(root.path() / "image_thumb/animals/a.png"), std::make_pair(256, 128));
        EXPECT_EQ(SizeOf(root.path() / "image_thumb/animals/b.jpg"), std::make_pair(256, 256));
        EXPECT_EQ(ReadText(root.path() / "guanka_new/item_animals.json"),
                  R"({"type":"animals","items":[{"id":"a"},{"id":"b"}]})");
        EXPECT_EQ(ReadText(root.path() / "guanka_new/animals.csv"), "KEY,CN,EN\na,,\nb,,\n");
    }
    EXPECT_FALSE(fs::exists(root.path() / "guanka"));
}

TEST_F(LevelFiles, APlaceWithoutPicturesGetsEmptyFilesAndBrokenPicturesAreSkipped) {
    Generate("empty");
    EXPECT_EQ(ReadText(root.path() / "guanka_new/item_empty.json"), R"({"type":"empty","items":[]})");
    EXPECT_EQ(ReadText(root.path() / "guanka_new/empty.csv"), "KEY,CN,EN\n");

    fs::create_directories(root.path() / "image/broken");
    std::ofstream(root.path() / "image/broken/x.png") << "not a picture";
    Generate("broken");
    EXPECT_EQ(ReadText(root.path() / "image/broken/x.png"), "not a picture");
    EXPECT_EQ(ReadText(root.path() / "guanka_new/broken.csv"), "KEY,CN,EN\n");
}

TEST_F(LevelFiles, APlaceIdCannotLeaveThePictureFolders) {
    WritePicture(root.path() / "outside/a.png", 2048, 2048);
    for (const char* id : {"..", "../outside", "a/b", "a\\b", "", "."}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(AutoGuankaJson::IsSafePlaceId(id));
        Generate(id);
    }
    EXPECT_EQ(SizeOf(root.path() / "outside/a.png"), std::make_pair(2048, 2048));
    EXPECT_FALSE(fs::exists(root.path() / "guanka_new"));
    EXPECT_TRUE(AutoGuankaJson::IsSafePlaceId("animals"));
}

TEST(LevelFilesCsv, NamesWithCommasOrQuotesGiveValidRows) {
    const std::pair<const char*, const char*> rows[] = {
        {"plain", "plain,,\n"},
        {"a,b", "\"a,b\",,\n"},
        {"say \"hi\"", "\"say \"\"hi\"\"\",,\n"},
        {"two\nlines", "\"two\nlines\",,\n"},
    };
    for (const auto& [id, row] : rows) EXPECT_EQ(AutoGuankaJson::CsvRow(id), row) << id;
}
