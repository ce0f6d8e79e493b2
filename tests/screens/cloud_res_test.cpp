#include "app/resources/cloud_res.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "screens/cloud_res/cloud_res_view_controller.h"
#include "screens/level/level_manager.h"
#include "screens/pack_fixture.h"
#include "ui/progress/ui_progress.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_text.h"

namespace ladder::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::HasSubstr;

constexpr const char* kFailText = "The download did not finish. Check the connection, then try again.";
constexpr const char* kUnpackFailText = "The new pictures and sounds could not be unpacked. Please try again.";

UICloudResController* Screen() {
    return CloudResViewController::main().ui.Get();
}

bool HomeShown(AppRun& app) {
    return !app.Find("UIHomeBase").empty();
}

bool FailureShown() {
    UICloudResController* screen = Screen();
    return screen && screen->btnAgain->object().activeInHierarchy() && !screen->textDetail->text().empty();
}

std::string FirstPlace() {
    ItemInfo* place = LevelManager::main().GetPlaceItemInfo(0);
    return place ? place->id : "";
}

float Percent() {
    return Screen() ? Screen()->uiProgress->percent() : -1;
}

TEST(CloudRes, TheGpEditionDownloadsItsPackWithAMovingBarUsesItAndUpdatesItOnALaterStart) {
    PackFixture pack;
    std::string zip = PackFixture::PackZip("1.9.0", "meadow");
    size_t third = zip.size() / 3;
    pack.server.Chunks(pack.Offer("/v1", "1.9.0"),
                       {zip.substr(0, third), zip.substr(third, third), zip.substr(2 * third)});
    AppRun app(pack.Options());
    ASSERT_TRUE(PackFixture::Until(app, [] { return Percent() > 0; })) << "no pack yet: the download screen";
    EXPECT_THAT(app.Texts(), Contains("Installed version:1.0.0"));
    EXPECT_THAT(app.Texts(), Contains("New version:1.9.0"));
    std::vector<float> seen{Percent()};
    EXPECT_THAT(app.Texts(), Contains(HasSubstr(std::to_string(static_cast<int>(seen[0])) + "% ")));
    pack.server.Ack();
    ASSERT_TRUE(PackFixture::Until(app, [&] { return Percent() > seen.back(); }));
    seen.push_back(Percent());
    EXPECT_LT(seen.back(), UIProgress::kFull);
    pack.server.Ack();
    ASSERT_TRUE(PackFixture::Until(app, [&] { return HomeShown(app); }));
    EXPECT_THAT(pack.InstalledVersion(), HasSubstr("1.9.0"));
    EXPECT_EQ(FirstPlace(), "meadow") << "the place list comes from the pack";

    // 1.10.0 is newer than 1.9.0, as the stores count.
    pack.server.Reply(pack.Offer("/v2", "1.10.0"), 200, PackFixture::PackZip("1.10.0", "hills"));
    app.Restart();
    ASSERT_TRUE(PackFixture::Until(app, [&] { return HomeShown(app); }));
    EXPECT_EQ(pack.server.Hits(std::string("/v2") + PackFixture::kZipPath), 1);
    EXPECT_THAT(pack.InstalledVersion(), HasSubstr("1.10.0"));
    EXPECT_EQ(FirstPlace(), "hills");
    EXPECT_TRUE(fs::exists(pack.PackRoot() / "place/hills.txt"));
    EXPECT_FALSE(fs::exists(pack.PackRoot() / "place/meadow.txt")) << "the new pack replaces the old one whole";

    pack.server.Reply(pack.Offer("/v3", "1.10.0"), 200, "not wanted");
    app.Restart();
    ASSERT_TRUE(PackFixture::Until(app, [&] { return HomeShown(app); }));
    EXPECT_EQ(pack.server.Hits(std::string("/v3") + PackFixture::kVersionPath), 1);
    EXPECT_EQ(pack.server.Hits(std::string("/v3") + PackFixture::kZipPath), 0) << "the same version is not fetched";
    EXPECT_EQ(app.Stats()["errors"], 0);
}

TEST(CloudRes, ThePackThatTheBuildMakesInstalls) {
    auto read = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    fs::path built = fs::path(LADDER_BUILD_DIR) / "packs";
    std::string version = CloudRes::ParserJsonVersion(read(built / "version.json"));
    ASSERT_FALSE(version.empty());
    PackFixture pack;
    pack.server.Reply(pack.Offer("/built", version), 200, read(built / "GameRes.zip"));
    AppRun app(pack.Options());
    ASSERT_TRUE(PackFixture::Until(app, [&] { return HomeShown(app); }));
    EXPECT_EQ(pack.InstalledVersion(), read(built / "version.json"));
    EXPECT_EQ(app.Stats()["errors"], 0);
}

TEST(CloudRes, AFailedDownloadOrUnpackKeepsTheInstalledPackAndOffersTheRetry) {
    std::string good = PackFixture::PackZip("1.0.1", "hills");
    std::string noise;
    uint32_t seed = 1;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 1103515245u + 12345u;  // bytes that do not compress, so the entry's data is long
        noise += static_cast<char>(seed >> 16);
    }
    std::string damaged =
        PackFixture::Zip({{"GameRes/version.json", R"({"version": "1.0.1"})"}, {"GameRes/noise.bin", noise}});
    damaged[damaged.find("GameRes/noise.bin") + 2000] ^= 0x5A;  // well inside the entry's data
    struct Case {
        const char* name;
        std::function<void(support::LoopbackServer&, const std::string&)> serve;
        const char* shown;  // the download's fault, or the unpack's
    };
    for (const Case& c : std::initializer_list<Case>{
             {"cut half-way", [&](auto&server, auto&path) { server.CutShort(path, good.size(), good.size() / 2); },
              kFailText},
             {"server error", [](auto&server, auto&path) { server.Reply(path, 500, "Internal trouble"); }, kFailText},
             {"not a zip", [](auto&server, auto&path) { server.Reply(path, 200, std::string(5000, 'z')); },
              kUnpackFailText},
             {"damaged entry", [&](auto&server, auto&path) { server.Reply(path, 200, damaged); }, kUnpackFailText},
             {"no pack folder",
              [](auto&server, auto&path) {
                  server.Reply(path, 200, PackFixture::Zip({{"Other/version.json", R"({"version": "1.0.1"})"}}));
              },
              kUnpackFailText}}) {
        SCOPED_TRACE(c.name);
        PackFixture pack;
        pack.Install("1.0.0", "meadow");
        c.serve(pack.server, pack.Offer("/bad", "1.0.1"));
        AppRun app(pack.Options());
        ASSERT_TRUE(PackFixture::Until(app, FailureShown));
        EXPECT_THAT(app.Texts(), Contains(c.shown));
        EXPECT_THAT(pack.InstalledVersion(), HasSubstr("1.0.0"));
        EXPECT_TRUE(fs::exists(pack.PackRoot() / "place/meadow.txt"));
        EXPECT_FALSE(fs::exists(pack.Cache() / "GameRes.unpack"));
        EXPECT_FALSE(HomeShown(app));
        EXPECT_EQ(app.Stats()["errors"], 0);
    }
}

TEST(CloudRes, TheRetryReplacesADownloadStillRunningWithAFreshOne) {
    PackFixture pack;
    std::string zip = PackFixture::PackZip("1.0.0", "meadow");
    std::string path = pack.Offer("/v1", "1.0.0");
    pack.server.Chunks(path, {zip.substr(0, zip.size() / 2), zip.substr(zip.size() / 2)});
    AppRun app(pack.Options());
    ASSERT_TRUE(PackFixture::Until(app, [] { return Percent() > 0; }));
    app.Click("UICloudResController.OnClickBtnAgain");
    ASSERT_TRUE(PackFixture::Until(app, [&] { return pack.server.Hits(path) == 2; }));
    pack.server.Ack();
    ASSERT_TRUE(PackFixture::Until(app, [&] { return HomeShown(app); }));
    EXPECT_EQ(fs::file_size(pack.Cache() / "GameRes.zip"), zip.size()) << "one download wrote the file";
    EXPECT_EQ(FirstPlace(), "meadow");
    EXPECT_EQ(app.Stats()["errors"], 0);
}

TEST(CloudRes, AnArchiveWritesNothingOutsideThePackAndMakesNoLinks) {
    PackFixture pack;
    pack.Install("1.0.0", "meadow");
    pack.server.Reply(pack.Offer("/v2", "1.0.1"), 200,
                      PackFixture::Zip({{"GameRes/version.json", R"({"version": "1.0.1"})"},
                                        {"../escape.txt", "out"},
                                        {"GameRes/../../escape.txt", "out"},
                                        {"GameRes/place/../../../escape.txt", "out"},
                                        {"GameRes/link", "/etc/hostname", true}}));
    AppRun app(pack.Options());
    ASSERT_TRUE(PackFixture::Until(app, [&] { return HomeShown(app); }));
    EXPECT_THAT(pack.InstalledVersion(), HasSubstr("1.0.1"));
    for (const auto& entry : fs::recursive_directory_iterator(pack.data.path())) {
        EXPECT_NE(entry.path().filename(), "escape.txt") << entry.path();
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(pack.PackRoot() / "link")));
    EXPECT_EQ(app.Stats()["errors"], 0);
}

TEST(CloudRes, TheStartShowsTheDownloadScreenOnlyWhenThePackIsMissingOrOlder) {
    struct Case {
        const char* name;
        const char* installed;  // nullptr: no pack; "{oops": an unreadable version file
        const char* offered;    // nullptr: the host fails
        bool download;
    };
    for (const Case& c : std::initializer_list<Case>{{"no pack, host down", nullptr, nullptr, true},
                                                     {"older", "1.0.0", "1.0.1", true},
                                                     {"the same", "1.0.1", "1.0.1", false},
                                                     {"newer than the host", "1.10.0", "1.9.0", false},
                                                     {"host down", "1.0.1", nullptr, false},
                                                     {"unreadable counts as 1.0.0", "{oops", "1.0.0", false},
                                                     {"unreadable, host newer", "{oops", "1.0.1", true}}) {
        SCOPED_TRACE(c.name);
        PackFixture pack;
        if (c.installed) {
            pack.Install("1.0.0", "meadow");
            std::string version =
                c.installed[0] == '{' ? c.installed : R"({"version": ")" + std::string(c.installed) + R"("})";
            pack.data.Write("cache/GameRes/version.json", version);
        }
        std::string path = pack.Offer("/host", c.offered ? c.offered : "");
        if (!c.offered) pack.server.Reply(std::string("/host") + PackFixture::kVersionPath, 500, "down");
        pack.server.Slow(path);
        AppRun app(pack.Options());
        ASSERT_TRUE(PackFixture::Until(app, [&] { return Screen() || HomeShown(app); }));
        EXPECT_EQ(Screen() != nullptr, c.download);
        EXPECT_EQ(app.Stats()["errors"], 0);
    }
}

TEST(CloudRes, NoRequestAndNoDownloadScreenOffThePlayChannelOrWithoutAHost) {
    struct Case {
        const char* name;
        std::vector<std::string> editions;
        bool host;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"gp without a host", {"gp"}, false}, {"the default channel", {}, true}, {"huawei", {"huawei"}, true}}) {
        SCOPED_TRACE(c.name);
        PackFixture pack(c.editions);
        if (c.host) {
            pack.Offer("/host", "9.0.0");
        } else {
            pack.NoHost();
        }
        AppRun app(pack.Options());
        ASSERT_TRUE(PackFixture::Until(app, [&] { return HomeShown(app); }));
        EXPECT_EQ(Screen(), nullptr);
        EXPECT_EQ(pack.server.Hits(std::string("/host") + PackFixture::kVersionPath), 0);
        EXPECT_FALSE(CloudRes::enable());
    }
}

TEST(CloudRes, AFileThatCannotBeWrittenFailsTheDownload) {
    struct Recorder : IFileDownloadDelegate {
        int finished = 0;
        std::string error;
        void OnFileDownloadProgress(FileDownload&) override {}
        void OnFileDownloadDidFinish(FileDownload&) override { ++finished; }
        void OnFileDownloadDidFail(FileDownload&, const std::string& why) override { error = why; }
    };
    PackFixture pack(std::vector<std::string>{});
    pack.server.Reply("/big.zip", 200, std::string(100000, 'b'));
    AppRun app(pack.Options());
    Recorder recorder;
    FileDownload download;
    download.iDelegate = &recorder;
    download.Download(pack.server.Url("/big.zip"), "/dev/full");  // every write fails, as on a full disk
    ASSERT_TRUE(PackFixture::Until(app, [&] { return !recorder.error.empty() || recorder.finished > 0; }));
    EXPECT_EQ(recorder.finished, 0);
    EXPECT_THAT(recorder.error, HasSubstr("cannot write /dev/full"));
    EXPECT_FALSE(download.IsRunning());
}

TEST(CloudRes, TheProgressLineGivesPercentSpeedAndSize) {
    struct Case {
        int percent;
        float speed;
        int64_t length, received;
        const char* line;
    };
    for (const Case& c : std::initializer_list<Case>{{42, 300000, 2500000, 1000000, "42% 292.97KB/s 2.4M"},
                                                     {7, 1.25f * 1024 * 1024, 40000000, 0, "7% 1.25MB/s 38.1M"},
                                                     {0, 0, 0, 5000, "0.00KB/s 4.0K"},
                                                     {0, 0, 3 * 1024LL * 1024 * 1024, 0, "0% 0.00KB/s 3.0G"}}) {
        EXPECT_EQ(UICloudResController::ProgressLine(c.percent, c.speed, c.length, c.received), c.line);
    }
}

}  // namespace
}  // namespace ladder::testing
