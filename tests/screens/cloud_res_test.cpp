/*
 * Exercises the download, unpacking and replacement of the game's resource pack against a loopback
 * server. Most tests offer a version and an archive through PackFixture, start an app and step
 * frames until the home screen, the download screen or a failure appears, then compare the files
 * on disk with what the player sees. A second group drives one FileDownload through LoneDownload,
 * with a Recorder as its listener, to look at speed, length and fault without the screen. Server
 * replies have to be set up before the app or the download starts, because the first request may
 * go out at once.
 */
#include "app/resources/cloud_res.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/core/common.h"
#include "app/language/language.h"
#include "app/resources/zip_lib.h"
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
using ::testing::Not;

// The first two are headings that tell a failed download from a failed unpack; the others are the
// reasons shown beneath them. They are the English texts, so they match only while the app runs in
// English.
constexpr const char* kFailText = "The download did not finish.";
constexpr const char* kUnpackFailText = "The new pictures and sounds could not be unpacked.";
constexpr const char* kConnectionText = "The connection was lost. Check it, then tap Try again.";
constexpr const char* kDamagedText = "The file that came is damaged or holds no game files. Please try again.";
constexpr const char* kDiskText =
    "The game files could not be saved. The storage may be full: free some space, then try again.";

// Null while no download screen is up, so callers have to test the result before using it.
UICloudResController* Screen() {
    return CloudResViewController::main().ui.Get();
}

bool HomeShown(AppRun& app) {
    return !app.Find("UIHomeBase").empty();
}

// Needs both the visible retry button and a filled reason, so a test does not go on before the
// whole message is there.
bool FailureShown() {
    UICloudResController* screen = Screen();
    return screen && screen->btnAgain->object().activeInHierarchy() && !screen->textDetail->text().empty();
}

// An empty id stands for a missing place, which makes a comparison fail instead of crashing.
std::string FirstPlace() {
    ItemInfo* place = LevelManager::main().GetPlaceItemInfo(0);
    return place ? place->id : "";
}

// Gives -1 without a screen, so waiting for a value above 0 covers both the screen not being there
// yet and no bytes having arrived.
float Percent() {
    return Screen() ? Screen()->uiProgress->percent() : -1;
}

// Three starts share one data folder: a first install, an update to a newer pack, and an offer of
// the version already installed.
TEST(CloudRes, TheGpEditionDownloadsItsPackWithAMovingBarUsesItAndUpdatesItOnALaterStart) {
    PackFixture pack;
    std::string zip = PackFixture::PackZip("1.9.0", "meadow");
    // The last piece takes the rest of the division: 100 bytes would split into 33, 33 and 34.
    size_t third = zip.size() / 3;
    // The server holds back each further piece until Ack, which lets the test look at the bar
    // between pieces instead of racing the download.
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
    // The last piece is still held back, so the bar cannot be full yet.
    EXPECT_LT(seen.back(), UIProgress::kFull);
    pack.server.Ack();
    ASSERT_TRUE(PackFixture::Until(app, [&] { return HomeShown(app); }));
    EXPECT_THAT(pack.InstalledVersion(), HasSubstr("1.9.0"));
    EXPECT_EQ(FirstPlace(), "meadow") << "the place list comes from the pack";

    // 1.10.0 is newer than 1.9.0, as the stores count.
    pack.server.Reply(pack.Offer("/v2", "1.10.0"), 200, PackFixture::PackZip("1.10.0", "hills"));
    app.Restart();
    ASSERT_TRUE(PackFixture::Until(app, [&] { return HomeShown(app); }));
    // Every offer has its own path prefix, so hits from earlier starts do not mix into this count.
    EXPECT_EQ(pack.server.Hits(std::string("/v2") + PackFixture::kZipPath), 1);
    EXPECT_THAT(pack.InstalledVersion(), HasSubstr("1.10.0"));
    EXPECT_EQ(FirstPlace(), "hills");
    EXPECT_TRUE(fs::exists(pack.PackRoot() / "place/hills.txt"));
    EXPECT_FALSE(fs::exists(pack.PackRoot() / "place/meadow.txt")) << "the new pack replaces the old one whole";

    // The body is no archive: were it fetched, the unpack would fail, and the hit count below
    // would show the request.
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
    // The offered version is read from the built pack itself, so the test needs no change when
    // that version moves on.
    std::string version = CloudRes::ParserJsonVersion(read(built / "version.json"));
    ASSERT_FALSE(version.empty());
    PackFixture pack;
    pack.server.Reply(pack.Offer("/built", version), 200, read(built / "GameRes.zip"));
    AppRun app(pack.Options());
    ASSERT_TRUE(PackFixture::Until(app, [&] { return HomeShown(app); }));
    EXPECT_EQ(pack.InstalledVersion(), read(built / "version.json"));
    EXPECT_EQ(app.Stats()["errors"], 0);
}

// Each row breaks the offer in its own way. In all of them the installed 1.0.0 has to survive, the
// half-done unpack folder has to go, and the screen has to name the right stage and reason.
TEST(CloudRes, AFailedDownloadOrUnpackKeepsTheInstalledPackAndOffersTheRetry) {
    std::string good = PackFixture::PackZip("1.0.1", "hills");
    std::string noise;
    uint32_t seed = 1;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 1103515245u + 12345u;  // bytes that do not compress, so the entry's data is long
        // Takes bits 16 to 23 of the seed, since the lowest bits of such a generator repeat after
        // very few steps and would compress well. The fixed start value gives the same bytes on
        // each run.
        noise += static_cast<char>(seed >> 16);
    }
    std::string damaged =
        PackFixture::Zip({{"GameRes/version.json", R"({"version": "1.0.1"})"}, {"GameRes/noise.bin", noise}});
    // In a zip the name occurs first in the entry's local header and again in the directory at the
    // end. find returns the first, so 2000 bytes further on lies the entry's data. XOR with a
    // value other than zero is sure to change the byte.
    damaged[damaged.find("GameRes/noise.bin") + 2000] ^= 0x5A;  // well inside the entry's data
    struct Case {
        const char* name;
        // Receives the archive path that Offer returned and decides what the server sends there;
        // the version answer stays intact, so the app does start the download.
        std::function<void(PackFixture&, const std::string&)> serve;
        const char* heading;  // the download's fault, or the unpack's
        const char* reason;
    };
    // The first row announces the full length but sends half, so the client can tell a lost
    // connection from a complete file.
    for (const Case& c : std::initializer_list<Case>{
             {"cut half-way", [&](auto&pack, auto&path) { pack.server.CutShort(path, good.size(), good.size() / 2); },
              kFailText, kConnectionText},
             {"server error", [](auto&pack, auto&path) { pack.server.Reply(path, 500, "Internal trouble"); }, kFailText,
              "The server answered with error 500. Please try again later."},
             {"full disk",
              [&](auto&pack, auto&path) {
                  pack.server.Reply(path, 200, good);
                  // A folder already bearing the archive's name makes opening it for writing fail,
                  // without needing a disk that is really full.
                  fs::create_directories(pack.Cache() / "GameRes.zip");  // where the archive goes: cannot be written
              },
              kFailText, kDiskText},
             {"not a zip", [](auto&pack, auto&path) { pack.server.Reply(path, 200, std::string(5000, 'z')); },
              kUnpackFailText, kDamagedText},
             {"damaged entry", [&](auto&pack, auto&path) { pack.server.Reply(path, 200, damaged); }, kUnpackFailText,
              kDamagedText},
             {"no pack folder",
              [](auto&pack, auto&path) {
                  pack.server.Reply(path, 200, PackFixture::Zip({{"Other/version.json", R"({"version": "1.0.1"})"}}));
              },
              kUnpackFailText, kDamagedText}}) {
        SCOPED_TRACE(c.name);
        PackFixture pack;
        pack.Install("1.0.0", "meadow");
        c.serve(pack, pack.Offer("/bad", "1.0.1"));
        AppRun app(pack.Options());
        ASSERT_TRUE(PackFixture::Until(app, FailureShown));
        EXPECT_THAT(app.Texts(), Contains(c.heading));
        EXPECT_EQ(Screen()->textDetail->text(), c.reason) << "the player's words; the status goes to the log";
        EXPECT_THAT(pack.InstalledVersion(), HasSubstr("1.0.0"));
        EXPECT_TRUE(fs::exists(pack.PackRoot() / "place/meadow.txt"));
        // The archive is unpacked into this folder beside the pack; left behind, its files could
        // mix with a later attempt.
        EXPECT_FALSE(fs::exists(pack.Cache() / "GameRes.unpack"));
        EXPECT_FALSE(HomeShown(app));
        // A broken offer locks nobody out: the back key plays with the installed pack.
        app.Key("escape");
        ASSERT_TRUE(PackFixture::Until(app, [&] { return HomeShown(app); }));
        EXPECT_THAT(pack.InstalledVersion(), HasSubstr("1.0.0"));
        EXPECT_EQ(app.Stats()["errors"], 0);
    }
}

// The server holds the second half of the first download while the retry begins. The old request
// must be dropped for good, or two downloads would write to one file.
TEST(CloudRes, TheRetryReplacesADownloadStillRunningWithAFreshOne) {
    PackFixture pack;
    std::string zip = PackFixture::PackZip("1.0.0", "meadow");
    std::string path = pack.Offer("/v1", "1.0.0");
    pack.server.Chunks(path, {zip.substr(0, zip.size() / 2), zip.substr(zip.size() / 2)});
    AppRun app(pack.Options());
    ASSERT_TRUE(PackFixture::Until(app, [] { return Percent() > 0; }));
    app.Click("UICloudResController.OnClickBtnAgain");
    // The second hit proves that the retry sent a request of its own; only then is the held piece
    // released.
    ASSERT_TRUE(PackFixture::Until(app, [&] { return pack.server.Hits(path) == 2; }));
    pack.server.Ack();
    ASSERT_TRUE(PackFixture::Until(app, [&] { return HomeShown(app); }));
    // A size equal to the archive's shows that the retry began the file anew and did not append to
    // the first half.
    EXPECT_EQ(fs::file_size(pack.Cache() / "GameRes.zip"), zip.size()) << "one download wrote the file";
    EXPECT_EQ(FirstPlace(), "meadow");
    EXPECT_EQ(app.Stats()["errors"], 0);
}

TEST(CloudRes, AnArchiveWritesNothingOutsideThePackAndMakesNoLinks) {
    PackFixture pack;
    pack.Install("1.0.0", "meadow");
    // The bad entries are skipped rather than failing the archive: the pack still installs as
    // 1.0.1. The three escape names climb out from the top, through the pack folder and through a
    // subfolder; the last entry is a symbolic link.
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
    // symlink_status looks at the link itself. A plain exists follows it, and would report a link
    // with a missing target as absent.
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
    // Versions compare part by part, so an installed 1.10.0 is newer than an offered 1.9.0. With
    // the host down, an installed pack is enough to play, but a missing one brings up the download
    // screen.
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
            // Installs a whole pack first and then overwrites just its version file, so even the
            // unreadable case has game files to play with.
            pack.Install("1.0.0", "meadow");
            std::string version =
                c.installed[0] == '{' ? c.installed : R"({"version": ")" + std::string(c.installed) + R"("})";
            pack.data.Write("cache/GameRes/version.json", version);
        }
        std::string path = pack.Offer("/host", c.offered ? c.offered : "");
        if (!c.offered) pack.server.Reply(std::string("/host") + PackFixture::kVersionPath, 500, "down");
        // The archive is never delivered, so the download screen stays up long enough to be seen
        // instead of giving way to the home screen.
        pack.server.Slow(path);
        AppRun app(pack.Options());
        // Waits for whichever screen comes first; the next check then tells which one it was.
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
    // The offered 9.0.0 is far above the packs used here, so a missing request cannot be put down
    // to the version being too old.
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

// Listens to one download and keeps what it hears. Each progress report adds one entry to speeds
// and one to times, so equal indexes belong together.
struct Recorder : IFileDownloadDelegate {
    int finished = 0;
    std::string error;
    /// The speed of each progress report and the app's clock then, in order.
    std::vector<float> speeds;
    std::vector<int64_t> times;
    void OnFileDownloadProgress(FileDownload& d) override {
        speeds.push_back(d.downloadSpeed);
        times.push_back(Common::GetCurrentTimeMs());
    }
    void OnFileDownloadDidFinish(FileDownload&) override { ++finished; }
    void OnFileDownloadDidFail(FileDownload&, const std::string& why) override { error = why; }
};

/// One download from the loopback host on its own, outside the download screen, heard by a Recorder.
struct LoneDownload {
    /// Starts the app and the download of `path`, which the test has served, into `target` (else the run's data).
    void Start(const std::string& path, std::string target = "") {
        // The app has to exist before the download starts, since its frames and clock drive it.
        // The listener is set before Download so that no report is missed.
        app = std::make_unique<AppRun>(pack.Options());
        download.iDelegate = &recorder;
        download.Download(pack.server.Url(path), target.empty() ? (pack.data.path() / "pack.zip").string() : target);
    }

    // No edition is named, so the app runs on the default channel and asks for no pack of its own,
    // leaving the lone download as the only one. Members are destroyed in reverse order: the
    // download goes first, then its recorder, the app, and at last the server in this fixture.
    PackFixture pack{std::vector<std::string>{}};
    std::unique_ptr<AppRun> app;
    Recorder recorder;
    // Last, so that it goes first, while the app still runs.
    FileDownload download;
};

TEST(CloudRes, AFullDiskFailsTheDownloadAndTheUnpackAsAWriteFault) {
    LoneDownload lone;
    lone.pack.server.Reply("/big.zip", 200, std::string(100000, 'b'));
    lone.Start("/big.zip", "/dev/full");  // every write fails, as on a full disk
    AppRun& app = *lone.app;
    PackFixture& pack = lone.pack;
    Recorder& recorder = lone.recorder;
    FileDownload& download = lone.download;
    // Ends on success as well as on failure, so a wrong success shows up at once in the next check
    // and not as a time-out.
    ASSERT_TRUE(PackFixture::Until(app, [&] { return !recorder.error.empty() || recorder.finished > 0; }));
    EXPECT_EQ(recorder.finished, 0);
    EXPECT_THAT(recorder.error, HasSubstr("cannot write /dev/full"));
    EXPECT_EQ(download.fault, FileDownload::Fault::Disk);
    EXPECT_FALSE(download.IsRunning());

    fs::path archive = pack.data.path() / "pack.zip";
    // The temporary stream closes at the end of the statement, so the archive is complete on disk
    // before it is unpacked.
    std::ofstream(archive, std::ios::binary) << PackFixture::PackZip("1.0.1", "hills");
    ZipLib& zip = ZipLib::main();
    // ZipLib is one shared instance, so the test waits until it is idle before giving it an
    // archive, and again before reading its result fields.
    ASSERT_TRUE(PackFixture::Until(app, [&] { return !zip.IsRunning(); }));
    // /dev/full is a device and not a folder, so nothing can be created beneath it and the fault
    // lies in writing, although the archive is sound.
    zip.UnZipFile(archive.string(), "/dev/full/GameRes.unpack");
    ASSERT_TRUE(PackFixture::Until(app, [&] { return !zip.IsRunning(); }));
    EXPECT_FALSE(zip.isSuccess);
    EXPECT_TRUE(zip.IsWriteFault()) << zip.error;

    // A damaged archive is the archive's fault, with the decompressor's own code.
    std::ofstream(archive, std::ios::binary | std::ios::trunc) << "not a zip at all";
    zip.UnZipFile(archive.string(), (pack.data.path() / "out").string());
    ASSERT_TRUE(PackFixture::Until(app, [&] { return !zip.IsRunning(); }));
    EXPECT_FALSE(zip.isSuccess);
    EXPECT_FALSE(zip.IsWriteFault());
    // A failed unpack that is no write fault has to leave a code other than zero for the log.
    EXPECT_NE(zip.resultCode, 0);
}

TEST(CloudRes, TheSpeedWaitsForTimeToPassAndFallsWhileTheBytesStall) {
    LoneDownload lone;
    lone.pack.server.Chunks("/slow.zip", {std::string(60000, 'a'), std::string(60000, 'b')});
    lone.Start("/slow.zip");
    AppRun& app = *lone.app;
    support::LoopbackServer& server = lone.pack.server;
    Recorder& recorder = lone.recorder;
    FileDownload& download = lone.download;
    ASSERT_TRUE(PackFixture::Until(app, [&] { return !recorder.speeds.empty(); }));
    // The first bytes came no later than a frame after the headers: a speed there would be a guess, or 0.
    int64_t sinceHeaders = Common::GetCurrentTimeMs() - download.tickDownloadStart;
    // The check applies only if the clock has not moved since the headers. Without elapsed time
    // there is nothing to divide by, so the speed is 0 and the line leaves it out.
    if (sinceHeaders == 0) {
        EXPECT_EQ(recorder.speeds.front(), 0);
        EXPECT_THAT(UICloudResController::ProgressLine(download.downloadPercent, recorder.speeds.front(),
                                                       download.lengthByte, download.downloadByte),
                    Not(HasSubstr("/s")));
    }
    // Nothing more comes for two seconds of the stepped clock: the speed is worked out anew, and falls.
    for (int second = 1; second <= 2; ++second) {
        size_t reports = recorder.speeds.size();
        float before = recorder.speeds.back();
        for (int frame = 0; frame < 60; ++frame) {
            // Polled by hand on each frame, because a stalled connection brings no bytes that
            // could trigger a report.
            download.Poll();
            app.Frame();
        }
        ASSERT_GT(recorder.speeds.size(), reports) << "the stall is reported";
        EXPECT_GT(recorder.speeds.back(), 0);
        // The first report may have carried speed 0, and the speed cannot fall below that.
        if (before > 0) {
            EXPECT_LT(recorder.speeds.back(), before);
        }
        // The speed is the average since the start, so with 60000 bytes it is about 60000 after
        // one second and 30000 after two. The time comes from the last report, which may be older
        // than the current frame.
        double seconds = static_cast<double>(recorder.times.back() - download.tickDownloadStart) / 1000;
        EXPECT_NEAR(recorder.speeds.back(), 60000 / seconds, 1);
    }

    // Given up: the request is aborted, says so, and is heard from no more.
    download.Destroy();
    EXPECT_EQ(download.status, FileDownload::STATUS_ABORTED);
    EXPECT_FALSE(download.IsRunning());
    size_t reports = recorder.speeds.size();
    // Releases the second half only after the download was given up. The short real pauses below
    // give it time to arrive, so a request still listening would be noticed.
    server.Ack();
    for (int frame = 0; frame < 30; ++frame) {
        download.Poll();
        app.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(recorder.speeds.size(), reports);
    EXPECT_EQ(recorder.finished, 0);
    EXPECT_TRUE(recorder.error.empty());
}

TEST(CloudRes, ALengthPastTwoGibibytesIsKeptWholeAndSmallOnesStayNumbers) {
    // The LL suffix makes the product 64 bits wide from the first factor on. The result,
    // 3221225472, is past the largest signed 32-bit value, 2147483647.
    constexpr int64_t kHuge = 3LL * 1024 * 1024 * 1024;
    struct Case {
        int64_t announced;
        bool storedAsNumber;  // as stored files have always held it
    };
    for (Case c : {Case{kHuge, false}, Case{50000, true}}) {
        SCOPED_TRACE(c.announced);
        LoneDownload lone;
        // Announces the full length but sends 20000 bytes and then breaks off, so a huge length
        // can be tested without moving that much data.
        lone.pack.server.CutShort("/pack.zip", static_cast<size_t>(c.announced), 20000);
        lone.Start("/pack.zip");
        AppRun& app = *lone.app;
        Recorder& recorder = lone.recorder;
        FileDownload& download = lone.download;
        ASSERT_TRUE(PackFixture::Until(app, [&] { return !recorder.speeds.empty(); }));
        EXPECT_EQ(download.lengthByte, c.announced);
        // With all 20000 bytes received, the announced 50000 gives 40 percent and the huge length
        // gives 0, as the fraction is cut off.
        EXPECT_EQ(download.downloadPercent, static_cast<int>(100 * download.downloadByte / c.announced));
        // A length that fits stays a number in the preferences; the huge one is stored in another
        // form so that no digits are lost.
        EXPECT_EQ(app.Prefs()[FileDownload::KEY_LENGTH].is_number(), c.storedAsNumber);
        ASSERT_TRUE(PackFixture::Until(app, [&] { return !recorder.error.empty(); }));
        EXPECT_EQ(download.fault, FileDownload::Fault::Connection) << "the reply ended short";
    }
}

// The same failure stays on the screen while the language changes, so the text has to be produced
// again from the fault and its status, not kept as finished words.
TEST(CloudRes, AFailureSpeaksThePlayersLanguageAndFollowsAChange) {
    constexpr int kEnglish = 10;
    PackFixture pack;
    pack.server.Reply(pack.Offer("/bad", "1.0.1"), 503, "Busy");
    AppRunOptions options = pack.Options();
    options.locale = "zh_CN";
    AppRun app(options);
    ASSERT_TRUE(PackFixture::Until(app, FailureShown));
    EXPECT_THAT(app.Texts(), Contains("下载没有完成。"));
    EXPECT_THAT(app.Texts(), Contains("服务器返回了错误 503，请稍后再试。"));
    Language::main().SetLanguage(kEnglish, true);
    // One frame is enough for the screen to take up the new language.
    app.Frame();
    EXPECT_THAT(app.Texts(), Contains(kFailText));
    EXPECT_THAT(app.Texts(), Contains("The server answered with error 503. Please try again later."));
    EXPECT_EQ(app.Stats()["errors"], 0);
}

TEST(CloudRes, TheProgressLineGivesPercentSpeedAndSize) {
    struct Case {
        int percent;
        float speed;
        int64_t length, received;
        const char* line;
    };
    // Units step by 1024: a speed of 300000 gives 292.97KB/s, and a length of 2500000 gives 2.4M.
    // Without a known length no percentage makes sense, so the received bytes are shown alone. A
    // speed of 0 is left out, as in the row with 3.0G. Lengths of 3 and 5 GiB check that nothing
    // is cut to 32 bits.
    for (const Case& c : std::initializer_list<Case>{{42, 300000, 2500000, 1000000, "42% 292.97KB/s 2.4M"},
                                                     {7, 1.25f * 1024 * 1024, 40000000, 0, "7% 1.25MB/s 38.1M"},
                                                     {0, 0, 0, 5000, "4.0K"},
                                                     {0, 0, 3 * 1024LL * 1024 * 1024, 0, "0% 3.0G"},
                                                     {12, 2048, 5LL * 1024 * 1024 * 1024, 0, "12% 2.00KB/s 5.0G"}}) {
        EXPECT_EQ(UICloudResController::ProgressLine(c.percent, c.speed, c.length, c.received), c.line);
    }
}

}  // namespace
}  // namespace ladder::testing
