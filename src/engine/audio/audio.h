#pragma once
/// Sound: clips from WAV, Ogg Vorbis or MP3 bytes, played on a fixed pool of mixer channels, one of which is kept for
/// music. Short clips are decoded into memory; a long Ogg clip (a tune) keeps its encoded bytes and is decoded as it
/// plays on the music channel, so a minute of music costs its file's size and no wait at load. Not a sound designer's
/// tool: no effects, panning or streaming from disk.
///
///     AudioDevice audio;                         // with no sound device it plays silently
///     AudioClipResult click = audio.LoadClip(bytes, "click.wav");
///     if (click) audio.PlayEffect(click.clip, 0.8f);
///     Voice music = audio.PlayMusic(tune.clip);  // loops until stopped
///     audio.SetMuted(music, true);               // keeps running, unheard
///
/// When no sound device can be opened, one line is logged and the device plays silently: clips still decode, voices
/// still start, run for their length and end, so that the game behaves the same. Options::silent asks for that
/// from the start. One device at a time per process; main thread only.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A sound decoded into the open device's format. Shared by whoever holds it: a cache, and every voice playing it.
class AudioClip {
public:
    struct Samples;  // the decoded sound, in the mixer's terms
    AudioClip(std::string name, float length, std::unique_ptr<Samples> samples, uint64_t deviceSerial);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    /// Seconds.
    float Length() const { return length_; }

private:
    friend class AudioDevice;
    std::string name_;
    float length_ = 0;
    std::unique_ptr<Samples> samples_;
    uint64_t deviceSerial_ = 0;
};

/// The clip, or an error that names it: "click.wav: Unrecognized audio format".
struct AudioClipResult {
    std::shared_ptr<AudioClip> clip;
    std::string error;

    explicit operator bool() const { return clip != nullptr; }
};

/// One sound that was started. It goes stale when the sound ends and its channel plays another; calls on a stale
/// voice do nothing.
struct Voice {
    int channel = -1;
    uint32_t serial = 0;
};

class AudioDevice {
public:
    struct Options {
        bool silent = false;      // play silently even when a sound device is there
        int effectChannels = 16;  // one-shot sounds at once; the oldest is cut off for a new one
        int frequency = 44100;
        float streamFrom = 8;  // seconds: an Ogg clip this long or longer plays from its encoded bytes
    };

    AudioDevice();
    explicit AudioDevice(Options options);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// True when nothing is heard: asked for, or no sound device could be opened.
    bool Silent() const;

    AudioClipResult LoadClip(std::span<const uint8_t> bytes, std::string_view name);

    /// Plays the clip once on a free effect channel, at volume 0..1.
    Voice PlayEffect(const std::shared_ptr<AudioClip>& clip, float volume = 1.0f);
    /// Plays the clip on the music channel from its start, replacing what played there; with `loop` until stopped.
    Voice PlayMusic(const std::shared_ptr<AudioClip>& clip, float volume = 1.0f, bool loop = true);
    /// The voice on the music channel (stale when nothing was started there).
    Voice Music() const;

    void Stop(Voice voice);
    void StopAll();
    void Pause(Voice voice);
    void Resume(Voice voice);
    void SetVolume(Voice voice, float volume);
    void SetMuted(Voice voice, bool muted);
    /// Until the sound ends or is stopped; a paused voice is still playing.
    bool IsPlaying(Voice voice) const;
    bool IsPaused(Voice voice) const;
    /// The volume the mixer applies to the voice now, 0..1: its own volume, or 0 while it or its kind is muted.
    float HeardVolume(Voice voice) const;

    /// Mutes every effect, those playing and those to come; music alike. Muted voices keep running.
    void SetEffectsMuted(bool muted);
    void SetMusicMuted(bool muted);
    bool EffectsMuted() const { return effectsMuted_; }
    bool MusicMuted() const { return musicMuted_; }

    /// For a minimised window: everything holds, and ResumeAll() goes on with what was not paused on its own.
    void PauseAll();
    void ResumeAll();

    /// Voices started since the device opened: that a sound reached the mixer.
    int64_t EffectsStarted() const { return effectsStarted_; }
    int64_t MusicStarted() const { return musicStarted_; }

private:
    enum class Backend { Sound, Silent, None };
    struct Channel {
        uint32_t serial = 0;
        float volume = 1.0f;
        bool muted = false;
        bool paused = false;
        std::shared_ptr<AudioClip> clip;  // kept alive while it may play
    };

    bool Open(bool forceSilent);
    bool OpenMixer(const char* driver);
    AudioClipResult LoadStream(std::span<const uint8_t> bytes, const std::string& name);
    bool Decoded(AudioClip& clip);
    bool Streaming(int channel) const;
    void ResumeChannel(int channel);
    bool Usable(const std::shared_ptr<AudioClip>& clip) const;
    bool Current(Voice voice) const;
    Voice Begin(int channel, const std::shared_ptr<AudioClip>& clip, float volume, int loops);
    void Apply(int channel);
    int FreeEffectChannel();

    Options options_;
    Backend backend_ = Backend::None;
    uint64_t serial_ = 0;  // of this opening, stamped on its clips
    int outputFrequency_ = 0;
    int outputChannels_ = 0;
    int bytesPerSample_ = 0;
    std::vector<Channel> channels_;
    bool effectsMuted_ = false;
    bool musicMuted_ = false;
    bool allPaused_ = false;
    int64_t effectsStarted_ = 0;
    int64_t musicStarted_ = 0;
};

}  // namespace engine
