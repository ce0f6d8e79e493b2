// The command-job tool as a script drives it: a desktop player given a job file draws one picture, writes it and
// ends; a job that cannot be done ends with one reason and writes nothing.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/bitmap.h"
#include "engine/storage/image_io.h"
#include "support/app_run.h"
#include "support/drive_screens.h"
#include "support/scratch_folder.h"
#include "tools/command/cmd_tool_data.h"

namespace fs = std::filesystem;
using ladder::testing::AppRun;
using ladder::testing::ScratchFolder;

namespace {

// A job that never quits ends here with quit false, instead of hanging the test.
constexpr int kFrameLimit = 600;
/// The colour type byte of a PNG's header: 2 is RGB, 6 is RGBA.
constexpr size_t kPngColourTypeAt = 25;
constexpr uint8_t kPngRgb = 2;

std::vector<uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives an empty vector, not an exception, so callers have to
    // check the size before they index.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

engine::Bitmap ReadPicture(const fs::path& file) {
    std::vector<uint8_t> bytes = ReadBytes(file);
    return engine::DecodeImage(bytes, file.string()).image;
}

/// A square opaque picture, written as PNG.
void WriteSquare(const fs::path& file, int side) {
    // The fill sets all four channels to 200, then every fourth byte, the alpha, becomes 255. With
    // an opaque source, any clear pixel in a result was made by the tool.
    engine::Bitmap image;
    image.width = image.height = side;
    image.rgba.assign(static_cast<size_t>(side) * side * 4, 200);
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    std::vector<uint8_t> png = engine::EncodePng(image);
    // The temporary stream closes at the end of the statement, so the picture is complete on disk
    // before a job reads it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
}

// What is left of a run: the tool's own reason for failing, whether the app asked to quit, and the
// run's count of errors. They are kept apart so that a test can tell a job that was refused from
// one that never ended.
struct JobRun {
    std::string error;
    bool quit = false;
    int64_t errors = 0;
};

/// Runs the tool on `job` until it ends.
JobRun RunJob(const fs::path& job) {
    AppRun app({.platform = engine::Platform::Desktop, .arguments = {job.string()}});
    for (int i = 0; i < kFrameLimit && !app.run().QuitRequested(); ++i) app.Frame();
    // Gathered while the app is still alive; it is destroyed on return.
    return {CmdToolData::main().error, app.run().QuitRequested(), app.run().Errors()};
}

// A job and the size its picture must have. The text is a std::string because it is joined from
// paths in the test's own folder.
struct JobCase {
    const char* name;
    std::string job;
    int width, height;
};

}  // namespace

// Each test gets a fresh folder. The "out" folder below it is not made here, so a job that
// succeeds has had to make it.
class CmdToolJobs : public ::testing::Test {
protected:
    ScratchFolder folder;
    fs::path out() const { return folder.path() / "out" / "picture.png"; }
};

TEST_F(CmdToolJobs, EachKindWritesItsPictureAndEnds) {
    WriteSquare(folder.path() / "src.png", 512);
    WriteSquare(folder.path() / "bg.png", 64);
    std::string o = out().string(), bg = (folder.path() / "bg.png").string();
    // The sizes come from different places: the rounded icon takes its source's 512, the next two
    // take the job's fields, and the certificate gets 750 by 1334 without naming a size.
    const JobCase cases[] = {
        {"iconround",
         R"({"type": "iconround", "src": ")" + (folder.path() / "src.png").string() + R"(", "dst": ")" + o +
             R"(", "radius": "80"})",
         512, 512},
        {"icon",
         R"({"type": "icon", "width": "1024", "height": "1024", "isHd": true, "picBg": ")" + bg + R"(", "output": ")" +
             o + R"("})",
         1024, 1024},
        {"adhome",
         R"({"type": "adhome", "width": "1024", "height": "500", "apptitle": "Sky Ladder", "picBg": ")" + bg +
             R"(", "x": "0", "y": "0", "widthText": "600", "heightText": "200", "output": ")" + o + R"("})",
         1024, 500},
        {"copyrighthuawei",
         R"({"type": "copyrighthuawei", "apptitle": "Sky Ladder", "appid": "104512345", "output": ")" + o + R"("})",
         750, 1334},
    };
    for (const JobCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the picture of the case before; otherwise a job that wrote nothing could pass on
        // an old file. Removing a file that is not there is no error.
        fs::remove(out());
        JobRun run = RunJob(folder.Write("job.json", c.job));
        EXPECT_EQ(run.error, "");
        EXPECT_TRUE(run.quit);
        EXPECT_EQ(run.errors, 0);
        engine::Bitmap picture = ReadPicture(out());
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
    }
}

TEST_F(CmdToolJobs, RoundedIconHasClearCornersOfTheGivenRadius) {
    WriteSquare(folder.path() / "src.png", 512);
    std::string job = R"({"type": "iconround", "src": ")" + (folder.path() / "src.png").string() + R"(", "dst": ")" +
                      out().string() + R"(", "radius": "80"})";
    ASSERT_EQ(RunJob(folder.Write("job.json", job)).error, "");
    engine::Bitmap picture = ReadPicture(out());
    auto alpha = [&](int x, int y) { return picture.Pixel(x, y)[3]; };
    // The corner's arc is centred on (80, 80). The point (20, 20) is 60 away on both axes, about
    // 84.9 in a straight line, which is more than 80, so it must be clear.
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(511, 511), 0);
    EXPECT_EQ(alpha(20, 20), 0);   // inside the 80-pixel corner, outside its arc
    EXPECT_EQ(alpha(80, 2), 255);  // where the straight edge begins
    EXPECT_EQ(alpha(256, 256), 255);
}

TEST_F(CmdToolJobs, FeatureGraphicHasNoAlphaChannel) {
    std::string job = R"({"type": "adhome", "width": "1024", "height": "500", "apptitle": "Sky Ladder", "output": ")" +
                      out().string() + R"("})";
    RunJob(folder.Write("job.json", job));
    std::vector<uint8_t> png = ReadBytes(out());
    ASSERT_GT(png.size(), kPngColourTypeAt);
    // Byte 25 comes after the 8-byte signature, 8 bytes of chunk length and type, 8 of width and
    // height, and 1 of bit depth.
    EXPECT_EQ(png[kPngColourTypeAt], kPngRgb);
}

TEST_F(CmdToolJobs, AJobThatCannotBeDoneFailsWithOneReasonAndWritesNothing) {
    std::string o = out().string();
    // Serves two cases: as a source that does not decode, and as a plain file in the place of a
    // folder, below which no output can be created.
    fs::path unreadable = folder.Write("broken.png", "not a picture");
    const std::pair<const char*, std::string> cases[] = {
        {"no type", R"({"output": ")" + o + R"("})"},
        {"there is no job of type", R"({"type": "poster", "output": ")" + o + R"("})"},
        {"not JSON", "{\"type\": \"icon\","},
        {"not a JSON object", "[1, 2]"},
        {"cannot read the source picture",
         R"({"type": "iconround", "src": ")" + unreadable.string() + R"(", "dst": ")" + o + R"(", "radius": "80"})"},
        {"no destination", R"({"type": "iconround", "src": "x.png", "radius": "80"})"},
        {"no output file", R"({"type": "icon", "width": "1024", "height": "1024"})"},
        {"cannot be made", R"({"type": "icon", "width": "0", "height": "1024", "output": ")" + o + R"("})"},
        {"cannot be made", R"({"type": "adhome", "width": "1024", "height": "99999", "output": ")" + o + R"("})"},
        {"cannot write", R"({"type": "icon", "width": "64", "height": "64", "output": ")" +
                             (folder.path() / "broken.png" / "x.png").string() + R"("})"},
    };
    // The reason is only a part of the expected message. Two cases share "cannot be made", so the
    // trace shows the job text to tell them apart.
    for (const auto& [reason, job] : cases) {
        SCOPED_TRACE(job);
        JobRun run = RunJob(folder.Write("job.json", job));
        EXPECT_NE(run.error.find(reason), std::string::npos) << run.error;
        EXPECT_TRUE(run.quit);
        // No case here may create the picture, so one left by any of them would also fail those
        // that follow.
        EXPECT_FALSE(fs::exists(out()));
    }
    // This path is never written, so the job file itself is what is missing.
    JobRun missing = RunJob(folder.path() / "nowhere.json");
    EXPECT_EQ(missing.error, "there is no job file");
    EXPECT_TRUE(missing.quit);
}

TEST_F(CmdToolJobs, AMissingBackgroundIsOnlyAWarning) {
    std::string job = R"({"type": "icon", "width": "256", "height": "256", "picBg": "nowhere.png", "output": ")" +
                      out().string() + R"("})";
    JobRun run = RunJob(folder.Write("job.json", job));
    // The background does not exist, yet the job must report no error and still write a picture of
    // the full size.
    EXPECT_EQ(run.error, "");
    EXPECT_EQ(ReadPicture(out()).width, 256);
}

TEST_F(CmdToolJobs, CertificateFieldsStandOnTheForm) {
    std::string job = R"({"type": "copyrighthuawei", "apptitle": "Sky Ladder", "appid": "104512345", "output": ")" +
                      out().string() + R"("})";
    // The app is driven here and not through RunJob(), since the texts have to be looked up in a
    // live scene.
    AppRun app({.platform = engine::Platform::Desktop, .arguments = {folder.Write("job.json", job).string()}});
    app.Wait(0.5);
    // A rect is left, top, width and height, so one of 500, 1060, 110, 38 has its centre at (555,
    // 1079). A name that is not found gives (-1, -1), which fails the checks below without a
    // crash.
    auto centre = [&](const std::string& name) {
        for (const auto& text : app.Find("Text")) {
            if (text["object"] != name) continue;
            auto rc = text["rect"];
            return glm::vec2(rc[0].get<float>() + rc[2].get<float>() / 2, rc[1].get<float>() + rc[3].get<float>() / 2);
        }
        return glm::vec2(-1);
    };
    glm::vec2 name = centre("Name"), id = centre("AppId");
    EXPECT_NEAR(name.x, 555, 2);
    EXPECT_NEAR(name.y, 1079, 2);
    EXPECT_NEAR(id.x, 322, 2);
    EXPECT_NEAR(id.y, 1042, 2);
    EXPECT_EQ(app.run().screen.width, 750);
}

TEST_F(CmdToolJobs, TheHdBadgeShowsOnlyWhenTheJobAsks) {
    // A point on the badge's orange plate, left of its letters, in a 1024-pixel capture (rows from the top).
    constexpr int kPlateX = 705, kPlateY = 166;
    // The same point is read both ways: orange must be there with the flag and gone without it, so
    // a picture that is orange at that point anyway would fail the second pass.
    for (bool hd : {true, false}) {
        SCOPED_TRACE(hd ? "hd" : "phone");
        std::string job = R"({"type": "icon", "width": "1024", "height": "1024", "isHd": )" +
                          std::string(hd ? "true" : "false") + R"(, "output": ")" + out().string() + R"("})";
        ASSERT_EQ(RunJob(folder.Write("job.json", job)).error, "");
        engine::Bitmap picture = ReadPicture(out());
        const uint8_t* pixel = picture.Pixel(kPlateX, kPlateY);
        // Much red and little blue; green is left open.
        bool orange = pixel[0] > 200 && pixel[2] < 100;
        EXPECT_EQ(orange, hd) << int(pixel[0]) << "," << int(pixel[1]) << "," << int(pixel[2]);
    }
}

TEST_F(CmdToolJobs, JobValuesAreReadAsTheyAreWrittenOrTakeTheirDefaults) {
    struct Case {
        const char* fields;
        int fontSize;
        engine::Color color;
        int width;
    };
    // Only quoted values count: the bare 1024 and 7 in the last case leave the defaults, 0 and
    // black. A quoted text that is no number becomes 0, so "big" gives size 0 and not the default
    // 64. Colour parts that are missing or not numbers are 0 as well, and a fourth part is the
    // alpha.
    const Case cases[] = {
        {R"("width": "1024")", 64, engine::Color::Black(), 1024},
        {R"("fontSize": "80", "color": "255,0,0")", 80, engine::Color::Bytes(255, 0, 0), 0},
        {R"("color": "10,20")", 64, engine::Color::Bytes(10, 20, 0), 0},
        {R"("color": "a,b,c,128", "fontSize": "big")", 0, engine::Color::Bytes(0, 0, 0, 128), 0},
        {R"("width": 1024, "color": 7)", 64, engine::Color::Black(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        fs::path job = folder.Write("job.json", std::string(R"({"type": "adhome", )") + c.fields + "}");
        AppRun app({.platform = engine::Platform::Desktop, .arguments = {job.string()}});
        // No frame is stepped: the job's values are in place as soon as the app has been built.
        const CmdToolData& data = CmdToolData::main();
        EXPECT_EQ(data.fontSize, c.fontSize);
        EXPECT_EQ(data.width, c.width);
        // The channels are compared with a small tolerance because they are fractions, not bytes.
        EXPECT_NEAR(data.color.r, c.color.r, 1e-6);
        EXPECT_NEAR(data.color.g, c.color.g, 1e-6);
        EXPECT_NEAR(data.color.b, c.color.b, 1e-6);
        EXPECT_NEAR(data.color.a, c.color.a, 1e-6);
    }
}

TEST(ShotPages, TheHdCertificateCarriesTheHdEditionsChineseName) {
    for (bool hd : {false, true}) {
        SCOPED_TRACE(hd ? "hd" : "phone");
        AppRun app({.editions = {"pad"}, .width = 750, .height = 1334, .platform = engine::Platform::Desktop});
        app.Wait(1);
        ASSERT_TRUE(ladder::testing::ShowScreen(hd ? "shotcopyrighthd" : "shotcopyright"));
        app.Wait(1);
        std::vector<std::string> texts = app.Texts();
        // Whole texts are compared, so the longer name does not also count as the plain one. Each
        // edition must show its own name exactly once and the other not at all.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "天空之梯 HD"), hd ? 1 : 0);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "天空之梯"), hd ? 0 : 1);
        EXPECT_EQ(app.Stats()["errors"], 0);
    }
}
