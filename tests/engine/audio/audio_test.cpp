/*
 * Plays clips on an AudioDevice and checks what it reports about its voices: playing, paused,
 * heard volume and how many were started. Sounds are a WAV built in memory or short OGG and MP3
 * files from the test data. Playback runs in real time, so a test polls for a voice to end and
 * does not step it. The last test takes away the sound driver and expects the same calls to work
 * silently.
 */
#include "engine/audio/audio.h"

#include <fstream>
#include <iterator>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/scene/log.h"

using engine::AudioDevice;
using engine::Log;
using engine::LogLevel;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr int kWaitLimit = 10000;  // milliseconds at most, a bound and not a timing

// A mono 16-bit PCM WAV of a soft square wave.
std::vector<uint8_t> Wav(float seconds, int rate = 8000) {
    // A quarter second at 8000 Hz is 2000 frames, and at two bytes each 4000 bytes of data.
    const uint32_t frames = uint32_t(seconds * rate);
    const uint32_t dataBytes = frames * 2;
    std::vector<uint8_t> bytes;
    auto text = [&](const char* four) {
        for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(four[i]));
    };
    auto number = [&](uint32_t value, int size) {
        // WAV numbers are little-endian, so the lowest byte goes first: 8000 in four bytes is 40
        // 1F 00 00 in hex.
        for (int i = 0; i < size; ++i) bytes.push_back(uint8_t(value >> (8 * i)));
    };
    text("RIFF");
    // The RIFF size leaves out the first eight bytes of the file: 36 for the rest of the header,
    // plus the data.
    number(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    number(16, 4);
    number(1, 2);  // PCM
    number(1, 2);  // mono
    number(uint32_t(rate), 4);
    // Bytes per second, then bytes per frame, then bits per sample; they must fit the mono 16-bit
    // format given above.
    number(uint32_t(rate) * 2, 4);
    number(2, 2);
    number(16, 2);
    text("data");
    number(dataBytes, 4);
    // The sign flips every 20 samples, which makes a 200 Hz wave at 8000 Hz. The cast turns -3000
    // into 62536, whose two low bytes are the 16-bit pattern of -3000.
    for (uint32_t i = 0; i < frames; ++i) number((i / 20) % 2 ? 3000 : uint16_t(-3000), 2);
    return bytes;
}

std::vector<uint8_t> ReadFile(const std::string& name) {
    // The source folder is a compile-time macro, so the tests find their data from any working
    // directory. A missing file gives an empty vector.
    std::ifstream in(std::string(LADDER_SOURCE_DIR) + "/tests/engine/audio/data/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Returns as soon as the condition holds, and false if it still does not after the last try. The
// sleep leaves the processor to the playback being waited for.
bool WaitUntil(const std::function<bool()>& done) {
    for (int i = 0; i < kWaitLimit; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

TEST(Audio, ClipsDecodeFromEachFormat) {
    AudioDevice audio;
    struct Case {
        std::string name;
        std::vector<uint8_t> bytes;
        float seconds;
    };
    const Case cases[] = {
        {"click.wav", Wav(0.25f), 0.25f},
        {"tone.ogg", ReadFile("tone.ogg"), 0.5f},
        {"tone.mp3", ReadFile("tone.mp3"), 0.5f},
    };
    for (const Case& c : cases) {
        auto loaded = audio.LoadClip(c.bytes, c.name);
        ASSERT_TRUE(loaded) << loaded.error;
        EXPECT_EQ(loaded.clip->Name(), c.name);
        // The tolerance leaves room for compressed formats, since MP3 for one is coded in whole
        // frames and can decode to slightly more than the original sound.
        EXPECT_NEAR(loaded.clip->Length(), c.seconds, 0.08f) << c.name;
    }
}

TEST(Audio, BadBytesGiveAnErrorNamingTheClip) {
    AudioDevice audio;
    std::vector<uint8_t> wav = Wav(0.25f);
    std::vector<uint8_t> ogg = ReadFile("tone.ogg");
    // Nothing at all, plain text, a WAV cut off inside its 44-byte header, and an OGG cut off
    // after 100 bytes.
    const std::vector<uint8_t> cases[] = {
        {},
        {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'},
        std::vector<uint8_t>(wav.begin(), wav.begin() + 30),
        std::vector<uint8_t>(ogg.begin(), ogg.begin() + 100),
    };
    for (const auto& bytes : cases) {
        auto loaded = audio.LoadClip(bytes, "click.wav");
        EXPECT_FALSE(loaded) << bytes.size() << " bytes";
        EXPECT_THAT(loaded.error, StartsWith("click.wav: "));
        // More than the prefix must be there, so the message also gives a reason.
        EXPECT_GT(loaded.error.size(), std::string("click.wav: ").size());
    }
}

TEST(Audio, VoicesStartEndAndGoStale) {
    // A single effect channel makes the second of two overlapping effects take the channel of the
    // first.
    AudioDevice audio({.effectChannels = 1});
    auto shortClip = audio.LoadClip(Wav(0.02f), "tick.wav").clip;
    auto longClip = audio.LoadClip(Wav(2.0f), "long.wav").clip;
    ASSERT_TRUE(shortClip && longClip);

    // Music loops on while the same clip played once ends.
    auto music = audio.PlayMusic(shortClip, 0.4f);
    auto once = audio.PlayEffect(shortClip);
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.IsPlaying(once));
    ASSERT_TRUE(WaitUntil([&] { return !audio.IsPlaying(once); }));
    EXPECT_TRUE(audio.IsPlaying(music));
    // 0.4 * 128 is 51.2, which becomes step 51, so the voice is heard at about 0.398.
    EXPECT_FLOAT_EQ(audio.HeardVolume(music), 51.0f / 128);  // 0.4 of the mixer's 128 steps

    // With one effect channel a new effect cuts off the oldest; the old voice is stale and cannot touch the new one.
    auto first = audio.PlayEffect(longClip);
    auto second = audio.PlayEffect(longClip);
    EXPECT_FALSE(audio.IsPlaying(first));
    audio.Stop(first);
    EXPECT_TRUE(audio.IsPlaying(second));
    audio.Pause(second);
    EXPECT_TRUE(audio.IsPaused(second));
    audio.Resume(second);
    EXPECT_FALSE(audio.IsPaused(second));
    audio.Stop(second);
    EXPECT_FALSE(audio.IsPlaying(second));
    // The effects are "once", "first" and "second". The music counts once, however often it has
    // looped.
    EXPECT_EQ(audio.EffectsStarted(), 3);
    EXPECT_EQ(audio.MusicStarted(), 1);

    // Playing music again restarts the channel with a new voice.
    auto again = audio.PlayMusic(longClip, 1.0f, false);
    EXPECT_FALSE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.IsPlaying(again));
    // The serial tells voices apart, so the channel's current voice must be the new one and not
    // the one it replaced.
    EXPECT_EQ(audio.Music().serial, again.serial);
}

TEST(Audio, MutedVoicesKeepRunningAndComeBackAtOnce) {
    AudioDevice audio;
    auto clip = audio.LoadClip(Wav(2.0f), "loop.wav").clip;
    ASSERT_TRUE(clip);
    auto music = audio.PlayMusic(clip, 0.5f);
    auto effect = audio.PlayEffect(clip, 1.0f);

    audio.SetEffectsMuted(true);
    EXPECT_EQ(audio.HeardVolume(effect), 0.0f);
    EXPECT_GT(audio.HeardVolume(music), 0.0f);  // the two switches are apart
    auto later = audio.PlayEffect(clip, 1.0f);
    EXPECT_EQ(audio.HeardVolume(later), 0.0f);  // also effects started while muted
    audio.SetEffectsMuted(false);
    EXPECT_EQ(audio.HeardVolume(later), 1.0f);

    audio.SetMuted(music, true);
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_EQ(audio.HeardVolume(music), 0.0f);
    // The music switch goes on before the voice's own mute is lifted. The two are separate, and
    // either one is enough to silence the voice.
    audio.SetMusicMuted(true);
    audio.SetMuted(music, false);
    EXPECT_EQ(audio.HeardVolume(music), 0.0f);
    audio.SetMusicMuted(false);
    // The volume asked for at the start was kept through both mutes.
    EXPECT_NEAR(audio.HeardVolume(music), 0.5f, 0.01f);
    audio.SetVolume(music, 0.25f);
    EXPECT_NEAR(audio.HeardVolume(music), 0.25f, 0.01f);

    // Pausing everything keeps a voice paused on its own paused after resuming.
    audio.Pause(effect);
    audio.PauseAll();
    EXPECT_TRUE(audio.IsPaused(music));
    audio.ResumeAll();
    EXPECT_FALSE(audio.IsPaused(music));
    EXPECT_TRUE(audio.IsPaused(effect));
}

TEST(Audio, LongOggClipsPlayFromTheirEncodedBytes) {
    // The tone lasts about half a second, so a limit of 0.25 s makes this short file count as
    // long.
    AudioDevice audio({.streamFrom = 0.25f});
    auto tune = audio.LoadClip(ReadFile("tone.ogg"), "tune.ogg");
    ASSERT_TRUE(tune) << tune.error;
    EXPECT_NEAR(tune.clip->Length(), 0.5f, 0.08f);
    auto decoded = audio.LoadClip(Wav(2.0f), "loop.wav").clip;
    ASSERT_TRUE(decoded);

    // A streamed tune replaces decoded music on the music channel and answers every call as decoded music does.
    auto before = audio.PlayMusic(decoded, 1.0f);
    auto music = audio.PlayMusic(tune.clip, 0.5f);
    EXPECT_FALSE(audio.IsPlaying(before));
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_NEAR(audio.HeardVolume(music), 0.5f, 0.01f);
    audio.SetMusicMuted(true);
    EXPECT_EQ(audio.HeardVolume(music), 0.0f);
    audio.SetMusicMuted(false);
    audio.Pause(music);
    EXPECT_TRUE(audio.IsPaused(music));
    audio.Resume(music);
    audio.PauseAll();
    EXPECT_TRUE(audio.IsPaused(music));
    audio.ResumeAll();
    EXPECT_FALSE(audio.IsPaused(music));
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));

    // Once through, it ends on its own; decoded music on the channel after it plays as before.
    auto once = audio.PlayMusic(tune.clip, 1.0f, false);
    // Waits in real time for the half-second tone to run out.
    EXPECT_TRUE(WaitUntil([&] { return !audio.IsPlaying(once); }));
    auto after = audio.PlayMusic(decoded, 0.25f);
    EXPECT_NEAR(audio.HeardVolume(after), 0.25f, 0.01f);

    // Played as an effect, the tune is decoded then.
    auto effect = audio.PlayEffect(tune.clip);
    EXPECT_TRUE(audio.IsPlaying(effect));
    // The four are "before", "music", "once" and "after"; streamed and decoded music share one
    // count.
    EXPECT_EQ(audio.MusicStarted(), 4);
    EXPECT_EQ(audio.EffectsStarted(), 1);
}

TEST(Audio, WithoutASoundDeviceTheGamePlaysSilently) {
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel level, const std::string& line) {
        if (level >= LogLevel::Warning) lines.push_back(line);
    });
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer that getenv returned.
    std::string savedValue = saved ? saved : "";
    // SDL looks at this variable when audio is opened, so it must be set before the device is
    // made.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        // Lives only in this block: a further device made beside it stays silent and loads no
        // clips, so it must be gone before the one made at the end.
        AudioDevice audio;
        EXPECT_TRUE(audio.Silent());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_THAT(lines[0], HasSubstr("playing silently"));
        auto clip = audio.LoadClip(Wav(0.02f), "tick.wav");
        ASSERT_TRUE(clip) << clip.error;
        auto voice = audio.PlayEffect(clip.clip);
        EXPECT_EQ(audio.EffectsStarted(), 1);
        // Even with no sound a voice runs out on its own, so code waiting for an effect to end
        // does not hang.
        EXPECT_TRUE(WaitUntil([&] { return !audio.IsPlaying(voice); }));

        // A second device at the same time stays silent and says why.
        AudioDevice second;
        EXPECT_TRUE(second.Silent());
        EXPECT_FALSE(second.LoadClip(Wav(0.02f), "tick.wav"));
        // One line came from each device; the clip refused above reports through its result and
        // adds no warning.
        EXPECT_EQ(lines.size(), 2u);
    }
    // A variable that was unset is removed again, since an empty value is not the same as none.
    if (saved) {
        setenv("SDL_AUDIODRIVER", savedValue.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    AudioDevice forced({.silent = true});
    EXPECT_TRUE(forced.Silent());
    EXPECT_TRUE(forced.LoadClip(Wav(0.02f), "tick.wav"));
    // Silence that was asked for is no fault, so no warning is added.
    EXPECT_EQ(lines.size(), 2u);
    // The sink refers to the local list, so it must be removed before the test returns.
    Log::SetSink(nullptr);
}

}  // namespace
