/*
 * Runs the app on a small scene with generated WAV files and a test server, then counts what the
 * audio device has started. SoundRun lays out the files and replies, stores the two switches,
 * restarts the app on them and steps one frame; the tests then call the players and compare the
 * device's counters. Effects are counted apart from music. A fetched sound is counted after the
 * app has settled, and the tune's end is awaited in real time.
 */
#include <chrono>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "app/core/app_constants.h"
#include "app/service_fixture.h"
#include "app/sound/audio_cache.h"
#include "app/sound/audio_play.h"
#include "app/sound/music_bg_play.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/preferences.h"

namespace ladder::testing {
namespace {

constexpr float kTuneSeconds = 0.1f;
constexpr auto kWaitBound = std::chrono::seconds(10);  // a bound, not a timing

// A mono 16-bit PCM WAV of a quiet square wave.
std::string Wav(float seconds, int rate = 8000) {
    // At 8000 frames a second, 0.1 s gives 800 frames of two bytes each: the data chunk holds 1600
    // bytes, the RIFF size field reads 1636 and the whole file is 1644 bytes.
    const uint32_t frames = static_cast<uint32_t>(seconds * rate);
    std::string bytes;
    auto text = [&](const char* four) { bytes.append(four, 4); };
    // Writes the low byte first, as WAV requires: the number 16 in four bytes becomes 10 00 00 00
    // in hex.
    auto number = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
    };
    text("RIFF");
    number(36 + frames * 2, 4);
    text("WAVE");
    text("fmt ");
    number(16, 4);
    number(1, 2);
    number(1, 2);
    number(static_cast<uint32_t>(rate), 4);
    number(static_cast<uint32_t>(rate) * 2, 4);
    number(2, 2);
    number(16, 2);
    text("data");
    number(frames * 2, 4);
    // The sign flips every 20 frames. As a signed 16-bit sample 0xFC00 is -1024 and 0x0400 is
    // 1024, so a full wave takes 40 frames, which is 200 Hz at the default rate.
    for (uint32_t i = 0; i < frames; ++i) number((i / 20) % 2 ? 0x0400 : 0xFC00, 2);
    return bytes;
}

constexpr const char* kSoundScene = R"({
  "name": "Main",
  "children": [{"name": "App", "AudioPlay": {}}, {"name": "Music", "MusicBgPlay": {}}]
})";

/// The sound scene with a click, a pop-up sound under a key and a one-second tune, started on stored switches.
class SoundRun {
public:
    SoundRun(bool effects, bool music) : fixture({.scene = kSoundScene}) {
        // Files and replies are in place before the app is built, so its first start already finds
        // them.
        fixture.overlay.Write("Resources/AppCommon/Audio/BtnClick.wav", Wav(0.2f));
        fixture.overlay.Write("Resources/AppCommon/Audio/PopUp/PopupOpen.wav", Wav(0.2f));
        fixture.overlay.Write("Resources/AppCommon/Audio/Bg.wav", Wav(kTuneSeconds));
        fixture.overlay.Write("Resources/ConfigData/Audio/ConfigAudioApp.json",
                              R"({"PopupOpen": "AppCommon/Audio/PopUp/PopupOpen"})");
        fixture.server.Reply("/speech.mp3", 200, Wav(0.2f));
        fixture.server.Reply("/missing.mp3", 404, "no such text");
        fixture.server.CutShort("/dropped.mp3", 4000, 100);
        app = std::make_unique<AppRun>(fixture.Options());
        // The preferences are reached through a running app, so it is started once to store the
        // switches and then restarted to begin with them.
        app->run().prefs().SetInt(AppString::KEY_ENABLE_PLAYSOUND, effects ? 1 : 0);
        app->run().prefs().SetInt(AppString::STR_KEY_BACKGROUND_MUSIC, music ? 1 : 0);
        app->Restart();
        app->Frame();
    }

    /// Steps frames until the condition holds, for at most kWaitBound of real time.
    bool WaitUntil(const std::function<bool()>& condition) {
        auto limit = std::chrono::steady_clock::now() + kWaitBound;
        while (!condition()) {
            // The clock is read only after the condition has failed, so a condition that already
            // holds succeeds without stepping a frame.
            if (std::chrono::steady_clock::now() > limit) return false;
            app->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // Looked up at each call instead of being stored, so a call after Restart asks the app as it
    // is then.
    engine::AudioDevice& device() { return app->run().system<engine::Audio>().device; }
    AudioPlay& effects() { return *AudioPlay::main(); }
    MusicBgPlay& music() { return *MusicBgPlay::main(); }

    // Declared before the app, so it is destroyed after it and the app never outlives its files
    // and server.
    ServiceFixture fixture;
    std::unique_ptr<AppRun> app;
};

TEST(Sound, TheEffectsSwitchSilencesEveryEffectButTheSourcesOwnClip) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "effects on" : "effects off");
        SoundRun sound(on, false);
        int64_t before = sound.device().EffectsStarted();
        sound.effects().PlayBtnSound();
        sound.effects().PlayFile("AppCommon/Audio/BtnClick.wav");
        sound.effects().PlayByKey("PopupOpen");
        // An unknown key, an empty key and a missing file start nothing and count no error, so
        // four of the seven requests make a sound when the switch is on.
        sound.effects().PlayByKey("NoSuchKey");
        sound.effects().PlayByKey("");
        sound.effects().PlayFile("AppCommon/Audio/NoSuchClip");
        sound.effects().PlayUrl(sound.fixture.server.Url("/speech.mp3"));
        // PlayUrl has to fetch before it can play, so the counter is read after the app settles.
        ASSERT_TRUE(sound.app->Settle());
        EXPECT_EQ(sound.device().EffectsStarted() - before, on ? 4 : 0) << "two clicks, a pop-up and the speech";

        // A clip set directly on the source plays whatever the switch says, so the same
        // expectations hold in both rounds.
        sound.effects().audioSource->clip = AudioCache::main().Load("AppCommon/Audio/BtnClick");
        sound.effects().Play();
        EXPECT_TRUE(sound.effects().isPlaying());
        sound.effects().Pause();
        sound.effects().Stop();
        EXPECT_FALSE(sound.effects().isPlaying());
        EXPECT_EQ(sound.app->Stats()["errors"], 0);
    }
}

TEST(Sound, AFetchThatFailsIsSilentAndTheCacheKeepsOneClipForAPathWithOrWithoutItsExtension) {
    SoundRun sound(true, false);
    int64_t before = sound.device().EffectsStarted();
    // An error status, a transfer that breaks off and an empty address each leave the counter
    // where it was.
    sound.effects().PlayUrl(sound.fixture.server.Url("/missing.mp3"));
    sound.effects().PlayUrl(sound.fixture.server.Url("/dropped.mp3"));
    sound.effects().PlayUrl("");
    ASSERT_TRUE(sound.app->Settle());
    EXPECT_EQ(sound.device().EffectsStarted(), before);

    AudioCache& cache = AudioCache::main();
    // The first load uses the bare path, and the second must return the same clip; dicItem is
    // keyed by the path without its extension.
    auto bare = cache.Load("AppCommon/Audio/BtnClick");
    EXPECT_EQ(cache.Load("AppCommon/Audio/BtnClick.wav"), bare);
    EXPECT_EQ(cache.dicItem.count("AppCommon/Audio/BtnClick"), 1u);
    EXPECT_EQ(cache.Load("AppCommon/Audio/Nothing"), nullptr);
    EXPECT_EQ(sound.app->Stats()["errors"], 0);
}

TEST(Sound, TwoEffectsInQuickSuccessionOverlap) {
    SoundRun sound(true, false);
    int64_t before = sound.device().EffectsStarted();
    sound.effects().PlayBtnSound();
    // A single frame is far shorter than the 0.2 s click, so the second click is asked for while
    // the first still sounds.
    sound.app->Frame();
    sound.effects().PlayBtnSound();
    EXPECT_EQ(sound.device().EffectsStarted() - before, 2);
}

TEST(Sound, BackgroundMusicFollowsItsSwitchAndPlaysItsTuneOnce) {
    {
        // The block ends this run before the next one starts, so main() is not asked for while two
        // apps exist.
        SoundRun off(true, false);
        EXPECT_EQ(off.device().MusicStarted(), 0) << "music switched off stays silent at start";
        EXPECT_FALSE(off.music().isPlaying());
    }
    SoundRun on(true, true);
    EXPECT_EQ(on.device().MusicStarted(), 1) << "music switched on starts on the first frame";
    on.music().PlayMusicBg();
    EXPECT_EQ(on.device().MusicStarted(), 2) << "asked again while playing: from the start";
    EXPECT_TRUE(on.music().isPlaying());
    // The device plays in real time, so the tune's end is waited for, within a bound.
    EXPECT_TRUE(on.WaitUntil([&] { return !on.music().isPlaying(); })) << "the tune ends and is not looped";
    // The tune lasts 0.1 s, so a loop or a delayed restart would raise the counter during this
    // wait.
    on.app->Wait(0.5);
    EXPECT_EQ(on.device().MusicStarted(), 2) << "nothing starts it again on its own";

    // What a music button does: invert the switch, then stop or start.
    on.music().PlayMusicBg();
    on.app->run().prefs().SetInt(AppString::STR_KEY_BACKGROUND_MUSIC, 0);
    on.music().Stop();
    EXPECT_FALSE(on.music().isPlaying());
    on.app->run().prefs().SetInt(AppString::STR_KEY_BACKGROUND_MUSIC, 1);
    on.music().PlayMusicBg();
    EXPECT_TRUE(on.music().isPlaying());
    EXPECT_EQ(on.app->Stats()["errors"], 0);
}

TEST(Sound, TheDesktopToolsPlayNoMusic) {
    ServiceFixture fixture({.scene = kSoundScene, .platform = engine::Platform::Desktop});
    fixture.overlay.Write("Resources/AppCommon/Audio/Bg.wav", Wav(kTuneSeconds));
    AppRun app(fixture.Options());
    // The switch is on and the tune's file exists, so the platform is what keeps the counter at
    // zero.
    app.run().prefs().SetInt(AppString::STR_KEY_BACKGROUND_MUSIC, 1);
    MusicBgPlay::main()->PlayMusicBg();
    EXPECT_EQ(app.run().system<engine::Audio>().device.MusicStarted(), 0);
}

}  // namespace
}  // namespace ladder::testing
