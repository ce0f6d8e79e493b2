// The store-screenshot tool: its table of capture targets, the clicker, the pages as it stages them, and runs of the
// tool as the desktop player starts it, with no one at the panel too.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/bitmap.h"
#include "engine/scene/game_object.h"
#include "engine/storage/image_io.h"
#include "games/climb/game_manager2.h"
#include "games/climb/player_movement.h"
#include "games/climb/ui_functions.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"
#include "tools/apps_config.h"
#include "tools/clicker/auto_click.h"
#include "tools/pages/copy_right_view_controller.h"
#include "tools/screenshot/screen_device_info.h"
#include "tools/screenshot/screen_shot_view_controller.h"

namespace fs = std::filesystem;
using ladder::testing::AppRun;
using ladder::testing::ScratchFolder;

namespace {

constexpr int kCn = SystemLanguage::Chinese;
constexpr int kEn = SystemLanguage::English;
/// Where the climber's count of steps stands before the first one.
constexpr int kStepsAtStart = 2;
/// Pages of the game: the climb under way and the game-over panel.
constexpr int kClimbingPage = 1;
constexpr int kGameOverPage = 2;

engine::Bitmap ReadPicture(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return engine::DecodeImage(bytes, file.string()).image;
}

/// Counts what a clicker tells it, with the game time of each press.
class ClickCounter : public engine::Component, public IAutoClickDelegate {
public:
    int started = 0, downs = 0, ups = 0;
    std::vector<double> downTimes;
    void OnAutoClickDidClick(AutoClick&) override { ++started; }
    void OnAutoClickClickDown(AutoClick&) override {
        ++downs;
        downTimes.push_back(run().time.time);
    }
    void OnAutoClickClickUp(AutoClick&) override { ++ups; }
};

}  // namespace

TEST(ScreenDeviceInfo, TheTableExpandsIntoFortyTwoTargetsInItsOrder) {
    AppRun app;
    const std::vector<ScreenShotInfo>& list = ScreenDeviceInfo::main().listDevice;
    ASSERT_EQ(list.size(), 42u);
    struct Row {
        size_t at;
        const char* name;
        int width, height, lan;
        bool isMain, isHd;
    };
    for (const Row& row : std::initializer_list<Row>{{0, "ipadpro", 2048, 2732, kCn, true, false},
                                                     {3, "ipadpro", 2732, 2048, kEn, true, false},
                                                     {12, "ipad", 1536, 2048, kCn, false, false},
                                                     {19, "1080p", 1920, 1080, kEn, false, false},
                                                     {24, "weibo", 450, 300, kCn, true, false},
                                                     {27, "copyright", 750, 1334, kCn, true, true},
                                                     {29, "icon", 1024, 1024, kCn, true, true},
                                                     {30, "adhome", 1024, 500, kCn, true, false},
                                                     {33, "adhome", 1024, 500, kEn, true, true},
                                                     {41, "adhome", 1920, 1080, kEn, true, true}}) {
        SCOPED_TRACE(row.at);
        const ScreenShotInfo& info = list[row.at];
        EXPECT_EQ(info.name, row.name);
        EXPECT_EQ(info.width, row.width);
        EXPECT_EQ(info.height, row.height);
        EXPECT_EQ(info.lan, row.lan);
        EXPECT_EQ(info.isMain, row.isMain);
        EXPECT_EQ(info.isHd, row.isHd);
        EXPECT_EQ(info.index, static_cast<int>(row.at));
    }
}

TEST(AutoClick, PlaysItsPairsOnceAtTheirPaceAndTellsNobodyWithoutAListener) {
    AppRun app;
    engine::GameObject& object = app.run().scene.Create("Clicker");
    auto* counter = object.AddComponent<ClickCounter>();
    auto* clicker = object.AddComponent<AutoClick>();
    clicker->autoClickCount = 3;
    clicker->SetDelegate(counter);
    double start = app.run().time.time;
    clicker->RunAuto();
    app.Wait(5);
    EXPECT_EQ(counter->started, 3);
    EXPECT_EQ(counter->downs, 3);
    EXPECT_EQ(counter->ups, 3);
    ASSERT_EQ(counter->downTimes.size(), 3u);
    // A press 0.6 s after its pair starts, a pair every 0.62 s (each wait ends on the frame after it).
    EXPECT_NEAR(counter->downTimes[2] - start, 2 * 0.62 + 0.6, 3.0 / 60);

    engine::GameObject& lonely = app.run().scene.Create("Lonely");
    auto* alone = lonely.AddComponent<AutoClick>();
    alone->autoClickCount = 1;
    alone->RunAuto();
    app.Wait(2);
    EXPECT_EQ(alone->autoIndex, 1);
    EXPECT_EQ(app.Stats()["errors"], 0);
}

class ScreenShotTool : public ::testing::Test {
protected:
    ScratchFolder folder;
    std::unique_ptr<AppRun> app;

    void SetUp() override {
        app = std::make_unique<AppRun>(ladder::testing::AppRunOptions{.platform = engine::Platform::Desktop});
        AppsConfig::main().ROOT_DIR_PC = folder.path().string();
        app->Wait(1);
    }
    fs::path Output() const { return AppsConfig::RootDirOutPut(); }
};

TEST_F(ScreenShotTool, TheDesktopPlayerOpensTheToolOnItsFirstTargetWithItsPanel) {
    EXPECT_EQ(app->run().screen.width, 2048);
    EXPECT_EQ(app->run().screen.height, 2732);
    EXPECT_FALSE(app->Find("UIScreenShotController").empty());
    EXPECT_FALSE(app->Find("UIGameLadder").empty());
    std::vector<std::string> texts = app->Texts();
    // The first target is Chinese, and so is the panel.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "设备 ▶"), texts.end());
    EXPECT_EQ(app->Stats()["errors"], 0);
}

TEST_F(ScreenShotTool, EveryClimbingPageIsAClimbUnderWay) {
    UIScreenShotController& tool = *UIScreenShotController::main();
    // A tall tablet, where the climb has its on-screen buttons, and a wide phone, where a first climb opens on the
    // tutorial's cards.
    for (int entry : {0, 6}) {
        SCOPED_TRACE(entry);
        tool.GotoDevice(entry);
        app->Wait(0.5);
        tool.indexScreenShot = kClimbingPage;
        tool.OnGotoScrenShot(kClimbingPage);
        app->Wait(3);
        GameManager2* climb = GameManager2::main();
        ASSERT_TRUE(climb && climb->plMovement);
        EXPECT_TRUE(climb->started);
        EXPECT_GT(climb->plMovement->stepPassed, kStepsAtStart);
        ASSERT_NE(UIFunctions::main(), nullptr);
        EXPECT_FALSE(UIFunctions::main()->tutorial->activeSelf());
    }
    EXPECT_EQ(app->Stats()["errors"], 0);
}

TEST_F(ScreenShotTool, EachPageStartsFromTheSameRecords) {
    UIScreenShotController& tool = *UIScreenShotController::main();
    auto stageGameOver = [&] {
        tool.indexScreenShot = kGameOverPage;
        tool.OnGotoScrenShot(kGameOverPage);
        app->Wait(2);
        return app->Texts();
    };
    std::vector<std::string> first = stageGameOver();
    nlohmann::json records = app->Prefs();
    // The staged score is a record in the tools' store, which the next page must not start from.
    EXPECT_EQ(records["HighScore"], 200) << records.dump();
    EXPECT_EQ(stageGameOver(), first);
    EXPECT_EQ(app->Prefs(), records);
}

TEST_F(ScreenShotTool, TheCertificateButtonCapturesBothCertificatesAtTheirSize) {
    app->Click("UIScreenShotController.OnClickBtnCopyRight");
    app->Wait(8);
    for (const char* dir : {"copyright", "copyrighthd"}) {
        engine::Bitmap picture = ReadPicture(Output() / dir / "huawei.png");
        EXPECT_EQ(picture.width, 750) << dir;
        EXPECT_EQ(picture.height, 1334) << dir;
    }
    EXPECT_EQ(app->Stats()["errors"], 0);
}

TEST_F(ScreenShotTool, ARenderTargetKeepsAPictureAsItIsAndTheCameraCapturesAtTheAskedSize) {
    UIScreenShotController& tool = *UIScreenShotController::main();
    // A see-through pixel too: the copy is not blended onto anything.
    engine::Bitmap picture{3, 2, {255, 0,  0,  255, 0,   255, 0,   255, 0, 0, 255, 255,  //
                                  10,  20, 30, 128, 255, 255, 255, 0,   0, 0, 0,   255}};
    auto target = tool.CreateRenderTexture(*engine::Texture2D::FromBitmap(picture, "test"));
    ASSERT_TRUE(target);
    fs::path file = folder.path() / "target.png";
    std::ofstream(file) << "an older file";
    ASSERT_TRUE(tool.SaveRenderTextureToPNG(*target, file.string()));
    EXPECT_EQ(ReadPicture(file).rgba, picture.rgba);

    auto shot = tool.GetTextureOfCamera(64, 48);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 64);
    EXPECT_EQ(shot->height(), 48);
    EXPECT_EQ(app->Stats()["errors"], 0);
}

TEST_F(ScreenShotTool, ClearingRemovesTheOutputFolderOnly) {
    fs::create_directories(Output() / "screenshot");
    std::ofstream(folder.path() / "keep.txt") << "kept";
    app->Click("UIScreenShotController.OnClickClearScreenShot");
    EXPECT_FALSE(fs::exists(Output()));
    EXPECT_TRUE(fs::exists(folder.path() / "keep.txt"));
}

TEST(ScreenShotToolClear, DeletesNothingWhenTheAppHasNoKeyName) {
    // With no key name the output folder would be the folder of every app of this type.
    ScratchFolder overlay;
    std::ifstream shipped(std::string(LADDER_SOURCE_DIR) + "/Assets/Resources/ConfigData/config/config_common.json");
    nlohmann::ordered_json config = nlohmann::ordered_json::parse(shipped);
    config["APP_NAME"] = "";
    config["APP_NAME_KEYWORD"] = "";
    overlay.Write("Resources/ConfigData/config/config_common.json", config.dump());
    ScratchFolder root;
    AppRun app({.overlays = {overlay.path()}, .platform = engine::Platform::Desktop});
    AppsConfig::main().ROOT_DIR_PC = root.path().string();
    app.Wait(1);
    fs::path typeFolder = root.path() / "ProjectOutPut" / "Ladder";
    fs::create_directories(typeFolder / "OtherApp");
    app.Click("UIScreenShotController.OnClickClearScreenShot");
    EXPECT_TRUE(fs::exists(typeFolder / "OtherApp"));
}

TEST(ScreenShotToolUnattended, AFileThatCannotBeWrittenEndsTheRunWithItsReason) {
    ScratchFolder folder;
    // A product root below a plain file: no folder can be made there.
    fs::path blocked = folder.Write("blocked", "a file, not a folder");
    AppRun app({.platform = engine::Platform::Desktop});
    AppsConfig::main().ROOT_DIR_PC = (blocked / "root").string();
    app.Wait(1);
    // As `ladder-tools --all` has it, with the run kept to the two certificates.
    ScreenShotUnattended::main().on = true;
    ASSERT_NE(UIScreenShotController::main(), nullptr);
    UIScreenShotController::main()->OnClickBtnCopyRight();
    for (int i = 0; i < 600 && !app.run().QuitRequested(); ++i) app.Frame();
    EXPECT_TRUE(app.run().QuitRequested());
    EXPECT_NE(ScreenShotUnattended::main().error.find("huawei.png"), std::string::npos)
        << ScreenShotUnattended::main().error;
    EXPECT_EQ(ScreenShotUnattended::main().captures, 0);
}

TEST(ScreenShotToolUnattended, APageThatNeverFinishesEndsTheRunWithItsName) {
    ScratchFolder folder;
    AppRun app({.platform = engine::Platform::Desktop});
    AppsConfig::main().ROOT_DIR_PC = folder.path().string();
    app.Wait(1);
    ScreenShotUnattended::main().on = true;
    UIScreenShotController::main()->OnClickBtnCopyRight();
    app.Wait(2.5);  // the run starts 2 s after the button and shows the first certificate
    // Its report of being finished never reaches the tool.
    CopyRightViewController::main().callbackUIFinish = {};
    for (int i = 0; i < 2 * ScreenShotUnattended::kPageTimeout && !app.run().QuitRequested(); ++i) app.host().Step(1);
    EXPECT_TRUE(app.run().QuitRequested());
    EXPECT_EQ(ScreenShotUnattended::main().error, "dev:copyright shot:1: the page never reported itself finished");
    EXPECT_EQ(ScreenShotUnattended::main().captures, 0);
}

TEST(ScreenShotToolUnattended, TheRunEndsWithWhatAStoreWouldRefuseAndWhatWasKept) {
    ScratchFolder folder;
    auto certificates = [&] {
        AppRun app({.platform = engine::Platform::Desktop});
        AppsConfig::main().ROOT_DIR_PC = folder.path().string();
        app.Wait(1);
        ScreenShotUnattended& unattended = ScreenShotUnattended::main();
        unattended.on = true;
        UIScreenShotController::main()->OnClickBtnCopyRight();
        for (int i = 0; i < 600 && !app.run().QuitRequested(); ++i) app.Frame();
        EXPECT_EQ(unattended.error, "");
        return std::make_tuple(unattended.captures, unattended.warnings, AppsConfig::RootDirOutPut());
    };
    // The shipped configuration carries the placeholder app id of each edition: each certificate says where to fill
    // in the real one.
    auto [captures, warnings, output] = certificates();
    EXPECT_EQ(captures, 2);
    ASSERT_EQ(warnings.size(), 2u);
    for (const auto& [line, file] : {std::pair{warnings[0], "config/config_android.json"},
                                     std::pair{warnings[1], "config/config_android_hd.json"}}) {
        EXPECT_NE(line.find("placeholder app id \"0\""), std::string::npos) << line;
        EXPECT_NE(line.find("\"APPID\" → \"huawei\" in Assets/Resources/ConfigData/" + std::string(file)),
                  std::string::npos)
            << line;
    }
    // A second run over the same folder takes no capture, and says so plainly at its end.
    std::tie(captures, warnings, output) = certificates();
    EXPECT_EQ(captures, 0);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[2],
              "2 captures were kept from an earlier run and not taken again (a capture never replaces a "
              "file); to take them again, delete " +
                  output + " and run once more");
}
