#include "engine/audio/audio_source.h"

#include <nlohmann/json.hpp>

namespace engine {

std::shared_ptr<AudioClip> LoadAudioClip(Run& run, std::string_view path, std::string* error) {
    auto& cache = run.assets.Cache<AudioClip>();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto file = run.assets.FindResource(path, {".wav", ".ogg", ".mp3"});
    if (!file) {
        if (error) *error = "no sound '" + std::string(path) + "'";
        return nullptr;
    }
    auto bytes = ReadFile(*file);
    if (!bytes) {
        if (error) *error = file->string() + ": cannot be read";
        return nullptr;
    }
    auto span = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
    AudioClipResult loaded = run.EnsureSystem<Audio>().device.LoadClip(span, file->filename().string());
    if (!loaded) {
        if (error) *error = loaded.error;
        return nullptr;
    }
    cache.emplace(std::string(path), loaded.clip);
    return loaded.clip;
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

void AudioSource::Play() {
    if (!clip) return;
    device().Stop(voice_);
    voice_ = loop ? device().PlayMusic(clip, volume, true) : device().PlayEffect(clip, volume);
    device().SetMuted(voice_, mute);
}

void AudioSource::Stop() {
    if (Run::HasCurrent()) device().Stop(voice_);
    voice_ = {};
}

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
    std::string path;
    FieldCodec<std::string>::Read(value, path, context);
    if (path.empty()) {
        field = nullptr;
        return;
    }
    std::string error;
    field = LoadAudioClip(Run::Current(), path, &error);
    if (!field) context.Fail(error);
}

bool FieldCodec<std::shared_ptr<AudioClip>>::Write(const std::shared_ptr<AudioClip>& field, Json& out) {
    return FieldCodec<std::string>::Write(field ? field->Name() : std::string(), out);
}

}  // namespace engine
