/*
 * Loads sound clips and plays them through SDL_mixer, falling back to a silent output when there
 * is no sound device. One AudioDevice at a time holds the mixer, and clips carry the serial of the
 * opening they were loaded for. PlayEffect and PlayMusic both start through Begin, which returns a
 * Voice made of a channel and its serial; later calls check it with Current, so a voice whose
 * channel was reused does nothing. Streaming decides whether a call goes to the mixer's music
 * functions or to those for channels.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/scene/log.h"

namespace engine {

namespace {

// Decoded music really plays on this mixer channel. For streamed music, which the mixer plays
// outside its channels, only the entry in channels_ is used.
constexpr int kMusicChannel = 0;
constexpr int kEffectsGroup = 1;
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 1024;
constexpr const char* kSilentDriver = "dummy";  // SDL's own output that plays into nothing, in real time

// The mixer's state belongs to the whole process, so this flag lets one device in at a time.
std::atomic<bool> deviceOpen{false};
// Counts successful openings from 1, which tells clips of an earlier opening from those of the
// present one.
std::atomic<uint64_t> openings{0};

// Clamps to 0 to 1 and scales to the mixer's 0 to 128, so 0.5 becomes 64.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The overload with an error code returns false where a path cannot be examined, instead of
// throwing.
bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

/// True when this machine plainly has nothing to play sound on: no sound server to talk to and no sound card.
/// Asking the system's audio layer would find the same, but it gives up slowly (its device watcher has to wind down
/// before the silent output can open). Anything that may be a way out, or an output chosen by name, leaves it to
/// the audio layer.
bool NothingToPlayOn() {
#ifdef __linux__
    if (std::getenv("SDL_AUDIODRIVER") || SDL_GetHint(SDL_HINT_AUDIODRIVER) || std::getenv("PULSE_SERVER")) {
        return false;
    }
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        std::filesystem::path folder(runtime);
        // The sockets on which PulseAudio and PipeWire listen for this user.
        if (Exists(folder / "pulse" / "native") || Exists(folder / "pipewire-0")) return false;
    }
    if (Exists("/dev/dsp")) return false;
    std::error_code error;
    // If the folder cannot be opened, the iterator equals the end and no card is found. Only names
    // beginning with pcm count, as ALSA's control and timer nodes play nothing.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
        if (entry.path().filename().string().starts_with("pcm")) return false;
    }
    return true;
#else
    return false;
#endif
}

}  // namespace

// Owns the mixer's objects for one clip. `encoded` must stay unchanged while `music` exists, since
// the decoder reads straight from it.
struct AudioClip::Samples {
    Mix_Chunk* chunk = nullptr;  // decoded; a streamed clip has one only once it was played as an effect
    Mix_Music* music = nullptr;  // a streamed clip's decoder, which reads `encoded` as it plays
    std::vector<uint8_t> encoded;

    Samples() = default;
    // A copy would free the same chunk and music twice.
    Samples(const Samples&) = delete;
    Samples& operator=(const Samples&) = delete;
    // Freeing a chunk or the music also stops what still plays it.
    ~Samples() {
        // Runs before the members are destroyed, so the decoder is gone before its bytes are.
        if (music) Mix_FreeMusic(music);
        if (chunk) Mix_FreeChunk(chunk);
    }
};

AudioClip::AudioClip(std::string name, float length, std::unique_ptr<Samples> samples, uint64_t deviceSerial)
    : name_(std::move(name)), length_(length), samples_(std::move(samples)), deviceSerial_(deviceSerial) {}

// Defined here, where Samples is complete, as the unique_ptr needs for deleting it.
AudioClip::~AudioClip() = default;

AudioDevice::AudioDevice() : AudioDevice(Options{}) {}

AudioDevice::AudioDevice(Options options) : options_(options) {
    options_.effectChannels = std::max(options_.effectChannels, 1);
    // Tests and sets in one step, so two devices made at the same moment cannot both go on.
    if (deviceOpen.exchange(true)) {
        Log::Error("Audio: a sound device is already open; this one stays silent and loads nothing");
        return;
    }
    if (!Open(options_.silent)) {
        deviceOpen = false;
        return;
    }
    serial_ = ++openings;
    // One more than the effects: 8 effect channels give 9, with 0 for music and 1 to 8 for
    // effects.
    channels_.resize(size_t(options_.effectChannels) + 1);
    Mix_AllocateChannels(static_cast<int>(channels_.size()));
    Mix_ReserveChannels(1);  // the music channel is never picked for an effect
    // Effects are picked by this group, which leaves out channel 0.
    Mix_GroupChannels(1, static_cast<int>(channels_.size()) - 1, kEffectsGroup);
    int frequency = 0;
    Uint16 format = 0;
    // Asks what was really opened; LoadClip needs these figures to turn bytes into seconds.
    Mix_QuerySpec(&frequency, &format, &outputChannels_);
    outputFrequency_ = frequency;
    bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
}

AudioDevice::~AudioDevice() {
    // A device that opened nothing must not shut the mixer or clear deviceOpen, which another
    // device may hold.
    if (backend_ == Backend::None) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Lets go of the channels' clips while the mixer is still open to free their samples.
    channels_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

bool AudioDevice::OpenMixer(const char* driver) {
    // Copied into a string, because SDL's pointer need not survive the changes to the hint below.
    std::string previous = SDL_GetHint(SDL_HINT_AUDIODRIVER) ? SDL_GetHint(SDL_HINT_AUDIODRIVER) : "";
    // The driver is forced only while SDL starts its audio; afterwards the earlier hint is put
    // back.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!previous.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, previous.c_str());
    }
    if (!started) return false;
    if (Mix_OpenAudioDevice(options_.frequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkFrames, nullptr, 0) != 0) {
        // Undoes the start above, so that Open can try again with another driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    return true;
}

// Tries the real output first, unless silence is asked for or no hardware is found, then the
// silent one. Backend::None is left only when both fail.
bool AudioDevice::Open(bool forceSilent) {
    if (!forceSilent && NothingToPlayOn()) {
        Log::Warn("Audio: no sound device (no sound card or sound server found); playing silently");
    } else if (!forceSilent) {
        if (OpenMixer(nullptr)) {
            backend_ = Backend::Sound;
            return true;
        }
        Log::Warn("Audio: no sound device (", SDL_GetError(), "); playing silently");
    }
    if (OpenMixer(kSilentDriver)) {
        backend_ = Backend::Silent;
        return true;
    }
    Log::Error("Audio: not even the silent output opens (", SDL_GetError(), "); sounds will not load");
    backend_ = Backend::None;
    return false;
}

bool AudioDevice::Silent() const {
    // Also true when no output opened at all.
    return backend_ != Backend::Sound;
}

AudioClipResult AudioDevice::LoadClip(std::span<const uint8_t> bytes, std::string_view name) {
    AudioClipResult result;
    std::string label(name);
    if (backend_ == Backend::None) {
        result.error = label + ": no audio output to decode for";
    } else if (bytes.empty()) {
        result.error = label + ": empty";
    } else if (bytes.size() > size_t(INT_MAX)) {
        result.error = label + ": too large";
    }
    if (!result.error.empty()) return result;
    // An empty result is no error here: it sends the clip on to be decoded whole.
    if (AudioClipResult streamed = LoadStream(bytes, label)) return streamed;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Closed here: the mixer leaks the source on some unrecognised data when asked to close it itself.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
    SDL_RWclose(source);
    if (!chunk) {
        result.error = label + ": " + Mix_GetError();
        return result;
    }
    // The chunk was converted to the output's format, so its size gives the length: at 48000 Hz, 2
    // channels and 2 bytes, 96000 bytes last 0.5 seconds.
    int bytesPerSecond = outputFrequency_ * outputChannels_ * bytesPerSample_;
    float length = bytesPerSecond > 0 ? float(chunk->alen) / float(bytesPerSecond) : 0.0f;
    auto samples = std::make_unique<AudioClip::Samples>();
    samples->chunk = chunk;
    result.clip = std::make_shared<AudioClip>(std::move(label), length, std::move(samples), serial_);
    return result;
}

// A long Ogg clip keeps its bytes and a decoder over them; anything else, or a broken file, is decoded whole by
// the caller, whose error then names the fault.
AudioClipResult AudioDevice::LoadStream(std::span<const uint8_t> bytes, const std::string& name) {
    static constexpr uint8_t kOggMagic[] = {'O', 'g', 'g', 'S'};
    if (bytes.size() < std::size(kOggMagic) || !std::equal(std::begin(kOggMagic), std::end(kOggMagic), bytes.begin())) {
        return {};
    }
    auto samples = std::make_unique<AudioClip::Samples>();
    // Keeps its own copy, since the decoder goes on reading after the caller's bytes may be gone.
    samples->encoded.assign(bytes.begin(), bytes.end());
    SDL_RWops* source = SDL_RWFromConstMem(samples->encoded.data(), static_cast<int>(samples->encoded.size()));
    samples->music = Mix_LoadMUS_RW(source, 1);  // closes the source with itself, or at once when it fails
    if (!samples->music) return {};
    double length = Mix_MusicDuration(samples->music);
    // Shorter clips are dropped here, decoder included, and decoded whole by LoadClip.
    if (length < options_.streamFrom) return {};
    AudioClipResult result;
    // Moving the unique_ptr leaves Samples where it is, so the decoder's pointer into `encoded`
    // stays good.
    result.clip = std::make_shared<AudioClip>(name, static_cast<float>(length), std::move(samples), serial_);
    return result;
}

// Makes sure the clip has a chunk. A streamed clip played as an effect is decoded whole the first
// time and keeps the chunk for later plays, which can overlap as a single music stream cannot.
bool AudioDevice::Decoded(AudioClip& clip) {
    AudioClip::Samples& samples = *clip.samples_;
    if (samples.chunk) return true;
    SDL_RWops* source = SDL_RWFromConstMem(samples.encoded.data(), static_cast<int>(samples.encoded.size()));
    samples.chunk = Mix_LoadWAV_RW(source, 0);
    SDL_RWclose(source);
    if (!samples.chunk) Log::Warn("Audio: cannot decode ", clip.Name(), ": ", Mix_GetError());
    return samples.chunk != nullptr;
}

// True only for a streamed clip on the music channel; the same clip on an effect channel plays
// from its chunk. The answer depends on the clip still being held by the channel.
bool AudioDevice::Streaming(int channel) const {
    if (channel != kMusicChannel || channels_.empty()) return false;
    const std::shared_ptr<AudioClip>& clip = channels_[kMusicChannel].clip;
    return clip && clip->samples_->music;
}

bool AudioDevice::Usable(const std::shared_ptr<AudioClip>& clip) const {
    if (!clip || backend_ == Backend::None) return false;
    if (clip->deviceSerial_ != serial_) {
        Log::Warn("Audio: ", clip->Name(), " was loaded for another opening of the device and is not played");
        return false;
    }
    return true;
}

// Begin raises a channel's serial, so a voice with serial 7 stops matching once the channel is
// reused and stands at 8. Serial 0 marks a voice that never started.
bool AudioDevice::Current(Voice voice) const {
    return voice.channel >= 0 && size_t(voice.channel) < channels_.size() && voice.serial != 0 &&
           channels_[voice.channel].serial == voice.serial;
}

void AudioDevice::Apply(int channel) {
    const Channel& state = channels_[channel];
    bool groupMuted = channel == kMusicChannel ? musicMuted_ : effectsMuted_;
    // Muting sends 0 to the mixer but keeps the stored volume, which comes back on unmuting.
    int volume = state.muted || groupMuted ? 0 : MixerVolume(state.volume);
    if (Streaming(channel)) {
        Mix_VolumeMusic(volume);
    } else {
        Mix_Volume(channel, volume);
    }
}

int AudioDevice::FreeEffectChannel() {
    int channel = Mix_GroupAvailable(kEffectsGroup);
    if (channel >= 0) return channel;
    // With every effect channel busy, the effect that has played longest gives way to the new one.
    channel = Mix_GroupOldest(kEffectsGroup);
    if (channel >= 0) Mix_HaltChannel(channel);
    return channel;
}

Voice AudioDevice::Begin(int channel, const std::shared_ptr<AudioClip>& clip, float volume, int loops) {
    Channel& state = channels_[channel];
    // The new serial makes older voices of this channel stale, even if the start below fails. The
    // old clip is let go here, so callers pass a channel that is no longer playing.
    state = Channel{state.serial + 1, volume, false, false, clip};
    Apply(channel);  // before it starts, so that not one frame plays at the old volume
    bool streaming = Streaming(channel);
    // Mix_PlayMusic counts plays, so 1 is once; Mix_PlayChannel counts repeats, so 0 is once. For
    // both, -1 is endless.
    bool started = streaming ? Mix_PlayMusic(clip->samples_->music, loops < 0 ? -1 : 1) == 0
                             : Decoded(*clip) && Mix_PlayChannel(channel, clip->samples_->chunk, loops) >= 0;
    if (!started) {
        Log::Warn("Audio: cannot play ", clip->Name(), ": ", Mix_GetError());
        state.clip.reset();
        return {};
    }
    // A sound begun during PauseAll waits at its start. Its own paused flag stays false, so
    // ResumeAll sets it going.
    if (allPaused_ && streaming) {
        Mix_PauseMusic();
    } else if (allPaused_) {
        Mix_Pause(channel);
    }
    return {channel, state.serial};
}

Voice AudioDevice::PlayEffect(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (!Usable(clip)) return {};
    int channel = FreeEffectChannel();
    if (channel < 0) return {};
    Voice voice = Begin(channel, clip, volume, 0);
    if (voice.serial != 0) ++effectsStarted_;
    return voice;
}

Voice AudioDevice::PlayMusic(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    if (!Usable(clip)) return {};
    // Both are halted, as the music before may have been decoded on the channel or streamed.
    Mix_HaltChannel(kMusicChannel);
    Mix_HaltMusic();
    Voice voice = Begin(kMusicChannel, clip, volume, loop ? -1 : 0);
    if (voice.serial != 0) ++musicStarted_;
    return voice;
}

Voice AudioDevice::Music() const {
    if (channels_.empty()) return {};
    return {kMusicChannel, channels_[kMusicChannel].serial};
}

void AudioDevice::Stop(Voice voice) {
    if (!Current(voice)) return;
    if (Streaming(voice.channel)) {
        Mix_HaltMusic();
    } else {
        Mix_HaltChannel(voice.channel);
    }
    // Released only after the halt: without the clip, Streaming would say false and a stream would
    // be sent to Mix_HaltChannel.
    channels_[voice.channel].clip.reset();
}

void AudioDevice::StopAll() {
    if (channels_.empty()) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (Channel& channel : channels_) channel.clip.reset();
}

void AudioDevice::Pause(Voice voice) {
    if (!Current(voice)) return;
    // Remembers that this voice was paused by itself, so ResumeAll leaves it paused.
    channels_[voice.channel].paused = true;
    if (Streaming(voice.channel)) {
        Mix_PauseMusic();
    } else {
        Mix_Pause(voice.channel);
    }
}

void AudioDevice::Resume(Voice voice) {
    if (!Current(voice)) return;
    channels_[voice.channel].paused = false;
    // During PauseAll only the flag changes, and the sound returns with ResumeAll.
    if (!allPaused_) ResumeChannel(voice.channel);
}

void AudioDevice::ResumeChannel(int channel) {
    if (Streaming(channel)) {
        Mix_ResumeMusic();
    } else {
        Mix_Resume(channel);
    }
}

void AudioDevice::SetVolume(Voice voice, float volume) {
    if (!Current(voice)) return;
    channels_[voice.channel].volume = volume;
    Apply(voice.channel);
}

void AudioDevice::SetMuted(Voice voice, bool muted) {
    if (!Current(voice)) return;
    channels_[voice.channel].muted = muted;
    Apply(voice.channel);
}

// A paused voice still counts as playing, because the mixer's own query does not look at pauses.
bool AudioDevice::IsPlaying(Voice voice) const {
    if (!Current(voice)) return false;
    return (Streaming(voice.channel) ? Mix_PlayingMusic() : Mix_Playing(voice.channel)) != 0;
}

bool AudioDevice::IsPaused(Voice voice) const {
    if (!IsPlaying(voice)) return false;
    return (Streaming(voice.channel) ? Mix_PausedMusic() : Mix_Paused(voice.channel)) != 0;
}

float AudioDevice::HeardVolume(Voice voice) const {
    if (!IsPlaying(voice)) return 0.0f;
    // Passing -1 reads the volume without changing it. Mutes are included, so a muted voice gives
    // 0.
    int volume = Streaming(voice.channel) ? Mix_VolumeMusic(-1) : Mix_Volume(voice.channel, -1);
    return float(volume) / MIX_MAX_VOLUME;
}

void AudioDevice::SetEffectsMuted(bool muted) {
    effectsMuted_ = muted;
    for (size_t channel = 1; channel < channels_.size(); ++channel) Apply(static_cast<int>(channel));
}

void AudioDevice::SetMusicMuted(bool muted) {
    musicMuted_ = muted;
    if (!channels_.empty()) Apply(kMusicChannel);
}

void AudioDevice::PauseAll() {
    // Set even without channels; the channels' own paused flags are left alone for ResumeAll to
    // consult.
    allPaused_ = true;
    if (channels_.empty()) return;
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void AudioDevice::ResumeAll() {
    allPaused_ = false;
    for (size_t channel = 0; channel < channels_.size(); ++channel) {
        if (!channels_[channel].paused) ResumeChannel(static_cast<int>(channel));
    }
}

}  // namespace engine
