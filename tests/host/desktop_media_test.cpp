#include "host/desktop_media.h"

#include <chrono>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/registry.h"
#include "platform/media/media_bridges.h"
#include "support/app_run.h"
#include "support/loopback_server.h"
#include "support/scratch_folder.h"

namespace ladder::testing {
namespace {

/// Keeps what the web view sends back.
class PageListener : public engine::Component {
public:
    std::vector<std::string> pages, failures;
    static void Describe(engine::ClassBuilder<PageListener>& c) {
        // The names registered here are the ones a bridge is given in SetObjectInfo, so the two
        // must match.
        c.Message("OnPage", &PageListener::OnPage);
        c.Message("OnFail", &PageListener::OnFail);
    }
    void OnPage(const std::string& text) { pages.push_back(text); }
    void OnFail(const std::string& why) { failures.push_back(why); }
};

/// A scene with one listener, and the loopback server.
struct MediaApp {
    // Members are destroyed in reverse order, so the app ends before the folder and the server it
    // uses.
    support::LoopbackServer server;
    ScratchFolder overlay;
    std::unique_ptr<AppRun> app;

    MediaApp() {
        overlay.Write("Resources/Scenes/Main.prefab", R"({"name": "Listener", "PageListener": {}})");
        app = std::make_unique<AppRun>(AppRunOptions{
            .overlays = {overlay.path()},
            .registerMore = [](engine::Registry& registry) { registry.Add<PageListener>("PageListener"); }});
    }
    PageListener& listener() { return *app->run().scene.FindObject("Listener")->GetComponent<PageListener>(); }
    void Until(const std::function<bool()>& done) {
        // Gives up after 500 frames, at least a second of sleeping, and returns without an error,
        // so callers check the condition again afterwards.
        for (int i = 0; i < 500 && !done(); ++i) {
            app->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

/// A tenth of a second of silence, as a WAV file.
std::string Wav() {
    constexpr uint32_t kRate = 8000, kSamples = 800;
    std::string wav = "RIFF";
    // Copies the number in the machine's own byte order, which is the order WAV needs on a
    // little-endian machine.
    auto put32 = [&](uint32_t v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](uint16_t v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size leaves out its own first 8 bytes: 36 for the rest of the header plus 800 * 2 =
    // 1600 of samples gives 1636.
    put32(36 + kSamples * 2);
    wav += "WAVEfmt ";
    // A 16-byte format block: PCM, one channel, 8000 samples and 16000 bytes a second, 2 bytes a
    // sample, 16 bits.
    put32(16), put16(1), put16(1), put32(kRate), put32(kRate * 2), put16(2), put16(16);
    wav += "data";
    put32(kSamples * 2);
    wav.append(kSamples * 2, '\0');
    return wav;
}

TEST(DesktopMedia, TheWebViewSendsThePagesTextOrWhyItFailedToTheNamedObject) {
    MediaApp media;
    media.server.Reply("/page", 200, R"({"version": "2.0.0"})");
    media.server.Reply("/broken", 500, "no");
    Quorvat::Html::HtmlWebView web;
    // The object and both message names are set before Load, so either outcome has somewhere to
    // go.
    web.SetObjectInfo("Listener", "OnPage", "OnFail");
    web.Load(media.server.Url("/page"));
    media.Until([&] { return !media.listener().pages.empty(); });
    ASSERT_EQ(media.listener().pages.size(), 1u);
    EXPECT_EQ(media.listener().pages[0], R"({"version": "2.0.0"})");

    for (const std::string& url : {media.server.Url("/broken"), std::string("file:///etc/passwd")}) {
        SCOPED_TRACE(url);
        size_t before = media.listener().failures.size();
        web.Load(url);
        media.Until([&] { return media.listener().failures.size() > before; });
        // Exactly one more failure for each address, whether the server answered 500 or the
        // address was not a web one.
        EXPECT_EQ(media.listener().failures.size(), before + 1);
    }
    EXPECT_EQ(media.listener().pages.size(), 1u);
    EXPECT_EQ(media.app->Stats()["errors"], 0);
}

TEST(DesktopMedia, ThePlayerPlaysTheUrlItIsGivenUnchangedAndTakesGarbageQuietly) {
    MediaApp media;
    media.server.Reply("/tune.wav", 200, Wav());
    media.server.Reply("/noise.wav", 200, "not a sound at all");
    auto& device = media.app->run().system<engine::Audio>().device;
    auto& player = Quorvat::Media::MediaPlayer::main();
    // Takes the calls made so far off the record, so that calls[0] below is the Open.
    media.app->Calls();

    int64_t before = device.EffectsStarted();
    // The query and its %20 must reach the player as written; decoding or re-encoding would change
    // the recorded argument.
    std::string url = media.server.Url("/tune.wav?id=7&x=%20");
    player.Open(url);
    media.Until([&] { return device.EffectsStarted() > before; });
    EXPECT_EQ(device.EffectsStarted(), before + 1);
    auto calls = media.app->Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0]["class"], "com.quorvat.common.MediaPlayer");
    EXPECT_EQ(calls[0]["method"], "Open");
    EXPECT_EQ(calls[0]["args"][0], url);
    player.Pause();
    player.Play();
    player.Close();

    player.Open(media.server.Url("/noise.wav"));
    // Garbage starts no sound to wait for, so the end of the request is awaited instead, with a
    // little more time for decoding.
    media.Until([&] { return media.app->run().InFlight() == 0; });
    media.app->Wait(0.2);
    EXPECT_EQ(device.EffectsStarted(), before + 1);
    EXPECT_EQ(media.app->Stats()["errors"], 0);
}

TEST(DesktopMedia, ThePhotoPickerAndCameraAreAnsweredAndTheStatisticsSendNothing) {
    MediaApp media;
    media.app->Calls();
    auto& picker = Quorvat::SysImageLib::SysImageLib::main();
    picker.SetObjectInfo("Listener", "OnPage");
    picker.OpenImage();
    picker.OpenCamera();
    Quorvat::Tongji::Tongji::Init("0");
    auto calls = media.app->Calls();
    // The three calls are the picker's own, so the statistics Init added none.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0]["method"], "KorrunSetObjectInfo");
    EXPECT_EQ(calls[2]["method"], "KorrunOpenCamera");
    media.app->Wait(0.1);
    EXPECT_EQ(media.app->Stats()["errors"], 0);
}

}  // namespace
}  // namespace ladder::testing
