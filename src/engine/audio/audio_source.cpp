/*
 * Connects scene components to the run's sound device: clips are decoded through the device and
 * cached, and a source starts them and keeps the voice of its latest Play. Stop, Refresh and
 * isPlaying act through that voice. A looping source takes the one music channel, so starting a
 * second looping source cuts off the first.
 */
#include "engine/audio/audio_source.h"

#include <nlohmann/json.hpp>

namespace engine {

std::shared_ptr<AudioClip> LoadAudioClip(Run& run, std::string_view path, std::string* error) {
    return LoadCached<AudioClip>(run.assets, path, {".wav", ".ogg", ".mp3"}, "sound", error,
                                 [&](const std::string& bytes, const std::string& name, std::string* why) {
                                     auto span = std::span<const uint8_t>(
                                         reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
                                     AudioClipResult loaded = run.EnsureSystem<Audio>().device.LoadClip(span, name);
                                     if (!loaded) *why = loaded.error;
                                     return loaded.clip;
                                 });
}

void AudioSource::Describe(ClassBuilder<AudioSource>& c) {
    c.Field("clip", &AudioSource::clip);
    c.Field("volume", &AudioSource::volume);
    c.Field("loop", &AudioSource::loop);
    c.Field("mute", &AudioSource::mute);
    c.Field("playOnAwake", &AudioSource::playOnAwake);
}

AudioDevice& AudioSource::device() const {
    return run().EnsureSystem<Audio>().device;
}

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::OnDestroy() {
    Stop();
}

// Stopping first keeps an earlier effect from running on under the new one. Mute is applied after
// the start, so a muted sound still runs and Refresh can make it heard midway.
void AudioSource::Play() {
    if (!clip) return;
    device().Stop(voice_);
    voice_ = loop ? device().PlayMusic(clip, volume, true) : device().PlayEffect(clip, volume);
    device().SetMuted(voice_, mute);
}

void AudioSource::Stop() {
    // With no current run the device is left alone and the voice is just forgotten.
    if (Run::HasCurrent()) device().Stop(voice_);
    voice_ = {};
}

// The voice is not kept, so Stop and Refresh cannot reach it. A source volume of 0.5 with scale
// 0.8 plays at 0.4.
void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float scale) {
    if (!oneShot || mute) return;
    device().PlayEffect(oneShot, volume * scale);
}

bool AudioSource::isPlaying() const {
    return device().IsPlaying(voice_);
}

void AudioSource::Refresh() {
    device().SetVolume(voice_, volume);
    device().SetMuted(voice_, mute);
}

void FieldCodec<std::shared_ptr<AudioClip>>::Read(const Json& value, std::shared_ptr<AudioClip>& field,
                                                  FieldContext& context) {
    ReadResourceField(value, field, context, [](const std::string& path, std::string* error) {
        return LoadAudioClip(Run::Current(), path, error);
    });
}

bool FieldCodec<std::shared_ptr<AudioClip>>::Write(const std::shared_ptr<AudioClip>& field, Json& out) {
    return FieldCodec<std::string>::Write(field ? field->Name() : std::string(), out);
}

}  // namespace engine
